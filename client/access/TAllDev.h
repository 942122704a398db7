#pragma once

// The access-right evaluation: the time zone mask of an access level or an employee on a door,
// the reader-action mask on a YW controller, and the time zone and 64-bit door masks on a
// 32-door controller. Computed afresh from the items on every call: the access levels' own
// steps, the area walkers over the area tree, then the controller steps.
//
// TAcsEval holds the readers' locks of the area tree and the access levels for its lifetime
// and copies what it needs of the controllers, doors and time zones, so one object serves a
// batch (a download job) from any thread. TAllDev is the program-wide entry: each call
// evaluates in a TAcsEval of its own.

#include <QHash>
#include <QString>
#include <QVector>

#include <shared_mutex>

#include "foundation/UDataType.h"

class TAccess;
class TAcsItemList;
class TAllAccess;
class TArea;
class TKVControl;
class TVTVModel;
class TVirtualNode;
class TVirtualStringTree;
template <class T> class TYwTable;
struct RReadAction;

// The door mask of an STDoor text: empty is no door; 1 to 16 hexadecimal digits; any other
// text gives no door and one log line (per distinct text).
quint64 StDoorMask(const QString &text);

class TAcsEval
{
public:
    TAcsEval();
    ~TAcsEval();
    TAcsEval(const TAcsEval &) = delete;
    TAcsEval &operator=(const TAcsEval &) = delete;

    // Entry points of the levels (AccessID: a level of the root list; 0 when absent).
    qint32 GetEmpOneAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr) const;
    qint32 GetEmpOneYWAcsData(qint32 AccessID, qint32 ControlID) const;
    // OutDoor only gains bits.
    qint32 GetEmpOneSTAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr, quint64 SelDoor,
                              quint64 &OutDoor) const;
    // The levels that an item list names (kind 1), each at Level + 1; no list: Return.
    qint32 GetEmpAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                qint32 DoorAddr) const;
    qint32 GetEmpYWAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID) const;
    qint32 GetEmpSTAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                  qint32 DoorAddr, quint64 SelDoor, quint64 &OutDoor) const;

    // One level: contained levels (Level above 7: none), the area walker, controllers of area 0
    // or of areas not in the tree.
    qint32 GetAcsData(qint32 Return, const TAccess *Acs, int Level, qint32 ControlID, qint32 DoorAddr) const;
    qint32 GetYWAcsData(qint32 Return, const TAccess *Acs, qint32 AccessID, qint32 ControlID, int Level) const;
    qint32 GetSTAcsData(qint32 Return, const TAccess *Acs, int Level, qint32 ControlID, qint32 DoorAddr,
                        quint64 SelDoor, quint64 &OutDoor) const;

    // An employee: his access level when AccessID is above 0, else his own items in three
    // passes (named levels, area walker, controllers of area 0 or unknown areas).
    qint32 EmpAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID, qint32 DoorAddr) const;
    qint32 EmpYWAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID) const;
    qint32 EmpSTAccessData(qint32 AccessID, const TAcsItemList &Items, qint32 ControlID, qint32 DoorAddr,
                           quint64 &OutDoor) const;

    const TArea &Root() const { return *FRoot; }

    struct Ctl
    {
        qint32 ControlID = 0;
        qint32 AreaID = 0;
        int Type = 0;
        bool AreaKnown = false;                        // the area tree holds AreaID
        const TYwTable<RReadAction> *Readers = nullptr; // YW network controllers only
    };
    struct DoorRef
    {
        qint32 DoorID = 0;
        qint32 Address = 0;
    };
    struct Zone
    {
        qint32 Item = 0;
        bool Deleted = false;
    };

    // Controller steps: the controllers of one area (area 0 also takes those whose area is not
    // in the tree) with that ID; the 32-door steps read the items wherever the controller lies.
    template <class H> qint32 StepDoor(qint32 Return, const H &Acs, qint32 ControlID, qint32 DoorAddr, qint32 AreaID) const;
    template <class H> qint32 StepYW(qint32 Return, const H &Acs, qint32 ControlID, qint32 AreaID) const;
    template <class H> qint32 StepST(qint32 Return, const H &Acs, qint32 ControlID, quint64 SelDoor, quint64 &OutDoor) const;
    // Area walkers: each child of Node that Acs covers is walked first, then its controller step.
    template <class H> qint32 WalkDoor(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, qint32 DoorAddr, int Level, int Limit) const;
    template <class H> qint32 WalkYW(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, int Level, int Limit) const;
    template <class H> qint32 WalkST(const TArea &Node, qint32 Return, const H &Acs, qint32 ControlID, int Level, int Limit, quint64 SelDoor, quint64 &OutDoor) const;

