#pragma once

// One employee (card holder): his record, his own access items, his two photos and his last
// event; the evaluation of his rights on a door, a YW controller or a 32-door controller; and
// every change of him, the database first, then the record, then the access change tracker.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

#include "access/TAcsItemList.h"
#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class QLabel;
class TAcsEval;
class TMDCard;
struct REmpRows;

enum TCardStatus : quint8 { CardisEmpty, CardisOld, CardisDel, CardisNew, CardisUse, CardisAdd };

struct RTEmpCard
{
    REmployee Employee;
    QString CardShow;
    QString NewCard;
    TCardStatus CardStatus = CardisEmpty;
    QString inf;
};

// A photo: its JPEG bytes and, while shown, the decoded picture.
struct TEmpPhoto
{
    QByteArray Jpeg;
    QImage Image;
    bool isEmpty() const { return Jpeg.isEmpty() && Image.isNull(); }
    // The decoded width (decoding the bytes when needed); 0 for none.
    int Width() const;
    QImage Picture() const;
    void Clear() { Jpeg.clear(), Image = QImage(); }
};

class TEmployee : public TBClass<REmpData>
{
public:
    explicit TEmployee(const REmpData &AData);

    const REmployee &Emp() const { return FData.Emp; }
    const TAcsItemList &Access() const { return FAccess; }
    TAcsItemList &Access() { return FAccess; }
    // The rarely used parts live apart, made on first use: a cache of 100,000 employees then
    // costs what their records cost.
    RTEmpCard &TempCard();
    const REventDsp &LastEventDsp() const;
    const REventDsp &ForSameEventDsp() const;
    void SetForSameEventDsp(const REventDsp &v);
    QList<REventDsp> &Events();
    TEmpPhoto &EmpPhoto() { return FEmpPhoto; }
    TEmpPhoto &EmpPhoto2() { return FEmpPhoto2; }
    const TEmpPhoto &EmpPhoto() const { return FEmpPhoto; }
    const TEmpPhoto &EmpPhoto2() const { return FEmpPhoto2; }
    void *Node() const { return FNode; }
    void SetNode(void *n) { FNode = n; }

    // Photo files (the folder is created when missing): FileDir/<name>.jpg and
    // FileDir/ID/<name>.jpg. The name part is the photo name of the settings' FileNameType,
    // made safe for a file name; empty when nothing is left of it.
    QString EmpPhotofile() const;
    QString EmpPhotofile2() const;
    QString PhotoName() const;
    QString PhotoName(int FileNameType) const;
    // The file name part of an employee's photo under a naming rule (characters a file name
    // cannot hold made "_"); empty when the rule gives none ("." or "..").
    static QString PhotoNameOf(const REmployee &e, int FileNameType);
    // Another employee (not deleted) of the cache whose photo file has the name part AName.
    const TEmployee *PhotoNameHolder(const QString &AName) const;

    // Rights, computed afresh (in Eval when given, else in an evaluation of their own).
    qint32 GetAccessData(qint32 ControlID, qint32 DoorAddr, const TAcsEval *Eval = nullptr) const;
    qint32 GetAccessSTData(qint32 ControlID, qint32 DoorAddr, quint64 &OutDoor, const TAcsEval *Eval = nullptr) const;
    qint32 GetYWAccessData(qint32 ControlID, const TAcsEval *Eval = nullptr) const;
    // The client's own access decision for a card event ("SoftDoAcs" on): the employee is not
    // deleted, enabled, not past his end date and holds Card; a time zone of the door whose
    // bit he holds, not deleted, matches EventTime.
    bool CheckAcsSelf(const QString &Card, const QString &pin, qint32 DoorAddress, qint32 DoorID, qint32 ControlID,
                      TDateTime EventTime) const;
    bool ResetCardstatus() { return true; }

    void SetLastEventDsp(const REventDsp &Value);
    QString GetLastEventStr(qint32 EventID) const;

    // Reloads the row with its photo by EmployeeID, then the own access items; from Rows, the
    // rows the event road read ahead, when given.
    void RefreshEmpFrmDB(const REmpRows *Rows = nullptr);

    // Changes (the database first; the record only on result code 0).
    bool EditEmp(const REmpData &AData);
    // The editor's store: only while the row still holds ARead (read when the editor opened);
    // ACode gets the data module's result code (3: changed by another console since).
    bool EditEmp(const REmpData &AData, const REmployee &ARead, int &ACode);
    bool EditAcs(qint32 AcsID);
    bool EditAcs(const TAcsItemList &acs);
    bool EditDept(qint32 DeptID);
    bool EditJob(qint32 JobID);
    bool EditDisable(bool AEnble);
    bool EditKQ(bool AEnble);
    bool EditLeave(bool ALeave, TDateTime ADate);
    bool EditEndDate(TDateTime EndDate);
    bool EditESD(qint32 Value);
    bool EditCard(const RCardPIN &CardData);

    // Photos. EditEmpPhotox and EditEmpPhotox2 store the picture (none: remove the photo);
    // false when storing or converting failed.
    bool EditEmpPhotox(const QImage &Picture);
    bool EditEmpPhotox2(const QImage &Picture);
    // The first photo from a row's "Photo" column; false when it does not load.
    bool LoadPhotoFrmDB(const QVariant &Photo);
    // The first photo from its file when there is one; a file that does not load is kept
    // (and logged).
    void LoadPhotoFrmfile();
    // The first photo (its file, or the row with it: RefreshEmpFrmDB), and the second from its
    // file while none is held.
    void RefreshPhoto(const REmpRows *Rows = nullptr);
    void FreePhoto();
    void ShowEmpPhotoX(QLabel *AEmpImage) const;
    void ShowEmpPhotoX2(QLabel *AEmpImage) const;

    TMDCard *card() const;

private:
    bool EditEmp(const REmpData &AData, const REmployee *ARead, int &ACode);
    friend class TAllEmployee;
    // The tracker around a change marked for it.
    template <class F> bool change(bool track, F &&store);
    void showPhoto(const TEmpPhoto &p, QLabel *AEmpImage) const;
    bool storePhotoFile(const QImage &Picture, TEmpPhoto &photo, const QString &file);

    struct Rare
    {
        RTEmpCard TempCard;
        REventDsp LastEventDsp;
        QList<REventDsp> Events{REventDsp{}, REventDsp{}};
        REventDsp ForSameEventDsp;
    };
    Rare &rare();

    void *FNode = nullptr;
    TAcsItemList FAccess;
    TEmpPhoto FEmpPhoto;
    TEmpPhoto FEmpPhoto2;
    std::unique_ptr<Rare> FRare;
};
