// Hardware data module: the configuration tables of the YW controller family. Byte arrays are
// stored as hexadecimal text, two digits per byte.
#include "data/TMDHardware.h"

#include <QSqlError>
#include <QStringList>

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

namespace {

using TColumns = QList<QPair<QString, QVariant>>;

TColumns head(qint32 ControlID, quint8 Item, bool Enable, const QString &Name)
{
    return {{QStringLiteral("ControlID"), ControlID},
            {QStringLiteral("Item"), int(Item)},
            {QStringLiteral("Name"), Name},
            {QStringLiteral("Enable"), Enable}};
}

TColumns columns(const RAction &d)
{
    return {{QStringLiteral("TZList"), d.TZList},
            {QStringLiteral("Record1"), d.Record1},
            {QStringLiteral("EventType1"), int(d.EventType1)},
            {QStringLiteral("Tiger"), int(d.Tiger)},
            {QStringLiteral("InNode"), BytesToHexText(d.InNode)},
            {QStringLiteral("ONode"), BytesToHexText(d.ONode)},
            {QStringLiteral("OutNode"), BytesToHexText(d.OutNode)},
            {QStringLiteral("OpenTime"), int(d.OpenTime)},
            {QStringLiteral("Wait"), int(d.Wait)},
            {QStringLiteral("Record2"), d.Record2},
            {QStringLiteral("EventType2"), int(d.EventType2)},
            {QStringLiteral("Rec"), d.Rec},
            {QStringLiteral("Eventtype"), int(d.Eventtype)},
            {QStringLiteral("EventReader"), int(d.EventReader)},
            {QStringLiteral("EventDoor"), int(d.EventDoor)},
            {QStringLiteral("EventInout"), int(d.EventInout)},
            {QStringLiteral("NextActEnble"), d.NextActEnble},
            {QStringLiteral("NextActIndex"), int(d.NextActIndex)}};
}

TColumns columns(const RReadAction &d)
{
    TColumns c{{QStringLiteral("Reader"), int(d.Reader)},
               {QStringLiteral("EventDoor"), int(d.EventDoor)},
               {QStringLiteral("TZList"), d.TZList},
               {QStringLiteral("Path"), d.Path},
               {QStringLiteral("Reader485"), int(d.Reader485)},
               {QStringLiteral("InNode"), BytesToHexText(d.InNode)},
               {QStringLiteral("ONode"), BytesToHexText(d.ONode)},
               {QStringLiteral("OutNode"), BytesToHexText(d.OutNode)},
               {QStringLiteral("OpenTime"), int(d.OpenTime)},
               {QStringLiteral("Wait"), int(d.Wait)},
               {QStringLiteral("CheckCard"), d.CheckCard},
               {QStringLiteral("CheckAcs"), d.CheckAcs},
               {QStringLiteral("Identify"), int(d.Identify)},
               {QStringLiteral("Passback"), d.PassBack},
               {QStringLiteral("MCards"), int(d.MCards)},
               {QStringLiteral("CheckTimes"), d.CheckTimes}};
    const bool records[7] = {d.Record1, d.Record2, d.Record3, d.Record4, d.Record5, d.Record6, d.Record7};
    const quint8 types[7] = {d.EventType1, d.EventType2, d.EventType3, d.EventType4,
                             d.EventType5, d.EventType6, d.EventType7};
    const bool nextEnable[7] = {d.NextActEnble1, d.NextActEnble2, d.NextActEnble3, d.NextActEnble4,
                                d.NextActEnble5, d.NextActEnble6, d.NextActEnble7};
    const quint8 nextIndex[7] = {d.NextActIndex1, d.NextActIndex2, d.NextActIndex3, d.NextActIndex4,
                                 d.NextActIndex5, d.NextActIndex6, d.NextActIndex7};
    for (int g = 0; g < 7; ++g) {
        c.append({QStringLiteral("Record%1").arg(g + 1), records[g]});
        c.append({QStringLiteral("EventType%1").arg(g + 1), int(types[g])});
        c.append({QStringLiteral("NextActEnble%1").arg(g + 1), nextEnable[g]});
        c.append({QStringLiteral("NextActIndex%1").arg(g + 1), int(nextIndex[g])});
    }
    return c;
}

TColumns columns(const RTimerAction &d)
{
    return {{QStringLiteral("TZList"), d.TZList},
            {QStringLiteral("Times"), int(d.Times)},
            {QStringLiteral("TimerSeconds"), int(d.TimerSeconds)},
            {QStringLiteral("InNode"), BytesToHexText(d.InNode)},
            {QStringLiteral("ONode"), BytesToHexText(d.ONode)},
            {QStringLiteral("OutNode"), BytesToHexText(d.OutNode)},
            {QStringLiteral("OpenTime"), int(d.OpenTime)},
            {QStringLiteral("Rec"), d.Rec},
            {QStringLiteral("Eventtype"), int(d.Eventtype)},
            {QStringLiteral("Door"), int(d.Door)},
            {QStringLiteral("Step"), int(d.Step)}};
}

TColumns columns(const RSensor &d)
{
    return {{QStringLiteral("Door"), int(d.Door)},
            {QStringLiteral("OrInOut"), d.OrInOut},
            {QStringLiteral("InNode"), BytesToHexText(d.InNode)},
            {QStringLiteral("OutNode"), BytesToHexText(d.OutNode)}};
}

TColumns columns(const RCardMast &d)
{
    return {{QStringLiteral("bitLen"), int(d.bitLen)},
            {QStringLiteral("OddParity"), int(d.OddParity)},
            {QStringLiteral("EvenParity"), int(d.EvenParity)},
            {QStringLiteral("CheckOdd"), d.CheckOdd},
            {QStringLiteral("CheckEven"), d.CheckEven},
            {QStringLiteral("CardReturn"), d.CardReturn},
            {QStringLiteral("OddMast"), qlonglong(d.OddMast)},
            {QStringLiteral("EvenMast"), qlonglong(d.EvenMast)},
            {QStringLiteral("CardMast"), qlonglong(d.CardMast)}};
}

// Without "OutNodeMast", which only the edit writes.
TColumns columns(const RYWSystem &d)
{
    TColumns c;
    const struct
    {
        const char *name;
        qint32 (*get)(const RYWTemp &);
    } temps[] = {{"Temp%1Enable", [](const RYWTemp &t) { return qint32(t.Enable); }},
                 {"Temp%1AtEnble", [](const RYWTemp &t) { return qint32(t.ActEnble); }},
                 {"Temp%1At", [](const RYWTemp &t) { return t.ActIndex; }},
                 {"Temp%1Ad", [](const RYWTemp &t) { return t.Buchang; }},
                 {"Temp%1Up", [](const RYWTemp &t) { return t.TempFrm; }},
                 {"Temp%1Down", [](const RYWTemp &t) { return t.TempTo; }},
                 {"Temp%1AlarmCode", [](const RYWTemp &t) { return t.EventType; }}};
    for (const auto &f : temps) {
        const bool flag = QLatin1String(f.name).endsWith(QLatin1String("Enable")) ||
                          QLatin1String(f.name).endsWith(QLatin1String("AtEnble"));
        for (int k = 0; k < 4; ++k) {
            const qint32 v = f.get(d.YWTemp[size_t(k)]);
            c.append({QString::fromLatin1(f.name).arg(k + 1), flag ? QVariant(v != 0) : QVariant(v)});
        }
    }
    c.append({QStringLiteral("UseAES"), d.UseAES});
    c.append({QStringLiteral("AESPin"), d.AESPin});
    return c;
}

// What every edit but the 485 reader's writes: the entry's name, its switch and its values.
template <class T> TColumns edited(const RYwBaseData<T> &AData)
{
    return TColumns{{QStringLiteral("Name"), AData.Name}, {QStringLiteral("Enable"), AData.Enable}} +
           columns(AData.Data);
}

} // namespace

