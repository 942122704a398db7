// The access trees and device trees of TAllDev: the levels of the root list with what they
// contain, cover and grant (through the area walkers and controller steps of AcsTree), and the
// serial nets, controllers and door groups with their status.
#include "access/AcsTree.h"
#include "access/TAcsItemList.h"
#include "access/TAllAccess.h"
#include "access/TAllDev.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"
#include "data/IDevLookup.h"
#include "foundation/TPublicFun.h"
#include "foundation/TVirtualStringTree.h"

namespace {
// Levels can contain one another, even in a circle, and the subtree walk keeps no record of the
// levels it has visited, so this limit is what ends it. If A contains B and B contains A, a walk
// started at Level 1 adds one nested node for each Level from 1 to 7, and the call with Level 8
// returns at once.
constexpr int kMaxDepth = 7;

// The area walkers receive a reference, so the empty area used while AllArea is null has to be
// static; a local one would be gone before the walker read it.
const TArea &root()
{
    static const TArea none{RAreaData{}};
    return AllArea ? *AllArea : none;
}

// The loops below run over their own list of pointers, but the TAccess objects are not duplicated
// and must outlive the loop. With AllAccess null the list is empty and the trees simply get no
// level nodes.
QList<TAccess *> levels()
{
    return AllAccess ? AllAccess->FAccesslist : QList<TAccess *>{};
}

// An empty filter lets every level through, which is why callers that want no filtering pass
// QString().
bool passesName(const TAccess *L, const QString &AQName)
{
    return AQName.isEmpty() || TPublicFun::StrInOther(L->Data().AccessName, AQName);
}

// The place in the tree comes from MNode alone; Level is only recorded in the node. The caller has
// to keep the two in step by passing Level + 1 for whatever goes under the returned node.
TVirtualNode *levelNode(TVTVModel *VTV, TVirtualNode *MNode, const TAccess *L, int Level, bool isFrmAcs = false)
{
    RAcsNode n;
    n.Kind = nkAccess;
    n.Level = Level;
    n.Access = L->Data();
    n.isFrmAcs = isFrmAcs;
    return VTV->AddChild(MNode, n);
}

// A node that is not ticked still gets its box, so a level that is not contained can be told from
// a node without a choice.
void tick(TVTVModel *VTV, TVirtualNode *n, bool ticked)
{
    VTV->SetCheckType(n, ctTriStateCheckBox);
    if (ticked)
        VTV->SetCheckState(n, csCheckedNormal);
}
} // namespace

// Access trees

void TAllDev::ShowAllAcsInVTV(const QString &AQName, bool QDoor, bool ShowTZ, TVirtualNode *MNode,
                              TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        TVirtualNode *n = levelNode(VTV, MNode, L, 0);
        VTV->SetExpanded(n, true);
        // The caller's filter and flags apply to the level's own areas only. The contained levels
        // below are listed with an empty name, QDoor false and ShowTZ true, whatever was asked
        // for.
        TAreaTree::ShowOneAcsInVTV(root(), L, AQName, QDoor, ShowTZ, 1, n, VTV);
        ShowAllAccess(L, QString(), false, true, n, VTV);
    }
}

// Goes one step down and no further: a contained level is shown with its areas, but the levels it
// contains in turn are not followed, so no depth check is needed here.
void TAllDev::ShowAllAccess(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, TVirtualNode *MNode,
                            TVTVModel *VTV) const
{
    if (!VTV || !Acs)
        return;
    for (const TAccess *L : levels()) {
        // Acs itself is left out first, so a level that names itself does not appear below its own
        // node.
        if (L->Data().AccessID == Acs->Data().AccessID || !Acs->CheckAcsInItem(L->Data().AccessID))
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, 1);
        VTV->SetExpanded(n, true);
        VTV->SetCheckType(n, ctTriStateCheckBox);
        TAreaTree::ShowOneAcsInVTV(root(), L, AQName, QDoor, ShowTZ, 2, n, VTV);
    }
}

