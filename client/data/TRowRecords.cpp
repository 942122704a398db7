// Column tables of the controller, door and employee rows and the one reader that walks them.
#include "data/TRowRecords.h"

#include <QSqlRecord>

#include <variant>

#include "data/TDataOp.h"
#include "foundation/TConfig.h"

namespace {

// One column: its name and the record member it fills. Dates are marked apart from doubles.
template <class R>
struct RColumn
{
    const char *Name;
    std::variant<qint32 R::*, QString R::*, bool R::*, TDateTime R::*> Member;
    bool isTime = false;
};

template <class R>
void readRow(const QSqlQuery &q, R &out, std::initializer_list<RColumn<R>> columns)
{
    const QSqlRecord rec = q.record();
    for (const RColumn<R> &c : columns) {
        const int at = rec.indexOf(QString::fromLatin1(c.Name));
        if (at < 0)
            continue;
        const QVariant v = q.value(at);
        if (v.isNull())
            continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(out.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    out.*member = v.toString();
                else if constexpr (std::is_same_v<T, bool>)
                    out.*member = v.toBool();
                else if constexpr (std::is_same_v<T, qint32>)
                    out.*member = v.toInt();
                else
                    out.*member = c.isTime ? TDataOp::TimeOf(v) : v.toDouble();
            },
            c.Member);
    }
}

} // namespace

RControl ControlFromRow(const QSqlQuery &q)
{
    RControl c;
    readRow<RControl>(q, c,
                      {{"ControlID", &RControl::ControlID},
                       {"AreaID", &RControl::AreaID},
                       {"Name", &RControl::ControlName},
                       {"Serial", &RControl::SerialNo},
                       {"DuressPIN", &RControl::DuressPIN},
                       {"Enable", &RControl::Enabled},
                       {"ByIP", &RControl::ByIP},
                       {"LocalSetup", &RControl::LocalSetup},
                       {"www", &RControl::www},
                       {"IP", &RControl::IP},
                       {"Port", &RControl::Port},
                       {"LockEach", &RControl::LockEach},
                       {"FireTime", &RControl::FireTime},
                       {"AlarmTime", &RControl::AlarmTime},
                       {"AlarmMast", &RControl::AlarmMast},
                       {"NetID", &RControl::NetID},
                       {"Group", &RControl::Group},
                       {"Output", &RControl::Output},
                       {"Input", &RControl::Input},
                       {"is16", &RControl::is16},
                       {"FloorDelay", &RControl::FloorDelay},
                       {"OpenTime", &RControl::OpenTime},
                       {"CloseTime", &RControl::CloseTime},
                       {"OtherFunction", &RControl::OtherFunction}});
    const QVariant type = TDataOp::Field(q, QStringLiteral("Type"));
    if (!type.isNull() && type.toInt() >= 0 && type.toInt() <= KVFace)
        c.ControlType = TControlType(type.toInt());
    c.ControlFun = ByteToControlFun(TDataOp::Field(q, QStringLiteral("FuntionMast")).toInt());
    return c;
}

RDoor DoorFromRow(const QSqlQuery &q)
{
    RDoor d;
    readRow<RDoor>(q, d,
                   {{"DoorID", &RDoor::DoorID},
                    {"ControlID", &RDoor::ControlID},
                    {"DoorName", &RDoor::DoorName},
                    {"DoorSerial", &RDoor::Serial},
                    {"DoorAddress", &RDoor::Address},
                    {"OpenTime", &RDoor::OpenTime},
                    {"CloseOutTime", &RDoor::CloseOutTime},
                    {"DoorAlerm2Long", &RDoor::TooLongAlarm},
                    {"PassBack", &RDoor::PassBack},
                    {"DoorEnable", &RDoor::DoorEnable},
                    {"DoorVisible", &RDoor::DoorVisible},
                    {"isKQ", &RDoor::isKQ},
                    {"MapID", &RDoor::MapID},
                    {"XPoint", &RDoor::XPoint},
                    {"YPoint", &RDoor::YPoint},
                    {"MapVisible", &RDoor::MapVisible},
                    {"isRepast", &RDoor::isRepast},
                    {"isMainDoor", &RDoor::isMainDoor},
                    {"ReaderIn", &RDoor::ReaderIn},
                    {"ReaderOut", &RDoor::ReaderOut},
                    {"MCardsOpen", &RDoor::CardsOpen},
                    {"AlarmMast", &RDoor::AlarmMast},
                    {"AlarmTime", &RDoor::AlarmTime}});
    d.CardsOpenInOut = quint8(TDataOp::Field(q, QStringLiteral("MCardsOpenInOut")).toInt());
    return d;
}

