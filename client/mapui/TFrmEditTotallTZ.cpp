// The time-window editor of a people counter.
#include "mapui/TFrmEditTotallTZ.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"
#include "maps/TTotallTZ.h"

namespace {
// Edits a borrowed table of time windows through one shared dialog. InstallTotallTZEditor hooks
// the dialog into TTotallTZ::Editor; a call there lends the table, runs the dialog and takes the
// table back. The grid mirrors the table by row, a change of the current row loads the fields
// through toFields, and the add and change buttons build a record with fromFields, pass it to the
// table and refill the grid. Times are held as fractions of a day and converted for the time
// edits.
QTime toTime(TDateTime t)
{
    // Only the fraction of the day counts: 2.25 gives 0.25, which is 21600000 ms or 06:00:00. The
    // remainder catches rounding up to a full day: 0.999999999 rounds to 86400000 ms, which is
    // past QTime's range, and becomes 0, midnight.
    const int ms = int(std::lround((t - std::floor(t)) * 86400000.0)) % 86400000;
    return QTime::fromMSecsSinceStartOfDay(ms);
}

TDateTime fromTime(const QTime &t)
{
    // The reverse of toTime, with no date part: 18:00:00 is 64800000 ms and gives 0.75.
    return t.msecsSinceStartOfDay() / 86400000.0;
}

QString lang(const char *key, const char *def)
{
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(key), QString::fromUtf8(def));
}
} // namespace

TFrmEditTotallTZ::TFrmEditTotallTZ(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmEditTotallTZ"));
    setWindowTitle(lang("TotallTZCaption", "统计时段"));
    MVTV = new TVirtualStringTree(this);
    MVTV->setObjectName(QStringLiteral("MVTV"));
    TVTVModel *m = MVTV->Model();
    m->AddColumn(lang("TotallTZItem", "序号"), 50);
    m->AddColumn(lang("TotallTZName", "名称"), 120);
    m->AddColumn(lang("TotallTZFrom", "开始时间"), 80);
    m->AddColumn(lang("TotallTZTo", "结束时间"), 80);
    m->AddColumn(lang("TotallTZClear", "清零时间"), 80);
    m->OnGetText = [](const TVirtualNode *n, int col) -> QString {
        const RTotallTZ *w = n->GetData<RTotallTZ>();
        if (!w)
            return {};
        switch (col) {
        case 0: return QString::number(w->index);
        case 1: return w->Name;
        case 2: return TTotallTZ::TimeText(w->FrmTime);
        case 3: return TTotallTZ::TimeText(w->ToTime);
        default: return TTotallTZ::TimeText(w->ToClearTime);
        }
    };
    BodyLayout()->addWidget(MVTV, 1);

    auto *fields = new QHBoxLayout;
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    auto timeEdit = [this](const char *name) {
        auto *e = new QTimeEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        return e;
    };
    EditFrom = timeEdit("EditFrom");
    EditTo = timeEdit("EditTo");
    EditClear = timeEdit("EditClear");
    fields->addWidget(EditName, 1);
    fields->addWidget(EditFrom);
    fields->addWidget(EditTo);
    fields->addWidget(EditClear);
    BodyLayout()->addLayout(fields);

    auto *buttons = new QHBoxLayout;
    ButtonAdd = new QPushButton(lang("Add", "增加"), this);
    ButtonEdit = new QPushButton(lang("Edit", "修改"), this);
    ButtonDel = new QPushButton(lang("Delete", "删除"), this);
    for (QPushButton *b : {ButtonAdd, ButtonEdit, ButtonDel})
        buttons->addWidget(b);
    buttons->addStretch(1);
    BodyLayout()->addLayout(buttons);
    connect(ButtonAdd, &QPushButton::clicked, this, &TFrmEditTotallTZ::AddItems);
    connect(ButtonEdit, &QPushButton::clicked, this, &TFrmEditTotallTZ::EditItems);
    connect(ButtonDel, &QPushButton::clicked, this, &TFrmEditTotallTZ::DelItems);
    // With no current row toFields gets -1 and returns early, so the fields keep their text and
    // can still serve AddItems.
    connect(MVTV->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) { toFields(cur.isValid() ? cur.row() : -1); });
    FormCreate();
}

void TFrmEditTotallTZ::showEvent(QShowEvent *e)
{
    // The one dialog may be lent a different table each time, so the grid is refilled at every
    // show.
    ShowInVTV();
    TKVBEditFrm::showEvent(e);
}

void TFrmEditTotallTZ::ShowInVTV()
{
    if (TotallTZ)
        TotallTZ->ShowInVTV(MVTV->Model());
    else
        MVTV->Model()->Clear();
}

int TFrmEditTotallTZ::Selected() const
{
    const QModelIndex cur = MVTV->currentIndex();
    return cur.isValid() ? cur.row() : -1;
}

void TFrmEditTotallTZ::Select(int index)
{
    MVTV->setCurrentIndex(MVTV->Model()->index(index, 0));
}

RTotallTZ TFrmEditTotallTZ::fromFields(int index) const
{
    RTotallTZ w;
    w.index = index;
    w.Name = EditName->text();
    w.FrmTime = fromTime(EditFrom->time());
    w.ToTime = fromTime(EditTo->time());
    w.ToClearTime = fromTime(EditClear->time());
    return w;
}

void TFrmEditTotallTZ::toFields(int index)
{
    if (!TotallTZ || index < 0 || index >= TotallTZ->List.size())
        return;
    const RTotallTZ &w = TotallTZ->List.at(index);
    EditName->setText(w.Name);
    EditFrom->setTime(toTime(w.FrmTime));
    EditTo->setTime(toTime(w.ToTime));
    EditClear->setTime(toTime(w.ToClearTime));
}

void TFrmEditTotallTZ::AddItems()
{
    if (!TotallTZ)
        return;
    // Without a selection pos is -1, and it goes both to the table as the place and into the
    // record as its index.
    const int pos = Selected();
    TotallTZ->AddItems(pos, fromFields(pos));
    ShowInVTV();
}

void TFrmEditTotallTZ::EditItems()
{
    const int pos = Selected();
    if (!TotallTZ || pos < 0)
        return;
    TotallTZ->EditItems(fromFields(pos));
    ShowInVTV();
    // Brings the current row back to the edited window after the refill, so that a further change
    // or delete acts on it.
    Select(pos);
}

void TFrmEditTotallTZ::DelItems()
{
    const int pos = Selected();
    // The row comes from the grid, while List.at requires a position inside the list.
    if (!TotallTZ || pos < 0 || pos >= TotallTZ->List.size())
        return;
    TotallTZ->DelItems(TotallTZ->List.at(pos));
    ShowInVTV();
}

namespace {
TFrmEditTotallTZ *editor = nullptr;
}

void InstallTotallTZEditor()
{
    TTotallTZ::Editor = [](TTotallTZ *t) {
        TFrmEditTotallTZ *d = GetFrmEditTotallTZ();
        d->TotallTZ = t;
        d->exec();
        // The loan ends with exec; with null here the buttons do nothing and ShowInVTV clears the
        // grid.
        d->TotallTZ = nullptr;
    };
}

TFrmEditTotallTZ *GetFrmEditTotallTZ()
{
    if (!editor)
        editor = new TFrmEditTotallTZ();
    return editor;
}

void FreeFrmEditTotallTZ()
{
    // Emptied before the delete, so a later GetFrmEditTotallTZ makes a new editor.
    delete std::exchange(editor, nullptr);
}
