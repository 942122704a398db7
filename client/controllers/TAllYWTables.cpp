// Loading the YW family's configuration tables: one column table per entry record.
#include "controllers/TAllYWTables.h"

#include <QSqlQuery>

#include "controllers/TColumns.h"
#include <QVariant>

#include <optional>

#include "data/TMDHardware.h"

TYWTables *AllYWTables = nullptr;

namespace {

template <class T> struct RCol
{
    const char *Name;
    void (*Read)(T &, const QVariant &);
};

#define YW_COL(R, col, field, conv) RCol<R>{col, [](R &d, const QVariant &v) { d.field = conv; }}
#define YW_U8(R, col, field) YW_COL(R, col, field, quint8(v.toInt()))
#define YW_U16(R, col, field) YW_COL(R, col, field, quint16(v.toInt()))
#define YW_I32(R, col, field) YW_COL(R, col, field, v.toInt())
#define YW_I64(R, col, field) YW_COL(R, col, field, v.toLongLong())
#define YW_B(R, col, field) YW_COL(R, col, field, v.toBool())
#define YW_S(R, col, field) YW_COL(R, col, field, v.toString())
#define YW_HEX(R, col, field) RCol<R>{col, [](R &d, const QVariant &v) { HexTextToBytes(v.toString(), d.field); }}

const RCol<RReader485> kReader485[] = {YW_S(RReader485, "serial", serial)};

const RCol<RAction> kAction[] = {
    YW_I32(RAction, "TZList", TZList),       YW_B(RAction, "Record1", Record1),
    YW_U8(RAction, "EventType1", EventType1), YW_U8(RAction, "Tiger", Tiger),
    YW_HEX(RAction, "InNode", InNode),       YW_HEX(RAction, "ONode", ONode),
    YW_HEX(RAction, "OutNode", OutNode),     YW_U16(RAction, "OpenTime", OpenTime),
    YW_U16(RAction, "Wait", Wait),           YW_B(RAction, "Record2", Record2),
    YW_U8(RAction, "EventType2", EventType2), YW_B(RAction, "Rec", Rec),
    YW_U8(RAction, "Eventtype", Eventtype),  YW_U8(RAction, "EventReader", EventReader),
    YW_U8(RAction, "EventDoor", EventDoor),  YW_U8(RAction, "EventInout", EventInout),
    YW_B(RAction, "NextActEnble", NextActEnble), YW_U8(RAction, "NextActIndex", NextActIndex)};

#define YW_GROUP(k)                                                                                        \
    YW_B(RReadAction, "Record" #k, Record##k), YW_U8(RReadAction, "EventType" #k, EventType##k),           \
        YW_B(RReadAction, "NextActEnble" #k, NextActEnble##k), YW_U8(RReadAction, "NextActIndex" #k, NextActIndex##k)

const RCol<RReadAction> kReadAction[] = {
    YW_U8(RReadAction, "Reader", Reader),       YW_U8(RReadAction, "EventDoor", EventDoor),
    YW_I32(RReadAction, "TZList", TZList),      YW_B(RReadAction, "Path", Path),
    YW_U8(RReadAction, "Reader485", Reader485), YW_HEX(RReadAction, "InNode", InNode),
    YW_HEX(RReadAction, "ONode", ONode),        YW_HEX(RReadAction, "OutNode", OutNode),
    YW_U16(RReadAction, "OpenTime", OpenTime),  YW_U16(RReadAction, "Wait", Wait),
    YW_B(RReadAction, "CheckCard", CheckCard),  YW_B(RReadAction, "CheckAcs", CheckAcs),
    YW_U8(RReadAction, "Identify", Identify),   YW_B(RReadAction, "Passback", PassBack),
    YW_U8(RReadAction, "MCards", MCards),       YW_B(RReadAction, "CheckTimes", CheckTimes),
    YW_GROUP(1), YW_GROUP(2), YW_GROUP(3), YW_GROUP(4), YW_GROUP(5), YW_GROUP(6), YW_GROUP(7)};

const RCol<RTimerAction> kTimerAction[] = {
    YW_I32(RTimerAction, "TZList", TZList),     YW_U16(RTimerAction, "Times", Times),
    YW_U16(RTimerAction, "TimerSeconds", TimerSeconds), YW_HEX(RTimerAction, "InNode", InNode),
    YW_HEX(RTimerAction, "ONode", ONode),       YW_HEX(RTimerAction, "OutNode", OutNode),
    YW_U16(RTimerAction, "OpenTime", OpenTime), YW_B(RTimerAction, "Rec", Rec),
    YW_U8(RTimerAction, "Eventtype", Eventtype), YW_U8(RTimerAction, "Door", Door),
    YW_U8(RTimerAction, "Step", Step)};

const RCol<RSensor> kSensor[] = {YW_U8(RSensor, "Door", Door), YW_B(RSensor, "OrInOut", OrInOut),
                                 YW_HEX(RSensor, "InNode", InNode), YW_HEX(RSensor, "OutNode", OutNode)};

const RCol<RCardMast> kCardMast[] = {
    YW_U8(RCardMast, "bitLen", bitLen),       YW_U8(RCardMast, "OddParity", OddParity),
    YW_U8(RCardMast, "EvenParity", EvenParity), YW_B(RCardMast, "CheckOdd", CheckOdd),
    YW_B(RCardMast, "CheckEven", CheckEven),  YW_B(RCardMast, "CardReturn", CardReturn),
    YW_I64(RCardMast, "OddMast", OddMast),    YW_I64(RCardMast, "EvenMast", EvenMast),
    YW_I64(RCardMast, "CardMast", CardMast)};

#define YW_TEMP(k)                                                                                          \
    YW_B(RYWSystem, "Temp" #k "Enable", YWTemp[k - 1].Enable),                                              \
        YW_B(RYWSystem, "Temp" #k "AtEnble", YWTemp[k - 1].ActEnble),                                       \
        YW_I32(RYWSystem, "Temp" #k "At", YWTemp[k - 1].ActIndex),                                          \
        YW_I32(RYWSystem, "Temp" #k "Ad", YWTemp[k - 1].Buchang),                                           \
        YW_I32(RYWSystem, "Temp" #k "Up", YWTemp[k - 1].TempFrm),                                           \
        YW_I32(RYWSystem, "Temp" #k "Down", YWTemp[k - 1].TempTo),                                          \
        YW_I32(RYWSystem, "Temp" #k "AlarmCode", YWTemp[k - 1].EventType)

const RCol<RYWSystem> kYWSystem[] = {YW_HEX(RYWSystem, "OutNodeMast", OutNodeMast),
                                     YW_TEMP(1), YW_TEMP(2), YW_TEMP(3), YW_TEMP(4),
                                     YW_B(RYWSystem, "UseAES", UseAES), YW_S(RYWSystem, "AESPin", AESPin)};

template <class T, size_t N>
void load(TYwTable<T> &table, std::optional<QSqlQuery> q, const RCol<T> (&cols)[N], bool hasName = true)
{
    table.Rows.clear();
    if (!q)
        return;
    TColumns v(*q);
    while (q->next()) {
        RYwBaseData<T> r;
        r.ID = v("ID").toInt();
        r.ControlID = v("ControlID").toInt();
        r.index = v("Item").toInt();
        r.Enable = v("Enable").toBool();
        if (hasName)
            r.Name = v("Name").toString();
        for (const RCol<T> &c : cols) {
            const QVariant value = v(c.Name);
            if (!value.isNull())
                c.Read(r.Data, value);
        }
        table.Rows.append(r);
    }
}

} // namespace

void TYWTables::Load(TMDHardware *Hardware)
{
    TMDHardware *hw = Hardware ? Hardware : GetMDHardware();
    load(YWSystem, hw->GetYWSystemDataSet(), kYWSystem);
    load(RD485, hw->Get485ReaderDataSet(), kReader485, false);
    load(Action, hw->GetActionDataSet(), kAction);
    load(RDAction, hw->GetReadActionDataSet(), kReadAction);
    load(TimerAction, hw->GetTimerActionDataSet(), kTimerAction);
    load(Sensor, hw->GetSensorDataSet(), kSensor);
    load(CardMast, hw->GetCardMastDataSet(), kCardMast);
}

TYWTables TYWTables::Of(qint32 ControlID) const
{
    TYWTables t;
    t.YWSystem.Rows = YWSystem.RowsOf(ControlID);
    t.RD485.Rows = RD485.RowsOf(ControlID);
    t.Action.Rows = Action.RowsOf(ControlID);
    t.RDAction.Rows = RDAction.RowsOf(ControlID);
    t.TimerAction.Rows = TimerAction.RowsOf(ControlID);
    t.Sensor.Rows = Sensor.RowsOf(ControlID);
    t.CardMast.Rows = CardMast.RowsOf(ControlID);
    return t;
}

void FreeYWTables()
{
    delete std::exchange(AllYWTables, nullptr);
}