// T485Reader

std::optional<QSqlQuery> TMDHardware::Get485ReaderDataSet()
{
    return dataSet(QStringLiteral("select * from T485Reader order by ID"), "Get485ReaderDataSet");
}

int TMDHardware::Add485Reader(RYwBaseData<RReader485> &AData, qint32 ControlID, quint8 Item, bool Enable,
                              const QString &serial)
{
    return insertRow("Add485Reader", "T485Reader", "ID",
                     {{QStringLiteral("ControlID"), ControlID},
                      {QStringLiteral("Item"), int(Item)},
                      {QStringLiteral("Enable"), Enable},
                      {QStringLiteral("serial"), serial}},
                     AData.ID);
}

int TMDHardware::Edit485Reader(const RYwBaseData<RReader485> &AData)
{
    return updateRow(
        "Edit485Reader", "T485Reader", "ID", AData.ID,
        {{QStringLiteral("serial"), AData.Data.serial}, {QStringLiteral("Enable"), AData.Enable}});
}

int TMDHardware::Del485Reader(const RYwBaseData<RReader485> &AData)
{
    return deleteRow("Del485Reader", "T485Reader", "ID", AData.ID);
}

// TYWAction

std::optional<QSqlQuery> TMDHardware::GetActionDataSet()
{
    return dataSet(QStringLiteral("select * from TYWAction order by ID"), "GetActionDataSet");
}

int TMDHardware::AddAction(RYwBaseData<RAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                           const QString &Name, const RAction &Data)
{
    return insertRow("AddAction", "TYWAction", "ID", head(ControlID, Item, Enable, Name) + columns(Data),
                     AData.ID);
}

int TMDHardware::EditAction(const RYwBaseData<RAction> &AData)
{
    return updateRow("EditAction", "TYWAction", "ID", AData.ID, edited(AData));
}

int TMDHardware::DelAction(const RYwBaseData<RAction> &AData)
{
    return deleteRow("DelAction", "TYWAction", "ID", AData.ID);
}

