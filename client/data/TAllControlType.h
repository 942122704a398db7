#pragma once

#include <QList>
#include <QString>

#include <memory>

class IniFile;
class QComboBox;

struct RControlType
{
    qint32 index = 0;
    QString Name;
    qint32 ControlType = 0; // TControlType for a controller model, TCameraType for a camera family
    bool Visible = false;
};

// The controller models and camera families as the active language names them, from
// ControlType.ini in the language folder (sections ControlType and VideoType, read only).
// In section ControlType a value is the model's number plus 1; 0 or a missing value leaves
// the model out.
class TAllControlType : public QList<RControlType>
{
public:
    // Reads the file of the active language (GetLangType); FileName gives another file.
    explicit TAllControlType(const QString &FileName = QString());
    ~TAllControlType();
    TAllControlType(const TAllControlType &) = delete;
    TAllControlType &operator=(const TAllControlType &) = delete;

    const QList<RControlType> &VideoList() const { return FVideoList; }

    // The name of the first model with that number; empty when none.
    QString GetTypeStr(quint8 ControlType) const;
    // "-" unless a camera family has that value.
    QString GetVideoTypeStr(qint32 VideoType) const;
    QString GetVideoTypeName(qint32 VideoType) const { return GetVideoTypeStr(VideoType & 0xFF); }
    // The name of a serial net (net ID other than 0) or of the network connection (0).
    static QString GetCOMTypeStr(qint32 NetID);

    // Each item's data is the model number (-1 for "All"); the selection stays on the model
    // selected before when it is still listed.
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;
    void ShowVideoType(bool ShowAll, QComboBox *CBox) const;
    // The reader directions of a door's multi-card opening: in, out, in and out (data 1, 2, 3).
    static void ShowCardsOpenInCBox(QComboBox *CBox);

private:
    std::unique_ptr<IniFile> FIniFile;
    QList<RControlType> FVideoList;
};

struct RESDType
{
    QString Name;
    qint32 ESDValue = 0;
};

// The ESD test types and results as the active language names them, from ESDType.ini in the
// language folder (sections ESD and ESDVALUE, read only).
class TAllESDType : public QList<RESDType>
{
public:
    explicit TAllESDType(const QString &FileName = QString());
    ~TAllESDType();
    TAllESDType(const TAllESDType &) = delete;
    TAllESDType &operator=(const TAllESDType &) = delete;

    const QList<RESDType> &ResultList() const { return FList; }

    // The text as an integer when it is one, else 0.
    static qint32 GetEsd(const QString &text);
    // The name of the first ESD type with that number (empty text counts as 0); empty when none.
    QString GetTypeStr(const QString &type) const;
    // The name of the result code that the controller's raw result stands for under that type.
    QString GetResultStr(const QString &type, qint32 raw) const;
    // The result code of a raw result under a test type.
    static qint32 ResultCode(qint32 type, qint32 raw);
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;

private:
    std::unique_ptr<IniFile> FIniFile;
    QList<RESDType> FList;
};

TAllESDType *GetAllESDType();
void FreeAllESDType();
