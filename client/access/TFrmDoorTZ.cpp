// The door time zone list and its two editors.
#include "access/TFrmDoorTZ.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>

#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TKVControl.h"
#include "controllers/TKVTcpData.h"
#include "controllers/TMyAcsList.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicFun.h"
#include "foundation/TPublicObject.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

namespace {

// Lists the time zones of one door in a grid and edits a row in one of two modal dialogs, the
// second of which adds 32 floor boxes whose bits take the place of the typed group number.
// EditInfo hands the stored object behind a row to an editor, which reloads it when shown, keeps
// that state in FRead and saves the form against it. After a save the row is copied back into the
// grid and, with PullCmd on, a frame is queued for the controller. The windows are single
// instances used again and again, so KVControl, Door and DoorTime must be set before each showing.
QString lang(const char *key, const char *def)
{
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(key), QString::fromUtf8(def));
}

QTime toTime(TDateTime t)
{
    // The day fraction in whole milliseconds: 0.75 gives 64800000, which is 18:00. The remainder
    // turns a fraction that rounds up to a full 86400000 into 0, since QTime has no such time.
    const int ms = int(std::lround((t - std::floor(t)) * 86400000.0)) % 86400000;
    return QTime::fromMSecsSinceStartOfDay(ms);
}

TDateTime fromTime(const QTime &t)
{
    // The reverse of toTime, with day part 0: 18:00 is 64800000 ms and gives 0.75.
    return t.msecsSinceStartOfDay() / 86400000.0;
}

template <class W> W *make(QWidget *parent, const char *name)
{
    // The parent owns the widget, so nothing here deletes it.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TRzCheckBox *box(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new TRzCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

TRzLabel *label(QWidget *parent, const char *name, const char *caption)
{
    auto *l = make<TRzLabel>(parent, name);
    l->setText(QString::fromUtf8(caption));
    return l;
}

constexpr int kGrey = 139;
constexpr int kYW = KVYW6100;

// Paints the rows of switched-off time zones in grey.
class TDoorTZDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The cast is unchecked: this delegate may only be set on a view whose model is a
        // TVTVModel.
        const auto *m = static_cast<const TVTVModel *>(index.model());
        const TVirtualNode *n = m->NodeOf(index);
        const RDoorTimer *t = n ? n->GetData<RDoorTimer>() : nullptr;
        const QColor c = TFrmDoorTZ::TextColor(t ? *t : RDoorTimer());
        // An invalid colour means the row keeps the colour of the palette.
        if (c.isValid())
            option->palette.setColor(QPalette::Text, c);
    }
};

// Made by the getters on first use and deleted together by FreeFrmDoorTZ.
TFrmDoorTZ *frmDoorTZ = nullptr;
TFrmEditDoorTime *frmEditDoorTime = nullptr;
TFrmEdit32DoorTime *frmEdit32DoorTime = nullptr;

} // namespace

// ---- the list ----

TFrmDoorTZ::TFrmDoorTZ(QWidget *parent) : TFrmVEdit(parent)
{
    setObjectName(QStringLiteral("TFrmDoorTZ"));
    setWindowTitle(QStringLiteral("开放时间"));
    LabelDoor = make<TRzLabel>(PanelBack, "LabelDoor");
    BodyLayout()->insertWidget(0, LabelDoor);
    // Zones are neither added nor deleted in this window; the editor's enable box switches one on
    // or off through its Deleted field.
    NAdd->setVisible(false);
    NDel->setVisible(false);
    BitBtn_OK->setVisible(false);

    TVTVModel *m = MVTV->Model();
    // The position of a heading is the column number CellText switches on. A new column needs an
    // entry here and in widths, a higher loop bound and a case in CellText.
    const char *heads[] = {"序号", "启用", "名称", "开始时间", "结束时间", "1", "2", "3", "4", "5", "6", "7",
                           "假日", "识别方式", "有效期", "防潜返", "组"};
    const int widths[] = {40, 40, 110, 64, 64, 24, 24, 24, 24, 24, 24, 24, 40, 90, 80, 50, 40};
    for (int i = 0; i < 17; ++i)
        m->AddColumn(QString::fromUtf8(heads[i]), widths[i]);
    // The text is made from the node's record whenever a cell is drawn, so a changed record needs
    // only a repaint.
    m->OnGetText = [](const TVirtualNode *n, int col) {
        const RDoorTimer *t = n->GetData<RDoorTimer>();
        return t ? CellText(*t, col) : QString();
    };
    MVTV->setItemDelegate(new TDoorTZDelegate(MVTV));
    // Wide enough for every column (the last one too) beside the grid's frame and its scroll bar.
    int columns = 0;
    for (const int w : widths)
        columns += w;
    // The widths add up to 786, so with the 4 spare pixels here and the 2 below the window is at
    // least 792 wide, and the floor of 760 counts only if columns get narrower.
    const int grid = columns + 2 * MVTV->frameWidth() + MVTV->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    resize(std::max(760, grid + 2), 420); // and the window's own frame
    FormCreate();
}