private:
    bool takes(const Ctl &c, qint32 AreaID) const { return c.AreaID == AreaID || (AreaID == 0 && !c.AreaKnown); }
    const TAccess *level(qint32 AccessID) const;

    std::shared_lock<std::shared_mutex> FAreaLock;
    std::shared_lock<std::shared_mutex> FAcsLock;
    const TArea *FRoot = nullptr;
    const TAllAccess *FAccess = nullptr;
    QVector<Ctl> FCtls;                        // in the manager's order
    QHash<qint32, QVector<DoorRef>> FDoors;    // by ControlID, in list order
    QHash<qint32, QVector<Zone>> FZones;       // by DoorID, in list order
    QHash<qint32, const TAccess *> FLevels;    // the first level of each AccessID
};

// The program-wide evaluator (made by the start-up step "loadingData").
class TAllDev
{
public:
    qint32 GetEmpOneAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr) const;
    qint32 GetEmpAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                qint32 DoorAddr) const;
    qint32 GetEmpOneYWAcsData(qint32 AccessID, qint32 ControlID) const;
    qint32 GetEmpYWAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID) const;
    qint32 GetEmpOneSTAcsData(qint32 AccessID, qint32 ControlID, qint32 DoorAddr, quint64 SelDoor,
                              quint64 &OutDoor) const;
    qint32 GetEmpSTAccessSelected(qint32 Return, const TAcsItemList *Acs, int Level, qint32 ControlID,
                                  qint32 DoorAddr, quint64 SelDoor, quint64 &OutDoor) const;

    // Access trees (TAllDevTree.cpp): the levels of the root list with what they contain and
    // cover, node data RAcsNode (AcsTree.h). "Contains" is the level's or list's kind-1 item.
    void ShowAllAcsInVTV(const QString &AQName, bool QDoor, bool ShowTZ, TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowAllAccess(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, TVirtualNode *MNode,
                       TVTVModel *VTV) const;
    void ShowAllAccessSelected(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ,
                               bool ShowEmp, int Level, TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowAllYWAccessSelected(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ,
                                 int Level, TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowAllSTAccessSelected(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ,
                                 int Level, TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowAllAcsForSelectVTV(const QString &AQName, bool OnlySelect, bool QDoor, bool ShowTZ, bool ShowEmp,
                                int Level, TVTVModel *VTV) const;
    void ShowEmpAccessSelected(const TAcsItemList *Acs, bool ShowOnlySeleted, bool showTZ, int Level,
                               TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowEmpYWAccessSelected(const TAcsItemList *Acs, int Level, TVirtualNode *MNode, TVTVModel *VTV) const;
    void ShowEmpSTAccessSelected(const TAcsItemList *Acs, int Level, TVirtualNode *MNode, TVTVModel *VTV) const;
    void VTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, TVirtualNode *MNode,
                    TVTVModel *VTV) const;
    void EmpVTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, TVirtualNode *MNode,
                       TVTVModel *VTV) const;
    void EmpOneVTVListAcs(const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, qint32 AccessID,
                          TVirtualNode *MNode, TVTVModel *VTV) const;
    void EmpOneVTVListAcsYW(const QString &AQName, bool QDoor, bool ShowTZ, qint32 AccessID, TVirtualNode *MNode,
                            TVTVModel *VTV) const;
    void EmpOneSTVTVListAcs(const QString &AQName, bool QDoor, qint32 AccessID, TVirtualNode *MNode,
                            TVTVModel *VTV) const;
    // The subtree of one level: contained levels (each with its own subtree), the areas it
    // covers, then the controllers of area 0 or of areas not in the tree. Level above 7: none.
    void VTVListUpdateAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, int Level,
                          TVirtualNode *MNode, TVTVModel *VTV) const;
    void VTVListUpdateYWAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                            TVirtualNode *MNode, TVTVModel *VTV) const;
    void VTVListUpdateSTAcs(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, TVirtualNode *MNode,
                            TVTVModel *VTV, bool isFrmAcs) const;
    void VTVListAcsInAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp, int Level,
                         TVirtualNode *MNode, TVTVModel *VTV) const;
    void VTVListAcsInYWAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                           TVirtualNode *MNode, TVTVModel *VTV) const;
    void VTVListAcsInSTAcs(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, TVirtualNode *MNode,
                           TVTVModel *VTV, bool isFrmAcs) const;

    // Device trees (TAllDevTree.cpp), node data RDev: nets with their controllers; every
    // controller with its door groups of 8 (32-door family above 15 doors); one controller
    // inserted before, or rebuilt at, the grid's focused node.
    void AddShow(qint32 AreaID, const QString &Qury, TVTVModel *VTV) const;
    void AddShow(const QString &Qury, TVTVModel *VTV) const;
    void AddControl(const TKVControl *AControl, const QString &Qury, TVirtualStringTree *VTV) const;
    void UpdateControl(const TKVControl *AControl, const QString &Qury, TVirtualStringTree *VTV) const;
    // The map door's picture: 2 disabled or offline, else door bit (Door mod 32) of DoorStatus.
    static qint32 GetDoorImageIndex(const RControlStatusDsp &AData, qint32 Door);
};

extern TAllDev *AllDev;