// Lists the other levels as candidates for Acs, with a tick on those it already contains.
// OnlySelect drops the candidates without a tick. The subtree goes through VTVListUpdateAcs, so a
// Level of 7 or more still gives the nodes here but nothing beneath them.
void TAllDev::ShowAllAccessSelected(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor,
                                    bool ShowTZ, bool ShowEmp, int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || !Acs)
        return;
    for (const TAccess *L : levels()) {
        if (L->Data().AccessID == Acs->Data().AccessID)
            continue;
        const bool contained = Acs->CheckAcsInItem(L->Data().AccessID);
        if (OnlySelect && !contained)
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, Level);
        tick(VTV, n, contained);
        VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, Level + 1, n, VTV);
    }
}

// Same choice of levels as ShowAllAccessSelected, but each node is filled by the YW walk, which
// has no ShowEmp.
void TAllDev::ShowAllYWAccessSelected(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor,
                                      bool ShowTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || !Acs)
        return;
    for (const TAccess *L : levels()) {
        if (L->Data().AccessID == Acs->Data().AccessID)
            continue;
        const bool contained = Acs->CheckAcsInItem(L->Data().AccessID);
        if (OnlySelect && !contained)
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, Level);
        tick(VTV, n, contained);
        VTVListUpdateYWAcs(L, AQName, QDoor, ShowTZ, Level + 1, n, VTV);
    }
}

// The unnamed parameters are accepted but have no effect: the other levels are listed whether
// contained or not, and the nodes are recorded as Level 1 with their areas at Level 2.
void TAllDev::ShowAllSTAccessSelected(const TAccess *Acs, const QString &AQName, bool, bool QDoor, bool, int,
                                      TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || !Acs)
        return;
    for (const TAccess *L : levels()) {
        if (L->Data().AccessID == Acs->Data().AccessID)
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, 1, true);
        VTV->SetExpanded(n, true);
        tick(VTV, n, Acs->CheckAcsInItem(L->Data().AccessID));
        // The box only shows the state here; a disabled node keeps the user from changing it.
        VTV->SetEnabled(n, false);
        TAreaTree::ShowOneSTAcsInVTV(root(), L, AQName, QDoor, 2, n, VTV, true);
    }
}

void TAllDev::ShowAllAcsForSelectVTV(const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ, bool ShowEmp,
                                     int Level, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        // The null parent puts the levels at the top of the tree, beside the system nodes that
        // ShowAllSystemInVTV adds after them. OnlySelect reaches only that last call, so the
        // levels are listed in full either way.
        TVirtualNode *n = levelNode(VTV, nullptr, L, Level);
        VTV->SetCheckType(n, ctTriStateCheckBox);
        VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, Level + 1, n, VTV);
        VTV->SetExpanded(n, false);
    }
    TAreaTree::ShowAllSystemInVTV(root(), AQName, OnlySelect, QDoor, ShowTZ, Level, nullptr, VTV);
}

void TAllDev::ShowEmpAccessSelected(const TAcsItemList *Acs, bool ShowOnlySeleted, bool showTZ, int Level,
                                    TVirtualNode *MNode, TVTVModel *VTV) const
{
    // A null Acs means that nothing is granted. It is accepted when all levels are to be shown,
    // which then stand without ticks, but there is nothing to list when only the selected ones are
    // wanted.
    if (!VTV || (ShowOnlySeleted && !Acs))
        return;
    for (const TAccess *L : levels()) {
        const bool named = Acs && Acs->CheckAcsInItem(L->Data().AccessID);
        if (ShowOnlySeleted && !named)
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, Level);
        tick(VTV, n, named);
        // Name filter and ShowEmp are fixed here, so the subtree of a listed level is never
        // narrowed by a search text.
        VTVListUpdateAcs(L, QString(), true, showTZ, false, Level + 1, n, VTV);
        VTV->SetExpanded(n, false);
    }
}

// Shows the levels in full with those named in Acs ticked; a null Acs leaves them all without a
// tick. The level nodes are disabled, so this is a display and not a choice.
void TAllDev::ShowEmpYWAccessSelected(const TAcsItemList *Acs, int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        TVirtualNode *n = levelNode(VTV, MNode, L, Level);
        tick(VTV, n, Acs && Acs->CheckAcsInItem(L->Data().AccessID));
        VTV->SetEnabled(n, false);
        VTVListUpdateYWAcs(L, QString(), true, true, Level + 1, n, VTV);
        VTV->SetExpanded(n, false);
    }
}

