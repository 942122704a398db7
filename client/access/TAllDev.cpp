// The access-right evaluation: level steps, area walkers and controller steps.
#include "access/TAllDev.h"

#include <QMutex>
#include <QSet>

#include "access/AccessLog.h"
#include "access/TAcsItemList.h"
#include "access/TAllAccess.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TBTYW6100.h"

// Computes access rights as bit masks by OR-ing grants into a running Return, so no pass can take
// away a bit that an earlier one set. TAcsEval first gathers the managers' data. A level or an
// employee is then evaluated in three passes: the levels its items name, the area tree, and a last
// controller step. The Door, YW and ST families share that shape, and their steps and walkers are
// templates so that a TAccess and a TAcsItemList run through the same code. Recursion through
// levels is ended by a Level counter, not by detecting cycles. TAllDev wraps single questions in a
// temporary TAcsEval.
TAllDev *AllDev = nullptr;

namespace {
// A top level starts at 1, so contained levels are still entered at 8. There they contain nothing
// further and walk no areas, but their last controller step still runs.
constexpr int kMaxDepth = 7; // level walks and their area walkers stop above this
// Used for an employee's own ST items: the walk starts at 0, so 21 tiers of areas are visited.
constexpr int kEmpSTDepth = 20;
// Far above any real tree depth, so the tree itself ends the walk.
constexpr int kNoLimit = 1 << 30;

// Stands in when there is no area manager, so FRoot is never null and can be dereferenced without
// a test.
const TArea &emptyRoot()
{
    static const TArea root{RAreaData{}};
    return root;
}

// Only the low five bits of n count: 3 gives 8, and 33 gives the same bit as 1. The unsigned type
// keeps bit 31 well defined.
quint32 bit(qint32 n)
{
    return 1u << (quint32(n) & 31u);
}

// What the two kinds of item holders answer, under one name.
bool coversArea(const TAccess &a, const TArea &root, qint32 id) { return a.CheckAreaInItem(root, id); }
bool coversArea(const TAcsItemList &a, const TArea &root, qint32 id) { return a.CheckAreaInItem(root, id); }
bool coversSTArea(const TAccess &a, const TArea &root, qint32 id) { return a.CheckSTAreaInItem(root, id); }
bool coversSTArea(const TAcsItemList &a, const TArea &root, qint32 id) { return a.CheckSTAreaInItem(root, id); }
bool grantsReader(const TAccess &a, qint32 cid, qint32 index) { return a.CheckControlInItem(cid, index); }
bool grantsReader(const TAcsItemList &a, qint32 cid, qint32 index) { return a.CheckYWInItem(cid, index); }

// Levels hold item pointers and employee lists hold items by value; both overloads hand the
// callback the item data itself.
template <class F> void forItems(const TAccess &a, F &&f)
{
    for (const TAccessItem *i : a.List())
        f(i->Data());
}
template <class F> void forItems(const TAcsItemList &a, F &&f)
{
    for (const RAcsItem &i : a.List())
        f(i);
}
} // namespace

quint64 StDoorMask(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Sixteen digits fill 64 bits exactly. For "A1" the loop gives 10 * 16 + 1 = 161, which is
    // bits 0, 5 and 7.
    bool ok = text.size() <= 16;
    quint64 v = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Both letter cases count. Anything else, such as a blank, a sign or the x of a "0x"
        // prefix, rejects the whole text.
        const int d = u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
        if (d < 0) {
            ok = false;
            break;
        }
        v = v * 16 + quint64(d);
    }
    if (ok)
        return v;
    // Evaluations may run in several threads, so the set of reported texts needs its own mutex.
    // The inner block releases it before the log call, which therefore does not hold up other
    // threads.
    static QMutex mutex;
    static QSet<QString> logged;
    {
        QMutexLocker lock(&mutex);
        if (logged.contains(text))
            return 0;
        logged.insert(text);
    }
    AccessLog(QStringLiteral("An access item's door mask \"%1\" is not a hexadecimal number: no door").arg(text));
    return 0;
}

// Building the evaluation's view of the managers

