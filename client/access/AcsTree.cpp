// The controller steps and area walkers that fill the access trees, and the 32-door trees.
#include "access/AcsTree.h"

#include "access/TAcsItemList.h"
#include "access/TAllAccess.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TBTYW6100.h"
#include "foundation/TPublicFun.h"
#include "foundation/TVirtualStringTree.h"

namespace {
// Deepest Level the guarded steps and walkers still fill. They return when Level is greater, so a
// call with 7 adds nodes and a call with 8 adds none. Zone and reader nodes are not tested
// separately: a door drawn at Level 7 still gets its zones, marked Level 8.
constexpr int kMaxDepth = 7;

// The area the lookups start from. It is returned by reference, so the fallback used before
// AllArea exists has to be static; a local one would be gone when the caller reads it.
const TArea &root()
{
    static const TArea none{RAreaData{}};
    return AllArea ? *AllArea : none;
}

// False as well when AllArea does not exist, which makes areaRule treat every controller as lying
// outside the tree.
bool inTree(qint32 AreaID)
{
    return AllArea && AllArea->Exist(AreaID);
}

// Decides which controllers a step called for AreaID takes. AreaID 0 also collects controllers
// whose area is unknown, so they do not vanish from the tree: with no area 9 in AllArea, a
// controller of area 9 is refused for AreaID 5 but accepted for AreaID 0.
bool areaRule(const RControl &c, qint32 AreaID)
{
    return c.AreaID == AreaID || (AreaID == 0 && !inTree(c.AreaID));
}

// True when AreaInUser answers no for the area; without AllArea nothing counts as hidden. Most
// callers use the answer to disable a node and still show it.
bool hiddenArea(qint32 AreaID)
{
    return AllArea && !AllArea->AreaInUser(AreaID);
}

// A range test over the enumeration, both ends included, so it depends on the order of the values
// between KVBus32A and KVBus16. A type inserted between them joins this family without any change
// here.
bool isST(const RControl &c)
{
    return c.ControlType >= KVBus32A && c.ControlType <= KVBus16;
}

// Together with isST this splits the controllers into families. The steps for ordinary doors skip
// both, because those two have steps of their own.
bool isYW(const RControl &c)
{
    return c.ControlType == KVYW6100;
}

// An empty list stands for a missing manager, so the steps loop over it without a null test.
QList<TKVControl *> controls()
{
    return AllKVControl ? AllKVControl->Snapshot() : QList<TKVControl *>{};
}

// Returns copies of the door records, so the nodes built from them hold no TDoor pointer. Without
// AllDoor the list is empty and the controller simply shows no doors.
QList<RDoor> doorsOf(qint32 ControlID)
{
    QList<RDoor> out;
    if (AllDoor)
        for (const TDoor *d : AllDoor->DoorsOf(ControlID))
            out.append(d->Data());
    return out;
}

// The time zones of a door that are not deleted, in list order.
QList<RDoorTimer> zonesOf(qint32 DoorID)
{
    // Walks the complete zone list for a single door, so a tree with zones costs one pass over
    // AllDoorTimer per door shown.
    QList<RDoorTimer> out;
    if (AllDoorTimer)
        for (const TDoorTimer *t : AllDoorTimer->List())
            if (t->Data().DoorID == DoorID && !t->Data().Deleted)
                out.append(t->Data());
    return out;
}

// The enabled reader actions of a YW controller's door (none without a reader-action table).
QList<RMReadAction> readersOf(const TKVControl *c, const RDoor &d)
{
    // Door addresses count from 0 and EventDoor counts from 1, hence the + 1 in the match: the
    // door at Address 0 takes the rows whose EventDoor is 1. A controller object of another class
    // than TBTYW6100 yields an empty list, and its door then stands without children.
    QList<RMReadAction> out;
    if (const auto *yw = dynamic_cast<const TBTYW6100 *>(c))
        for (const auto &row : yw->YW().RDAction.Rows)
            if (row.Enable && row.Data.EventDoor == d.Address + 1)
                out.append(ReadActionOf(row.index, row.Name, row.Data));
    return out;
}

// Places each door at the index of its Address, not at its position in the list, so gaps stay
// visible: doors at 0 and 5 fill slots 0 and 5, and slots 1 to 4 keep default records. Addresses
// outside 0 to 63 are left out, and of two doors with the same Address the later one stays.
std::array<RDoor, 64> doorArray(qint32 ControlID)
{
    std::array<RDoor, 64> a{};
    for (const RDoor &d : doorsOf(ControlID))
        if (d.Address >= 0 && d.Address < 64)
            a[size_t(d.Address)] = d;
    return a;
}

// How a node looks when it is added.
struct Look
{
    TCheckType check = ctNone;
    // Takes precedence over mixed when both are set, see add.
    bool ticked = false;
    // The third check state. The steps use it for an area or door that the access touches, while
    // the exact grants are ticked on the zones or reader actions below it.
    bool mixed = false;
    bool expanded = false;
    bool disabled = false;
    bool hidden = false;
};

// Adds one node and applies the parts of the look that differ from the default, so an empty Look
// leaves the node as AddChild made it. The record is taken by value and moved into the tree; a
// caller that passes a named record keeps its own copy and may change it for the next row, as
// ShowSTInVTV does.
template <class R> TVirtualNode *add(TVTVModel *VTV, TVirtualNode *MNode, R data, const Look &l)
{
    TVirtualNode *n = VTV->AddChild(MNode, std::move(data));
    if (l.check != ctNone)
        VTV->SetCheckType(n, l.check);
    if (l.ticked)
        VTV->SetCheckState(n, csCheckedNormal);
    else if (l.mixed)
        VTV->SetCheckState(n, csMixedNormal);
    if (l.expanded)
        VTV->SetExpanded(n, true);
    if (l.disabled)
        VTV->SetEnabled(n, false);
    if (l.hidden)
        VTV->SetVisible(n, false);
    return n;
}

// Common start of the RAcsNode records. Kind tells a reader of the tree which of the embedded
// records was filled; the others keep their defaults.
RAcsNode acsNode(quint8 Kind, int Level)
{
    RAcsNode n;
    n.Kind = Kind;
    n.Level = Level;
    return n;
}

RAcsNode areaNode(const TArea &a, int Level)
{
    RAcsNode n = acsNode(nkArea, Level);
    n.Area = a.Data();
    return n;
}

// The TArea children of a node.
template <class F> void forChildren(const TArea &Node, F &&f)
{
    // The callbacks are lambdas, so a return inside one skips just that child and the loop goes on
    // with its next sibling.
    for (int i = 0; i < Node.ChildCount(); ++i)
        f(*Node.Child(i));
}

// False for a null access, so walkers that filter by it draw no areas in that case, and code after
// a positive answer may dereference Acs.
bool covers(const TAccess *Acs, qint32 AreaID)
{
    return Acs && Acs->CheckAreaInItem(root(), AreaID);
}

// The counterpart of covers for the 32-door family, which asks the access a different question
// about the same area.
bool coversST(const TAccess *Acs, qint32 AreaID)
{
    return Acs && Acs->CheckSTAreaInItem(root(), AreaID);
}
} // namespace