void TAllDev::ShowEmpSTAccessSelected(const TAcsItemList *Acs, int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        // The true marks the node as isFrmAcs, and the same flag is handed to the ST walk below,
        // so the level and its contents are marked alike.
        TVirtualNode *n = levelNode(VTV, MNode, L, Level, true);
        tick(VTV, n, Acs && Acs->CheckAcsInItem(L->Data().AccessID));
        VTV->SetEnabled(n, false);
        VTVListUpdateSTAcs(L, QString(), true, Level + 1, n, VTV, true);
        VTV->SetExpanded(n, false);
    }
}

void TAllDev::VTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, TVirtualNode *MNode,
                         TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        TVirtualNode *n = levelNode(VTV, MNode, L, 0);
        // A level that fails the filter is still added and filled, only hidden, so its node stays
        // in the tree. EmpVTVListAcs differs here: it creates no node for such a level.
        if (!passesName(L, AQName))
            VTV->SetVisible(n, false);
        VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, 1, n, VTV);
    }
}

void TAllDev::EmpVTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, TVirtualNode *MNode,
                            TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels()) {
        if (!passesName(L, AQName))
            continue;
        TVirtualNode *n = levelNode(VTV, MNode, L, 0);
        // Radio buttons instead of the tri-state boxes used elsewhere, because one level is to be
        // picked out of the list.
        VTV->SetCheckType(n, ctRadioButton);
        VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, 1, n, VTV);
    }
}

void TAllDev::EmpOneVTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, qint32 AccessID,
                               TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    // AccessID decides which level is meant and the name filter can only suppress it. The return
    // after the first match ends the search even when the filter fails, so an unknown ID or a name
    // that does not pass leaves the tree as it was.
    for (const TAccess *L : levels())
        if (L->Data().AccessID == AccessID) {
            if (passesName(L, AQName)) {
                TVirtualNode *n = levelNode(VTV, MNode, L, 0);
                VTV->SetExpanded(n, true);
                VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, 1, n, VTV);
            }
            return;
        }
}

void TAllDev::EmpOneVTVListAcsYW(const QString &AQName, bool QDoor, bool ShowTZ, qint32 AccessID, TVirtualNode *MNode,
                                 TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels())
        if (L->Data().AccessID == AccessID) {
            if (passesName(L, AQName)) {
                TVirtualNode *n = levelNode(VTV, MNode, L, 0);
                VTV->SetExpanded(n, true);
                VTVListUpdateYWAcs(L, AQName, QDoor, ShowTZ, 0, n, VTV);
            }
            return;
        }
}

void TAllDev::EmpOneSTVTVListAcs(const QString &AQName, bool QDoor, qint32 AccessID, TVirtualNode *MNode,
                                 TVTVModel *VTV) const
{
    if (!VTV)
        return;
    for (const TAccess *L : levels())
        if (L->Data().AccessID == AccessID) {
            if (passesName(L, AQName)) {
                TVirtualNode *n = levelNode(VTV, MNode, L, 0);
                VTV->SetExpanded(n, true);
                VTVListUpdateSTAcs(L, AQName, QDoor, 1, n, VTV, true);
            }
            return;
        }
}

// The subtree of one level

void TAllDev::VTVListUpdateAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp,
                               int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    // This check is what stops the mutual recursion with VTVListAcsInAcs, which calls back here
    // with Level + 1.
    if (!VTV || Level > kMaxDepth)
        return;
    // The order of the three calls is the order in which the children are added: contained levels,
    // then areas, then controllers. The YW and ST versions keep the same order.
    VTVListAcsInAcs(Acs, AQName, QDoor, ShowTZ, ShowEmp, Level, MNode, VTV);
    TAreaTree::VTVListOneAcs(root(), Acs, AQName, QDoor, ShowTZ, ShowEmp, Level, MNode, VTV);
    TCtlTree::VTVListOneAcs(Acs, AQName, QDoor, ShowTZ, ShowEmp, Level, 0, MNode, VTV);
}

