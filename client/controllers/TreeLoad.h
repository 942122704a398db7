#pragma once

// What the area and department trees share: attaching rows to their parents whatever the
// table order, and the tree-grid fillers over a node's subtree.

#include <QHash>
#include <QList>

#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/ShowObjInVTV.h"
#include "foundation/TVirtualStringTree.h"

// Attaches one node per row below root: a row whose parent is 0 or -1 hangs under the root,
// any other under the node with that ID. Rows whose parent comes later are attached in further
// passes, so the table order does not decide the shape. Answers the rows that never found their
// parent (absent, or part of a cycle). A row whose ID is already in the tree is attached too,
// but lookups keep finding the first one.
template <class TNode, class R>
QList<R> AttachInPasses(TNode *root, QList<R> rows, const std::function<qint32(const R &)> &upOf,
                        const std::function<qint32(const R &)> &idOf)
{
    QHash<qint32, TNode *> byID;
    bool progress = true;
    while (!rows.isEmpty() && progress) {
        progress = false;
        QList<R> later;
        for (const R &r : rows) {
            const qint32 up = upOf(r);
            TNode *parent = (up == 0 || up == -1) ? root : byID.value(up, nullptr);
            if (!parent) {
                later.append(r);
                continue;
            }
            auto *node = new TNode(r);
            node->SetOwner(parent);
            parent->AddList(node);
            if (!byID.contains(idOf(r)))
                byID.insert(idOf(r), node);
            progress = true;
        }
        rows = later;
    }
    return rows;
}

// Every node below ANode with a collapsed tri-state box and a copy of its record.
template <class TNode> void ShowObjInTree(const TNode &ANode, TVirtualNode *AParent, TVTVModel *VTV)
{
    ShowObjInVTV(ANode, AParent, VTV, 0);
}

// Every node below ANode: tri-state, expanded, ticked when isTicked says so.
template <class TNode, class R = std::remove_cvref_t<decltype(std::declval<TNode>().Data())>>
void ShowUserNodes(const TNode &ANode, TVirtualNode *AParent, TVTVModel *VTV,
                   const std::function<bool(const R &)> &isTicked)
{
    for (int i = 0; i < ANode.ChildCount(); ++i) {
        const TNode *c = ANode.Child(i);
        TVirtualNode *n = VTV->AddChild(AParent, c->Data());
        VTV->SetCheckType(n, ctTriStateCheckBox);
        VTV->SetExpanded(n, true);
        VTV->SetCheckState(n, isTicked(c->Data()) ? csCheckedNormal : csUncheckedNormal);
        ShowUserNodes<TNode, R>(*c, n, VTV, isTicked);
    }
}
