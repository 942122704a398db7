#pragma once

// The access trees: node records, and the tree-filling walkers of the area tree and steps of
// the displayed-controller list that the access tree operations of TAllDev call per area. A
// walker adds a kind-2 node per area it covers, walks into it, then calls the controller step
// of the same name for that area. Main thread only: they read the managers as they stand.

#include <QString>

#include <array>

#include "foundation/UDataType.h"

class TAccess;
class TAccessItem;
class TAcsItemList;
class TAllShowKVControl;
class TArea;
class TKVControl;
class TVTVModel;
class TVirtualNode;

// Node kinds of the access trees (6 is not used).
enum TAcsNodeKind : quint8 {
    nkEmployee = 0,
    nkAccess = 1,
    nkArea = 2,
    nkSTControl = 3,
    nkDoor = 4,
    nkDoorTimer = 5,
    nkYWDoor = 7,
    nkReadAction = 8,
};

// The node data of every access tree: a node fills the fields of its kind.
struct RAcsNode
{
    REmployee Emp;
    RAccess Access;
    RAreaData Area;
    RDoorTimer DoorTimer;
    RDoor Door;
    RControl Control;
    qint32 Level = 0;
    quint8 Kind = 0;
    RMReadAction ReadAction;
    bool frmAcs = false;
    bool isFrmAcs = false;
};

// A 32-door controller (or one group of 16 of its doors) in a controller tree.
struct RSTCntrlNode
{
    qint32 FirstDoor = 0;
    qint32 IsControl = 0;
    RControl Control;
    std::array<RDoor, 64> Doors;
    RAreaData Area;
    RST3Status ST3Status{};
};

// A 32-door controller's door group for an access level.
struct RSTAcsNode
{
    qint32 FirstDoor = 0;
    RControl Control;
    std::array<RDoor, 64> Doors;
    RAcsItem AcsItem;
    bool frmAcs = false;
    RAreaData Area;
};

// A YW reader-action row as a tree shows it.
RMReadAction ReadActionOf(qint32 index, const QString &Name, const struct RReadAction &Data);

// Controller steps (of the displayed-controller list): one area's controllers. The area rule:
// the controller's AreaID is AreaID, or AreaID is 0 and the controller's area is not in the
// area tree. Steps that stop above 7 do nothing for a Level above 7.
struct TCtlTree
{
    static void ShowAllSystemInVTV(const QString &AQName, bool QDoor, bool ShowTZ, int Level, qint32 AreaID,
                                   TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowOneAcsInVTV(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                                qint32 AreaID, TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowAllSystemInFormSelectVTV(const TAccess *Acs, const QString &AQName, bool OnlySelect, bool QDoor,
                                             bool ShowTZ, int Level, qint32 AreaID, TVirtualNode *MNode,
                                             TVTVModel *VTV);
    static void ShowAllYWSystemInFormSelectVTV(const TAccess *Acs, const QString &AQName, bool OnlySelect,
                                               bool QDoor, bool ShowTZ, int Level, qint32 AreaID,
                                               TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowAllSTSystemInFormSelectVTV(const TAccess *Acs, const QString &AQName, bool OnlySelect,
                                               bool QDoor, int Level, qint32 AreaID, TVirtualNode *MNode,
                                               TVTVModel *VTV);
    static void ShowOneSTAcsInVTV(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, qint32 AreaID,
                                  TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);
    static void ShowEmpAcsInFormSelectVTV(const TAcsItemList *Acs, bool ShowOnlySeleted, bool ShowTZ, int Level,
                                          qint32 AreaID, TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowEmpYWAcsInFormSelectVTV(const TAccess *Acs, int Level, qint32 AreaID, TVirtualNode *MNode,
                                            TVTVModel *VTV);
    static void ShowEmpSTAcsInFormSelectVTV(const TAcsItemList *Acs, bool frmAcs, int Level, qint32 AreaID,
                                            TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);
    static void VTVListOneAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, bool ShowEmp,
                              int Level, qint32 AAreaID, TVirtualNode *MNode, TVTVModel *VTV);
    static void VTVListOneYWAcs(const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ, int Level,
                                qint32 AAreaID, TVirtualNode *MNode, TVTVModel *VTV);
    static void VTVListOneSTAcs(const TAccess *Acs, const QString &AQName, bool QDoor, int Level, qint32 AAreaID,
                                TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);

    // Trees of the 32-door family over the controllers of List.
    static void ShowSTCntrlTreeInVTV(const TAllShowKVControl &List, TVTVModel *VTV);
    static void ShowSTInVTV(const TAllShowKVControl &List, qint32 COMID, qint32 AreaID, bool ShowAllDoor,
                            const TKVControl *AControl, TVirtualNode *ANode, TVTVModel *VTV);
    // Hands out the level's door item for the controller in acsitem, appending one (in memory)
    // when the level holds none.
    static void ShowOneSTInVTV(TAccess *Acs, bool frmAcs, const TKVControl *AControl, const RAreaData &Area,
                               TVTVModel *VTV, TAccessItem *&acsitem);
    static void ShowSTTZInFormSelectVTV(const TAccess *Acs, bool ShowCheck, const TKVControl *AControl,
                                        TVTVModel *VTV);
};

// Area walkers (of an area node): each walks the children of Node.
struct TAreaTree
{
    static void ShowOneAcsInVTV(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor,
                                bool ShowTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowOneSTAcsInVTV(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, int Level,
                                  TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);
    static void VTVListOneAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, bool ShowTZ,
                              bool ShowEmp, int Level, TVirtualNode *MNode, TVTVModel *VTV);
    static void VTVListOneYWAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor,
                                bool ShowTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV);
    static void VTVListOneSTAcs(const TArea &Node, const TAccess *Acs, const QString &AQName, bool QDoor, int Level,
                                TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);
    // After the areas, the controllers of area 0 or of areas not in the tree, once, under MNode.
    static void ShowAllSystemInVTV(const TArea &Node, const QString &AQName, bool OnlySelect, bool QDoor,
                                   bool ShowTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowAllSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                             bool OnlySelect, bool QDoor, bool ShowTZ, int Level,
                                             TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowAllYWSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                               bool OnlySelect, bool QDoor, bool ShowTZ, int Level,
                                               TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowAllSTSystemInFormSelectVTV(const TArea &Node, const TAccess *Acs, const QString &AQName,
                                               bool OnlySelect, bool QDoor, int Level, TVirtualNode *MNode,
                                               TVTVModel *VTV);
    static void ShowEmpAcsInFormSelectVTV(const TArea &Node, const TAcsItemList *Acs, bool ShowOnlySeleted,
                                          bool showTZ, int Level, TVirtualNode *MNode, TVTVModel *VTV);
    static void ShowEmpYWAcsInFormSelectVTV(const TArea &Node, const TAccess *Acs, int Level, TVirtualNode *MNode,
                                            TVTVModel *VTV);
    static void ShowEmpSTAcsInFormSelectVTV(const TArea &Node, const TAcsItemList *Acs, bool frmAcs, int Level,
                                            TVirtualNode *MNode, TVTVModel *VTV, bool isFrmAcs);
    // Every area below Node under MNode, expanded, kind 2, no check box.
    static void ShowDataInVTV(const TArea &Node, TVirtualNode *MNode, TVTVModel *VTV);
};