QColor TFrmDoorTZ::TextColor(const RDoorTimer &t)
{
    return t.Deleted ? QColor(kGrey, kGrey, kGrey) : QColor();
}

namespace {
// "hh:mm", with the seconds where the time has them (an end at 23:59:59 is not one at 23:59).
QString timeText(TDateTime t)
{
    const QString hm = TPublicFun::GetTimeCharStr(t);
    // Rounded to whole milliseconds first, so that a fraction stored a hair below a full second is
    // not cut down to the second before.
    const qint64 ms = std::llround((t - std::floor(t)) * 86400000.0) % 86400000;
    // For 23:59:59 the value is 86399000 ms, or 86399 s, which leaves 59 and adds ":59". For 08:30
    // it is 30600 s, which leaves 0, and the text stays "08:30".
    const int seconds = int(ms / 1000 % 60);
    return seconds == 0 ? hm : hm + QStringLiteral(":%1").arg(seconds, 2, 10, QLatin1Char('0'));
}
} // namespace

QString TFrmDoorTZ::CellText(const RDoorTimer &t, int Column)
{
    auto mark = [](bool v) { return QString::fromUtf8(MarkText[v ? 1 : 0]); };
    const bool week[7] = {t.Week1, t.week2, t.week3, t.week4, t.week5, t.week6, t.week7};
    switch (Column) {
    // Item counts from 0, the shown number from 1.
    case 0: return QString::number(t.Item + 1);
    case 1: return GetAppLanguage()->BoolStr(!t.Deleted);
    case 2: return t.AName;
    case 3: return timeText(t.FromTime);
    case 4: return timeText(t.ToTime);
    case 12: return mark(t.Holiday);
    case 13: return TAllDoorTimer::IndefityStr(t.Indetify);
    case 14: return TPublicFun::DateStr(std::floor(t.EndDate));
    case 15: return GetAppLanguage()->BoolStr(t.PassBack);
    case 16: return QString::number(t.Group);
    // Columns 5 to 11 are the days of the week: column 9 reads week[4], which is week5. A column
    // without a case gives an empty text.
    default: return Column >= 5 && Column <= 11 ? mark(week[Column - 5]) : QString();
    }
}

void TFrmDoorTZ::showEvent(QShowEvent *e)
{
    TFrmVEdit::showEvent(e);
    // The window is reused, so without a door the label and rows of the last showing have to be
    // cleared.
    if (!Door) {
        LabelDoor->clear();
        ShowDoorTZ(nullptr);
        return;
    }
    // -1 stands for "no controller" in the call that makes the door's title.
    const int type = KVControl ? int(KVControl->Data().ControlType) : -1;
    LabelDoor->setText(TDoor::GetGataName(type, Door->Data().Address, Door->Data().DoorName));
    const TDoor *shown = Door;
    // For this controller type the label names the chosen door, but the rows come from the door
    // GetDoorByID finds for the controller with 0. If there is none, the chosen door's own rows
    // are shown.
    if (KVControl && type == kYW && AllDoor)
        if (TDoor *d0 = AllDoor->GetDoorByID(KVControl->Data().ControlID, 0))
            shown = d0;
    ShowDoorTZ(shown);
}

void TFrmDoorTZ::RefreshInfo()
{
    // The rows as the table holds them now, not the copies loaded at start.
    if (Door && AllDoorTimer)
        AllDoorTimer->ReloadDoor(Door->Data().DoorID);
    ShowDoorTZ(Door);
}

void TFrmDoorTZ::loadStype()
{
    TFrmVEdit::loadStype();
    ToolButtonClose->setVisible(true);
}

void TFrmDoorTZ::ShowDoorTZ(const TDoor *ADoor)
{
    TVTVModel *m = MVTV->Model();
    // Cleared before the test, so that a null door leaves an empty grid and not the rows of
    // another door.
    m->Clear();
    if (!ADoor || !AllDoorTimer)
        return;
    const RDoor door = ADoor->Data();
    AllDoorTimer->ShowInVTV(&door, m);
}