// TYWReaderAct

std::optional<QSqlQuery> TMDHardware::GetReadActionDataSet()
{
    return dataSet(QStringLiteral("select * from TYWReaderAct order by ID"), "GetReadActionDataSet");
}

int TMDHardware::AddReadAction(RYwBaseData<RReadAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                               const QString &Name, const RReadAction &Data)
{
    return insertRow("AddReadAction", "TYWReaderAct", "ID",
                     head(ControlID, Item, Enable, Name) + columns(Data), AData.ID);
}

int TMDHardware::EditReadAction(const RYwBaseData<RReadAction> &AData)
{
    return updateRow("EditReadAction", "TYWReaderAct", "ID", AData.ID, edited(AData));
}

int TMDHardware::DelReadAction(const RYwBaseData<RReadAction> &AData)
{
    return deleteRow("DelReadAction", "TYWReaderAct", "ID", AData.ID);
}

// TYWTimerAct

std::optional<QSqlQuery> TMDHardware::GetTimerActionDataSet()
{
    return dataSet(QStringLiteral("select * from TYWTimerAct order by ID"), "GetTimerActionDataSet");
}

int TMDHardware::AddTimerAction(RYwBaseData<RTimerAction> &AData, qint32 ControlID, quint8 Item, bool Enable,
                                const QString &Name, const RTimerAction &Data)
{
    return insertRow("AddTimerAction", "TYWTimerAct", "ID",
                     head(ControlID, Item, Enable, Name) + columns(Data), AData.ID);
}

int TMDHardware::EditTimerAction(const RYwBaseData<RTimerAction> &AData)
{
    return updateRow("EditTimerAction", "TYWTimerAct", "ID", AData.ID, edited(AData));
}

int TMDHardware::DelTimerAction(const RYwBaseData<RTimerAction> &AData)
{
    return deleteRow("DelTimerAction", "TYWTimerAct", "ID", AData.ID);
}

// TYWSensor

std::optional<QSqlQuery> TMDHardware::GetSensorDataSet()
{
    return dataSet(QStringLiteral("select * from TYWSensor order by ID"), "GetSensorDataSet");
}

int TMDHardware::AddSensor(RYwBaseData<RSensor> &AData, qint32 ControlID, quint8 Item, bool Enable,
                           const QString &Name, const RSensor &Data)
{
    return insertRow("AddSensor", "TYWSensor", "ID", head(ControlID, Item, Enable, Name) + columns(Data),
                     AData.ID);
}

int TMDHardware::EditSensor(const RYwBaseData<RSensor> &AData)
{
    return updateRow("EditSensor", "TYWSensor", "ID", AData.ID, edited(AData));
}

int TMDHardware::DelSensor(const RYwBaseData<RSensor> &AData)
{
    return deleteRow("DelSensor", "TYWSensor", "ID", AData.ID);
}

// TYWCardMast

std::optional<QSqlQuery> TMDHardware::GetCardMastDataSet()
{
    return dataSet(QStringLiteral("select * from TYWCardMast order by ID"), "GetCardMastDataSet");
}

int TMDHardware::AddCardMast(RYwBaseData<RCardMast> &AData, qint32 ControlID, quint8 Item, bool Enable,
                             const QString &Name, const RCardMast &Data)
{
    return insertRow("AddCardMast", "TYWCardMast", "ID", head(ControlID, Item, Enable, Name) + columns(Data),
                     AData.ID);
}

int TMDHardware::EditCardMast(const RYwBaseData<RCardMast> &AData)
{
    return updateRow("EditCardMast", "TYWCardMast", "ID", AData.ID, edited(AData));
}

int TMDHardware::DelCardMast(const RYwBaseData<RCardMast> &AData)
{
    return deleteRow("DelCardMast", "TYWCardMast", "ID", AData.ID);
}

// TYWSystem

std::optional<QSqlQuery> TMDHardware::GetYWSystemDataSet()
{
    return dataSet(QStringLiteral("select * from TYWSystem order by ID"), "GetYWSystemDataSet");
}

int TMDHardware::AddYWSystem(RYwBaseData<RYWSystem> &AData, qint32 ControlID, quint8 Item, bool Enable,
                             const QString &Name, const RYWSystem &Data)
{
    return insertRow("ADOTYWSystem", "TYWSystem", "ID", head(ControlID, Item, Enable, Name) + columns(Data),
                     AData.ID);
}

int TMDHardware::EditYWSystem(const RYwBaseData<RYWSystem> &AData)
{
    return updateRow("EditYWSystem", "TYWSystem", "ID", AData.ID,
                     edited(AData) +
                         TColumns{{QStringLiteral("OutNodeMast"), BytesToHexText(AData.Data.OutNodeMast)}});
}

int TMDHardware::DelYWSystem(const RYwBaseData<RYWSystem> &AData)
{
    return deleteRow("DelYWSystem", "TYWSystem", "ID", AData.ID);
}
