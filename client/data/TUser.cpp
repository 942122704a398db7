/*
 * Keeps an operator's rights, areas and departments in memory, and the pointer to the logged-in
 * operator with its listeners. Build turns the rights text into entries, SetPowr changes them, and
 * SavePower turns them back into text and stores it. Changes to areas and departments go to the
 * data system first and reach the lists only when it accepts them. Permission checks test the lock
 * before the rights.
 */
#include "data/TUser.h"

#include <QPair>
#include <QSqlRecord>

#include <cctype>

#include "data/ErrorBox.h"
#include "data/TDataSystem.h"
#include "data/TPowerTree.h"
#include "foundation/TFormLang.h"

TUser *CurUser = nullptr;

namespace {
QList<QPair<int, std::function<void()>>> &curUserListeners()
{
    // Built at the first call, so a listener can be registered even during static initialisation.
    static QList<QPair<int, std::function<void()>>> listeners;
    return listeners;
}
} // namespace

void SetCurUser(TUser *AUser)
{
    // AUser must be another object than the present CurUser, which is deleted here. The pointer
    // changes first and the listeners run last, so they see only the new operator.
    TUser *old = CurUser;
    CurUser = AUser;
    delete old;
    // A copy, so that a listener may add or remove listeners while the loop runs; one removed
    // meanwhile is still called in this round.
    const auto listeners = curUserListeners();
    for (const auto &l : listeners)
        l.second();
}

int AddCurUserListener(std::function<void()> AListener)
{
    static int next = 0;
    curUserListeners().append({++next, std::move(AListener)});
    return next;
}

void RemoveCurUserListener(int id)
{
    curUserListeners().removeIf([id](const auto &l) { return l.first == id; });
}

namespace {

const TPowerTree &powerTree()
{
    if (!PowerTree)
        PowerTree = new TPowerTree;
    return *PowerTree;
}

} // namespace

TUserPower::TUserPower(const QString &AData)
{
    Build(AData);
}

void TUserPower::Build(const QString &AData)
{
    // The entries follow the order of the rights tree, which is the order HasPowrx counts in. If a
    // group throws, the entries before it stay in the list.
    clear();
    for (const RPowerTree &node : powerTree()) {
        // Position of the group's first digit, counted from 1: group 3 gives 9, and mid(8, 4)
        // takes characters 9 to 12.
        const int s = 4 * node.Group - 3;
        if (s > AData.size() - 4)
            continue;
        const QString digits = AData.mid(s - 1, 4);
        quint32 mask = 0;
        if (!digits.isEmpty()) {
            for (QChar c : digits) {
                // toUInt alone would accept a 0x prefix and turn other bad text into 0. The test
                // for 127 comes first because isxdigit is defined only for values of an unsigned
                // char.
                if (c.unicode() > 127 || !isxdigit(c.unicode()))
                    throw std::invalid_argument("'" + digits.toStdString() + "' is not a valid rights group");
            }
            mask = digits.toUInt(nullptr, 16);
        }
        RUserPower e;
        e.Key = node.Caption;
        e.Group = node.Group;
        e.index = node.index;
        // Mask 0005 is binary 101, so the nodes with index 0 and 2 are granted.
        e.Value = ((mask >> (node.index % 32)) & 1u) != 0;
        append(e);
    }
}

QString TUserPower::PowerText() const
{
    QString text;
    // A group without entries still writes 0000, which keeps the later groups at their positions.
    for (int g = 1; g <= 15; ++g) {
        quint32 mask = 0;
        for (const RUserPower &e : *this) {
            if (e.Group != g)
                continue;
            // Indexes 0 and 4 granted give 0x11, written as 0011. An index has to stay below 16:
            // rightJustified pads but does not shorten, so a fifth digit would shift every later
            // group.
            const quint32 bit = 1u << (e.index % 32);
            mask = e.Value ? (mask | bit) : (mask & ~bit);
        }
        text += QString::number(mask, 16).toUpper().rightJustified(4, u'0');
    }
    return text;
}

bool TUserPower::HasPowr(const QString &Key) const
{
    for (const RUserPower &e : *this) {
        if (e.Key == Key)
            return e.Value;
    }
    return false;
}

bool TUserPower::HasPowrx(int index) const
{
    if (index <= 0 || index > size())
        return false;
    return at(index - 1).Value;
}

void TUserPower::SetPowr(const QString &Key, bool Value)
{
    // An unknown key changes nothing. The change stays in memory until SavePower.
    for (RUserPower &e : *this) {
        if (e.Key == Key) {
            e.Value = Value;
            return;
        }
    }
}