void TFrmDoorTZ::EditInfo()
{
    TVirtualNode *node = MVTV->Model()->NodeOf(MVTV->currentIndex());
    RDoorTimer *rec = node ? node->GetData<RDoorTimer>() : nullptr;
    if (!rec || !AllDoorTimer)
        return;
    // The row holds only a copy of the record. The editor works on the object with the same ID,
    // and if that is gone nothing is opened.
    TDoorTimer *obj = AllDoorTimer->GetObj(rec->ID);
    if (!obj)
        return;
    // The editor with the floor boxes serves only controllers that answer isST and have NetID 0;
    // all others, and a missing controller, get the plain one.
    const bool st = KVControl && KVControl->isST() && KVControl->Data().NetID == 0;
    TFrmEditDoorTime *ed = st ? GetFrmEdit32DoorTime() : GetFrmEditDoorTime();
    // Set before exec, because the editor's showEvent reads them to load the record and choose the
    // visible fields.
    ed->KVControl = KVControl;
    ed->Door = Door;
    ed->DoorTime = obj;
    // Only an accepted edit is copied into the row; after a cancel the grid keeps what it showed.
    if (ed->exec() == QDialog::Accepted) {
        *rec = obj->Data();
        MVTV->Model()->RepaintNode(node);
    }
}

// ---- the plain editor ----

TFrmEditDoorTime::TFrmEditDoorTime(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmEditDoorTime"));
    Body = new QWidget(PanelBack);
    auto *g = new QGridLayout(Body);
    CheckBoxEnable = box(Body, QStringLiteral("CheckBoxEnable"), QStringLiteral("启用"));
    Edit_Name = make<QLineEdit>(Body, "Edit_Name");
    PT_FrmTime = make<QTimeEdit>(Body, "PT_FrmTime");
    PT_ToTime = make<QTimeEdit>(Body, "PT_ToTime");
    for (QTimeEdit *t : {PT_FrmTime, PT_ToTime})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    DateTimePickerEndDate = make<QDateEdit>(Body, "DateTimePickerEndDate");
    DateTimePickerEndDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Day 0 of TDateTime: a stored 0 can be shown as it is, and no negative day can be picked.
    DateTimePickerEndDate->setMinimumDate(QDate(1899, 12, 30));
    Label7 = label(Body, "Label7", "2000-01-01 表示没有限制");
    g->addWidget(CheckBoxEnable, 0, 0);
    g->addWidget(label(Body, "Label1", "名称："), 1, 0);
    g->addWidget(Edit_Name, 1, 1, 1, 3);
    g->addWidget(label(Body, "Label2", "开始时间："), 2, 0);
    g->addWidget(PT_FrmTime, 2, 1);
    g->addWidget(label(Body, "Label3", "结束时间："), 2, 2);
    g->addWidget(PT_ToTime, 2, 3);
    g->addWidget(label(Body, "Label5", "有效期："), 3, 0);
    g->addWidget(DateTimePickerEndDate, 3, 1);
    g->addWidget(Label7, 3, 2, 1, 2);

    auto *week = new QHBoxLayout;
    const char *days[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int i = 0; i < 7; ++i) {
        // Index 0 is Monday and belongs to Week1, index 6 is Sunday and belongs to week7.
        // ShowRecord and ReadForm rely on this order.
        WeekBoxes.append(box(Body, QStringLiteral("CheckBox_%1").arg(i + 1), QString::fromUtf8(days[i])));
        week->addWidget(WeekBoxes.last());
    }
    CheckBox_Holiday = box(Body, QStringLiteral("CheckBox_Holiday"), QStringLiteral("假日"));
    week->addWidget(CheckBox_Holiday);
    g->addLayout(week, 4, 0, 1, 4);

    auto *month = new QGridLayout;
    for (int d = 1; d <= 31; ++d) {
        // Day d sits at index d - 1, which is also its bit in the month mask. In rows of eight,
        // day 9 starts the second row and day 31 lands in row 3, column 6.
        MonthBoxes.append(box(Body, QStringLiteral("CheckBox%1").arg(d), QString::number(d)));
        month->addWidget(MonthBoxes.last(), (d - 1) / 8, (d - 1) % 8);
    }
    g->addLayout(month, 5, 0, 1, 4);

    Label4 = label(Body, "Label4", "鉴别方式：");
    CBox_Indefity = make<QComboBox>(Body, "CBox_Indefity");
    CBox_Passback = box(Body, QStringLiteral("CBox_Passback"), QStringLiteral("起用防潜反"));
    GroupLabel = label(Body, "RzLabel1", "多人开门分组：");
    EditGroup = make<QLineEdit>(Body, "EditGroup");
    // Six characters, in step with the limit of 999999 that ReadForm checks.
    EditGroup->setMaxLength(6);
    EditGroup->setText(QStringLiteral("0"));
    ComboBox = make<QComboBox>(Body, "ComboBox");
    ComboBox->setVisible(false);
    g->addWidget(Label4, 6, 0);
    g->addWidget(CBox_Indefity, 6, 1);
    g->addWidget(CBox_Passback, 6, 2, 1, 2);
    g->addWidget(GroupLabel, 7, 0);
    g->addWidget(EditGroup, 7, 1);
    BodyLayout()->addWidget(Body);
    // Fills the list of modes. Each entry carries its mode as item data, by which ShowRecord finds
    // it and ReadForm reads it back, so the order of the entries does not matter.
    TAllDoorTimer::ShowIndefity(CBox_Indefity);
    FormCreate();
}