RDoorTimer DoorTimerFromRow(const QSqlQuery &q)
{
    RDoorTimer t;
    readRow<RDoorTimer>(q, t,
                        {{"ID", &RDoorTimer::ID},
                         {"DoorID", &RDoorTimer::DoorID},
                         {"Item", &RDoorTimer::Item},
                         {"DoorTimeName", &RDoorTimer::AName},
                         {"EndDate", &RDoorTimer::EndDate, true},
                         {"Week1", &RDoorTimer::Week1},
                         {"Week2", &RDoorTimer::week2},
                         {"Week3", &RDoorTimer::week3},
                         {"Week4", &RDoorTimer::week4},
                         {"Week5", &RDoorTimer::week5},
                         {"Week6", &RDoorTimer::week6},
                         {"Week7", &RDoorTimer::week7},
                         {"Holiday", &RDoorTimer::Holiday},
                         {"Deleted", &RDoorTimer::Deleted},
                         {"PassBack", &RDoorTimer::PassBack},
                         {"Month", &RDoorTimer::month}});
    t.FromTime = TDataOp::Field(q, QStringLiteral("FrmTime")).toDouble();
    t.ToTime = TDataOp::Field(q, QStringLiteral("ToTime")).toDouble();
    t.Indetify = TIndefityType(TDataOp::Field(q, QStringLiteral("Indetify")).toInt());
    t.Group = quint64(TDataOp::Field(q, QStringLiteral("Group")).toLongLong());
    return t;
}

REmployee EmployeeFromRow(const QSqlQuery &q)
{
    REmployee e;
    readRow<REmployee>(q, e,
                       {{"EmployeeID", &REmployee::EmployeeID},
                        {"EmployeeCode", &REmployee::EmployeeCode},
                        {"EmployeeName", &REmployee::EmployeeName},
                        {"EnglishName", &REmployee::EnglishName},
                        {"CardNo", &REmployee::CardNo},
                        {"PIN", &REmployee::PIN},
                        {"EmpEnable", &REmployee::EmpEnable},
                        {"Sex", &REmployee::Sex},
                        {"Birthday", &REmployee::Birthday, true},
                        {"PersonCode", &REmployee::PersonCode},
                        {"Home", &REmployee::Home},
                        {"Phone", &REmployee::Phone},
                        {"Email", &REmployee::Email},
                        {"Car", &REmployee::Car},
                        {"Note1", &REmployee::Note1},
                        {"Note2", &REmployee::note2},
                        {"Note3", &REmployee::note3},
                        {"Note4", &REmployee::note4},
                        {"Note5", &REmployee::note5},
                        {"JobID", &REmployee::JobID},
                        {"DeptID", &REmployee::DeptID},
                        {"RegDate", &REmployee::RegDate, true},
                        {"EndDate", &REmployee::EndDate, true},
                        {"ACCESSID", &REmployee::AccessID},
                        {"Deleted", &REmployee::Deleted},
                        {"Leave", &REmployee::Leave},
                        {"LeaveDate", &REmployee::LeaveDate, true},
                        {"BeKQ", &REmployee::BeKQ},
                        {"Password", &REmployee::PassWord},
                        {"OwnerDoor", &REmployee::OwnerDoor},
                        {"LastEventID", &REmployee::LastEventID},
                        {"Event2EmpID", &REmployee::Event2EmpID},
                        {"TimeStamp", &REmployee::TimeStamp, true}});
    if (auto shown = GetConfig()->MastInputCard(e.CardNo))
        e.CardNo = *shown;
    e.index = e.EmployeeID - 1;
    return e;
}
