/*
 * Loads the operator accounts, logs an operator in, and keeps the list in step with the database
 * when accounts are added or deleted. Login and LoginAccount each prepare an RUser and pass it to
 * finishLogin, which builds a separate TUser and makes it CurUser. That object is not put in the
 * list, so clearing or reloading the list does not free the logged-in operator. Adding and
 * deleting go to the database first and touch the list only when that returned 0.
 */
#include "data/TAllUser.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "data/ErrorBox.h"
#include "data/TAllLog.h"
#include "data/TDataSystem.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"

TAllUser *AllUser = nullptr;

TAllUser::~TAllUser()
{
    // The base destructor can no longer reach this override, so the accounts are freed here.
    TAllUser::ClearAllData();
}

void TAllUser::ClearAllData()
{
    qDeleteAll(FItems);
    FItems.clear();
    // It may point at one of the accounts just freed.
    FNewObject = nullptr;
}

void TAllUser::InitAllDataX()
{
    ClearAllData();
    auto q = GetDataSystem()->GetUserDataSet();
    if (!q)
        return;
    int row = 0;
    while (q->next()) {
        RUser r;
        r.index = row++;
        // Columns are taken by position, so the query must deliver ID, code, name, password and
        // rights text in this order.
        r.UserID = q->value(0).toInt();
        r.UserCode = q->value(1).toString();
        r.UserName = q->value(2).toString();
        r.PassWord = q->value(3).toString();
        r.PowerStr = q->value(4).toString();
        try {
            auto *u = new TUser(r);
            u->SetOwner(this);
            FItems.append(u);
        } catch (const std::exception &e) {
            GetDataSystem()->LogSoftInfo(QString::fromStdString(e.what()), QStringLiteral("TAllUser"),
                                         QStringLiteral("InitAllDataX"));
            break;
        }
    }
}

bool TAllUser::Login(const QString &AUserCode, const QString &APassword)
{
    RUser r;
    // The rights text, name and ID come back through the arguments. PassWord is not filled, so the
    // operator object does not carry the password.
    const int code = GetDataSystem()->Login(AUserCode, APassword, r.PowerStr, r.UserName, r.UserID);
    if (!TPublicObject::DoTRSI(TRSI(code)))
        return false;
    r.UserCode = AUserCode;
    return finishLogin(r);
}

bool TAllUser::LoginAccount(const QString &AUserCode)
{
    const TUser *account = GetUser(AUserCode);
    if (!account) {
        TPublicObject::DoTRSI(TRSI(6));
        return false;
    }
    // A copy, so that clearing the password leaves the loaded account as it is.
    RUser r = account->Data();
    r.PassWord.clear();
    return finishLogin(r);
}

bool TAllUser::finishLogin(const RUser &AData)
{
    TUser *candidate = nullptr;
    try {
        // The constructor may throw. CurUser and FisLogin are still untouched at this point, so a
        // failure leaves the previous operator logged in.
        candidate = new TUser(AData);
    } catch (const std::exception &e) {
        GetDataSystem()->LogSoftInfo(QString::fromStdString(e.what()), QStringLiteral("TAllUser"),
                                     QStringLiteral("Login"));
        TPublicObject::DoTRSI(TRSI(8));
        return false;
    }
    candidate->SetOwner(this);
    // The right is checked on the candidate itself (never locked), before anything changes.
    if (!candidate->HasPowr(QStringLiteral("Login"), true, true)) {
        delete candidate;
        return false;
    }
    candidate->SetLock(CurUser && CurUser->Lock());
    // Has to come before the log entry below: AddLog takes the user code from CurUser and would
    // otherwise name the previous operator, or nobody.
    SetCurUser(candidate);
    FisLogin = true;
    if (AllLog)
        AllLog->AddLog(QStringLiteral("login"), GetAppLanguage()->GetLanguageStr(25));
    else
        GetDataSystem()->DoLog(QStringLiteral("login"), GetAppLanguage()->GetLanguageStr(25));
    return true;
}

TUser *TAllUser::GetUser(const QString &UserCode) const
{
    for (TUser *u : FItems) {
        if (u->Data().UserCode == UserCode)
            return u;
    }
    return nullptr;
}

TUser *TAllUser::GetUser(int UserID) const
{
    for (TUser *u : FItems) {
        if (u->Data().UserID == UserID)
            return u;
    }
    return nullptr;
}

void TAllUser::GetUserName(int UserID, QString &Name) const
{
    if (const TUser *u = GetUser(UserID))
        Name = u->Data().UserName;
}

bool TAllUser::AddUser(RUser &AData)
{
    if (GetDataSystem()->AddUser(AData) != 0)
        return false;
    // Built after the database call, so it also takes over whatever that call wrote into AData.
    auto *u = new TUser(AData);
    u->SetOwner(this);
    return AddObj(0, u);
}

bool TAllUser::DeleteUser(TUser *AUser)
{
    if (!AUser)
        return false;
    // Compared by UserID because CurUser is an object of its own; comparing pointers would miss
    // the matching account in the list.
    if (CurUser && CurUser->Data().UserID == AUser->Data().UserID) {
        ShowErrorBox(GetAppLanguage()->GetLanguageStr(24));
        return false;
    }
    // The account leaves the list before it is freed below, so the list does not keep a dangling
    // pointer.
    if (!DelObj(GetDataSystem()->DelUser(AUser->Data()), AUser))
        return false;
    if (FNewObject == AUser)
        FNewObject = nullptr;
    delete AUser;
    return true;
}

void TAllUser::ShowInCBox(bool ShowAll, QComboBox *CBox) const
{
    if (!CBox)
        return;
    // Must be read before the box is emptied, which loses the selection.
    const QVariant selected = CBox->currentData();
    CBox->clear();
    if (ShowAll)
        CBox->addItem(GetAppLanguage()->GetLanguageStr(17), 0);
    for (const TUser *u : FItems)
        CBox->addItem(u->Data().UserName, u->Data().UserID);
    // If the account is gone, findData gives -1 and the box ends with no selection: with ID 7
    // selected and account 7 deleted, nothing is chosen. If nothing was selected before, Qt's own
    // choice of the first added item stands.
    if (selected.isValid())
        CBox->setCurrentIndex(CBox->findData(selected));
}

void TAllUser::ShowInVTV(QStandardItemModel *VTV) const
{
    if (!VTV)
        return;
    VTV->clear();
    for (const TUser *u : FItems) {
        auto *item = new QStandardItem(u->Data().UserName);
        item->setData(u->Data().UserID, Qt::UserRole);
        item->setEditable(false);
        VTV->appendRow({item, new QStandardItem(u->Data().UserCode)});
    }
}
