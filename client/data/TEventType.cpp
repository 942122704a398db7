#include "data/TEventType.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <algorithm>
#include <tuple>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

namespace {

const QString kBefore = QStringLiteral("EventTypeBeforeColor");
const QString kBack = QStringLiteral("EventTypeBackColor");
const QString kTTS = QStringLiteral("TTS");
const QString kSoundOut = QStringLiteral("SoundOut");
const QString kSoundFile = QStringLiteral("SoundFile");

bool inSet(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

TEventType *gEventType = nullptr;

} // namespace

TEventType::TEventType()
    : FIniFile(std::make_unique<IniFile>(ProgramPath::File(QStringLiteral("config/EventTypeConfig.ini"))))
{
}

TEventType::~TEventType() = default;

void TEventType::Refresh()
{
    clear();
    std::optional<QSqlQuery> q = GetDataSystem()->GetEventTypeDataSet();
    if (q) {
        for (int pos = 0; q->next(); ++pos) {
            REventType t;
            t.index = pos;
            t.EventID = TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
            t.Level = TDataOp::Field(*q, QStringLiteral("Level")).toInt();
            t.EventCH = TDataOp::Field(*q, QStringLiteral("Event")).toString();
            t.Visible = TDataOp::Field(*q, QStringLiteral("Visible")).toBool();
            t.affirm = TDataOp::Field(*q, QStringLiteral("affirm")).toBool();
            t.Alarm = TDataOp::Field(*q, QStringLiteral("Alarm")).toBool();
            for (int i = 0; i < 6; ++i)
                t.EventCN[size_t(i)] = TDataOp::Field(*q, QStringLiteral("Event%1").arg(i)).toString();
            append(t);
        }
        q->finish();
    }
    for (int i = 0; i < size(); ++i) {
        REventType &t = (*this)[i];
        const QString key = QString::number(i);
        const auto [before, back] = DefaultColors(t);
        t.BeforeColor = FIniFile->ReadInteger(kBefore, key, before);
        t.BackColor = FIniFile->ReadInteger(kBack, key, back);
        t.TTS = FIniFile->ReadBool(kTTS, key, false);
        t.SoundOut = FIniFile->ReadBool(kSoundOut, key, true);
        t.SoundFile = FIniFile->ReadString(kSoundFile, key, QString());
    }
}

REventType TEventType::GetEvent(int TypeID) const
{
    if (inIndex(TypeID))
        return at(TypeID);
    REventType none;
    none.EventID = -1;
    return none;
}

REventType TEventType::ForEvent(int TypeID, bool IsAlarm) const
{
    if (inIndex(TypeID))
        return at(TypeID);
    REventType t;
    t.index = TypeID;
    t.EventID = -1;
    t.EventCH = QString::number(TypeID);
    t.EventCN.fill(t.EventCH);
    t.Visible = true;
    t.Alarm = IsAlarm;
    std::tie(t.BeforeColor, t.BackColor) = DefaultColors(t);
    return t;
}

bool TEventType::IsFireType(const REventType &AType)
{
    if (!AType.Alarm || AType.EventID < 0)
        return false;
    static const QRegularExpression fire(QStringLiteral("火警|火灾|\\bfire\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (AType.EventCH.contains(fire))
        return true;
    return std::any_of(AType.EventCN.cbegin(), AType.EventCN.cend(),
                       [](const QString &text) { return text.contains(fire); });
}

std::pair<qint32, qint32> TEventType::DefaultColors(const REventType &AType)
{
    if (IsFireType(AType))
        return {DefaultFireBeforeColor, DefaultFireBackColor};
    if (AType.Alarm)
        return {DefaultAlarmBeforeColor, DefaultAlarmBackColor};
    return {DefaultBeforeColor, DefaultBackColor};
}

QString TEventType::GetEventTypeCH(int index) const
{
    return inIndex(index) ? at(index).EventCH : QString();
}

bool TEventType::EditEventType(const REventType &AData)
{
    if (GetDataSystem()->EditEventType(AData) != 0)
        return false;
    EditEventSoundfile(AData);
    if (inIndex(AData.index))
        (*this)[AData.index] = AData;
    return true;
}

bool TEventType::EditEventSoundfile(const REventType &AData)
{
    if (inIndex(AData.index))
        (*this)[AData.index] = AData;
    const QString key = QString::number(AData.index);
    FIniFile->WriteString(kSoundFile, key, AData.SoundFile);
    FIniFile->WriteBool(kSoundOut, key, AData.SoundOut);
    FIniFile->WriteBool(kTTS, key, AData.TTS);
    return true;
}

bool TEventType::EditEventTypeColor(const REventType &AData)
{
    if (inIndex(AData.index))
        (*this)[AData.index] = AData;
    const QString key = QString::number(AData.index);
    FIniFile->WriteInteger(kBefore, key, AData.BeforeColor);
    FIniFile->WriteInteger(kBack, key, AData.BackColor);
    return true;
}

bool TEventType::EditEventLanguage(int index)
{
    if (GetDataSystem()->EditEventType(index) != 0)
        return false;
    return EditEventLanguageS(index);
}

bool TEventType::EditEventLanguageS(int index)
{
    if (index < 0)
        return true;
    const size_t lang = size_t(std::min(index, 5));
    for (REventType &t : *this)
        t.EventCH = t.EventCN[lang];
    return true;
}

bool TEventType::CheckCardEventCanUp(int Event, TDateTime) const
{
    if (Event < 0 || Event > 101)
        return true;
    if (inSet(Event, {0, 5, 6, 7, 39, 40, 41, 47, 48, 49, 72, 73, 89, 100, 101}))
        return false;
    if ((Event >= 10 && Event <= 17) || (Event >= 20 && Event <= 31) || (Event >= 56 && Event <= 65) ||
        (Event >= 80 && Event <= 83) || (Event >= 94 && Event <= 98))
        return false;
    return true;
}

bool TEventType::CheckEventIn(int EventID)
{
    return inSet(EventID, {11, 16, 20, 22, 24, 26, 62, 68});
}

bool TEventType::CheckEventOut(int EventID)
{
    return inSet(EventID, {10, 15, 21, 23, 25, 27, 63, 69});
}

bool TEventType::CheckEventInOut(int EventID)
{
    return EventID == 0 || (EventID >= 10 && EventID <= 16) || (EventID >= 20 && EventID <= 27) ||
           EventID == 62 || EventID == 63;
}

void TEventType::ShowInVTV(bool ShowV, int Ty, QStandardItemModel *VTV) const
{
    if (VTV)
        fill(ShowV, Ty, false, nullptr, VTV);
}

void TEventType::ShowInVTV(bool ShowV, int Ty, bool ShowAll, const TSelectedFilterS &SelList,
                           QStandardItemModel *VTV) const
{
    if (VTV)
        fill(ShowV, Ty, ShowAll, &SelList, VTV);
}

void TEventType::fill(bool ShowV, int Ty, bool ShowAll, const TSelectedFilterS *SelList,
                      QStandardItemModel *VTV) const
{
    const auto selected = [SelList](int objectID) {
        if (!SelList)
            return false;
        return std::any_of(SelList->cbegin(), SelList->cend(),
                           [objectID](const RFilterItem &f) { return f.ObjectID == objectID; });
    };
    const auto node = [&](const QString &text, int eventID, int position, bool checked) {
        auto *item = new QStandardItem(text);
        item->setCheckable(true);
        item->setEditable(false);
        item->setData(eventID, Qt::UserRole);
        item->setData(position, Qt::UserRole + 1);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    VTV->clear();
    if (SelList && ShowAll)
        VTV->appendRow(node(GetAppLanguage()->GetLanguageStr(17), 0, -1, selected(0)));
    for (int i = 0; i < size(); ++i) {
        const REventType &t = at(i);
        if ((Ty == 1 && t.Alarm) || (Ty == 2 && !t.Alarm) || (!ShowV && !t.Visible))
            continue;
        VTV->appendRow(node(t.EventCH, t.EventID, i, selected(t.EventID + 1)));
    }
}

TEventType *GetEventType()
{
    if (!gEventType)
        gEventType = new TEventType;
    return gEventType;
}

void FreeEventType()
{
    delete std::exchange(gEventType, nullptr);
}