// Flattens one row of a reader-action table into the record the tree nodes carry. The index and
// the name come from the row and not from d; the index is what the steps later pass to the access
// to ask whether the action is granted.
RMReadAction ReadActionOf(qint32 index, const QString &Name, const RReadAction &d)
{
    RMReadAction r;
    r.index = index;
    r.Name = Name;
    r.Reader = d.Reader;
    r.EventDoor = d.EventDoor;
    r.TZList = d.TZList;
    r.Path = d.Path;
    r.Reader485 = d.Reader485;
    r.InNode = d.InNode;
    r.ONode = d.ONode;
    r.OutNode = d.OutNode;
    r.OpenTime = d.OpenTime;
    r.Wait = d.Wait;
    r.Identify = d.Identify;
    r.CheckCard = d.CheckCard;
    r.CheckAcs = d.CheckAcs;
    r.PassBack = d.PassBack;
    r.MCards = d.MCards;
    r.CheckTimes = d.CheckTimes;
    r.Record7 = d.Record7;
    r.EventType7 = d.EventType7;
    r.NextActEnble7 = d.NextActEnble7;
    r.NextActIndex7 = d.NextActIndex7;
    return r;
}

// Controller steps

void TCtlTree::ShowAllSystemInVTV(const QString &, bool, bool ShowTZ, int Level, qint32 AreaID, TVirtualNode *MNode,
                                  TVTVModel *VTV)
{
    // The step does not filter by controller family or by access: each controller that matches the
    // area lists its doors here.
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        if (!areaRule(c->Data(), AreaID))
            continue;
        // Taken from the controller's own area and not from the AreaID argument. The two differ
        // when AreaID is 0 and the controller belongs to an area outside the tree.
        const bool hide = hiddenArea(c->Data().AreaID);
        for (const RDoor &d : doorsOf(c->Data().ControlID)) {
            RAcsNode n = acsNode(nkDoor, Level);
            n.Door = d;
            TVirtualNode *dn = add(VTV, MNode, n, {.check = ctTriStateCheckBox, .disabled = hide});
            if (ShowTZ)
                for (const RDoorTimer &z : zonesOf(d.DoorID)) {
                    RAcsNode t = acsNode(nkDoorTimer, Level + 1);
                    t.DoorTimer = z;
                    add(VTV, dn, t, {.check = ctTriStateCheckBox, .disabled = hide});
                }
        }
    }
}

void TCtlTree::ShowOneAcsInVTV(const TAccess *Acs, const QString &, bool, bool ShowTZ, int Level, qint32 AreaID,
                               TVirtualNode *MNode, TVTVModel *VTV)
{
    // Without an access there is nothing to list, so null ends the step here. The form-selection
    // steps accept null instead and show their nodes unticked.
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        if (!areaRule(c->Data(), AreaID))
            continue;
        for (const RDoor &d : doorsOf(c->Data().ControlID)) {
            // Doors are filtered one by one, so a controller with four doors of which the access
            // names two gives two nodes.
            if (!Acs->CheckDoorInItem(d.DoorID))
                continue;
            RAcsNode n = acsNode(nkDoor, Level);
            n.Door = d;
            TVirtualNode *dn = add(VTV, MNode, n, {});
            // A zone is identified by the door together with its Item number, so the same Item on
            // another door is a separate grant.
            if (ShowTZ)
                for (const RDoorTimer &z : zonesOf(d.DoorID))
                    if (Acs->CheckTZInItem(d.DoorID, z.Item)) {
                        RAcsNode t = acsNode(nkDoorTimer, Level + 1);
                        t.DoorTimer = z;
                        add(VTV, dn, t, {});
                    }
        }
    }
}

