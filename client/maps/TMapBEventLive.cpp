// The live event list: one row per event, newest first, trimmed to the configured count.
#include "maps/TMapBEventLive.h"

#include "data/IDevLookup.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFont.h"
#include "maps/TBFrame.h"
#include "maps/TXMitemObject.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column captions and what each shows of an event.
struct RLiveColumn
{
    const char *Caption; // UTF-8
    const char *Typical; // UTF-8: a value as wide as most, for the column's width
    QString (*Text)(const REventDsp &);
};

TDateTime EventTimeOf(const REventDsp &e)
{
    return e.IsAlarm ? e.Alarm.EventTime : e.Event.EventTime;
}

const RLiveColumn LiveColumns[] = {
    {"时间", "0000-00-00 00:00:00", [](const REventDsp &e) { return DateTimeValue::ToQt(EventTimeOf(e)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }},
    {"事件", "门长时间未关报警", [](const REventDsp &e) { return e.EventType.EventCH; }},
    {"位置", "大厅东门-进门", [](const REventDsp &e) {
         return IDevLookup::GetGataName(e.Control.ControlType, e.Door.Address, e.Door.DoorName);
     }},
    {"控制器", "控制器-0001", [](const REventDsp &e) { return e.Control.ControlName; }},
    {"卡号", "4294967295", [](const REventDsp &e) { return e.IsAlarm ? QString() : e.Event.Card; }},
    {"姓名", "欧阳小明", [](const REventDsp &e) { return e.IsAlarm ? QString() : e.Emp.EmployeeName; }},
};

// Unsized, the list is never smaller than this (the map scrolls instead).
constexpr int MinWidth = 350, MinHeight = 300;
// Space kept between the list and the right and bottom edges of the room.
constexpr int RoomMargin = 10;
} // namespace

TMapBEventLive::TMapBEventLive(const RMapItemData &AData) : TMapBObject(AData) {}

TMapBEventLive::~TMapBEventLive()
{
    qDeleteAll(FPending);
}

bool TMapBEventLive::HasStoredSize() const
{
    auto *self = const_cast<TMapBEventLive *>(this);
    return self->Settings()->GetInt(QStringLiteral("Width")) > 0 || self->Settings()->GetInt(QStringLiteral("Height")) > 0;
}

QSize TMapBEventLive::PanelSize() const
{
    auto *self = const_cast<TMapBEventLive *>(this);
    const int w = self->Settings()->GetInt(QStringLiteral("Width"));
    const int h = self->Settings()->GetInt(QStringLiteral("Height"));
    if (w <= 0 && h <= 0 && FFitted.isValid())
        return FFitted;
    return QSize(w > 0 ? w : MinWidth, h > 0 ? h : MinHeight);
}

void TMapBEventLive::FitRoom(const QSize &ARoom)
{
    if (HasStoredSize())
        return;
    FRoom = ARoom;
    TMPanel *panel = Panel();
    const QPoint at = panel->pos();
    FFitted = QSize(std::max(MinWidth, ARoom.width() - at.x() - RoomMargin),
                    std::max(MinHeight, ARoom.height() - at.y() - RoomMargin));
    // Folded to its tool panel, the list keeps its height until it is unfolded.
    const bool folded = FFrame && FFrame->ButtonMin->isChecked();
    const QSize want(FFitted.width(), folded ? panel->height() : FFitted.height());
    if (panel->size() != want)
        panel->resize(want);
    if (FFrame && FFrame->size() != want)
        FFrame->resize(want);
}

int TMapBEventLive::MaxRows() const
{
    return std::max(1, GetConfig()->MaxEventRecordNum());
}

int TMapBEventLive::ColumnNeed(int Column) const
{
    if (!FList || Column < 0 || Column >= int(std::size(LiveColumns)))
        return 0;
    // A cell's text has the view's focus margin on each side, and a little air.
    const int margin = FList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FList) + 1;
    const int cell =
        FList->fontMetrics().horizontalAdvance(QString::fromUtf8(LiveColumns[Column].Typical)) + 2 * margin + 6;
    return std::max(cell, FList->header()->sectionSizeHint(Column));
}

void TMapBEventLive::fitColumns()
{
    if (!FList)
        return;
    constexpr int n = int(std::size(LiveColumns));
    QHeaderView *header = FList->header();
    // The least a column takes: its caption whole, with the header's margins.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const auto least = [&](int i) {
        return header->fontMetrics().horizontalAdvance(QString::fromUtf8(LiveColumns[i].Caption)) + margin;
    };
    int need[n], total = 0;
    for (int i = 0; i < n; ++i) {
        need[i] = i + 1 < n ? ColumnNeed(i) : least(i);
        total += need[i];
    }
    // A list narrower than the columns' usual widths (the F11 window at 800x600): the time stays
    // whole and the middle columns give up their room beyond their captions, in proportion, so
    // that every caption stays in view without scrolling.
    const int room = FList->viewport()->width();
    if (room > 0 && total > room) {
        int give[n] = {}, canGive = 0;
        for (int i = 1; i + 1 < n; ++i) {
            give[i] = std::max(0, need[i] - least(i));
            canGive += give[i];
        }
        const int take = std::min(canGive, total - room);
        for (int i = 1; i + 1 < n && canGive > 0; ++i)
            need[i] -= int((qint64(give[i]) * take + canGive - 1) / canGive);
    }
    // The last column takes what is left over (stretched).
    for (int i = 0; i + 1 < n; ++i)
        header->resizeSection(i, need[i]);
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
    fitColumns();
    // A new font (style, language) gives the columns new widths, and so does a new width of the
    // rows' view: the list's own size and the scroll bars that come and go with the rows (the
    // view's resize comes once the list has laid them out; the list's own comes before).
    FList->installEventFilter(this);
    FList->header()->installEventFilter(this);
    FList->viewport()->installEventFilter(this);
    // Moved by the operator, the list takes the room from its new place.
    APanel->installEventFilter(this);
    auto *lay = new QVBoxLayout(FFrame->PanelLevel0);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(FList);
}

bool TMapBEventLive::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
        (e->type() == QEvent::Resize && o == FList->viewport()))
        fitColumns();
    else if (e->type() == QEvent::Move && FRoom.isValid() && o == FFrame->OwnerPanel())
        FitRoom(FRoom);
    return TMapBObject::eventFilter(o, e);
}

QTreeWidget *TMapBEventLive::List()
{
    Panel();
    flushRows();
    return FList;
}

bool TMapBEventLive::EventDsp(const REventDsp &AData)
{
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
    FPending.append(row);
    // Rows that the list would drop at once are not kept waiting.
    while (FPending.size() > MaxRows())
        delete FPending.takeFirst();
    if (!FFlushPosted) {
        FFlushPosted = true;
        QMetaObject::invokeMethod(this, [this] { flushRows(); }, Qt::QueuedConnection);
    }
    return true;
}

void TMapBEventLive::flushRows()
{
    FFlushPosted = false;
    if (FPending.isEmpty())
        return;
    Panel();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(FPending.size());
    for (auto it = FPending.crbegin(); it != FPending.crend(); ++it)
        rows.append(*it);
    FPending.clear();
    FList->insertTopLevelItems(0, rows);
    const int keep = MaxRows(), count = FList->topLevelItemCount();
    if (count > keep)
        FList->model()->removeRows(keep, count - keep);
}
