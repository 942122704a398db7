#pragma once

// The base form of the client's list windows: status texts through OnShowMessage and
// OnShowMessage2, and record counts through the count handlers. TBFrmManager adds the tree grid
// that list windows show; the main window docks such windows.

#include <QStandardItemModel>
#include <QString>
#include <QTreeView>
#include <QWidget>

#include <functional>

class TBFrm : public QWidget
{
    Q_OBJECT
public:
    using TShowMessage = std::function<void(const QString &)>;
    using TShowNum = std::function<void(int)>;

    explicit TBFrm(QWidget *AParent = nullptr);

    TShowMessage OnShowMessage;
    TShowMessage OnShowMessage2;
    // Handlers of the record count and the selected count.
    TShowNum OnRecordNum;
    TShowNum OnSelectNum;

    void ShowMsg(const QString &Msg);
    void ShowMsg2(const QString &Msg);
    // Sets the counts and passes them to the count handlers.
    void ShowNum(int RecordNum, int SelectNum);
    // Passes the last counts again to the count handlers when assigned.
    void RepainNumShow();

    int RecordNum() const { return FRecordNum; }
    int SelectNum() const { return FSelectNum; }

private:
    int FRecordNum = 0;
    int FSelectNum = 0;
};

class TBFrmManager : public TBFrm
{
    Q_OBJECT
public:
    explicit TBFrmManager(QWidget *AParent = nullptr);

    QTreeView *VTV = nullptr;
    QStandardItemModel *Model = nullptr;
};