void TCtlTree::ShowAllSystemInFormSelectVTV(const TAccess *Acs, const QString &, bool OnlySelect, bool, bool ShowTZ,
                                            int Level, qint32 AreaID, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        // These two families are filled by their own steps, which a caller has to run as well to
        // get a complete selection tree.
        if (isST(ctl) || isYW(ctl) || !areaRule(ctl, AreaID))
            continue;
        const bool hide = hiddenArea(ctl.AreaID);
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            // Covered leads to a mixed door, granted to a ticked zone. For a covered door with
            // three zones of which one is granted, the tree gets a mixed door with one ticked and
            // two empty zones; with OnlySelect just the ticked zone remains below it.
            const bool covered = Acs && Acs->CheckDoorInItem(d.DoorID);
            if (OnlySelect && !covered)
                continue;
            RAcsNode n = acsNode(nkDoor, Level);
            n.Control = ctl;
            n.Door = d;
            // The display name depends on the controller type. Just the copy in this node is
            // changed: the zone nodes below take d and so keep the stored name.
            n.Door.DoorName = TDoor::GetGataName(ctl.ControlType, 0, d.DoorName);
            TVirtualNode *dn =
                add(VTV, MNode, n, {.check = ctTriStateCheckBox, .mixed = covered, .disabled = hide});
            if (ShowTZ)
                for (const RDoorTimer &z : zonesOf(d.DoorID)) {
                    const bool granted = Acs && Acs->CheckTZInItem(d.DoorID, z.Item);
                    if (OnlySelect && !granted)
                        continue;
                    RAcsNode t = acsNode(nkDoorTimer, Level + 1);
                    t.Door = d;
                    t.Control = ctl;
                    t.DoorTimer = z;
                    add(VTV, dn, t, {.check = ctTriStateCheckBox, .ticked = granted, .disabled = hide});
                }
        }
    }
}

void TCtlTree::ShowAllYWSystemInFormSelectVTV(const TAccess *Acs, const QString &, bool OnlySelect, bool, bool,
                                              int Level, qint32 AreaID, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isYW(ctl) || !areaRule(ctl, AreaID))
            continue;
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            const bool covered = Acs && Acs->CheckDoorInItem(d.DoorID);
            if (OnlySelect && !covered)
                continue;
            RAcsNode n = acsNode(nkYWDoor, Level);
            n.Door = d;
            n.Control = ctl;
            TVirtualNode *dn = add(VTV, MNode, n, {.check = ctTriStateCheckBox, .mixed = covered});
            // Reader actions take the place of time zones for this family and are listed whatever
            // the caller passed for ShowTZ. A grant is looked up by controller and row index, not
            // by door.
            for (const RMReadAction &r : readersOf(c, d)) {
                const bool granted = Acs && Acs->CheckControlInItem(ctl.ControlID, r.index);
                if (OnlySelect && !granted)
                    continue;
                RAcsNode a = acsNode(nkReadAction, Level + 1);
                a.Door = d;
                a.Control = ctl;
                a.ReadAction = r;
                add(VTV, dn, a, {.check = ctTriStateCheckBox, .ticked = granted});
            }
        }
    }
}

void TCtlTree::ShowAllSTSystemInFormSelectVTV(const TAccess *, const QString &, bool, bool, int Level, qint32 AreaID,
                                              TVirtualNode *MNode, TVTVModel *VTV)
{
    // This family is shown at controller level, without doors. The access and the selection flag
    // are not consulted, so each such controller of the area is listed.
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isST(ctl) || !areaRule(ctl, AreaID))
            continue;
        RAcsNode n = acsNode(nkSTControl, Level);
        n.Control = ctl;
        add(VTV, MNode, n, {.disabled = hiddenArea(ctl.AreaID)});
    }
}

void TCtlTree::ShowOneSTAcsInVTV(const TAccess *Acs, const QString &, bool, int Level, qint32 AreaID,
                                 TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        // An exact comparison and not areaRule: called with AreaID 0, this step does not gather
        // controllers whose area is missing from the tree.
        if (!isST(ctl) || ctl.AreaID != AreaID || !Acs->CheckControlInItem(ctl.ControlID))
            continue;
        RAcsNode n = acsNode(nkSTControl, Level);
        n.Control = ctl;
        // Only the id of the area is set; the remaining area fields of this node keep their
        // defaults.
        n.Area.AreaID = AreaID;
        n.isFrmAcs = isFrmAcs;
        add(VTV, MNode, n, {.disabled = hiddenArea(ctl.AreaID)});
    }
}

