// The employee cache: load with placeholders, lookups, reload by card, duplicate checks.
#include "access/TAllEmployee.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <mutex>

#include "access/AccessLog.h"
#include "access/EmpAccessState.h"
#include "controllers/TAllDept.h"
#include "controllers/TColumns.h"
#include "data/ErrorBox.h"
#include "data/TDataOp.h"
#include "data/TMDCard.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/UPublicConst.h"

TAllEmployee *AllEmployee = nullptr;
TAllEmployee::TOnLoading TAllEmployee::OnProgress;
std::function<void()> TAllEmployee::OnProgressClose;
TAllEmployee::TOnLoading TAllEmployee::OnJobProgress;

// TEmployeeDown

TEmployee *TEmployeeDown::GetEmployeeByIndex(qint32 ID) const
{
    std::shared_lock lock(FLock);
    if (ID <= 0 || ID > FItems.size())
        return nullptr;
    TEmployee *e = FItems.at(ID - 1);
    return e && e->Emp().EmployeeID == ID ? e : nullptr;
}

// Scans the whole list instead of relying on the position, so it is slower than GetEmployeeByIndex
// but also finds an object that does not stand at ID - 1.
TEmployee *TEmployeeDown::GetEmployeeByID(qint32 ID) const
{
    if (ID <= 0)
        return nullptr;
    std::shared_lock lock(FLock);
    for (TEmployee *e : FItems)
        if (e && e->Emp().EmployeeID == ID)
            return e;
    return nullptr;
}

// Deleted employees are passed over, so a card that has been given to someone else leads to its
// present holder. The text must match exactly; CardNo holds the form readRow produced, not
// necessarily the stored one.
TEmployee *TEmployeeDown::GetEmployeeByCard(const QString &ID) const
{
    std::shared_lock lock(FLock);
    for (TEmployee *e : FItems)
        if (e && !e->Emp().Deleted && e->Emp().CardNo == ID)
            return e;
    return nullptr;
}

TEmployee *TEmployeeDown::GetEmployeeByCode(const QString &ID) const
{
    std::shared_lock lock(FLock);
    for (TEmployee *e : FItems)
        if (e && !e->Emp().Deleted && e->Emp().EmployeeCode == ID)
            return e;
    return nullptr;
}

// Takes the object out of the list without deleting it; whoever holds the pointer stays
// responsible for it.
bool TEmployeeDown::RemoveEmployeeByID(qint32 ID)
{
    std::unique_lock lock(FLock);
    for (qsizetype i = 0; i < FItems.size(); ++i)
        if (FItems[i] && FItems[i]->Emp().EmployeeID == ID) {
            FItems.removeAt(i);
            return true;
        }
    return false;
}

// TAllEmployee

TAllEmployee::TAllEmployee(TMDCard *Card) : FCard(Card)
{
    InstallEmpAccessState();
}

TAllEmployee::~TAllEmployee()
{
    TAllEmployee::ClearAllData();
}

// A card object given to the constructor takes precedence over the shared one.
TMDCard *TAllEmployee::card() const
{
    return FCard ? FCard : GetMDCard();
}

// Employees have to be in the list before the access rows are read, because a row whose employee
// is not held is dropped. FisLoading stays set over both steps so that RefreshEmpFrmDBbyCard keeps
// away. The caller gets the object; AllEmployee is not set here.
TAllEmployee *TAllEmployee::Create(TMDCard *Card, TOnLoading OnLoading)
{
    auto *m = new TAllEmployee(Card);
    m->FisLoading = true;
    m->OnLoadingEmp = std::move(OnLoading);
    m->InitAllData();
    m->InitAllAccessData();
    m->FisLoading = false;
    return m;
}

// The list is emptied under the lock and the objects are deleted after it, so readers are not held
// up by the deletion. Pointers obtained earlier from the look-ups are dead after this call.
void TAllEmployee::ClearAllData()
{
    QList<TEmployee *> items;
    {
        std::unique_lock lock(FLock);
        items = std::exchange(FItems, {});
        FNewObject = nullptr;
    }
    qDeleteAll(items);
}

