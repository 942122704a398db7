#pragma once

// Filling a tree grid from the generic bases: one top-level node per list item, or a
// node's subtree depth first. Node data hold the item (an object pointer or a record copy).

#include "foundation/TVirtualStringTree.h"
#include "foundation/UBClass.h"

// Clears the grid and adds one top-level node per item, in list order.
template <class T> void ShowObjInVTV(const TBListClass<T> &AList, TVTVModel *ATree)
{
    if (!ATree)
        return;
    ATree->Clear();
    ATree->BeginUpdate();
    for (const T &item : AList.List())
        ATree->AddChild(nullptr, item);
    ATree->EndUpdate();
}

template <class T> void ShowObjInVTV(const TBListClass<T> &AList, TVirtualStringTree *ATree)
{
    ShowObjInVTV(AList, ATree ? ATree->Model() : nullptr);
}

// Adds the node's children below AParentNode (top level when empty), each collapsed with a
// tri-state box and a copy of its record, each followed by its own subtree. The caller
// clears the grid and adds a root node when it wants one; ALevel is only passed down.
template <class TBase, class R>
void ShowObjInVTV(const TBList<TBase, R> &ANode, TVirtualNode *AParentNode, TVTVModel *ATree, int ALevel)
{
    if (!ATree)
        return;
    for (const TBList<TBase, R> *child : ANode.List()) {
        TVirtualNode *n = ATree->AddChild(AParentNode, child->Data());
        ATree->SetExpanded(n, false);
        ATree->SetCheckType(n, ctTriStateCheckBox);
        ShowObjInVTV(*child, n, ATree, ALevel + 1);
    }
}

template <class TBase, class R>
void ShowObjInVTV(const TBList<TBase, R> &ANode, TVirtualNode *AParentNode, TVirtualStringTree *ATree,
                  int ALevel)
{
    ShowObjInVTV(ANode, AParentNode, ATree ? ATree->Model() : nullptr, ALevel);
}
