#pragma once

// The employee cache (table "TEmployee"): position p always holds the employee with
// EmployeeID p + 1 (placeholders fill the IDs without a row); employees are never taken out.
// Lookups by ID, card and code; the reload of one employee by card; the duplicate checks;
// adding and deleting employees; the photo maintenance.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <shared_mutex>

#include "access/TEmployee.h"
#include "data/IDevLookup.h"
#include "foundation/UBClass.h"
#include "foundation/TConfig.h"
#include "foundation/UDataTypeMap.h"

class QSqlQuery;
class TAllObjectFilter;
class TColumns;
class TMDCard;
class TVTVModel;
class TVirtualNode;

// The file names of one photo export: each is written at most once per run. Take answers the
// name part for an employee (empty, with the reason in Why, when the rule gives none, under the
// card naming when he has no card, or when an earlier employee of the run took the name).
class TPhotoNames
{
public:
    explicit TPhotoNames(int FileNameType) : FType(FileNameType) {}
    QString Take(const REmployee &e, QString &Why);

private:
    int FType;
    QHash<QString, QString> FTaken; // name -> "ID code" of the employee written under it
};

// A list of employee references with the lookups; frees nothing.
class TEmployeeDown : public TBListClass<TEmployee *>
{
public:
    // The employee with that EmployeeID by position (deleted ones too); none when absent.
    TEmployee *GetEmployeeByIndex(qint32 ID) const;
    // Linear search in list order; none for ID 0 or less.
    TEmployee *GetEmployeeByID(qint32 ID) const;
    // First employee not deleted whose CardNo (display form) / EmployeeCode equals the text.
    TEmployee *GetEmployeeByCard(const QString &ID) const;
    TEmployee *GetEmployeeByCode(const QString &ID) const;
    bool RemoveEmployeeByID(qint32 ID);

    // Readers on other threads share it; changes of the list take it alone.
    std::shared_mutex &Lock() const { return FLock; }

protected:
    mutable std::shared_mutex FLock;
};

class TAllEmployee : public TEmployeeDown
{
public:
    using TOnLoading = std::function<void(qint32 index, qint32 All)>;
    using TOnEmpChange = std::function<void(bool Add, TEmployee *Emp)>;

    // Over the given card data module (GetMDCard when none). Create loads.
    explicit TAllEmployee(TMDCard *Card = nullptr);
    ~TAllEmployee() override;
    // Loads every employee and then their own access items; progress through OnLoading.
    static TAllEmployee *Create(TMDCard *Card = nullptr, TOnLoading OnLoading = {});
    void InitAllData() override { InitAllEmpData(true); }
    void ClearAllData() override;
    void InitAllEmpData(bool first);
    void InitAllAccessData();
    // The employee's own access items, reloaded (from Rows, the rows the event road read ahead,
    // when given).
    void InitAllAccessData(TEmployee *Emp, const REmpRows *Rows = nullptr);

    // Reloads the employee who holds the card (display form), his access items and, when photos
    // are shown, his photo; none while loading or when no row holds it. New: the employee was
    // beyond the list, or he is deleted. From Rows when given.
    TEmployee *RefreshEmpFrmDBbyCard(const QString &CardNo, bool &New, const REmpRows *Rows = nullptr);
    // What the event road reads ahead for RefreshEmpFrmDBbyCard and TEmployee::RefreshPhoto
    // under the settings of now.
    static REmpRows::RNeeds RoadRowsNeeded();
    void SetLastEventDsp(const REventDsp &Value);
    QString GetDeptName(qint32 DeptID) const;
    static bool CheckEmp(const TEmployee *AEmp, const RQuryEmp &QData);
    static bool CheckEmp(const TEmployee *AEmp, const TEmployee *OldEmp);
    static bool CheckEmpUpdate(const TEmployee *AEmp, const TEmployee *OldEmp);
    static bool FilterID(qint32 ID, const TSelectedFilterS *ASelect);
    void DoOnEmpChange(bool Add, TEmployee *AEmp) const;

    // Duplicate checks: true when another employee holds the value. With shdlg a taken value
    // shows its message; a card that is not a decimal number shows the invalid-card message
    // and answers true (the card cannot be used).
    bool CheckCard(bool shdlg, qint32 AEmployeeID, const QString &ACard) const;
    bool CheckCode(bool shdlg, qint32 AEmployeeID, const QString &ACode) const;
    bool CheckPersonCode(bool shdlg, qint32 AEmployeeID, const QString &ACode) const;
    bool CheckPIN(bool shdlg, qint32 AEmployeeID, const QString &APIN) const;

    // Adds a stored employee at his position (gaps filled with placeholders); NewObject.
    bool AddEmployee(REmpData Data);
    // Blanks and marks the employee deleted (row and object stay).
    bool DeleteEmp(TEmployee *Obj);
    bool DeleteEmpID(qint32 ID);

