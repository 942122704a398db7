// The look-up's stand-in over the controller, door, area and employee rows.
#include "data/TDevLookupRows.h"

#include "data/ProgramFlags.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "data/TRowRecords.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"

namespace {
// Areas deeper than this below the root are loaded but never found by ID.
constexpr int kAreaFindDepth = 8;
} // namespace

// With a given system data module the hardware and card modules are created here and owned by the
// unique pointers; otherwise the program-wide ones are borrowed. FHardware and FCard are what the
// other methods use, so those need not know which case holds. They must be set before Refresh,
// which dereferences them without a check.
TDevLookupRows::TDevLookupRows(TDataSystem *DataSystem) : FDS(DataSystem)
{
    if (FDS) {
        FOwnHardware = std::make_unique<TMDHardware>(nullptr, FDS);
        FOwnCard = std::make_unique<TMDCard>(nullptr, FDS);
        FHardware = FOwnHardware.get();
        FCard = FOwnCard.get();
    } else {
        FDS = GetDataSystem();
        FHardware = GetMDHardware();
        FCard = GetMDCard();
    }
    Refresh();
}

// Defined here because the header only forward-declares TMDHardware and TMDCard, and unique_ptr
// needs the complete types to delete them.
TDevLookupRows::~TDevLookupRows() = default;

// Pointers handed out earlier by the look-up methods dangle after this call, since the lists they
// point into are cleared. FLastEvents is left alone, so the last events outlive a reload.
void TDevLookupRows::Refresh()
{
    FControls.clear();
    FControlAt.clear();
    FDoors.clear();
    FDoorAt.clear();
    FEmployees.clear();
    if (auto q = FHardware->GetControlDataSet()) {
        while (q->next()) {
            RControl c = ControlFromRow(*q);
            // The size before push_back is the position the row is about to take: the third row
            // gets index 2, and FControlAt stores the same 2.
            c.index = int(FControls.size());
            FControlAt.emplace(c.ControlID, FControls.size()); // the first row of an ID wins
            FControls.push_back(std::move(c));
        }
    }
    if (auto q = FHardware->GetDoorDataSet(0)) {
        while (q->next()) {
            RDoor d = DoorFromRow(*q);
            d.index = int(FDoors.size());
            FDoorAt.emplace(d.DoorID, FDoors.size());
            FDoors.push_back(std::move(d));
        }
    }
    if (auto q = FCard->GetEmpDataSet(false)) {
        while (q->next()) {
            REmployee e = EmployeeFromRow(*q);
            // Rows without a positive ID are skipped. For a repeated ID the last row wins, unlike
            // controllers and doors, where emplace keeps the first.
            if (e.EmployeeID > 0)
                FEmployees[e.EmployeeID] = std::move(e);
        }
    }
    loadAreas();
}

void TDevLookupRows::loadAreas()
{
    FAreas.clear();
    auto q = FDS->GetAreaDataSet();
    if (!q)
        return;
    int i = 0;
    while (q->next()) {
        RAreaNode n;
        // Counts every row read, including those dropped below, so it can differ from the node's
        // position in FAreas. Parent links use the position.
        n.Data.index = i++;
        n.Data.AreaID = TDataOp::Field(*q, QStringLiteral("AreaID")).toInt();
        n.Data.UpAreaID = TDataOp::Field(*q, QStringLiteral("UpAreaID")).toInt();
        n.Data.AreaName = TDataOp::Field(*q, QStringLiteral("AreaName")).toString();
        n.Data.AreaAddress = TDataOp::Field(*q, QStringLiteral("AreaAddress")).toString();
        n.Data.AreaNote = TDataOp::Field(*q, QStringLiteral("AreaNote")).toString();
        // Both 0 and -1 mark a top-level area, which keeps the defaults Parent -1 and Depth 1.
        if (n.Data.UpAreaID != 0 && n.Data.UpAreaID != -1) {
            // A child read before its parent, or under a parent too deep to find, is dropped.
            n.Parent = findArea(n.Data.UpAreaID);
            if (n.Parent < 0)
                continue;
            // A child of a depth 8 area gets depth 9: it is stored, but findArea passes over it,
            // so its own children are dropped.
            n.Depth = FAreas[size_t(n.Parent)].Depth + 1;
        }
        // A parent is found only among nodes already stored, so Parent is always smaller than the
        // node's own position. The upward walks in AreaInUser and AreaPath therefore always end.
        FAreas.push_back(std::move(n));
    }
}

int TDevLookupRows::findArea(qint32 AreaID) const
{
    // Depth-first in child order is the first match; with unique IDs any match is that one.
    for (size_t i = 0; i < FAreas.size(); ++i) {
        if (FAreas[i].Data.AreaID == AreaID && FAreas[i].Depth <= kAreaFindDepth)
            return int(i);
    }
    return -1;
}