void TCtlTree::ShowEmpAcsInFormSelectVTV(const TAcsItemList *Acs, bool ShowOnlySeleted, bool ShowTZ, int Level,
                                         qint32 AreaID, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (isST(ctl) || isYW(ctl) || !areaRule(ctl, AreaID))
            continue;
        // Drops the controller before its doors are read. With a null list nothing counts as
        // selected, so ShowOnlySeleted then leaves the step empty.
        if (ShowOnlySeleted && !(Acs && Acs->CheckControlInItem(ctl.ControlID)))
            continue;
        const bool hide = hiddenArea(ctl.AreaID);
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            const bool covered = Acs && Acs->CheckDoorInItem(d.DoorID);
            if (ShowOnlySeleted && !covered)
                continue;
            RAcsNode n = acsNode(nkDoor, Level);
            n.Control = ctl;
            n.Door = d;
            TVirtualNode *dn =
                add(VTV, MNode, n, {.check = ctTriStateCheckBox, .mixed = covered, .disabled = hide});
            // ShowOnlySeleted ends at the door. All zones of a covered door are listed and the
            // ones not granted stay unticked, so they can be seen next to the granted ones.
            if (ShowTZ)
                for (const RDoorTimer &z : zonesOf(d.DoorID)) {
                    RAcsNode t = acsNode(nkDoorTimer, Level + 1);
                    t.Control = ctl;
                    t.Door = d;
                    t.DoorTimer = z;
                    add(VTV, dn, t,
                        {.check = ctTriStateCheckBox,
                         .ticked = Acs && Acs->CheckTZInItem(d.DoorID, z.Item),
                         .disabled = hide});
                }
        }
    }
}

void TCtlTree::ShowEmpYWAcsInFormSelectVTV(const TAccess *Acs, int Level, qint32 AreaID, TVirtualNode *MNode,
                                           TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isYW(ctl) || !areaRule(ctl, AreaID))
            continue;
        // Doors and reader actions are not filtered by the access; it decides just their check
        // state, and a null access leaves them all unticked.
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            RAcsNode n = acsNode(nkYWDoor, Level);
            n.Control = ctl;
            n.Door = d;
            TVirtualNode *dn = add(VTV, MNode, n,
                                   {.check = ctTriStateCheckBox, .mixed = Acs && Acs->CheckDoorInItem(d.DoorID)});
            for (const RMReadAction &r : readersOf(c, d)) {
                RAcsNode a = acsNode(nkReadAction, Level + 1);
                a.Door = d;
                a.Control = ctl;
                a.ReadAction = r;
                add(VTV, dn, a,
                    {.check = ctTriStateCheckBox, .ticked = Acs && Acs->CheckControlInItem(ctl.ControlID, r.index)});
            }
        }
    }
}

void TCtlTree::ShowEmpSTAcsInFormSelectVTV(const TAcsItemList *, bool frmAcs, int Level, qint32 AreaID,
                                           TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isST(ctl) || !areaRule(ctl, AreaID))
            continue;
        RAcsNode n = acsNode(nkSTControl, Level);
        n.Control = ctl;
        // The two flags are independent values handed on to whoever reads the node; neither
        // changes which controllers are listed.
        n.frmAcs = frmAcs;
        n.isFrmAcs = isFrmAcs;
        add(VTV, MNode, n, {.disabled = hiddenArea(ctl.AreaID)});
    }
}

void TCtlTree::VTVListOneAcs(const TAccess *Acs, const QString &AQName, bool, bool ShowTZ, bool ShowEmp, int Level,
                             qint32 AAreaID, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (isST(ctl) || isYW(ctl) || !areaRule(ctl, AAreaID))
            continue;
        const bool hide = hiddenArea(ctl.AreaID);
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            if (!Acs->CheckDoorInItem(d.DoorID))
                continue;
            RAcsNode n = acsNode(nkDoor, Level);
            n.Control = ctl;
            n.Door = d;
            TVirtualNode *dn = add(VTV, MNode, n, {.disabled = hide});
            // Employees hang on the lowest level shown. Without zones they go below the door, with
            // -1 in place of a zone number; with zones they go below each granted zone and carry
            // its Item. Adding them in both places would list them twice.
            if (ShowEmp && !ShowTZ && AllEmployee)
                AllEmployee->ShowAcsEmpInVTV(ctl.ControlID, d.DoorID, VTV, dn, AQName, -1);
            if (!ShowTZ)
                continue;
            for (const RDoorTimer &z : zonesOf(d.DoorID)) {
                if (!Acs->CheckTZInItem(d.DoorID, z.Item))
                    continue;
                RAcsNode t = acsNode(nkDoorTimer, Level + 1);
                t.Door = d;
                t.Control = ctl;
                t.DoorTimer = z;
                TVirtualNode *tn = add(VTV, dn, t, {.disabled = hide});
                if (ShowEmp && AllEmployee)
                    AllEmployee->ShowAcsEmpInVTV(ctl.ControlID, d.DoorID, VTV, tn, AQName, z.Item);
            }
        }
    }
}