// Fills a position for which there is no employee, so that the later ones keep their place. For p
// = 4 it gives EmployeeID 5, code "Delete5" and card "0". AccessID -1 matches no level with a
// positive ID, and the time stamps lie 100 days back.
REmpData TAllEmployee::Placeholder(int p)
{
    const TDateTime now = DateTimeValue::Now();
    REmpData d;
    REmployee &e = d.Emp;
    e.EmployeeID = p + 1;
    e.index = p;
    e.EmployeeCode = QStringLiteral("Delete") + QString::number(p + 1);
    e.CardNo = QStringLiteral("0");
    e.AccessID = -1;
    e.BeKQ = true;
    e.Birthday = e.RegDate = e.EndDate = e.LeaveDate = now;
    e.TimeStamp = e.TimeStampx = now - 100;
    return d;
}

// Guards the size of the list: since the ID fixes the position, one stray high ID would make the
// list grow up to it. With 200 employees held, the highest ID accepted is 200 + MaxIDGap; anything
// above is logged and refused.
bool TAllEmployee::InReach(qint32 ID, qsizetype Held)
{
    if (ID <= Held + MaxIDGap)
        return true;
    AccessLog(QStringLiteral("Employee %1 is left out of the employee list: his EmployeeID lies more than %2 "
                             "above the %3 employees held, each of which would need a place")
                  .arg(ID)
                  .arg(MaxIDGap)
                  .arg(Held));
    return false;
}

// Appending at the present size keeps ID p + 1 at position p. Takes no lock itself, so the caller
// must hold FLock exclusively.
void TAllEmployee::growTo(int Count)
{
    while (FItems.size() < Count)
        FItems.append(new TEmployee(Placeholder(int(FItems.size()))));
}

// The employee query's columns by position.
namespace {
// A stored time as TDataOp::TimeOf reads it. A text "yyyy-MM-dd[T ]HH:mm:ss[.zzz]" is read as the
// wall-clock date and time it names without making a local QDateTime (which asks the C library
// for the time zone, and so the zone file, on every value); any other value goes to TimeOf.
TDateTime timeOfRow(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Length 19 is the form without milliseconds and 23 the one with them. Position 10 must
        // hold the separator, since the date is cut off before it and the time after it.
        if ((s.size() == 19 || s.size() == 23) && (s.at(10) == u'T' || s.at(10) == u' ')) {
            const QDate d = QDate::fromString(QStringView(s).left(10), Qt::ISODate);
            const QTime t = QTime::fromString(QStringView(s).mid(11), Qt::ISODateWithMs);
            if (d.isValid() && t.isValid()) {
                const double days = DateTimeValue::FromDate(d);
                const double frac = double(t.msecsSinceStartOfDay()) / 86400000.0;
                // In this day count the time of day is added to the size of the number, away from
                // zero. Day 2 at 06:00 is 2.25, but day -1 at 06:00 is -1.25 and not -0.75.
                return days >= 0 ? days + frac : days - frac;
            }
        }
    }
    return TDataOp::TimeOf(v);
}
} // namespace

// Reads by column number, so any change to the employee query's column order has to be repeated
// here. Numbers that are skipped, such as 16 and 25 to 28, are columns not used. A row without a
// positive EmployeeID gives false and must not be placed, as its index would be negative.
bool TAllEmployee::readRow(const QSqlQuery &q, REmployee &e, qint32 readerFormat) const
{
    auto s = [&](int i) { return q.value(i).toString(); };
    auto n = [&](int i) { return q.value(i).toInt(); };
    auto b = [&](int i) { return q.value(i).toBool(); };
    auto t = [&](int i) { return timeOfRow(q.value(i)); };
    e.EmployeeID = n(0);
    e.index = e.EmployeeID - 1;
    e.EmployeeCode = s(1);
    e.EmployeeName = s(2);
    e.EnglishName = s(3);
    e.CardNo = s(4);
    // The card is turned into the form the reader format shows. Where no such form results, the
    // stored text stays.
    if (auto shown = TConfig::MastInputCard(e.CardNo, readerFormat))
        e.CardNo = *shown;
    e.PIN = s(5);
    e.EmpEnable = b(6);
    e.Sex = b(7);
    e.Birthday = t(8);
    e.PersonCode = s(9);
    e.Home = s(10);
    e.Phone = s(11);
    e.Email = s(12);
    e.Car = s(13);
    e.JobID = n(14);
    e.DeptID = n(15);
    e.RegDate = t(17);
    e.EndDate = t(18);
    e.AccessID = n(19);
    e.Deleted = b(20);
    e.Leave = b(21);
    e.LeaveDate = t(22);
    e.BeKQ = b(23);
    e.PassWord = s(24);
    e.OwnerDoor = n(29);
    e.LastEventID = n(30);
    e.Event2EmpID = n(31);
    e.Note1 = s(34);
    e.note2 = s(35);
    e.note3 = s(36);
    e.note4 = s(37);
    e.note5 = s(38);
    e.TimeStamp = t(39);
    return e.EmployeeID > 0;
}

