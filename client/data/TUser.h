#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class TAllUser;
class TUser;

// The rights of one operator: one entry per rights tree node that the rights text covers.
// The text holds, for groups 1 to 15, the group's 16-bit mask as 4 hexadecimal digits; bit i
// grants the group's node with index i.
class TUserPower : public QList<RUserPower>
{
public:
    // Throws std::invalid_argument when a read group is not hexadecimal.
    explicit TUserPower(const QString &AData = QString());

    // Rebuilds the entries from a rights text (same failure as above).
    void Build(const QString &AData);
    // The rights text of the entries: 15 masks of at least 4 uppercase digits.
    QString PowerText() const;
    // Value of the first entry whose key equals Key exactly; false when there is none.
    bool HasPowr(const QString &Key) const;
    // Value of the index-th entry counted from 1; false outside 1..count.
    bool HasPowrx(int index) const;
    // Grants or withdraws the right with that key (the rights editor's change).
    void SetPowr(const QString &Key, bool Value);

    TUser *Owner = nullptr;
};

// One operator account, or the logged-in operator (CurUser, a separate object).
class TUser : public TBClass<RUser>
{
public:
    // Keeps a copy of the record, builds the rights and loads the area and department lists.
    explicit TUser(const RUser &AData);

    // The client is locked; shows "系统被锁定!" when locked and ShowDlg.
    bool HasLock(bool ShowDlg) const;
    // False when locked (not tested when frmSys); else UserID 1 or the right PwrName.
    bool HasPowr(const QString &PwrName, bool ShowDlg) const;
    bool HasPowr(const QString &PwrName, bool ShowDlg, bool frmSys) const;

    bool isAllArea();
    bool isAllDept();
    bool isArea(int AreaID) const;
    bool isDept(int DeptID) const;
    bool isShowDept(int DeptID) const;
    void refreshArea();
    void refreshDept();
    bool AddUserArea(int ID, const QString &Name);
    bool AddUserDept(int ID, const QString &Name);
    bool ClearUserArea();
    bool ClearUserDept();
    // Writes code, name and password; on 0 the record becomes AData (password in its
    // stored form).
    bool EdiTUser(const RUser &AData);
    // Writes the rights text built from UserPower; on 0 keeps it and rebuilds the rights.
    bool SavePower();
    void SyUser();

    TAllUser *Owner() const { return FOwner; }
    void SetOwner(TAllUser *AOwner) { FOwner = AOwner; }
    TUserPower &UserPower() { return FUserPower; }
    const TUserPower &UserPower() const { return FUserPower; }
    bool Lock() const { return FLock; }
    void SetLock(bool ALock) { FLock = ALock; }
    bool isAreaAll() const { return FisAreaAll; }
    bool isDeptAll() const { return FisDeptAll; }

    QList<RUserDept> DeptSet;
    QList<RUserArea> AreaSet;

private:
    TAllUser *FOwner = nullptr;
    TUserPower FUserPower;
    bool FisDeptAll = false;
    bool FisAreaAll = false;
    bool FLock = false;
};

// The logged-in operator: none before the first login; replaced by a new object at every
// successful login.
extern TUser *CurUser;
// Makes AUser the logged-in operator (taking it over), frees the previous one and tells every
// listener (the area and department trees recompute their operator flags).
void SetCurUser(TUser *AUser);
// Registers a call made after each change of CurUser (on the changing thread); answers its id.
int AddCurUserListener(std::function<void()> AListener);
void RemoveCurUserListener(int id);