void TAllDev::VTVListUpdateYWAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                                 TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || Level > kMaxDepth)
        return;
    VTVListAcsInYWAcs(Acs, AQName, QDoor, ShowTZ, Level, MNode, VTV);
    TAreaTree::VTVListOneYWAcs(root(), Acs, AQName, QDoor, ShowTZ, Level, MNode, VTV);
    TCtlTree::VTVListOneYWAcs(Acs, AQName, QDoor, ShowTZ, Level, 0, MNode, VTV);
}

void TAllDev::VTVListUpdateSTAcs(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, TVirtualNode *MNode,
                                 TVTVModel *VTV, bool isFrmAcs) const
{
    if (!VTV || Level > kMaxDepth)
        return;
    VTVListAcsInSTAcs(Acs, AQName, QDoor, Level, MNode, VTV, isFrmAcs);
    TAreaTree::VTVListOneSTAcs(root(), Acs, AQName, QDoor, Level, MNode, VTV, isFrmAcs);
    TCtlTree::VTVListOneSTAcs(Acs, AQName, QDoor, Level, 0, MNode, VTV, isFrmAcs);
}

void TAllDev::VTVListAcsInAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp,
                              int Level, TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    // The parent node is created while the arguments are evaluated, so it exists before its own
    // subtree is built. A level that contains itself is not skipped; the depth limit ends that
    // case too.
    for (const TAccess *L : levels())
        if (Acs->CheckAcsInItem(L->Data().AccessID))
            VTVListUpdateAcs(L, AQName, QDoor, ShowTZ, ShowEmp, Level + 1, levelNode(VTV, MNode, L, Level), VTV);
}

void TAllDev::VTVListAcsInYWAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                                TVirtualNode *MNode, TVTVModel *VTV) const
{
    if (!VTV || !Acs || Level > kMaxDepth)
        return;
    for (const TAccess *L : levels())
        if (Acs->CheckAcsInItem(L->Data().AccessID))
            VTVListUpdateYWAcs(L, AQName, QDoor, ShowTZ, Level + 1, levelNode(VTV, MNode, L, Level), VTV);
}

void TAllDev::VTVListAcsInSTAcs(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, TVirtualNode *MNode,
                                TVTVModel *VTV, bool isFrmAcs) const
{
    if (!VTV || !Acs)
        return;
    // Containment is asked through CheckSTAcsInItem here, not CheckAcsInItem as in the two walks
    // above. The depth is checked by VTVListUpdateSTAcs, which is called for each level found and
    // returns once Level exceeds the limit.
    for (const TAccess *L : levels())
        if (Acs->CheckSTAcsInItem(L->Data().AccessID))
            VTVListUpdateSTAcs(L, AQName, QDoor, Level + 1, levelNode(VTV, MNode, L, Level, isFrmAcs), VTV, isFrmAcs);
}

// Device trees

namespace {
RDev devOf(const TKVControl *c)
{
    RDev d;
    d.Obj = 1;
    d.ControlData = c->Data();
    d.CStatus = c->StatusNow().ControlStatus;
    d.DoorNum = TKVControl::GetDoorNum(c->Data().ControlType);
    d.DownMsg.step = -1;
    // A controller whose net is not found keeps the default COM data; it is still shown.
    if (AllCOM)
        if (const TCOM *net = AllCOM->GetCOMByID(c->Data().NetID))
            d.COM = net->Data();
    // Comes last because GetDoorData works on the record itself, which by now holds the
    // controller's data and door count.
    if (AllDoor)
        AllDoor->GetDoorData(d);
    return d;
}

// The door groups of 8 of a 32-door controller above 15 doors, under its node.
void addGroups(TVTVModel *VTV, TVirtualNode *n, const TKVControl *c, RDev d)
{
    if (!c->isST() || d.DoorNum <= 15)
        return;
    // With 32 doors this gives nodes with Level 1, 2 and 3, with 16 doors a single one with Level
    // 1. The record is a parameter by value, so changing Level leaves the caller's copy for the
    // controller node alone.
    for (int g = 1; g < d.DoorNum / 8; ++g) {
        d.Level = g;
        TVirtualNode *gn = VTV->AddChild(n, d);
        VTV->SetExpanded(gn, true);
    }
}
} // namespace