TAcsEval::TAcsEval()
{
    // The area lock is taken before the level lock; code that takes both exclusively in the other
    // order could deadlock with this. Both are kept as members because FRoot, FAccess and FLevels
    // point into the guarded data. A std::shared_mutex must not be locked again by a thread that
    // already holds it, so do not build a second TAcsEval, or call TAllDev, on a thread where one
    // is alive.
    if (AllArea) {
        FAreaLock = std::shared_lock(AllArea->Lock());
        FRoot = AllArea;
    } else {
        FRoot = &emptyRoot();
    }
    if (AllAccess) {
        FAcsLock = std::shared_lock(AllAccess->Lock());
        FAccess = AllAccess;
        // When two levels share an AccessID, the first in the list wins.
        for (const TAccess *a : AllAccess->FAccesslist)
            if (!FLevels.contains(a->Data().AccessID))
                FLevels.insert(a->Data().AccessID, a);
    }
    if (AllKVControl) {
        const QList<TKVControl *> ctls = AllKVControl->Snapshot();
        FCtls.reserve(ctls.size());
        for (const TKVControl *c : ctls) {
            Ctl x;
            x.ControlID = c->Data().ControlID;
            x.AreaID = c->Data().AreaID;
            x.Type = c->Data().ControlType;
            // Settled once here against the locked tree, so that takes() can send controllers of
            // unknown areas to the area 0 step without searching again.
            x.AreaKnown = FRoot->Exist(x.AreaID);
            if (const auto *yw = dynamic_cast<const TBTYW6100 *>(c))
                x.Readers = &yw->YW().RDAction;
            FCtls.append(x);
        }
    }
    if (AllDoor) {
        // This lock ends with the block, since ids and addresses are copied out; the time zones
        // below are handled alike.
        std::shared_lock lock(AllDoor->Lock());
        for (const TDoor *d : AllDoor->List())
            FDoors[d->Data().ControlID].append(DoorRef{d->Data().DoorID, d->Data().Address});
    }
    if (AllDoorTimer) {
        std::shared_lock lock(AllDoorTimer->Lock());
        // Deleted zones are copied too, with their flag; StepDoor leaves them out.
        for (const TDoorTimer *t : AllDoorTimer->List())
            FZones[t->Data().DoorID].append(Zone{t->Data().Item, t->Data().Deleted});
    }
}

TAcsEval::~TAcsEval() = default;

// Null for an unknown id, which the entry points turn into an empty mask.
const TAccess *TAcsEval::level(qint32 AccessID) const
{
    return FLevels.value(AccessID, nullptr);
}

// Controller steps

template <class H>
qint32 TAcsEval::StepDoor(qint32 Return, const H &Acs, qint32 ControlID, qint32 DoorAddr, qint32 AreaID) const
{
    quint32 r = quint32(Return);
    for (const Ctl &c : FCtls) {
        // A controller matches its own area, or area 0 when its area is unknown, so the walker and
        // the final step together reach it without a special case.
        if (c.ControlID != ControlID || !takes(c, AreaID))
            continue;
        for (const DoorRef &d : FDoors.value(ControlID)) {
            if (d.Address != DoorAddr || !Acs.CheckDoorInItem(d.DoorID))
                continue;
            // A zone must exist on the door and also be granted by the items. If zones 1, 2 and 3
            // exist and 1 and 3 are granted, bits 1 and 3 are added, which is 10.
            for (const Zone &z : FZones.value(d.DoorID))
                if (!z.Deleted && Acs.CheckTZInItem(d.DoorID, z.Item))
                    r |= bit(z.Item);
        }
    }
    return qint32(r);
}

template <class H> qint32 TAcsEval::StepYW(qint32 Return, const H &Acs, qint32 ControlID, qint32 AreaID) const
{
    quint32 r = quint32(Return);
    for (const Ctl &c : FCtls) {
        if (c.Type != KVYW6100 || c.ControlID != ControlID || !takes(c, AreaID) || !c.Readers)
            continue;
        // The bit is the reader row's own index, not its position in the table, and disabled rows
        // give nothing even when granted.
        for (const auto &row : c.Readers->Rows)
            if (row.Enable && grantsReader(Acs, ControlID, row.index))
                r |= bit(row.index);
    }
    return qint32(r);
}

