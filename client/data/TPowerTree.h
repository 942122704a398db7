#pragma once

#include <QList>
#include <QString>

#include "foundation/UDataType.h"

class QStandardItemModel;
class TUserPower;

// The rights tree: 81 nodes in groups 1 to 11, built in code. A node's Caption is its key;
// CaptionShow is the "FormLanguage" text of page "PowerTree" and that key.
class TPowerTree : public QList<RPowerTree>
{
public:
    TPowerTree();

    // Empties the list and adds the 81 nodes.
    void IntPowerTree();
    // Caption of the first node with that index (the group is not compared); "NoThisNode"
    // when there is none.
    QString GetName(int Group, int index) const;
    // One tri-state check-box row per root node, a check-box child per other node; a child
    // is checked when UserPower grants its key.
    void ShowInVTV(QStandardItemModel *VTV, const TUserPower *UserPower) const;

    int MaxIndex = 1;
};

// The program-wide rights tree, created by the start-up sequence before the login; the
// rights of an account are built over it (it is made then when the start-up has not yet).
extern TPowerTree *PowerTree;
