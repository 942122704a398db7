// The event type list: one row per type in its font and background colours.
#include "mapui/TFrmEventType.h"

#include "data/TEventType.h"
#include "foundation/TFont.h"

#include <QPointer>

namespace {
QPointer<TFrmEventType> FrmEventType;
}

TFrmEventType::TFrmEventType(QWidget *AParent) : TBFrmManager(AParent)
{
    setObjectName(QStringLiteral("FrmEventType"));
    RefreshInfo();
}

void TFrmEventType::RefreshInfo()
{
    TEventType *types = GetEventType();
    types->ShowInVTV(false, 0, Model);
    // Each row in its type's colours (the row's list position is in Qt::UserRole + 1).
    for (int r = 0; r < Model->rowCount(); ++r) {
        QStandardItem *item = Model->item(r);
        const REventType t = types->GetEvent(item->data(Qt::UserRole + 1).toInt());
        if (t.EventID < 0)
            continue;
        item->setForeground(ColorToQColor(t.BeforeColor));
        item->setBackground(ColorToQColor(t.BackColor));
    }
    ShowNum(Model->rowCount(), 0);
}

TFrmEventType *GetFrmEventType()
{
    if (!FrmEventType)
        FrmEventType = new TFrmEventType;
    return FrmEventType;
}

void FreeFrmEventType()
{
    delete FrmEventType.data();
}
