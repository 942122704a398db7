#include "xml/TimeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/TimeRecords.h"

namespace {
using TS = TimeStruct;
constexpr XmlRow kTimeStructRows[] = {
    xmlAttr("TimeZone", &TS::getTimeZone, &TS::setTimeZone),
    xmlAttr("DaylightSavingTime", &TS::getDaylightSavingTime, &TS::setDaylightSavingTime),
    xmlAttr("Year", &TS::getYear, &TS::setYear),
    xmlAttr("Month", &TS::getMonth, &TS::setMonth),
    xmlAttr("Day", &TS::getDay, &TS::setDay),
    xmlAttr("DayOfWeek", &TS::getDayOfWeek, &TS::setDayOfWeek),
    xmlAttr("Hour", &TS::getHour, &TS::setHour),
    xmlAttr("Minute", &TS::getMinute, &TS::setMinute),
    xmlAttr("Second", &TS::getSecond, &TS::setSecond),
    xmlAttr("Milliseconds", &TS::getMilliseconds, &TS::setMilliseconds),
};
constexpr VM_XML_TABLE(kTimeStructXml, "TimeStructXml", TimeStruct, "TimeStruct", kTimeStructRows);

using TZT = TimeZoneType;
constexpr XmlRow kTimeZoneTypeRows[] = {
    xmlAttr("TimeZoneID", &TZT::getTimeZoneID, &TZT::setTimeZoneID),
    xmlAttr("TimeZoneName", &TZT::getTimeZoneName, &TZT::setTimeZoneName),
    xmlAttr("STDTimeZoneAbbreviation", &TZT::getSTDTimeZoneAbbreviation, &TZT::setSTDTimeZoneAbbreviation),
    xmlAttr("DSTTimeZoneAbbreviation", &TZT::getDSTTimeZoneAbbreviation, &TZT::setDSTTimeZoneAbbreviation),
};
constexpr VM_XML_TABLE(kTimeZoneTypeXml, "TimeZoneTypeXml", TimeZoneType, "TimeZoneType", kTimeZoneTypeRows);

using TZP = TimeZoneParam;
constexpr XmlRow kTimeZoneParamRows[] = {
    xmlAttr("TimeZone", &TZP::getTimeZone, &TZP::setTimeZone),
    xmlAttr("DSTOpenFlag", &TZP::getDSTOpenFlag, &TZP::setDSTOpenFlag),
    xmlAttr("DSTOffset", &TZP::getDSTOffset, &TZP::setDSTOffset),
    xmlAttr("BeginMonth", &TZP::getBeginMonth, &TZP::setBeginMonth),
    xmlAttr("BeginWeekly", &TZP::getBeginWeekly, &TZP::setBeginWeekly),
    xmlAttr("BeginWeekDays", &TZP::getBeginWeekDays, &TZP::setBeginWeekDays),
    xmlAttr("BeginTime", &TZP::getBeginTime, &TZP::setBeginTime),
    xmlAttr("EndMonth", &TZP::getEndMonth, &TZP::setEndMonth),
    xmlAttr("EndWeekly", &TZP::getEndWeekly, &TZP::setEndWeekly),
    xmlAttr("EndWeekDays", &TZP::getEndWeekDays, &TZP::setEndWeekDays),
    xmlAttr("EndTime", &TZP::getEndTime, &TZP::setEndTime),
};
constexpr VM_XML_TABLE(kTimeZoneParamXml, "TimeZoneParamXml", TimeZoneParam, "TimeZoneParam",
                       kTimeZoneParamRows);

constexpr XmlRow kTimeZoneAbilityRows[] = {
    xmlList<TimeZoneTypeXml, TimeZoneAbility, &TimeZoneAbility::getTimeZoneTypeList,
            &TimeZoneAbility::setTimeZoneTypeList>("TimeZoneTypeList"),
};
constexpr VM_XML_TABLE(kTimeZoneAbilityXml, "TimeZoneAbilityXml", TimeZoneAbility, "TimeZoneAbility",
                       kTimeZoneAbilityRows);

constexpr XmlRow kRebootTimeRows[] = {
    xmlAttr("Month", &RebootTime::getMonth, &RebootTime::setMonth),
    xmlAttr("Day", &RebootTime::getDay, &RebootTime::setDay),
    xmlAttr("Weekday", &RebootTime::getWeekday, &RebootTime::setWeekday),
    xmlAttr("Second", &RebootTime::getSecond, &RebootTime::setSecond),
};
constexpr VM_XML_TABLE(kRebootTimeXml, "RebootTimeXml", RebootTime, "RebootTime", kRebootTimeRows);

using TRP = TimeRebootParam;
constexpr XmlRow kTimeRebootParamRows[] = {
    xmlAttr("TimeRebootEnableFlag", &TRP::getTimeRebootEnableFlag, &TRP::setTimeRebootEnableFlag),
    xmlList<RebootTimeXml, TRP, &TRP::getRebootTimeList, &TRP::setRebootTimeList>("RebootTimeList"),
};
constexpr VM_XML_TABLE(kTimeRebootParamXml, "TimeRebootParamXml", TimeRebootParam, "TimeRebootParam",
                       kTimeRebootParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(TimeStructXml, kTimeStructXml)
VM_TABLE_MAPPER_DEFINE(TimeZoneTypeXml, kTimeZoneTypeXml)
VM_TABLE_MAPPER_DEFINE(TimeZoneParamXml, kTimeZoneParamXml)
VM_TABLE_MAPPER_DEFINE(TimeZoneAbilityXml, kTimeZoneAbilityXml)
VM_TABLE_MAPPER_DEFINE(RebootTimeXml, kRebootTimeXml)
VM_TABLE_MAPPER_DEFINE(TimeRebootParamXml, kTimeRebootParamXml)