void TCtlTree::VTVListOneYWAcs(const TAccess *Acs, const QString &, bool, bool, int Level, qint32 AAreaID,
                               TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isYW(ctl) || !areaRule(ctl, AAreaID))
            continue;
        for (const RDoor &d : doorsOf(ctl.ControlID)) {
            if (!Acs->CheckDoorInItem(d.DoorID))
                continue;
            RAcsNode n = acsNode(nkYWDoor, Level);
            n.Control = ctl;
            n.Door = d;
            TVirtualNode *dn = add(VTV, MNode, n, {});
            for (const RMReadAction &r : readersOf(c, d)) {
                if (!Acs->CheckTZInItem(d.DoorID, r.index))
                    continue;
                RAcsNode a = acsNode(nkReadAction, Level + 1);
                a.Door = d;
                a.Control = ctl;
                a.ReadAction = r;
                add(VTV, dn, a, {});
            }
        }
    }
}

void TCtlTree::VTVListOneSTAcs(const TAccess *Acs, const QString &, bool, int Level, qint32 AAreaID,
                               TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        if (!isST(ctl) || !areaRule(ctl, AAreaID))
            continue;
        RAcsNode n = acsNode(nkSTControl, Level);
        // The node carries the access record itself, so a reader of the tree can tell which access
        // the controller was listed for.
        n.Access = Acs->Data();
        n.Control = ctl;
        n.frmAcs = true;
        n.isFrmAcs = isFrmAcs;
        add(VTV, MNode, n, {});
    }
}

// Trees of the 32-door family

namespace {
// Recursive half of ShowSTCntrlTreeInVTV. In each area the controllers come first and the subareas
// after them. The same controller list is passed down through all levels, so the whole tree is
// built from one snapshot. Empty areas are kept.
void stCntrlAreas(const QList<TKVControl *> &ctls, const TArea &Node, TVirtualNode *parent, TVTVModel *VTV)
{
    forChildren(Node, [&](const TArea &child) {
        RSTCntrlNode a;
        a.Area = child.Data();
        TVirtualNode *an = add(VTV, parent, a, {.expanded = true});
        for (const TKVControl *c : ctls)
            if (isST(c->Data()) && c->Data().AreaID == child.Data().AreaID) {
                RSTCntrlNode n;
                n.Control = c->Data();
                n.IsControl = 1;
                add(VTV, an, n, {.check = ctTriStateCheckBox});
            }
        stCntrlAreas(ctls, child, an, VTV);
    });
}
} // namespace

// Builds the tree in two passes. The first places controllers below their areas, the second puts
// the ones that no area node can hold at the top level.
void TCtlTree::ShowSTCntrlTreeInVTV(const TAllShowKVControl &List, TVTVModel *VTV)
{
    if (!VTV)
        return;
    VTV->Clear();
    VTV->BeginUpdate();
    const QList<TKVControl *> ctls = List.Snapshot();
    stCntrlAreas(ctls, root(), nullptr, VTV);
    // Area 0 is tested on its own, so a controller without an area lands here whatever the tree
    // answers for 0. Without AllArea this pass takes all controllers of the family.
    for (const TKVControl *c : ctls)
        if (isST(c->Data()) && (c->Data().AreaID == 0 || !inTree(c->Data().AreaID))) {
            RSTCntrlNode n;
            n.Control = c->Data();
            n.IsControl = 1;
            add(VTV, nullptr, n, {.check = ctTriStateCheckBox});
        }
    VTV->EndUpdate();
}

void TCtlTree::ShowSTInVTV(const TAllShowKVControl &List, qint32 COMID, qint32 AreaID, bool ShowAllDoor,
                           const TKVControl *AControl, TVirtualNode *, TVTVModel *VTV)
{
    if (!VTV)
        return;
    // The tree is cleared first, so the nodes go to the top level (a node of this tree handed
    // in as parent is gone with the clear).
    VTV->Clear();
    // Each of the three filters switches itself off when its object is not found: an unknown COMID
    // gives a null net, an unknown AreaID a null area, and a null AControl the value 0, which
    // stands for all controllers.
    const TCOM *net = AllCOM ? AllCOM->GetCOMByID(COMID) : nullptr;
    const TArea *area = root().GetObj(AreaID, 0);
    const qint32 only = AControl ? AControl->Data().ControlID : 0;
    for (const TKVControl *c : List.Snapshot()) {
        const RControl &ctl = c->Data();
        if (!isST(ctl))
            continue;
        // ShowAllDoor lifts the network filter alone; the area and controller filters still apply.
        if (net && !ShowAllDoor && ctl.NetID != net->Data().NetID)
            continue;
        // Unlike the access trees, controllers outside the user's areas are left out here and not
        // just disabled. This holds only while an area is selected, since a null area skips the
        // whole test.
        if (area && AllArea && (!AllArea->AreaInOther(ctl.AreaID, AreaID) || !AllArea->AreaInUser(ctl.AreaID)))
            continue;
        if (only != 0 && ctl.ControlID != only)
            continue;
        RSTCntrlNode n;
        n.Control = ctl;
        n.Doors = doorArray(ctl.ControlID);
        // The status is read once when the tree is built, and the further rows of the same
        // controller repeat it.
        n.ST3Status = c->StatusNow().ST3Status;
        add(VTV, nullptr, n, {.check = ctTriStateCheckBox});
        // A row stands for 16 doors and the first one is already added. With 40 doors, i = 1 and i
        // = 2 give rows starting at 16 and 32, and 48 < 40 ends the loop; with exactly 16 doors no
        // row follows. At most eight rows are added this way.
        const int have = AllDoor ? AllDoor->GetDoorNum(ctl.ControlID) : 0;
        if (TKVControl::GetDoorNum(ctl.ControlType) > 16 || have > 16)
            for (int i = 1; i <= 8 && i * 16 < have; ++i) {
                n.FirstDoor = i * 16;
                add(VTV, nullptr, n, {.check = ctTriStateCheckBox});
            }
    }
}