qint32 TFrmEditDoorTime::GetMonth() const
{
    // Day 1 is bit 0 and day 31 is bit 30: days 1, 2 and 31 give 1 + 2 + 1073741824 = 1073741827.
    // Bit 31 is never set, so the signed result is never negative.
    quint32 m = 0;
    for (int d = 0; d < 31; ++d)
        if (MonthBoxes[d]->isChecked())
            m |= 1u << d;
    return qint32(m);
}

void TFrmEditDoorTime::ShowMonth(qint32 month)
{
    // Reads bits 0 to 30 only; a set bit 31 in the stored value has no box and is ignored.
    for (int d = 0; d < 31; ++d)
        MonthBoxes[d]->setChecked(quint32(month) & (1u << d));
}

void TFrmEditDoorTime::ShowIdentify(bool AShow)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label4, CBox_Indefity, CBox_Passback, EditGroup, GroupLabel})
        w->setVisible(AShow);
}

void TFrmEditDoorTime::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    if (KVControl)
        ShowIdentify(int(KVControl->Data().ControlType) != kYW);
    // Leftovers of the last record shown in this reused dialog; they would stay on screen if no
    // DoorTime is set.
    Edit_Name->clear();
    CBox_Indefity->setCurrentIndex(0);
    setWindowTitle(GetAppLanguage()->GetLanguageStr(327));
    if (DoorTime) {
        setWindowTitle(GetAppLanguage()->GetLanguageStr(328));
        // The row as the table holds it now (another console may have saved it meanwhile).
        DoorTime->Reload();
        // The state the user starts from. BitBtn_OKClick passes it to EditDoorTimer with the new
        // values, which is how a row changed in the meantime is noticed.
        FRead = DoorTime->Data();
        ShowRecord(FRead);
    }
}

void TFrmEditDoorTime::ShowRecord(const RDoorTimer &r)
{
    // The box means "enabled" while the record stores "deleted", so the value is turned round here
    // and again in ReadForm.
    CheckBoxEnable->setChecked(!r.Deleted);
    Edit_Name->setText(r.AName);
    PT_FrmTime->setTime(toTime(r.FromTime));
    PT_ToTime->setTime(toTime(r.ToTime));
    DateTimePickerEndDate->setDate(DateTimeValue::ToQt(std::floor(r.EndDate)).date());
    const bool week[7] = {r.Week1, r.week2, r.week3, r.week4, r.week5, r.week6, r.week7};
    for (int i = 0; i < 7; ++i)
        WeekBoxes[i]->setChecked(week[i]);
    CheckBox_Holiday->setChecked(r.Holiday);
    CBox_Passback->setChecked(r.PassBack);
    EditGroup->setText(QString::number(r.Group));
    // findData gives -1 for a mode that has no entry, and the list then shows no selection.
    // ReadForm takes that as the sign to leave the stored mode alone.
    CBox_Indefity->setCurrentIndex(CBox_Indefity->findData(int(r.Indetify)));
    ShowMonth(r.month);
}