TUser::TUser(const RUser &AData) : TBClass<RUser>(AData), FUserPower(AData.PowerStr)
{
    FUserPower.Owner = this;
    refreshArea();
    refreshDept();
}

bool TUser::HasLock(bool ShowDlg) const
{
    if (FLock && ShowDlg)
        ShowErrorBox(GetAppLanguage()->GetLanguageStr(26));
    return FLock;
}

bool TUser::HasPowr(const QString &PwrName, bool ShowDlg) const
{
    return HasPowr(PwrName, ShowDlg, false);
}

bool TUser::HasPowr(const QString &PwrName, bool ShowDlg, bool frmSys) const
{
    // The lock refuses UserID 1 too. HasLock shows its own message, so the one for a missing right
    // does not follow it.
    if (!frmSys && HasLock(ShowDlg))
        return false;
    const bool granted = FData.UserID == 1 || FUserPower.HasPowr(PwrName);
    if (!granted && ShowDlg)
        ShowErrorBox(GetAppLanguage()->GetLanguageStr(27));
    return granted;
}

bool TUser::isAllArea()
{
    // An ID below 1 stands for all areas. isAreaAll() returns what the last call stored here.
    FisAreaAll = false;
    for (const RUserArea &a : AreaSet) {
        if (a.AreaID < 1)
            FisAreaAll = true;
    }
    return FisAreaAll;
}

bool TUser::isAllDept()
{
    FisDeptAll = false;
    for (const RUserDept &d : DeptSet) {
        if (d.DeptID < 1)
            FisDeptAll = true;
    }
    return FisDeptAll;
}

bool TUser::isArea(int AreaID) const
{
    for (const RUserArea &a : AreaSet) {
        if (a.AreaID == AreaID)
            return true;
    }
    return false;
}

bool TUser::isDept(int DeptID) const
{
    for (const RUserDept &d : DeptSet) {
        // An entry of 0 or less covers every department: with only 0 in the list, isDept(7) is
        // true. isArea compares the IDs alone.
        if (d.DeptID == DeptID || d.DeptID <= 0)
            return true;
    }
    return false;
}

bool TUser::isShowDept(int) const
{
    return true;
}

void TUser::refreshArea()
{
    // Cleared before the query, so when no query comes back the operator has no areas, rather than
    // the old ones.
    AreaSet.clear();
    if (auto q = GetDataSystem()->GetUserArea(FData.UserID)) {
        const int col = q->record().indexOf(QStringLiteral("AreaID"));
        while (q->next())
            AreaSet.append(RUserArea{q->value(col).toInt()});
    }
    isAllArea();
}

void TUser::refreshDept()
{
    DeptSet.clear();
    if (auto q = GetDataSystem()->GetUserDept(FData.UserID)) {
        const int col = q->record().indexOf(QStringLiteral("DeptID"));
        while (q->next())
            DeptSet.append(RUserDept{q->value(col).toInt()});
    }
    isAllDept();
}

bool TUser::AddUserArea(int ID, const QString &)
{
    if (!GetDataSystem()->AddUserArea(FData.UserID, ID))
        return false;
    AreaSet.append(RUserArea{ID});
    return true;
}

bool TUser::AddUserDept(int ID, const QString &)
{
    if (!GetDataSystem()->AddUserDept(FData.UserID, ID))
        return false;
    DeptSet.append(RUserDept{ID});
    return true;
}

bool TUser::ClearUserArea()
{
    if (!GetDataSystem()->DelUserArea(FData.UserID))
        return false;
    AreaSet.clear();
    return true;
}

bool TUser::ClearUserDept()
{
    if (!GetDataSystem()->DelUserDept(FData.UserID))
        return false;
    DeptSet.clear();
    return true;
}

bool TUser::EdiTUser(const RUser &AData)
{
    RUser data = AData;
    return EditData(GetDataSystem()->EditUser(data), data);
}

bool TUser::SavePower()
{
    // Works on a copy, so FData keeps the old rights text when SetPower answers anything but 0.
    RUser data = FData;
    data.PowerStr = FUserPower.PowerText();
    if (GetDataSystem()->SetPower(data) != 0)
        return false;
    FData.PowerStr = data.PowerStr;
    FUserPower.Build(FData.PowerStr);
    return true;
}

void TUser::SyUser()
{
    refreshDept();
    refreshArea();
    // The rights come from the text in memory, not from the data system; changes made by SetPowr
    // and not saved are lost.
    FUserPower.Build(FData.PowerStr);
}
