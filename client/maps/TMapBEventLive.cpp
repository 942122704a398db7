// The live event list: one row per event, newest first, trimmed to the configured count.
#include "maps/TMapBEventLive.h"

#include "data/IDevLookup.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFont.h"
#include "maps/TBFrame.h"
#include "maps/TXMitemObject.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column captions and what each shows of an event.
struct RLiveColumn
{
    const char *Caption; // UTF-8
    QString (*Text)(const REventDsp &);
};

TDateTime EventTimeOf(const REventDsp &e)
{
    return e.IsAlarm ? e.Alarm.EventTime : e.Event.EventTime;
}

const RLiveColumn LiveColumns[] = {
    {"时间", [](const REventDsp &e) { return DateTimeValue::ToQt(EventTimeOf(e)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }},
    {"事件", [](const REventDsp &e) { return e.EventType.EventCH; }},
    {"位置", [](const REventDsp &e) {
         return IDevLookup::GetGataName(e.Control.ControlType, e.Door.Address, e.Door.DoorName);
     }},
    {"控制器", [](const REventDsp &e) { return e.Control.ControlName; }},
    {"卡号", [](const REventDsp &e) { return e.IsAlarm ? QString() : e.Event.Card; }},
    {"姓名", [](const REventDsp &e) { return e.IsAlarm ? QString() : e.Emp.EmployeeName; }},
};
} // namespace

TMapBEventLive::TMapBEventLive(const RMapItemData &AData) : TMapBObject(AData) {}

QSize TMapBEventLive::PanelSize() const
{
    auto *self = const_cast<TMapBEventLive *>(this);
    const int w = self->Settings()->GetInt(QStringLiteral("Width"));
    const int h = self->Settings()->GetInt(QStringLiteral("Height"));
    // Unsized: beside the device grid of a first map, inside the default main window.
    return QSize(w > 0 ? w : 350, h > 0 ? h : 300);
}

int TMapBEventLive::MaxRows() const
{
    return std::max(1, GetConfig()->MaxEventRecordNum());
}

void TMapBEventLive::BuildPanel(TMPanel *APanel)
{
    FFrame = TBFrame::CreateSelf(APanel, FData);
    FList = new QTreeWidget(FFrame->PanelLevel0);
    FList->setObjectName(QStringLiteral("VTV"));
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    QStringList captions;
    for (const RLiveColumn &c : LiveColumns)
        captions << QString::fromUtf8(c.Caption);
    FList->setHeaderLabels(captions);
    FList->header()->setStretchLastSection(true);
    // The time column shows a whole time ("yyyy-MM-dd HH:mm:ss") in the list's font.
    const int margin = FList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FList) + 1;
    FList->header()->resizeSection(
        0, FList->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 2 * margin + 6);
    auto *lay = new QVBoxLayout(FFrame->PanelLevel0);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(FList);
}

QTreeWidget *TMapBEventLive::List()
{
    Panel();
    return FList;
}

bool TMapBEventLive::EventDsp(const REventDsp &AData)
{
    QTreeWidget *list = List();
    auto *row = new QTreeWidgetItem;
    const QColor fore = ColorToQColor(AData.EventType.BeforeColor);
    const QColor back = ColorToQColor(AData.EventType.BackColor);
    for (int i = 0; i < int(std::size(LiveColumns)); ++i) {
        row->setText(i, LiveColumns[i].Text(AData));
        row->setForeground(i, fore);
        row->setBackground(i, back);
    }
    row->setData(0, Qt::UserRole, AData.EventID);
    row->setData(0, Qt::UserRole + 1, AData.IsAlarm);
    list->insertTopLevelItem(0, row);
    const int keep = MaxRows();
    while (list->topLevelItemCount() > keep)
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    return true;
}
