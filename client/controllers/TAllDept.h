#pragma once

// The department tree (table "TDeptA"): the operator's department filter, the selection
// filter and name search, department records, names and paths, and the fillers. The root
// node is the manager itself (DeptID -1).

#include <QString>

#include <shared_mutex>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class QComboBox;
class TVTVModel;
class TVirtualNode;
class TUser;
class TDeptBase
{
};

class TDept : public TBList<TDeptBase, RDeptData>
{
public:
    explicit TDept(const RDeptData &AData) : TBList(AData) {}

    TDept *Child(int i) const { return static_cast<TDept *>(Flist.at(i)); }
    int ChildCount() const { return int(Flist.size()); }

    // The node with that DeptID below this one (as deep as loaded); the node itself for 0 or
    // -1; none when absent.
    TDept *GetObj(qint32 ID) const;
    // The name, and the path from the top level down joined by "|" appended to strList.
    QString GetObjLevel(qint32 ID, QString &strList) const;
    bool DeptIn(qint32 SourcID) const;
    // Adds the IDs (> 0) of the departments whose name contains AQry; true when ASelect then
    // holds any item. An empty query selects nothing.
    bool GetFilter(const QString &AQry, TSelectedFilterS &ASelect) const;

    void MakeUserDept(const TUser *USer);
    void MakeUserDeptX(const TUser *USer, bool has);

    // Department changes through the card data module; the tree follows on result code 0.
    bool AddDept(RDeptData &AData);
    bool EditDept(const RDeptData &AData);

protected:
    void addCBox(QComboBox *CBox, int Level) const;
    void addListNodes(const TSelectedFilterS &SelList, TVirtualNode *parent, TVTVModel *VTV) const;
};

class TAllDept : public TDept
{
public:
    // Builds the root, loads the tree and sets the operator flags for CurUser; a later login
    // recomputes them.
    TAllDept();
    ~TAllDept() override;

    void RefreshDeptAll();
    void DoMakeUserDeptX(const TUser *USer);

    // May the operator see employees of this department. Departments that are not in the tree
    // follow the root's flag.
    bool DeptInUser(qint32 DeptID) const;
    bool DeptInOther(qint32 SourcID, qint32 DecID) const;
    // A copy of the record; the root's with an empty name for 0 or -1; DeptID 0 and the name
    // "0" when absent.
    RDeptData GetData(qint32 ID) const;
    // The display text: the path when "ShowFullDeptName" is set, else the name.
    QString GetObjText(qint32 ID) const;
    QString GetObjMap(qint32 ID) const { return GetData(ID).DeptName; }
    QString DeptPath(qint32 ID) const;
    bool Filter(const QString &AQry, TSelectedFilterS &ASelect) const;

    void ShowInVTV(bool ShowAll, TVTVModel *VTV) const;
    void ShowInVTVList(bool ShowAll, const TSelectedFilterS &SelList, TVTVModel *VTV) const;
    void ShowUserInVTV(TVTVModel *VTV, TVirtualNode *ANode, const TUser *USer) const;
    void ShowInCBox(bool ShowAll, QComboBox *CBox) const;

private:
    mutable std::shared_mutex FLock;
    int FListener = 0;
};

// The program-wide department tree, made on first use (after the login).
TAllDept *GetAllDept();
void FreeAllDept();