void TAllDev::AddShow(qint32 AreaID, const QString &, TVTVModel *VTV) const
{
    if (!VTV || !AllCOM)
        return;
    VTV->BeginUpdate();
    // One snapshot serves all nets, so each net is matched against the same set of controllers.
    const QList<TKVControl *> ctls = AllKVControl ? AllKVControl->Snapshot() : QList<TKVControl *>{};
    for (const TCOM *net : AllCOM->List()) {
        RDev nd;
        nd.COM = net->Data();
        TVirtualNode *nn = VTV->AddChild(nullptr, nd);
        VTV->SetExpanded(nn, true);
        for (const TKVControl *c : ctls) {
            const RControl &ctl = c->Data();
            if (ctl.NetID != net->Data().NetID)
                continue;
            // Only an area that exists can rule a controller out here. One whose AreaID is unknown
            // passes on to the user check below, and with AllArea null neither check applies.
            if (AllArea && AllArea->Exist(ctl.AreaID) && !AllArea->AreaInOther(ctl.AreaID, AreaID))
                continue;
            if (AllArea && !AllArea->AreaInUser(ctl.AreaID))
                continue;
            RDev d;
            d.Obj = 1;
            d.ControlData = ctl;
            d.CStatus = c->StatusNow().ControlStatus;
            d.DownMsg.step = -1;
            TVirtualNode *cn = VTV->AddChild(nn, d);
            VTV->SetExpanded(cn, true);
        }
    }
    VTV->EndUpdate();
}

// Builds a flat list with the controllers at the top and door groups as their only children.
// UpdateControl relies on this depth of two. Unlike the other AddShow, it empties the tree first.
void TAllDev::AddShow(const QString &, TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    VTV->BeginUpdate();
    if (AllKVControl)
        for (const TKVControl *c : AllKVControl->Snapshot()) {
            const RDev d = devOf(c);
            addGroups(VTV, VTV->AddChild(nullptr, d), c, d);
        }
    VTV->EndUpdate();
}

void TAllDev::AddControl(const TKVControl *AControl, const QString &, TVirtualStringTree *VTV) const
{
    if (!VTV || !AControl || !AllKVControl || !AllKVControl->NewObject())
        return;
    TVTVModel *m = VTV->Model();
    const RDev d = devOf(AControl);
    TVirtualNode *n = m->InsertNode(m->NodeOf(VTV->currentIndex()), d);
    addGroups(m, n, AControl, d);
    m->RepaintNode(n);
}

// Rewrites the current row. The node is not compared with AControl, so the caller must have that
// controller's row, or one of its door groups, current.
void TAllDev::UpdateControl(const TKVControl *AControl, const QString &, TVirtualStringTree *VTV) const
{
    if (!VTV || !AControl)
        return;
    TVTVModel *m = VTV->Model();
    TVirtualNode *n = m->NodeOf(VTV->currentIndex());
    if (!n)
        return;
    // A door group stands one step below its controller, so one step up is enough. Top nodes have
    // the root node as parent and stay as they are.
    if (n->Parent && n->Parent != m->RootNode())
        n = n->Parent;
    const RDev d = devOf(AControl);
    n->Data = d;
    // The number of groups depends on the controller type, which may have changed: going from 32
    // to 16 doors removes three nodes and addGroups then adds one. Deleting from the end means no
    // remaining child moves up.
    while (n->ChildCount() > 0)
        m->DeleteNode(n->Child(n->ChildCount() - 1));
    addGroups(m, n, AControl, d);
    m->RepaintNode(n);
}

qint32 TAllDev::GetDoorImageIndex(const RControlStatusDsp &AData, qint32 Door)
{
    // The rule lives with the device look-up, where the map door object reaches it too.
    return IDevLookup::GetDoorImageIndex(AData, Door);
}