template <class H>
qint32 TAcsEval::StepST(qint32 Return, const H &Acs, qint32 ControlID, quint64 SelDoor, quint64 &OutDoor) const
{
    quint32 r = quint32(Return);
    // Overwrites whatever OutDoor held. Callers that collect doors over several steps must pass a
    // scratch variable and OR it in afterwards.
    OutDoor = SelDoor;
    // No area is tested here, so repeated calls for one controller add the same bits again, which
    // OR makes harmless.
    forItems(Acs, [&](const RAcsItem &i) {
        if (i.ControlID != ControlID)
            return;
        // One item feeds one mask: a time zone item sets a bit in the result, a door item adds its
        // whole door mask to OutDoor.
        if (i.AcsType == AsSTTZ)
            r |= bit(i.TZItem);
        else if (i.AcsType == AsSTDoor)
            OutDoor |= StDoorMask(i.STDoor);
    });
    return qint32(r);
}

// Area walkers

template <class H>
qint32 TAcsEval::WalkDoor(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, qint32 DoorAddr, int Level,
                          int Limit) const
{
    // At Level equal to Limit the children still get their controller step; only their own
    // children are cut off.
    if (Level > Limit)
        return Return;
    for (int i = 0; i < Node.ChildCount(); ++i) {
        const TArea &child = *Node.Child(i);
        // An area that is not covered is skipped with its whole subtree, even if an area below it
        // would be covered. Node itself gets no step here, which is why callers finish with the
        // area 0 step.
        if (!coversArea(Acs, *FRoot, child.Data().AreaID))
            continue;
        Return = WalkDoor(child, Return, Acs, ControlID, DoorAddr, Level + 1, Limit);
        Return = StepDoor(Return, Acs, ControlID, DoorAddr, child.Data().AreaID);
    }
    return Return;
}

template <class H>
qint32 TAcsEval::WalkYW(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, int Level, int Limit) const
{
    if (Level > Limit)
        return Return;
    for (int i = 0; i < Node.ChildCount(); ++i) {
        const TArea &child = *Node.Child(i);
        if (!coversArea(Acs, *FRoot, child.Data().AreaID))
            continue;
        // Children come before the area's own step, but as both only add bits the order does not
        // change the result.
        Return = WalkYW(child, Return, Acs, ControlID, Level + 1, Limit);
        Return = StepYW(Return, Acs, ControlID, child.Data().AreaID);
    }
    return Return;
}

template <class H>
qint32 TAcsEval::WalkST(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, int Level, int Limit,
                        quint64 SelDoor, quint64 &OutDoor) const
{
    OutDoor = SelDoor;
    if (Level > Limit)
        return Return;
    for (int i = 0; i < Node.ChildCount(); ++i) {
        const TArea &child = *Node.Child(i);
        if (!coversSTArea(Acs, *FRoot, child.Data().AreaID))
            continue;
        // WalkST and StepST both overwrite their output, so each writes to m, which is merged at
        // once. Passing OutDoor directly would lose the doors found in earlier children.
        quint64 m = 0;
        Return = WalkST(child, Return, Acs, ControlID, Level + 1, Limit, SelDoor, m);
        OutDoor |= m;
        m = 0;
        Return = StepST(Return, Acs, ControlID, SelDoor, m);
        OutDoor |= m;
    }
    return Return;
}

// Level steps

qint32 TAcsEval::GetAcsData(qint32 Return, const TAccess *Acs, int Level, qint32 ControlID, qint32 DoorAddr) const
{
    if (!Acs)
        return Return;
    // The contained levels are found by scanning the root list with CheckAcsInItem; the level's
    // own list serves only as a quick test for having any. A level that contains itself is
    // evaluated at Level 1 to 8 and then stops.
    if (Level <= kMaxDepth && !Acs->FAccesslist.isEmpty() && FAccess)
        for (const TAccess *L : FAccess->FAccesslist)
            if (Acs->CheckAcsInItem(L->Data().AccessID))
                Return = GetAcsData(Return, L, Level + 1, ControlID, DoorAddr);
    // The walk starts at the current Level, not at 0, so nesting uses up area depth: a level
    // reached at 5 covers only three tiers of areas, 5, 6 and 7.
    Return = WalkDoor(*FRoot, Return, *Acs, ControlID, DoorAddr, Level, kMaxDepth);
    return StepDoor(Return, *Acs, ControlID, DoorAddr, 0);
}