const RControl *TDevLookupRows::GetControlByID(qint32 ID) const
{
    if (AppExiting)
        return nullptr;
    const auto it = FControlAt.find(ID);
    return it == FControlAt.end() ? nullptr : &FControls[it->second];
}

const RDoor *TDevLookupRows::GetDoorByID(qint32 ID) const
{
    const auto it = FDoorAt.find(ID);
    return it == FDoorAt.end() ? nullptr : &FDoors[it->second];
}

const RDoor *TDevLookupRows::GetDoorByID(qint32 ControlID, qint32 DoorItem) const
{
    // A negative door item means address 0, so controller 5 with item -1 finds the door of
    // controller 5 at address 0.
    const qint32 address = DoorItem < 0 ? 0 : DoorItem;
    for (const RDoor &d : FDoors) {
        if (d.ControlID == ControlID && d.Address == address)
            return &d;
    }
    return nullptr;
}

bool TDevLookupRows::AreaInUser(qint32 AreaID) const
{
    const TUser *user = CurUser;
    const auto holds = [user](qint32 id) { return user && user->isArea(id); };
    // Area 0 (and -1, the root): only an operator holding the all-areas entry 0.
    if (AreaID == 0 || AreaID == -1)
        return holds(0);
    int at = findArea(AreaID);
    if (at < 0)
        return true; // an area the tree does not know filters nothing
    if (holds(0))
        return true;
    // Holding an area covers everything below it. With area 12 under 5 under 1, an operator
    // holding 5 passes for 12 at the second step, while one holding only 12 fails for 5.
    for (; at >= 0; at = FAreas[size_t(at)].Parent) {
        if (holds(FAreas[size_t(at)].Data.AreaID))
            return true;
    }
    return false;
}

QString TDevLookupRows::AreaPath(qint32 AreaID) const
{
    if (AreaID <= 0)
        return QString();
    QStringList names;
    // Walking upwards and prepending puts the top level first, as in "Site|Building|Floor". An
    // unknown area gives an empty text.
    for (int at = findArea(AreaID); at >= 0; at = FAreas[size_t(at)].Parent)
        names.prepend(FAreas[size_t(at)].Data.AreaName);
    return names.join(u'|');
}

const REmployee *TDevLookupRows::GetEmployeeByIndex(qint32 ID) const
{
    const auto it = FEmployees.find(ID);
    return it == FEmployees.end() ? nullptr : &it->second;
}

const REmployee *TDevLookupRows::GetEmployeeByCard(const QString &Card) const
{
    const REmployee *best = nullptr;
    for (const auto &[id, e] : FEmployees) {
        // The map has no fixed order, so the smallest ID is chosen to give the same employee each
        // time when several share a card.
        if (!e.Deleted && e.CardNo == Card && (!best || id < best->EmployeeID))
            best = &e;
    }
    return best;
}

const REmployee *TDevLookupRows::RefreshEmpFrmDBbyCard(const QString &CardNo)
{
    return byCard(CardNo, nullptr);
}

const REmployee *TDevLookupRows::RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows)
{
    return byCard(CardNo, &Rows);
}

REmpRows::RNeeds TDevLookupRows::EmpRowsNeeded() const
{
    REmpRows::RNeeds n;
    n.ByCard = true;
    return n;
}

const REmployee *TDevLookupRows::byCard(const QString &CardNo, const REmpRows *Rows)
{
    // The employee table holds the stored form of the card; a text that is no number belongs
    // to no employee.
    const std::optional<QString> stored = GetConfig()->SaveInputCard(CardNo);
    if (!stored)
        return nullptr;
    REmpRows::RRow read;
    const REmpRows::RRow *row = REmpRows::RowByCard(Rows, *FCard, *stored, read);
    if (!row || row->Emp.EmployeeID <= 0)
        return nullptr;
    // Writing into the existing slot updates the employee in place, so pointers already handed out
    // for this ID see the new values. The copy is also needed because the local row ends with this
    // call.
    REmployee &slot = FEmployees[row->Emp.EmployeeID];
    slot = row->Emp;
    return &slot;
}

void TDevLookupRows::RefreshPhoto(qint32)
{
}

void TDevLookupRows::FreePhoto(qint32)
{
}

void TDevLookupRows::SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value)
{
    FLastEvents[EmployeeID] = Value;
}

REventDsp TDevLookupRows::LastEventDsp(qint32 EmployeeID) const
{
    // Uses find because operator[] would insert an empty entry and is not available in a const
    // method.
    const auto it = FLastEvents.find(EmployeeID);
    return it == FLastEvents.end() ? REventDsp() : it->second;
}

bool TDevLookupRows::SendStatus(const RControlStatusDsp &)
{
    return false;
}