// Shows the doors of one controller for editing an access, and therefore may change the access: a
// controller without an entry gets one. acsitem is an in-out argument that ends up pointing at an
// element of Acs's list, so it must not be used after that item is gone.
void TCtlTree::ShowOneSTInVTV(TAccess *Acs, bool frmAcs, const TKVControl *AControl, const RAreaData &Area,
                              TVTVModel *VTV, TAccessItem *&acsitem)
{
    if (!VTV || !Acs || !AControl)
        return;
    VTV->Clear();
    const RControl &ctl = AControl->Data();
    RAcsItem item;
    TAccessItem *found = nullptr;
    for (TAccessItem *i : Acs->List())
        if (i->Data().AcsType == AsSTDoor && i->Data().ControlID == ctl.ControlID) {
            found = i;
            break;
        }
    // An entry of the access itself replaces whatever item the caller passed in.
    if (found) {
        acsitem = found;
        item = found->Data();
    }
    if (!acsitem || (acsitem->Data().ControlID != ctl.ControlID && !Acs->CheckControlInItem(ctl.ControlID))) {
        RAcsItem r;
        r.AccessID = Acs->Data().AccessID;
        r.AreaID = ctl.AreaID;
        r.ControlID = ctl.ControlID;
        r.AcsType = AsSTDoor;
        r.STDoor = QStringLiteral("0000000000000000");
        // The new entry is fetched back as the last of the list, so this relies on AddAcsItemMem
        // appending it. The node below shows the local copy r.
        Acs->AddAcsItemMem(r, true);
        acsitem = Acs->List().last();
        item = r;
    }
    RSTAcsNode n;
    n.Control = ctl;
    n.Doors = doorArray(ctl.ControlID);
    n.AcsItem = item;
    n.frmAcs = frmAcs;
    n.Area.AreaID = ctl.AreaID;
    add(VTV, nullptr, n, {.check = ctTriStateCheckBox});
    n.Area = Area;
    const int have = AllDoor ? AllDoor->GetDoorNum(ctl.ControlID) : 0;
    // Further rows of 16 doors, counted as in ShowSTInVTV. They reuse n, so each carries the full
    // door array and the same access item, and FirstDoor tells the rows apart.
    for (int i = 1; i <= 8 && i * 16 < have; ++i) {
        n.FirstDoor = i * 16;
        add(VTV, nullptr, n, {.check = ctTriStateCheckBox});
    }
}

// Lists the zones of one controller as a flat list at the top level. The tree is not cleared here,
// so the nodes are added to what it already holds.
void TCtlTree::ShowSTTZInFormSelectVTV(const TAccess *Acs, bool ShowCheck, const TKVControl *AControl, TVTVModel *VTV)
{
    if (!VTV || !AControl)
        return;
    for (const TKVControl *c : controls()) {
        const RControl &ctl = c->Data();
        // The controller is looked up again by id among the current ones; if it is no longer
        // there, nothing is shown.
        if (!isST(ctl) || ctl.ControlID != AControl->Data().ControlID || !areaRule(ctl, AControl->Data().AreaID))
            continue;
        for (const RDoor &d : doorsOf(ctl.ControlID))
            for (const RDoorTimer &z : zonesOf(d.DoorID)) {
                const bool granted = Acs && Acs->CheckSTTZInItem(d.DoorID, z.Item);
                // ShowCheck selects between two views: with it all zones appear with a box and the
                // granted ones ticked, without it just the granted zones appear, with no box.
                if (!granted && !ShowCheck)
                    continue;
                RAcsNode n = acsNode(nkDoorTimer, 0);
                if (Acs)
                    n.Access = Acs->Data();
                n.Control = ctl;
                n.Door = d;
                n.DoorTimer = z;
                add(VTV, nullptr, n, ShowCheck ? Look{.check = ctTriStateCheckBox, .ticked = granted} : Look{});
            }
        // The id has been found, so the remaining controllers need no look.
        break;
    }
}

// Area walkers

void TAreaTree::ShowOneAcsInVTV(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor,
                                bool ShowTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || !Acs)
        return;
    // The root has AreaID 0 and cannot be asked about, so the test is skipped for it and its
    // children are judged one by one.
    if (Node.Data().AreaID != 0 && !covers(Acs, Node.Data().AreaID))
        return;
    forChildren(Node, [&](const TArea &child) {
        const qint32 id = child.Data().AreaID;
        if (id != 0 && !covers(Acs, id))
            return;
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level), {.expanded = true});
        // Subareas are added before the area's own doors, and that is their order on screen. Both
        // calls get Level + 1 since both fill nodes directly below this area.
        ShowOneAcsInVTV(child, Acs, AQName, QDoor, ShowTZ, Level + 1, an, VTV);
        TCtlTree::ShowOneAcsInVTV(Acs, AQName, QDoor, ShowTZ, Level + 1, id, an, VTV);
    });
}