// The unnamed parameter has no effect; Acs alone selects the level. Level comes last here but
// third in GetAcsData, and both are plain integers, so the compiler will not catch swapped
// arguments.
qint32 TAcsEval::GetYWAcsData(qint32 Return, const TAccess *Acs, qint32, qint32 ControlID, int Level) const
{
    if (!Acs)
        return Return;
    if (Level <= kMaxDepth && !Acs->FAccesslist.isEmpty() && FAccess)
        for (const TAccess *L : FAccess->FAccesslist)
            if (Acs->CheckAcsInItem(L->Data().AccessID))
                Return = GetYWAcsData(Return, L, L->Data().AccessID, ControlID, Level + 1);
    Return = WalkYW(*FRoot, Return, *Acs, ControlID, Level, kMaxDepth);
    return StepYW(Return, *Acs, ControlID, 0);
}

qint32 TAcsEval::GetSTAcsData(qint32 Return, const TAccess *Acs, int Level, qint32 ControlID, qint32 DoorAddr,
                              quint64 SelDoor, quint64 &OutDoor) const
{
    // DoorAddr is only handed down the recursion: the ST result covers all doors of the
    // controller.
    Q_UNUSED(DoorAddr);
    if (!Acs)
        return Return;
    quint64 m = SelDoor;
    // Containment is tested with CheckSTAcsInItem here, not with CheckAcsInItem as in the other
    // two families.
    if (Level <= kMaxDepth && !Acs->FAccesslist.isEmpty() && FAccess)
        for (const TAccess *L : FAccess->FAccesslist)
            if (Acs->CheckSTAcsInItem(L->Data().AccessID)) {
                quint64 t = 0;
                Return = GetSTAcsData(Return, L, Level + 1, ControlID, DoorAddr, SelDoor, t);
                m |= t;
            }
    // OutDoor is added to, unlike in WalkST and StepST, so the caller must initialise it. It also
    // gains SelDoor, with which m began.
    OutDoor |= m;
    m = 0;
    Return = WalkST(*FRoot, Return, *Acs, ControlID, Level, kMaxDepth, SelDoor, m);
    OutDoor |= m;
    m = 0;
    Return = StepST(Return, *Acs, ControlID, SelDoor, m);
    OutDoor |= m;
    return Return;
}

// Entry points

qint32 TAcsEval::GetEmpOneAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr) const
{
    const TAccess *a = level(AccessID);
    // Starting at 1 matches the employee path, where GetEmpAccessSelected gets 0 and adds one, so
    // a level gives the same mask either way.
    return a ? GetAcsData(0, a, 1, ControlID, DoorAddr) : 0;
}

qint32 TAcsEval::GetEmpOneYWAcsData(qint32 AccessID, qint32 ControlID) const
{
    const TAccess *a = level(AccessID);
    return a ? GetYWAcsData(0, a, AccessID, ControlID, 1) : 0;
}

qint32 TAcsEval::GetEmpOneSTAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr, quint64 SelDoor,
                                    quint64 &OutDoor) const
{
    const TAccess *a = level(AccessID);
    // For an unknown level OutDoor keeps the caller's value, and SelDoor is not merged in.
    return a ? GetSTAcsData(0, a, 1, ControlID, DoorAddr, SelDoor, OutDoor) : 0;
}

qint32 TAcsEval::GetEmpAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                      qint32 DoorAddr) const
{
    if (!Acs || !FAccess)
        return Return;
    // Only the named levels are evaluated; the list's own area and door items are left to
    // EmpAccessData.
    for (const TAccess *L : FAccess->FAccesslist)
        if (Acs->CheckAcsInItem(L->Data().AccessID))
            Return = GetAcsData(Return, L, Level + 1, ControlID, DoorAddr);
    return Return;
}

qint32 TAcsEval::GetEmpYWAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID) const
{
    if (!Acs || !FAccess)
        return Return;
    for (const TAccess *L : FAccess->FAccesslist)
        if (Acs->CheckAcsInItem(L->Data().AccessID))
            Return = GetYWAcsData(Return, L, L->Data().AccessID, ControlID, Level + 1);
    return Return;
}