void TAllEmployee::InitAllEmpData(bool first)
{
    FisLoading = true;
    // Lets pending repaints through before the long read but holds back mouse and keyboard input,
    // so the user cannot start another action in the middle of it.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The rows come in EmployeeID order, forward only: each row is read straight into a new
    // object, then the objects are placed (a reload keeps the objects it has).
    static const REmpData blank;
    QList<TEmployee *> read;
    const qint32 readerFormat = GetConfig()->ReaderDataFormat();
    if (auto q = card()->GetEmpDataSet(false)) {
        TEmployee *obj = nullptr;
        while (q->next()) {
            if (!obj)
                obj = new TEmployee(blank);
            // Only a usable row hands its object over to the list; after a rejected one the same
            // object is filled again by the next row. What is left at the end is deleted after the
            // loop.
            if (readRow(*q, obj->FData.Emp, readerFormat))
                read.append(std::exchange(obj, nullptr));
        }
        delete obj;
    }
    // IDs far above the rows read would make as many placeholders: those rows stay out.
    read.removeIf([&](TEmployee *e) {
        // Measured against the larger of the rows read and the list already held, so a reload that
        // returns few rows does not shut out high IDs that already have a place.
        if (InReach(e->Emp().EmployeeID, std::max(read.size(), FItems.size())))
            return false;
        delete e;
        return true;
    });
    if (!read.isEmpty()) {
        int count = 0;
        // The size needed is the highest ID, not the number of rows. IDs 1, 2 and 5 need five
        // positions, of which 2 and 3 get placeholders below.
        for (const TEmployee *e : read)
            count = std::max(count, e->Emp().EmployeeID);
        {
            std::unique_lock lock(FLock);
            // The list only grows here. An employee held before whose row no longer comes keeps
            // his object and his old data.
            if (FItems.size() < count)
                FItems.resize(count, nullptr);
            for (TEmployee *&e : read) {
                TEmployee *&slot = FItems[e->Emp().index];
                if (slot) {
                    // Refilling the held object keeps its address, so pointers to it elsewhere
                    // stay valid, and its access items and the rest of its data are not touched.
                    // The exchange deletes the object just read and puts the held one in its place
                    // in "read", so the loop further down works on the objects in the list.
                    slot->FData.Emp = std::move(e->FData.Emp);
                    delete std::exchange(e, slot);
                } else {
                    slot = e;
                }
            }
            // Done before the lock is released, so no reader sees the gaps left by the resize.
            for (qsizetype p = 0; p < FItems.size(); ++p)
                if (!FItems[p])
                    FItems[p] = new TEmployee(Placeholder(int(p)));
        }
        // A first load reports to the start screen, a later one to the progress window.
        const TOnLoading &progress = first ? OnLoadingEmp : OnProgress;
        int n = 0;
        // Runs after the lock is released, since the progress handler is outside code that may
        // itself look up employees.
        for (TEmployee *obj : read) {
            obj->SetLastEventDsp(obj->LastEventDsp());
            ++n;
            if (progress)
                progress(n, count);
        }
        if (!first && OnProgress && OnProgressClose)
            OnProgressClose();
    }
    FisLoading = false;
}

void TAllEmployee::InitAllAccessData()
{
    if (GetConfig()->RunConfig().LargeImage)
        return;
    // Asked for before anything is cleared: if the query fails, the items held so far remain.
    auto q = card()->GetEmpAcs();
    if (!q)
        return;
    std::unique_lock lock(FLock);
    for (TEmployee *e : FItems)
        if (e)
            e->FAccess.Clear();
    try {
        TColumns v(*q);
        int i = 0;
        while (q->next()) {
            // The AccessID of an item read here is the EmployeeID of its owner, which is why it is
            // used below to find the employee's position.
            const RAcsItem a = TAcsItemList::FromEmpRow(v, i++);
            // Position lookup: the list keeps EmployeeID p + 1 at position p.
            if (a.AccessID > 0 && a.AccessID <= FItems.size() && FItems[a.AccessID - 1] &&
                FItems[a.AccessID - 1]->Emp().EmployeeID == a.AccessID)
                FItems[a.AccessID - 1]->FAccess.Add(a);
        }
    } catch (const std::exception &e) {
        // A bad row ends the reading. The items added before it stay, and employees whose rows
        // would have followed are left without any.
        AccessLog(QStringLiteral("Employee access rows: %1").arg(QString::fromUtf8(e.what())));
    }
}

