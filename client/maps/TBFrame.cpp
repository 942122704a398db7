// The panel map objects' frame: tool panel, minimise button, body panel.
#include "maps/TBFrame.h"

#include "maps/TMapBObject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the frame that fills a panel map object: a strip with the caption and the minimise button
// on top, and an empty body panel below it into which the object puts its own controls. The
// constructor wires all of it once, and after that the button's toggle drives the size. The full
// size is asked of the owner's map object at each toggle and not remembered, so unfolding follows
// a PanelSize() that changed meanwhile.
TBFrame *TBFrame::CreateSelf(TMPanel *AOwner, const RMapItemData &AData)
{
    return new TBFrame(AOwner, AData);
}

TBFrame::TBFrame(TMPanel *AOwner, const RMapItemData &AData) : QFrame(AOwner), FOwner(AOwner), FMapItem(AData)
{
    setObjectName(QStringLiteral("BFrame%1").arg(AData.MapItemID));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    PanelTool = new QFrame(this);
    PanelTool->setObjectName(QStringLiteral("PanelTool"));
    auto *tool = new QHBoxLayout(PanelTool);
    tool->setContentsMargins(4, 1, 1, 1);
    LabelCaption = new QLabel(AData.Caption, PanelTool);
    ButtonMin = new QToolButton(PanelTool);
    ButtonMin->setObjectName(QStringLiteral("ButtonMin"));
    ButtonMin->setText(QStringLiteral("_"));
    ButtonMin->setCheckable(true);
    tool->addWidget(LabelCaption, 1);
    tool->addWidget(ButtonMin);
    PanelLevel0 = new QFrame(this);
    PanelLevel0->setObjectName(QStringLiteral("PanelLevel0"));
    outer->addWidget(PanelTool);
    outer->addWidget(PanelLevel0, 1);
    PopupMenuNu = new QMenu(this);
    PopupMenuNu->setObjectName(QStringLiteral("PopupMenuNu"));
    // Minimising folds the body away and shrinks the owner panel to the tool panel.
    connect(ButtonMin, &QToolButton::toggled, this, [this](bool folded) {
        PanelLevel0->setVisible(!folded);
        const QSize full = FOwner->MapObject()->PanelSize();
        // The 2 is the outer layout's top and bottom margin of 1 pixel each: a tool panel hint of
        // 22 folds the owner to 24.
        FOwner->resize(full.width(), folded ? PanelTool->sizeHint().height() + 2 : full.height());
        resize(FOwner->size());
    });
    // The owner needs its size by now; TMapBObject::Panel() resizes the panel before it calls
    // BuildPanel().
    resize(AOwner->size());
}