void TAreaTree::ShowOneSTAcsInVTV(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, int Level,
                                  TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV || Level > kMaxDepth)
        return;
    forChildren(Node, [&](const TArea &child) {
        RAcsNode a = areaNode(child, Level);
        a.isFrmAcs = isFrmAcs;
        TVirtualNode *an = add(VTV, MNode, a, {.disabled = hiddenArea(child.Data().AreaID)});
        ShowOneSTAcsInVTV(child, Acs, AQName, QDoor, Level + 1, an, VTV, isFrmAcs);
        // With isFrmAcs the tree shows areas alone, and the controllers are left out. Areas are
        // not filtered by the access in either case.
        if (!isFrmAcs)
            TCtlTree::ShowOneSTAcsInVTV(Acs, AQName, QDoor, Level + 1, child.Data().AreaID, an, VTV, isFrmAcs);
    });
}

void TAreaTree::VTVListOneAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ,
                              bool ShowEmp, int Level, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    forChildren(Node, [&](const TArea &child) {
        // An area that is not covered is dropped with its whole branch, so CheckAreaInItem has to
        // answer yes for a parent whose subarea holds the granted door.
        if (!covers(Acs, child.Data().AreaID))
            return;
        // Top-level areas start closed and deeper ones open, so opening one top area reveals its
        // whole branch at once.
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level), {.expanded = Level > 0});
        VTVListOneAcs(child, Acs, AQName, QDoor, ShowTZ, ShowEmp, Level + 1, an, VTV);
        TCtlTree::VTVListOneAcs(Acs, AQName, QDoor, ShowTZ, ShowEmp, Level + 1, child.Data().AreaID, an, VTV);
    });
}

void TAreaTree::VTVListOneYWAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ,
                                int Level, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    forChildren(Node, [&](const TArea &child) {
        if (!covers(Acs, child.Data().AreaID))
            return;
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level), {.expanded = Level > 0});
        VTVListOneYWAcs(child, Acs, AQName, QDoor, ShowTZ, Level + 1, an, VTV);
        TCtlTree::VTVListOneYWAcs(Acs, AQName, QDoor, ShowTZ, Level + 1, child.Data().AreaID, an, VTV);
    });
}

void TAreaTree::VTVListOneSTAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, int Level,
                                TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV || Level > kMaxDepth)
        return;
    forChildren(Node, [&](const TArea &child) {
        if (!coversST(Acs, child.Data().AreaID))
            return;
        RAcsNode a = areaNode(child, Level);
        // Acs cannot be null here, because coversST has already answered false for null and ended
        // this child.
        a.Access = Acs->Data();
        a.isFrmAcs = isFrmAcs;
        TVirtualNode *an = add(VTV, MNode, a, {.expanded = Level > 0});
        VTVListOneSTAcs(child, Acs, AQName, QDoor, Level + 1, an, VTV, isFrmAcs);
        TCtlTree::VTVListOneSTAcs(Acs, AQName, QDoor, Level + 1, child.Data().AreaID, an, VTV, isFrmAcs);
        // Has to come after both fills, as the count is not known earlier. The node is created
        // first because the fills need it as their parent.
        if (an->ChildCount() == 0)
            VTV->SetVisible(an, false);
    });
}

namespace {
// Kept apart from the public method so that the recursion does not repeat its final step for area
// 0.
void showAllSystem(const TArea &Node, const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ, int Level,
                   TVirtualNode *MNode, TVTVModel *VTV)
{
    forChildren(Node, [&](const TArea &child) {
        TVirtualNode *an =
            add(VTV, MNode, areaNode(child, Level), {.check = ctTriStateCheckBox, .expanded = true});
        showAllSystem(child, AQName, OnlySelect, QDoor, ShowTZ, Level + 1, an, VTV);
        TCtlTree::ShowAllSystemInVTV(AQName, QDoor, ShowTZ, Level + 1, child.Data().AreaID, an, VTV);
    });
}
} // namespace

void TAreaTree::ShowAllSystemInVTV(const TArea &Node, const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ,
                                   int Level, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV)
        return;
    showAllSystem(Node, AQName, OnlySelect, QDoor, ShowTZ, Level, MNode, VTV);
    // The walk calls the step with the ids of child areas, so controllers without a known area are
    // still missing. This single call for area 0 adds them beside the top-level areas; made inside
    // the recursion, it would add them again at each level.
    TCtlTree::ShowAllSystemInVTV(AQName, QDoor, ShowTZ, Level, 0, MNode, VTV);
}

