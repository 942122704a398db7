#pragma once

#include <QList>
#include <QString>

#include "data/TUser.h"

class QComboBox;
class QStandardItemModel;

// All operator accounts (table TUser), and the login. Owns its account objects.
class TAllUser : public TBListClass<TUser *>
{
public:
    // An empty list; InitAllDataX loads the accounts.
    TAllUser() = default;
    ~TAllUser() override;

    // Frees the account objects and empties the list.
    void ClearAllData() override;

    // Replaces the list with all rows of TUser. A row whose rights text cannot be read
    // stops the load; the list then holds the rows read before it.
    void InitAllDataX();

    // Checks the user code and password; builds the candidate operator and checks its
    // "Login" right before it becomes CurUser. The candidate keeps the lock state of the
    // previous CurUser, so a locked client stays locked until the caller unlocks it after
    // this succeeded. Failures show their message; CurUser is then unchanged.
    bool Login(const QString &AUserCode, const QString &APassword);
    // The automatic login of the last operator: the loaded account with exactly this user
    // code logs in by its identity (no password is kept to re-use).
    bool LoginAccount(const QString &AUserCode);

    TUser *GetUser(const QString &UserCode) const;
    TUser *GetUser(int UserID) const;
    // That account's UserName; Name is left unchanged when there is none.
    void GetUserName(int UserID, QString &Name) const;
    // AddUser of the data module; on 0 a new account object is appended (NewObject).
    bool AddUser(RUser &AData);
    // Refuses the logged-in operator's own account; else DelUser; on 0 the account leaves
    // the list and is freed.
    bool DeleteUser(TUser *AUser);
    // Empties the box; the "all" item (object 0) when ShowAll; one item per account
    // (UserName, object UserID); reselects the object that was selected.
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;
    // One row per account holding its UserID (Qt::UserRole).
    void ShowInVTV(QStandardItemModel *VTV) const;

    bool isLogin() const { return FisLogin; }

private:
    bool finishLogin(const RUser &AData);

    bool FisLogin = false;
};

// The program-wide account list (created by the login's database check).
extern TAllUser *AllUser;