bool TFrmEditDoorTime::ReadForm(RDoorTimer &r)
{
    // A group is a whole number of at most six digits: "-1" would be stored as the largest
    // unsigned 64-bit number.
    if (!TPublicObjectUI::VarIsNumeric(EditGroup->text(), GetAppLanguage()->GetLanguageStr(329), 999999))
        return false;
    // Starting from the stored record keeps the fields that have no input here, such as Item. When
    // the group check above fails, r has not been touched.
    if (DoorTime)
        r = DoorTime->Data();
    r.AName = Edit_Name->text().trimmed();
    r.FromTime = fromTime(PT_FrmTime->time());
    r.ToTime = fromTime(PT_ToTime->time());
    r.EndDate = DateTimeValue::FromDate(DateTimePickerEndDate->date());
    r.Week1 = WeekBoxes[0]->isChecked();
    r.week2 = WeekBoxes[1]->isChecked();
    r.week3 = WeekBoxes[2]->isChecked();
    r.week4 = WeekBoxes[3]->isChecked();
    r.week5 = WeekBoxes[4]->isChecked();
    r.week6 = WeekBoxes[5]->isChecked();
    r.week7 = WeekBoxes[6]->isChecked();
    r.Holiday = CheckBox_Holiday->isChecked();
    r.PassBack = CBox_Passback->isChecked();
    r.Group = quint64(EditGroup->text().trimmed().toLongLong());
    // A stored mode the list cannot show stays unselected and is kept unless another is picked.
    if (CBox_Indefity->currentIndex() >= 0)
        r.Indetify = TIndefityType(CBox_Indefity->currentData().toInt());
    else if (!DoorTime)
        r.Indetify = TIndefityType(0);
    r.Deleted = !CheckBoxEnable->isChecked();
    r.month = GetMonth();
    return true;
}

void TFrmEditDoorTime::BitBtn_OKClick()
{
    RDoorTimer r;
    if (!ReadForm(r))
        return;
    // This check, the time check and the one in ReadForm all return with the dialog still open, so
    // the user can correct the entry before anything is saved.
    if (TPublicObjectUI::CheckStrIsNill(r.AName, GetAppLanguage()->GetLanguageStr(330)))
        return;
    if (!TPublicObjectUI::CheckTime(r.FromTime, r.ToTime))
        return;
    if (!DoorTime)
        return;
    // 0 means saved. With any other code the message is shown and the dialog stays open with what
    // was typed.
    if (const int code = DoorTime->EditDoorTimer(r, FRead); code != 0) {
        TPublicObject::DoTRSI(TRSI(code));
        // Changed by another console: the next save starts from the row as it is now, and what
        // was typed stays to be saved over it knowingly.
        if (code == 3 && DoorTime->Reload() == 0)
            FRead = DoorTime->Data();
        return;
    }
    // The record is stored by now, so the dialog is accepted before the frame is queued: a failure
    // to queue brings a warning but does not undo the save.
    accept();
    if (!GetConfig()->RunConfig().PullCmd || !KVControl || !Door)
        return;
    // Taken from the object after the save and not from the form, so the frame and the queue entry
    // carry the record as it is now held.
    const RDoorTimer &stored = DoorTime->Data();
    // The frame has one byte for the address, so only the low eight bits go in: 258 would be sent
    // as 2. The queue entry below gets the full address.
    const QByteArray frame = TKVTcpData::TCPSetTimeZone(quint8(Door->Data().Address & 0xFF), stored);
    if (!GetMyAcsList()->SetData(KVControl->Data().ControlID, Door->Data().Address, frame, 13, stored.Item))
        OperatorMessage::Show(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok,
                              GetConfig()->Software().SoftwareName,
                              lang("DoorTimerNotQueued", "开放时间已保存，但未能排队发送到控制器。"));
}

// ---- the 32-door editor ----

TFrmEdit32DoorTime::TFrmEdit32DoorTime(QWidget *parent) : TFrmEditDoorTime(parent)
{
    setObjectName(QStringLiteral("TFrmEdit32DoorTime"));
    PanelLDoor = make<TRzPanel>(Body, "PanelLDoor");
    auto *g = new QGridLayout(PanelLDoor);
    LabelLevel = label(PanelLDoor, "LabelLevel", "定时楼层：");
    g->addWidget(LabelLevel, 0, 0, 1, 8);
    for (int f = 1; f <= 32; ++f) {
        // The names run from CheckBox01L to CheckBox32L; the L keeps them apart from the month
        // boxes, where CheckBox12 is a day.
        FloorBoxes.append(box(PanelLDoor, QStringLiteral("CheckBox%1L").arg(f, 2, 10, QLatin1Char('0')),
                              QString::number(f)));
        // Row 0 holds the caption, so floor 1 is at row 1, column 0 and floor 9 at row 2, column
        // 0.
        g->addWidget(FloorBoxes.last(), 1 + (f - 1) / 8, (f - 1) % 8);
    }
    // Row 8 is the first one free below the group number in row 7. The cast relies on the plain
    // editor's constructor having given Body a grid layout.
    static_cast<QGridLayout *>(Body->layout())->addWidget(PanelLDoor, 8, 0, 1, 4);
    connect(CBox_Indefity, &QComboBox::currentIndexChanged, this, &TFrmEdit32DoorTime::CBox_IndefityChange);
    // The list was filled in the base constructor, before the signal was connected, so the first
    // state has to be set by hand.
    CBox_IndefityChange();
}