    RTimeStamp EmpTimeStamp() const;
    void SetEmpTimeStamp(const RTimeStamp &v);

    // Copies of the records and own items of some employees (all when IDs is empty), taken on
    // the user-interface thread for a job on another thread.
    struct Snapshot
    {
        REmployee Emp;
        TAcsItemList Access;
    };
    QList<Snapshot> TakeSnapshot(const QList<qint32> &IDs = {}) const;

    // Grid fillers (TEmployeeGrids.cpp); node data a copy of the REmpData without pictures.
    // Filters: department ADeptID or below and visible to the operator, job AJobID (below 1:
    // any), and with Qury a level, department or job whose name holds it, or one of the
    // employee's texts holding it.
    void ShowInVTV(qint32 ADeptID, qint32 AJobID, TVTVModel *VTV, const TSelectedFilterS &SelList, bool ShowAll,
                   const QString &Qury) const;
    void ShowInVTV(const TEmployee *Emp, qint32 ADeptID, TVTVModel *VTV, const QString &Qury, qint32 AJobID) const;
    void ShowInVTV(bool notShowbeKQ, qint32 ADeptID, TVTVModel *VTV, const QString &Qury, qint32 AJobID,
                   TDateTime frmEndDate) const;
    void ShowInVTVX(const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    // Node data an REventDsp holding the employee's record (EventID 0).
    void ShowInVTVX(const TAllObjectFilter &Filter, TVTVModel *VTV) const;
    // Under MNode, kind-0 RAcsNode children (the rest copied from MNode's RAcsNode): the
    // employees not deleted, of a department the operator sees, who may pass the door (on
    // their level, or on the root level without one); TZItem below 0: any time zone.
    void ShowAcsEmpInVTV(qint32 ControlD, qint32 DoorID, TVTVModel *VTV, TVirtualNode *MNode, const QString &Qury,
                         qint32 TZItem) const;
    // A grid row's photo: the first (second) photo squared and scaled to the grid's default
    // node height - 3 into Image; column Index widened to it. False for a photo below 6 pixels.
    static bool ShowPhotoVTV(const TEmployee *Emp, QImage *Image, int Index, TVTVModel *VTV);
    static bool ShowPhotoVTV2(const TEmployee *Emp, QImage *Image, int Index, TVTVModel *VTV);

    // Photo maintenance (TEmployeePhotoMaint.cpp). The first three need the right
    // "EditEmployee"; progress through OnLoadingEmp above 1000 employees (100 files).
    // Photo2File writes the photo in memory, or the database row's when none is loaded, as
    // JPEG under the file name of the settings (of Where: another folder and naming rule). It
    // runs on a thread and a connection of its own (the window keeps drawing), its progress
    // through OnJobProgress whatever the count; true when it started. At the end a message
    // names the employees not written and why (else the "finished" question), then Finished
    // runs. One export at a time; the shut-down stops a running one (StopPhotoJob).
    bool Photo2File(std::function<void()> Finished = {});
    bool Photo2File(const REmpPhotoDir &Where, std::function<void()> Finished = {});
    // An export runs; stops it (a photo under way is written whole) and waits for its thread.
    static bool PhotoJobRunning();
    static void StopPhotoJob();
    void Photo2DB();
    // The report text ("num:" count, then the employees); also shown in a message box.
    QString TestDBPhoto();
    QString TestPhotofile();
    void LoadAllPhotoFile();

    // Progress of a first load (the start screen's).
    TOnLoading OnLoadingEmp;
    // Progress of later loads and of the photo maintenance (the progress window), then Close.
    static TOnLoading OnProgress;
    static std::function<void()> OnProgressClose;
    // Progress of a job on a thread of its own (done of All), stepped from the event loop; the
    // window it shows must not turn the event loop itself. Close as above.
    static TOnLoading OnJobProgress;
    TOnEmpChange OnEmpChange;
    bool isLoading() const { return FisLoading; }
    TMDCard *card() const;

    // A placeholder for position p (no row with EmployeeID p + 1).
    static REmpData Placeholder(int p);
    // The cache holds EmployeeIDs up to the number of employees it holds (or reads) plus this
    // many: each ID below needs a placeholder. A row beyond it stays in the database but out
    // of the cache, and is logged.
    static constexpr qint32 MaxIDGap = 100000;
    static bool InReach(qint32 ID, qsizetype Held);

private:
    // One employee row; the card shown in the reader data format given.
    bool readRow(const QSqlQuery &q, REmployee &e, qint32 readerFormat) const;
    // Grows the list to Count, filling new positions with placeholders (lock held).
    void growTo(int Count);
    bool askCard(bool shdlg, qint32 AEmployeeID, const QString &ACard) const;

    TMDCard *FCard;
    bool FisLoading = false;
};

extern TAllEmployee *AllEmployee;