void TAllEmployee::InitAllAccessData(TEmployee *Emp, const REmpRows *Rows)
{
    if (!Emp)
        return;
    // A failed reload leaves him without items, as no rows do; rows read ahead without his
    // (their read failed) leave his items as they are.
    QList<QSqlRecord> rows;
    if (!Rows)
        REmpRows::ReadAccess(*card(), Emp->Emp().EmployeeID, rows);
    else if (const auto it = Rows->Access.constFind(Emp->Emp().EmployeeID); it != Rows->Access.cend())
        rows = *it;
    else
        return;
    // Built apart from the employee and put in place in one step under the lock, so readers see
    // either the old items or the new ones. The error box also comes up before the lock is taken
    // and so does not block them while it is open.
    TAcsItemList items;
    try {
        int i = 0;
        for (const QSqlRecord &row : std::as_const(rows)) {
            TColumns v(row);
            items.Add(TAcsItemList::FromEmpRow(v, i++));
        }
    } catch (const std::exception &) {
        ShowErrorBox(Emp->Emp().EmployeeCode);
    }
    std::unique_lock lock(FLock);
    Emp->FAccess = items;
}

REmpRows::RNeeds TAllEmployee::RoadRowsNeeded()
{
    // A photo in a file is read from the file, by the fill itself.
    const bool photoRows = GetConfig()->EmpPhotoDir().SaveType == 0;
    REmpRows::RNeeds n;
    n.ByID = photoRows;
    n.ByCard = true;
    n.CardAccess = true;
    n.CardRow = photoRows && GetConfig()->RunConfig().ShowEmpPhoto;
    return n;
}

// Reads the holder of a card from the database and brings his object in the list up to date, or
// creates it. Null means that loading is under way, the text is no card number, no row was found,
// or the ID is not positive or out of reach. Rows lets a caller supply rows read beforehand.
TEmployee *TAllEmployee::RefreshEmpFrmDBbyCard(const QString &CardNo, bool &New, const REmpRows *Rows)
{
    New = false;
    if (FisLoading)
        return nullptr;
    // A card text that is no number belongs to no employee.
    const std::optional<QString> stored = GetConfig()->SaveInputCard(CardNo);
    if (!stored)
        return nullptr;
    REmpRows::RRow read;
    const REmpRows::RRow *row = REmpRows::RowByCard(Rows, *card(), *stored, read);
    if (!row)
        return nullptr;
    REmpData d;
    d.Emp = row->Emp;
    const qint32 id = d.Emp.EmployeeID;
    if (id <= 0 || !InReach(id, Count()))
        return nullptr;
    TEmployee *emp = nullptr;
    {
        std::unique_lock lock(FLock);
        if (id <= FItems.size()) {
            TEmployee *&slot = FItems[id - 1];
            if (!slot)
                slot = new TEmployee(d);
            // Only the Emp part comes from the row; the rest of the record is carried over from
            // the object, which SetData would otherwise overwrite with blanks.
            REmpData keep = slot->Data();
            keep.Emp = d.Emp;
            slot->SetData(keep);
            emp = slot;
            // For a position already held, New tells whether the row is marked as deleted; it is
            // true outright only when the list had to grow.
            New = emp->Emp().Deleted;
        } else {
            // Positions between the old count and the new employee get placeholders.
            growTo(id - 1);
            // With 6 employees held and ID 10, growTo(9) adds placeholders for 7, 8 and 9, and
            // this object then lands at position 9, where ID 10 belongs.
            emp = new TEmployee(d);
            FItems.append(emp);
            New = true;
        }
    }
    // InitAllAccessData takes FLock itself, so it can only be called once the block above has let
    // go of it.
    InitAllAccessData(emp, Rows);
    if (GetConfig()->RunConfig().ShowEmpPhoto)
        emp->RefreshPhoto(Rows);
    return emp;
}

void TAllEmployee::SetLastEventDsp(const REventDsp &Value)
{
    if (TEmployee *e = GetEmployeeByID(Value.Emp.EmployeeID))
        e->SetLastEventDsp(Value);
}

QString TAllEmployee::GetDeptName(qint32 DeptID) const
{
    const RDeptData d = GetAllDept()->GetData(DeptID);
    // The returned record must carry the ID that was asked for; otherwise the name is left empty
    // rather than taken from some other department.
    return DeptID > 0 && d.DeptID == DeptID ? d.DeptName : QString();
}