quint64 TFrmEdit32DoorTime::GetValue() const
{
    // Floor f is bit f - 1: floors 1, 3 and 32 give 1 + 4 + 2147483648 = 2147483653. Collected in
    // 32 unsigned bits, so the upper half of the 64-bit result is 0.
    quint32 v = 0;
    for (int f = 0; f < 32; ++f)
        if (FloorBoxes[f]->isChecked())
            v |= 1u << f;
    return v;
}

void TFrmEdit32DoorTime::ShowValue(quint64 v)
{
    for (int f = 0; f < 32; ++f)
        FloorBoxes[f]->setChecked(quint32(v) & (1u << f));
}

void TFrmEdit32DoorTime::CBox_IndefityChange()
{
    // Group holds either floor bits or a typed number, depending on the mode, so only the matching
    // input is enabled.
    const bool timed = CBox_Indefity->currentData().toInt() == is_DoorTimer;
    PanelLDoor->setEnabled(timed);
    EditGroup->setEnabled(!timed);
}

void TFrmEdit32DoorTime::ShowIdentify(bool AShow)
{
    TFrmEditDoorTime::ShowIdentify(AShow);
    LabelLevel->setVisible(AShow);
}

void TFrmEdit32DoorTime::ShowRecord(const RDoorTimer &r)
{
    TFrmEditDoorTime::ShowRecord(r);
    // In any other mode Group is a plain number, and showing it as bits would tick floors nobody
    // chose; 0 clears all the boxes.
    ShowValue(r.Indetify == is_DoorTimer ? r.Group : 0);
    // Called directly because the list sends no signal when the new record has the same mode as
    // the one shown before.
    CBox_IndefityChange();
}

bool TFrmEdit32DoorTime::ReadForm(RDoorTimer &r)
{
    if (!TFrmEditDoorTime::ReadForm(r))
        return false;
    // Replaces the number the base read from EditGroup. In this mode that field shows the stored
    // bits cut to six characters, so 4294967295 appears as 429496 and must not be saved.
    if (r.Indetify == is_DoorTimer)
        r.Group = GetValue();
    return true;
}

// ---- getters ----

TFrmDoorTZ *GetFrmDoorTZ()
{
    // Made without a parent, so it lives until FreeFrmDoorTZ deletes it.
    if (!frmDoorTZ)
        frmDoorTZ = new TFrmDoorTZ();
    return frmDoorTZ;
}

TFrmEditDoorTime *GetFrmEditDoorTime()
{
    if (!frmEditDoorTime)
        frmEditDoorTime = new TFrmEditDoorTime();
    return frmEditDoorTime;
}

TFrmEdit32DoorTime *GetFrmEdit32DoorTime()
{
    if (!frmEdit32DoorTime)
        frmEdit32DoorTime = new TFrmEdit32DoorTime();
    return frmEdit32DoorTime;
}

void FreeFrmDoorTZ()
{
    // The pointer is null before the destructor runs, so a later call of the getter makes a new
    // window and a second call here does nothing.
    delete std::exchange(frmDoorTZ, nullptr);
    delete std::exchange(frmEditDoorTime, nullptr);
    delete std::exchange(frmEdit32DoorTime, nullptr);
}

void ShowDoorTZ(TKVControl *AControl, TDoor *ADoor)
{
    TFrmDoorTZ *d = GetFrmDoorTZ();
    // Set before exec, since showEvent takes the label and the rows from them.
    d->KVControl = AControl;
    d->Door = ADoor;
    // Restored, and hidden first: a window takes its modality only when it is shown.
    d->hide();
    // Only these two bits are taken out; the rest of the window state stays.
    d->setWindowState(d->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // Coming from hidden, the window gets a show event here, and that loads the rows of the new
    // door. The call returns when the window is closed.
    d->exec();
}