qint32 TAcsEval::GetEmpSTAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                        qint32 DoorAddr, quint64 SelDoor, quint64 &OutDoor) const
{
    // Replaces the caller's value, where GetEmpOneSTAcsData adds to it. With no list the result is
    // therefore just SelDoor.
    OutDoor = SelDoor;
    if (!Acs || !FAccess)
        return Return;
    for (const TAccess *L : FAccess->FAccesslist)
        if (Acs->CheckSTAcsInItem(L->Data().AccessID)) {
            quint64 t = 0;
            Return = GetSTAcsData(Return, L, Level + 1, ControlID, DoorAddr, SelDoor, t);
            OutDoor |= t;
        }
    return Return;
}

qint32 TAcsEval::EmpAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID, qint32 DoorAddr) const
{
    // A level id above 0 replaces the employee's own items entirely. If that level does not exist
    // the mask is 0, with no fallback to the items.
    if (AccessID > 0)
        return GetEmpOneAcsData(AccessID, ControlID, DoorAddr);
    qint32 r = GetEmpAccessSelected(0, &Items, 0, ControlID, DoorAddr);
    // Own items are walked through the whole area tree, while those of a level stop at kMaxDepth.
    r = WalkDoor(*FRoot, r, Items, ControlID, DoorAddr, 0, kNoLimit);
    return StepDoor(r, Items, ControlID, DoorAddr, 0);
}

qint32 TAcsEval::EmpYWAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID) const
{
    if (AccessID > 0)
        return GetEmpOneYWAcsData(AccessID, ControlID);
    // Each pass takes the previous mask as its Return, so r gathers all three.
    qint32 r = GetEmpYWAccessSelected(0, &Items, 0, ControlID);
    r = WalkYW(*FRoot, r, Items, ControlID, 0, kNoLimit);
    return StepYW(r, Items, ControlID, 0);
}

qint32 TAcsEval::EmpSTAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID, qint32 DoorAddr,
                                 quint64 &OutDoor) const
{
    // Cleared first because the level path below only adds bits.
    OutDoor = 0;
    if (AccessID > 0)
        return GetEmpOneSTAcsData(AccessID, ControlID, DoorAddr, 0, OutDoor);
    // The three passes overwrite m, so it is merged into OutDoor after each one.
    quint64 m = 0;
    qint32 r = GetEmpSTAccessSelected(0, &Items, 0, ControlID, DoorAddr, 0, m);
    OutDoor |= m;
    m = 0;
    r = WalkST(*FRoot, r, Items, ControlID, 0, kEmpSTDepth, 0, m);
    OutDoor |= m;
    m = 0;
    r = StepST(r, Items, ControlID, 0, m);
    OutDoor |= m;
    return r;
}

// TAllDev: one evaluation per call

qint32 TAllDev::GetEmpOneAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr) const
{
    // The temporary lives until the end of the statement, so its locks cover the whole evaluation
    // and are released on return. Every call gathers all controllers, doors and zones again; for
    // many questions keep one TAcsEval instead.
    return TAcsEval().GetEmpOneAcsData(AccessID, ControlID, DoorAddr);
}

qint32 TAllDev::GetEmpAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                     qint32 DoorAddr) const
{
    return TAcsEval().GetEmpAccessSelected(Return, Acs, Level, ControlID, DoorAddr);
}

qint32 TAllDev::GetEmpOneYWAcsData(qint32 AccessID, qint32 ControlID) const
{
    return TAcsEval().GetEmpOneYWAcsData(AccessID, ControlID);
}

qint32 TAllDev::GetEmpYWAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID) const
{
    return TAcsEval().GetEmpYWAccessSelected(Return, Acs, Level, ControlID);
}

qint32 TAllDev::GetEmpOneSTAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr, quint64 SelDoor,
                                   quint64 &OutDoor) const
{
    // OutDoor must hold a defined value on entry, because bits are only added to it.
    return TAcsEval().GetEmpOneSTAcsData(AccessID, ControlID, DoorAddr, SelDoor, OutDoor);
}

qint32 TAllDev::GetEmpSTAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                       qint32 DoorAddr, quint64 SelDoor, quint64 &OutDoor) const
{
    // Here OutDoor is overwritten, starting from SelDoor, so its value on entry does not matter.
    return TAcsEval().GetEmpSTAccessSelected(Return, Acs, Level, ControlID, DoorAddr, SelDoor, OutDoor);
}
