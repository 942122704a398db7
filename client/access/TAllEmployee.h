#pragma once

// The employee cache (table "TEmployee"): position p always holds the employee with
// EmployeeID p + 1 (placeholders fill the IDs without a row); employees are never taken out.
// Lookups by ID, card and code; the reload of one employee by card; the duplicate checks;
// adding and deleting employees; the photo maintenance.

#include <QList>
#include <QString>

#include <functional>
#include <shared_mutex>

#include "access/TEmployee.h"
#include "foundation/UBClass.h"
#include "foundation/TConfig.h"
#include "foundation/UDataTypeMap.h"

class QSqlQuery;
class TColumns;
class TMDCard;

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
    void InitAllAccessData(TEmployee *Emp);

    // Reloads the employee who holds the card (display form); none while loading or when no
    // row holds it. New: the employee was beyond the list, or he is deleted.
    TEmployee *RefreshEmpFrmDBbyCard(const QString &CardNo, bool &New);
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

    TOnLoading OnLoadingEmp;
    TOnEmpChange OnEmpChange;
    bool isLoading() const { return FisLoading; }
    TMDCard *card() const;

    // A placeholder for position p (no row with EmployeeID p + 1).
    static REmpData Placeholder(int p);

private:
    bool readRow(const QSqlQuery &q, REmployee &e) const;
    // Grows the list to Count, filling new positions with placeholders (lock held).
    void growTo(int Count);
    bool askCard(bool shdlg, qint32 AEmployeeID, const QString &ACard) const;

    TMDCard *FCard;
    bool FisLoading = false;
};

extern TAllEmployee *AllEmployee;
