#pragma once

// The area tree (table "TArea"): the operator's area filter that every list of controllers,
// doors and events asks, the area selection filter, area paths for the event lists, and the
// fillers of tree grids, combo boxes and menus. The root node is the manager itself.

#include <QHash>
#include <QString>

#include <shared_mutex>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class QComboBox;
class QMenu;
class QObject;
class TVTVModel;
class TVirtualNode;
class TUser;
class TAreaBase
{
};

// Item data role of the indent of a combo box entry (the extended combo box's indent).
constexpr int kComboIndentRole = 0x0100 + 1;

// One node of the area tree.
class TArea : public TBList<TAreaBase, RAreaData>
{
public:
    explicit TArea(const RAreaData &AData) : TBList(AData) {}

    TArea *Child(int i) const { return static_cast<TArea *>(Flist.at(i)); }
    int ChildCount() const { return int(Flist.size()); }

    // The node with that AreaID below this one, down to 8 levels (callers pass Level 0); the
    // node itself for 0 or -1; none when absent.
    TArea *GetObj(qint32 ID, int Level) const;
    // The area's name, and its path (names from the top down, joined by "|") appended to
    // strList; empty and strList unchanged when not found.
    QString GetObj(qint32 ID, int Level, QString &strList) const;
    // Some node below this one has that AreaID (ID > 0, any depth).
    bool Exist(qint32 ID) const;
    // ID is this node's or any node's below it (any depth).
    bool AreaIn(qint32 SourcID) const;

    void MakeUserArea(const TUser *USer);
    void MakeUserAreaX(const TUser *USer, bool has);

    // Plain check boxes, ticked from SelList; only the root node expanded.
    void ShowInVTVList(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    // Adds the nodes below this one, indented by depth (top level 1), down to 8 levels.
    void ShowInCBox(QComboBox *CBox, int Level) const;
    // A menu of the areas below this one: caption AreaName, data AreaID, submenus for children.
    void ShowMenu(QMenu *MN, QObject *Receiver, const char *OnClick) const;

    // Area changes through the data module; the tree follows when the result code is 0.
    bool AddArea(RAreaData &AData);
    bool EditArea(const RAreaData &AData);

protected:
    void addListNodes(const TSelectedFilterS &SelList, TVirtualNode *parent, TVTVModel *VTV) const;
};

// The program-wide area tree.
class TAllArea : public TArea
{
public:
    // Builds the root, loads the tree and sets the operator flags for CurUser. Registers for
    // operator changes: a new login recomputes the flags.
    TAllArea();
    ~TAllArea() override;

    // Frees every node below the root and loads the rows again. Rows whose parent comes later
    // in table order are attached in further passes; rows that never find their parent are
    // logged and left out.
    void RefreshAreaAll();
    void DoMakeUserAreaX(const TUser *USer);

    // May the logged-in operator see a controller of this area. An area that is not in the
    // tree follows the root's flag (the operator must hold area 0).
    bool AreaInUser(qint32 AreaID) const;
    // Area SourcID lies in area DecID or below it.
    bool AreaInOther(qint32 SourcID, qint32 DecID) const;
    // Thread-safe path text (see TArea::GetObj).
    QString AreaPath(qint32 ID) const;
    // The record of an area (AreaID 0 when absent).
    RAreaData AreaData(qint32 ID) const;

    void ShowInVTV(bool showAll, TVTVModel *VTV) const;
    void ShowInCBox(bool showAll, QComboBox *CBox) const;
    void ShowUserInVTV(TVTVModel *VTV, TVirtualNode *ANode, const TUser *USer) const;

    // Readers (worker threads) share the lock; a reload or an operator change takes it alone.
    std::shared_mutex &Lock() const { return FLock; }

private:
    // The node of an ID (first in depth-first order); areas added later are found by a walk.
    const TArea *find(qint32 ID) const;
    void reindex(const TArea *node);

    mutable std::shared_mutex FLock;
    QHash<qint32, const TArea *> FIndex;
    int FListener = 0;
};

// The program-wide instance, made by the start-up step "loadingArea".
extern TAllArea *AllArea;
