// The program-wide device look-up and the door display name rule.
#include "data/IDevLookup.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include "data/TDevLookupRows.h"
#include "data/TMDCard.h"
#include "data/TRowRecords.h"

// Rows read ahead

bool REmpRows::Read(TMDCard &Card, qint32 EmployeeID, const std::optional<QString> &StoredCard)
{
    QElapsedTimer clock;
    clock.start();
    const auto timed = qScopeGuard([&] { Micros += clock.nsecsElapsed() / 1000; });
    // An employee's row with photo and his access rows, each read once.
    const auto employee = [&](qint32 id, bool row, bool access) {
        if (row && !ByID.contains(id)) {
            RRow r;
            ++Statements;
            if (!ReadByID(Card, id, r))
                return false;
            ByID.insert(id, std::move(r));
        }
        if (access && !Access.contains(id)) {
            QList<QSqlRecord> a;
            ++Statements;
            if (!ReadAccess(Card, id, a))
                return false;
            Access.insert(id, std::move(a));
        }
        return true;
    };
    // Which branch the fill takes depends on the employee cache of that moment: both are read.
    if (Needs.ByID && EmployeeID > 0 && !employee(EmployeeID, true, true))
        return false;
    if (!Needs.ByCard || !StoredCard)
        return true;
    auto it = ByCard.constFind(*StoredCard);
    if (it == ByCard.cend()) {
        RRow r;
        ++Statements;
        if (!ReadByCard(Card, *StoredCard, r))
            return false;
        it = ByCard.insert(*StoredCard, std::move(r));
    }
    const qint32 id = it->Found ? it->Emp.EmployeeID : 0;
    return id <= 0 || employee(id, Needs.CardRow, Needs.CardAccess);
}

namespace {
// The first row of q, when there is one, as the reloads take it.
void firstRow(QSqlQuery &q, REmpRows::RRow &Out)
{
    Out = REmpRows::RRow();
    if (!q.next())
        return;
    Out.Found = true;
    Out.Emp = EmployeeFromRow(q);
    Out.Photo = q.value(QStringLiteral("Photo"));
}
} // namespace

bool REmpRows::ReadByID(TMDCard &Card, qint32 EmployeeID, RRow &Out)
{
    auto q = Card.GetEmployeeDataSetOne(EmployeeID);
    if (!q)
        return false;
    firstRow(*q, Out);
    return true;
}

bool REmpRows::ReadByCard(TMDCard &Card, const QString &StoredCard, RRow &Out)
{
    auto q = Card.GetEmployeeDataSetOne(StoredCard);
    if (!q)
        return false;
    firstRow(*q, Out);
    return true;
}

bool REmpRows::ReadAccess(TMDCard &Card, qint32 EmployeeID, QList<QSqlRecord> &Out)
{
    Out.clear();
    auto q = Card.GetEmpAcs(EmployeeID);
    if (!q)
        return false;
    while (q->next())
        Out.append(q->record());
    return true;
}

const REmpRows::RRow *REmpRows::FoundByID(qint32 EmployeeID) const
{
    const auto it = ByID.constFind(EmployeeID);
    return it != ByID.cend() && it->Found ? &*it : nullptr;
}

const REmpRows::RRow *REmpRows::FoundByCard(const QString &StoredCard) const
{
    const auto it = ByCard.constFind(StoredCard);
    return it != ByCard.cend() && it->Found ? &*it : nullptr;
}

const REmpRows::RRow *REmpRows::RowByID(const REmpRows *Rows, TMDCard &Card, qint32 EmployeeID, RRow &Read)
{
    if (Rows)
        return Rows->FoundByID(EmployeeID);
    return ReadByID(Card, EmployeeID, Read) && Read.Found ? &Read : nullptr;
}

const REmpRows::RRow *REmpRows::RowByCard(const REmpRows *Rows, TMDCard &Card, const QString &StoredCard,
                                          RRow &Read)
{
    if (Rows)
        return Rows->FoundByCard(StoredCard);
    return ReadByCard(Card, StoredCard, Read) && Read.Found ? &Read : nullptr;
}

// The look-up

IDevLookup::~IDevLookup() = default;

void IDevLookup::ReportEvent(const REventDsp &) {}

REmpRows::RNeeds IDevLookup::EmpRowsNeeded() const
{
    return {};
}

const REmployee *IDevLookup::RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &)
{
    return RefreshEmpFrmDBbyCard(CardNo);
}

void IDevLookup::RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &)
{
    RefreshPhoto(EmployeeID);
}

QString IDevLookup::GetGataName(int controlType, int Address, const QString &Name)
{
    if (Name.isEmpty())
        return QString();
    if (controlType == KVGate1)
        return GetGataName(Address, Name);
    return Name;
}

qint32 IDevLookup::GetDoorImageIndex(const RControlStatusDsp &AData, qint32 Door)
{
    if (!AData.Control.Enabled || !AData.ControlStatus.Online)
        return 2;
    const int bit = ((Door % 32) + 32) % 32;
    return bit < 8 && (AData.ControlStatus.DoorStatus >> bit) & 1 ? 1 : 0;
}

QString IDevLookup::GetGataName(int Address, const QString &Name)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(Name.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return Name;
    return doc.object().value(Address == 0 ? QStringLiteral("In") : QStringLiteral("Out")).toVariant().toString();
}

namespace {
IDevLookup *gRegistered = nullptr;
TDevLookupRows *gStandIn = nullptr;
} // namespace

IDevLookup *GetDevLookup()
{
    if (gRegistered)
        return gRegistered;
    if (!gStandIn)
        gStandIn = new TDevLookupRows();
    return gStandIn;
}

void SetDevLookup(IDevLookup *Lookup)
{
    gRegistered = Lookup;
}

void FreeDevLookup()
{
    delete std::exchange(gStandIn, nullptr);
}