void TAreaTree::ShowAllSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                             bool OnlySelect, bool QDoor, bool ShowTZ, int Level, TVirtualNode *MNode,
                                             TVTVModel *VTV)
{
    if (!VTV)
        return;
    forChildren(Node, [&](const TArea &child) {
        const bool covered = covers(Acs, child.Data().AreaID);
        // Returning here also skips the area's subareas and controllers. Without OnlySelect a null
        // access still gives the full tree, with nothing marked.
        if (OnlySelect && !covered)
            return;
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level),
                               {.check = ctTriStateCheckBox, .mixed = covered,
                                .disabled = hiddenArea(child.Data().AreaID)});
        ShowAllSystemInFormSelectVTV(child, Acs, AQName, OnlySelect, QDoor, ShowTZ, Level + 1, an, VTV);
        TCtlTree::ShowAllSystemInFormSelectVTV(Acs, AQName, OnlySelect, QDoor, ShowTZ, Level + 1, child.Data().AreaID,
                                               an, VTV);
    });
}

void TAreaTree::ShowAllYWSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                               bool OnlySelect, bool QDoor, bool ShowTZ, int Level,
                                               TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV)
        return;
    forChildren(Node, [&](const TArea &child) {
        const bool covered = covers(Acs, child.Data().AreaID);
        if (OnlySelect && !covered)
            return;
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level), {.mixed = covered});
        ShowAllYWSystemInFormSelectVTV(child, Acs, AQName, OnlySelect, QDoor, ShowTZ, Level + 1, an, VTV);
        TCtlTree::ShowAllYWSystemInFormSelectVTV(Acs, AQName, OnlySelect, QDoor, ShowTZ, Level + 1,
                                                 child.Data().AreaID, an, VTV);
    });
}

void TAreaTree::ShowAllSTSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                               bool OnlySelect, bool QDoor, int Level, TVirtualNode *MNode,
                                               TVTVModel *VTV)
{
    if (!VTV || Level > kMaxDepth)
        return;
    forChildren(Node, [&](const TArea &child) {
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level), {});
        ShowAllSTSystemInFormSelectVTV(child, Acs, AQName, OnlySelect, QDoor, Level + 1, an, VTV);
        TCtlTree::ShowAllSTSystemInFormSelectVTV(Acs, AQName, OnlySelect, QDoor, Level + 1, child.Data().AreaID, an,
                                                 VTV);
    });
}

void TAreaTree::ShowEmpAcsInFormSelectVTV(const TArea &Node, const TAcsItemList *Acs, bool ShowOnlySeleted,
                                          bool showTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV)
{
    // A null list together with ShowOnlySeleted can select nothing, so the walk ends at once. A
    // null list alone shows all areas unmarked.
    if (!VTV || (ShowOnlySeleted && !Acs))
        return;
    forChildren(Node, [&](const TArea &child) {
        const bool covered = Acs && Acs->CheckAreaInItem(root(), child.Data().AreaID);
        if (ShowOnlySeleted && !covered)
            return;
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level),
                               {.check = ctTriStateCheckBox, .mixed = covered,
                                .disabled = hiddenArea(child.Data().AreaID)});
        ShowEmpAcsInFormSelectVTV(child, Acs, ShowOnlySeleted, showTZ, Level + 1, an, VTV);
        TCtlTree::ShowEmpAcsInFormSelectVTV(Acs, ShowOnlySeleted, showTZ, Level + 1, child.Data().AreaID, an, VTV);
    });
}

void TAreaTree::ShowEmpYWAcsInFormSelectVTV(const TArea &Node, const TAccess *Acs, int Level, TVirtualNode *MNode,
                                            TVTVModel *VTV)
{
    if (!VTV)
        return;
    forChildren(Node, [&](const TArea &child) {
        TVirtualNode *an = add(VTV, MNode, areaNode(child, Level),
                               {.check = ctTriStateCheckBox, .mixed = covers(Acs, child.Data().AreaID)});
        ShowEmpYWAcsInFormSelectVTV(child, Acs, Level + 1, an, VTV);
        TCtlTree::ShowEmpYWAcsInFormSelectVTV(Acs, Level + 1, child.Data().AreaID, an, VTV);
    });
}

void TAreaTree::ShowEmpSTAcsInFormSelectVTV(const TArea &Node, const TAcsItemList *Acs, bool frmAcs, int Level,
                                            TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs)
{
    if (!VTV)
        return;
    forChildren(Node, [&](const TArea &child) {
        RAcsNode a = areaNode(child, Level);
        a.isFrmAcs = isFrmAcs;
        TVirtualNode *an = add(VTV, MNode, a, {});
        ShowEmpSTAcsInFormSelectVTV(child, Acs, frmAcs, Level + 1, an, VTV, isFrmAcs);
        TCtlTree::ShowEmpSTAcsInFormSelectVTV(Acs, frmAcs, Level + 1, child.Data().AreaID, an, VTV, isFrmAcs);
        // Tested once the subareas and controllers are in, so that an area which received neither
        // does not appear as an empty branch.
        if (an->ChildCount() == 0)
            VTV->SetVisible(an, false);
    });
}

// A plain tree of the areas, without controllers or access. Level is 0 for all of its nodes, so
// their depth has to be read from the tree and not from the record.
void TAreaTree::ShowDataInVTV(const TArea &Node, TVirtualNode *MNode, TVTVModel *VTV)
{
    if (!VTV)
        return;
    forChildren(Node, [&](const TArea &child) {
        TVirtualNode *an = add(VTV, MNode, areaNode(child, 0), {.expanded = true});
        ShowDataInVTV(child, an, VTV);
    });
}