// Tests an employee against a search form. Empty texts and a JobID of 0 or less do not restrict,
// and the texts given must match in full, not in part.
bool TAllEmployee::CheckEmp(const TEmployee *AEmp, const RQuryEmp &Q)
{
    if (!AEmp)
        return false;
    const REmployee &e = AEmp->Emp();
    if ((!Q.EmpCode.isEmpty() && Q.EmpCode != e.EmployeeCode) || (!Q.EmpName.isEmpty() && Q.EmpName != e.EmployeeName) ||
        (!Q.EngName.isEmpty() && Q.EngName != e.EnglishName) || (!Q.CardNo.isEmpty() && Q.CardNo != e.CardNo))
        return false;
    // 0 and 1 stand for false and true, and any larger value means that the field is not part of
    // the search; EmpEnable works the same way.
    if (Q.Sex <= 1 && bool(Q.Sex) != e.Sex)
        return false;
    if (Q.EmpEnable <= 1 && bool(Q.EmpEnable) != e.EmpEnable)
        return false;
    if (!GetAllDept()->DeptInOther(e.DeptID, Q.DeptID))
        return false;
    return Q.JobID <= 0 || Q.JobID == e.JobID;
}

// True means that nothing differs. EmployeeID, time stamps and the event fields are not compared,
// so a new event alone does not count as a change. A new editable field has to be added here, or
// changes to it go unnoticed.
bool TAllEmployee::CheckEmp(const TEmployee *AEmp, const TEmployee *OldEmp)
{
    if (!AEmp || !OldEmp)
        return false;
    const REmployee &a = AEmp->Emp(), &b = OldEmp->Emp();
    return a.EmployeeCode == b.EmployeeCode && a.EmployeeName == b.EmployeeName && a.EnglishName == b.EnglishName &&
           a.CardNo == b.CardNo && a.PIN == b.PIN && a.EmpEnable == b.EmpEnable && a.Sex == b.Sex &&
           a.Birthday == b.Birthday && a.PersonCode == b.PersonCode && a.Home == b.Home && a.Phone == b.Phone &&
           a.Email == b.Email && a.Car == b.Car && a.Note1 == b.Note1 && a.note2 == b.note2 && a.note3 == b.note3 &&
           a.note4 == b.note4 && a.note5 == b.note5 && a.JobID == b.JobID && a.DeptID == b.DeptID &&
           a.RegDate == b.RegDate && a.EndDate == b.EndDate && a.AccessID == b.AccessID && a.Deleted == b.Deleted &&
           a.Leave == b.Leave && a.LeaveDate == b.LeaveDate && a.BeKQ == b.BeKQ && a.PassWord == b.PassWord &&
           a.OwnerDoor == b.OwnerDoor;
}

// Narrower than the comparison above and with the opposite sense: true means there is something to
// update. A new name or phone number alone gives false, while a deleted employee gives true even
// when nothing else differs.
bool TAllEmployee::CheckEmpUpdate(const TEmployee *AEmp, const TEmployee *OldEmp)
{
    if (!AEmp || !OldEmp)
        return false;
    const REmployee &a = AEmp->Emp(), &b = OldEmp->Emp();
    return a.Deleted || a.CardNo != b.CardNo || a.PIN != b.PIN || a.EmpEnable != b.EmpEnable ||
           a.EndDate != b.EndDate || a.AccessID != b.AccessID || a.Deleted != b.Deleted;
}

bool TAllEmployee::FilterID(qint32 ID, const TSelectedFilterS *ASelect)
{
    // No selection at all matches nobody; it does not stand for everyone.
    if (!ASelect)
        return false;
    for (const RFilterItem &i : *ASelect)
        if (i.ObjectID == ID)
            return true;
    return false;
}

void TAllEmployee::DoOnEmpChange(bool Add, TEmployee *AEmp) const
{
    if (OnEmpChange)
        OnEmpChange(Add, AEmp);
}

namespace {
// A value another employee holds is refused with its own text; one the database could not
// check is refused too, with the database error's text (never "already used").
bool taken(bool shdlg, bool isTaken, const TMDCard *card, const char *key, const char *def)
{
    // The database check ran while the caller's arguments were evaluated, so LastCheckFailed
    // speaks of that check. The result does not depend on shdlg, which only decides whether the
    // user is told.
    if (isTaken && shdlg)
        ShowErrorBox(card->LastCheckFailed()
                         ? RSIText(RSI_M_DataBaseErr)
                         : GetAppLanguage()->LanguageStr(QString::fromLatin1(key), QString::fromUtf8(def)));
    return isTaken;
}
} // namespace

