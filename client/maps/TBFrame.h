#pragma once

// The base frame of panel map objects: a tool panel with the object's caption and a minimise
// button above the level-0 panel that holds the object's controls, and a pop-up menu.

#include "foundation/UDataTypeMap.h"

#include <QFrame>

class QLabel;
class QMenu;
class QToolButton;
class TMPanel;

class TBFrame : public QFrame
{
    Q_OBJECT
public:
    // Creates a frame filling the owner panel, for the map item.
    static TBFrame *CreateSelf(TMPanel *AOwner, const RMapItemData &AData);
    TBFrame(TMPanel *AOwner, const RMapItemData &AData);

    virtual void BeforeDelete() {}

    QFrame *PanelLevel0 = nullptr;
    QFrame *PanelTool = nullptr;
    QLabel *LabelCaption = nullptr;
    QToolButton *ButtonMin = nullptr;
    QMenu *PopupMenuNu = nullptr;

    TMPanel *OwnerPanel() const { return FOwner; }
    const RMapItemData &MapItem() const { return FMapItem; }

private:
    TMPanel *FOwner;
    RMapItemData FMapItem;
};
