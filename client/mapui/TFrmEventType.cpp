// The event type list: one row per shown type with what it holds, its text in its own colours.
#include "mapui/TFrmEventType.h"

#include "data/TEventType.h"
#include "foundation/FormMessages.h"
#include "foundation/TFont.h"
#include "foundation/TFormLang.h"

#include <QHeaderView>
#include <QPointer>

namespace {

QPointer<TFrmEventType> FrmEventType;

// Designed captions and widths of the columns, in column order.
const struct
{
    const char *Caption;
    int Width;
} Columns[TFrmEventType::ColumnCount] = {
    {"事件", 180},  {"编号", 50}, {"级别", 50},     {"报警", 50},
    {"需确认", 60}, {"语音", 50}, {"播放声音", 70}, {"声音文件", 200},
};

QStandardItem *Cell(const QString &Text)
{
    auto *item = new QStandardItem(Text);
    item->setEditable(false);
    return item;
}

} // namespace

TFrmEventType::TFrmEventType(QWidget *AParent) : TBFrmManager(AParent)
{
    setObjectName(QStringLiteral("FrmEventType"));
    Model->setColumnCount(ColumnCount);
    for (int i = 0; i < ColumnCount; ++i)
        Model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(Columns[i].Caption));
    VTV->setAlternatingRowColors(false);
    VTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    VTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < ColumnCount; ++i)
        VTV->setColumnWidth(i, Columns[i].Width);
    loadLanguage();
    RefreshInfo();
}

void TFrmEventType::loadLanguage()
{
    GetFormLanguage()->LoadVTV(QString::fromLatin1(metaObject()->className()), VTV);
}

bool TFrmEventType::event(QEvent *e)
{
    if (e->type() == WM_RELOADCAPTION) {
        loadLanguage();
        return true;
    }
    return TBFrmManager::event(e);
}

void TFrmEventType::RefreshInfo()
{
    TEventType *types = GetEventType();
    TFormLang *app = GetAppLanguage();
    Model->setRowCount(0);
    for (int i = 0; i < types->size(); ++i) {
        const REventType &t = types->at(i);
        // Types that are not shown never reach the operator: left out, as in the event filters.
        if (!t.Visible)
            continue;
        QList<QStandardItem *> row(ColumnCount);
        row[ColEventID] = Cell(QString::number(t.EventID));
        row[ColEvent] = Cell(t.EventCH);
        row[ColLevel] = Cell(QString::number(t.Level));
        row[ColAlarm] = Cell(app->BoolStr(t.Alarm));
        row[ColAffirm] = Cell(app->BoolStr(t.affirm));
        row[ColTTS] = Cell(app->BoolStr(t.TTS));
        row[ColSoundOut] = Cell(app->BoolStr(t.SoundOut));
        row[ColSoundFile] = Cell(t.SoundFile);
        // The text as events of this type show it; the other cells stay in the grid's colours.
        row[ColEvent]->setForeground(ColorToQColor(t.BeforeColor));
        row[ColEvent]->setBackground(ColorToQColor(t.BackColor));
        row[ColEvent]->setData(t.EventID, Qt::UserRole);
        row[ColEvent]->setData(i, Qt::UserRole + 1);
        Model->appendRow(row);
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