// True means that the card must not be used. An empty text or "0" stands for no card, which any
// number of employees may share.
bool TAllEmployee::CheckCard(bool shdlg, qint32 AEmployeeID, const QString &ACard) const
{
    if (ACard.isEmpty() || ACard == QLatin1String("0"))
        return false;
    bool ok = false;
    // A number too large for 64 bits fails here just as letters do, and is refused the same way.
    const qint64 v = ACard.toLongLong(&ok);
    if (!ok) {
        // Not a card number: it cannot be used (the operator is told so).
        if (shdlg)
            TPublicObjectUI::VarIsNumeric(ACard, GetAppLanguage()->GetLanguageStr(37));
        return true;
    }
    // Texts such as "000" or "-5" are asked as "0", so the database sees one form for them.
    const QString asked = v <= 0 ? QStringLiteral("0") : ACard;
    return taken(shdlg, card()->CheckCard(AEmployeeID, asked), card(), "CardIsExist", "该卡已经被使用了!");
}

bool TAllEmployee::CheckCode(bool shdlg, qint32 AEmployeeID, const QString &ACode) const
{
    if (ACode.isEmpty())
        return false;
    return taken(shdlg, card()->CheckCode(AEmployeeID, ACode), card(), "EmployeeIsExist",
                 "该工号已经被使用了!");
}

bool TAllEmployee::CheckPersonCode(bool shdlg, qint32 AEmployeeID, const QString &ACode) const
{
    if (ACode.isEmpty() || ACode == QLatin1String("0"))
        return false;
    return taken(shdlg, card()->CheckNO(AEmployeeID, ACode), card(), "PersonCodeIsExist",
                 "该号码已经被使用了!");
}

bool TAllEmployee::CheckPIN(bool shdlg, qint32 AEmployeeID, const QString &APIN) const
{
    // A PIN below the minimum length is not compared with others, so several employees may have
    // the same short or empty one.
    if (APIN.size() < GetConfig()->RunConfig().MinPinLen)
        return false;
    return taken(shdlg, card()->CheckPIN(AEmployeeID, APIN), card(), "PINIsExist", "该密码已经被使用了!");
}

// Gives the stored stamp, or on first use sets it to the present moment and saves it, so later
// calls return that same value. Date counts days and Time milliseconds since midnight; Time 0 is
// therefore valid, while Date 0 means not set.
RTimeStamp TAllEmployee::EmpTimeStamp() const
{
    RRunConfig rc = GetConfig()->RunConfig();
    if (rc.EmpTimeStamp.Time < 0 || rc.EmpTimeStamp.Date <= 0) {
        const QDateTime now = QDateTime::currentDateTime();
        rc.EmpTimeStamp.Date = qint32(DateTimeValue::FromDate(now.date()));
        rc.EmpTimeStamp.Time = now.time().msecsSinceStartOfDay();
        GetConfig()->SetEmpTimeStamp(rc);
    }
    return rc.EmpTimeStamp;
}

void TAllEmployee::SetEmpTimeStamp(const RTimeStamp &v)
{
    // The whole configuration is read first because the setter takes all of it; the other values
    // go back as they were.
    RRunConfig rc = GetConfig()->RunConfig();
    rc.EmpTimeStamp = v;
    GetConfig()->SetEmpTimeStamp(rc);
}

// Copies the data under the lock, so the caller can work on it while the list changes. An empty
// IDs list means all employees, so a caller with an empty selection must not call this expecting
// nothing back.
QList<TAllEmployee::Snapshot> TAllEmployee::TakeSnapshot(const QList<qint32> &IDs) const
{
    QList<Snapshot> out;
    std::shared_lock lock(FLock);
    if (IDs.isEmpty()) {
        out.reserve(FItems.size());
        for (const TEmployee *e : FItems)
            if (e)
                out.append(Snapshot{e->Emp(), e->Access()});
        return out;
    }
    // The result follows the order of IDs, with a repeated ID giving a repeated entry. IDs outside
    // the list are passed over, so the result can be shorter than the request and must not be
    // matched to it by position.
    for (qint32 id : IDs)
        if (id > 0 && id <= FItems.size() && FItems[id - 1])
            out.append(Snapshot{FItems[id - 1]->Emp(), FItems[id - 1]->Access()});
    return out;
}
