#include "xml/AlarmInOutDeviceXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmInOutRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace AlarmInDeviceRows {
using R = AlarmInDevice;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmInId", &R::getAlarmInId, &R::setAlarmInId),
    xmlAttr("AlarmInName", &R::getAlarmInName, &R::setAlarmInName),
    xmlAttr("AlarmInValidLevel", &R::getAlarmInValidLevel, &R::setAlarmInValidLevel),
};
} // namespace AlarmInDeviceRows
constexpr VM_XML_TABLE(kAlarmInDeviceXml, "AlarmInDeviceXml", AlarmInDevice, "AlarmInDevice",
                       AlarmInDeviceRows::kRows);

namespace AlarmInDeviceInfoRows {
using R = AlarmInDeviceInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmInId", &R::getAlarmInId, &R::setAlarmInId),
    xmlAttr("AlarmInName", &R::getAlarmInName, &R::setAlarmInName),
};
} // namespace AlarmInDeviceInfoRows
constexpr VM_XML_TABLE(kAlarmInDeviceInfoXml, "AlarmInDeviceInfoXml", AlarmInDeviceInfo, "AlarmInDeviceInfo",
                       AlarmInDeviceInfoRows::kRows);

namespace AlarmOutDeviceRows {
using R = AlarmOutDevice;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId),
    xmlAttr("AlarmOutName", &R::getAlarmOutName, &R::setAlarmOutName),
    xmlAttr("AlarmValidSignal", &R::getAlarmValidSignal, &R::setAlarmValidSignal),
    xmlAttr("AlarmMode", &R::getAlarmMode, &R::setAlarmMode),
    xmlAttr("AlarmOutFrequency", &R::getAlarmOutFrequency, &R::setAlarmOutFrequency),
    xmlAttr("AlarmTime", &R::getAlarmTime, &R::setAlarmTime),
    xmlAttr("ActivatedStartTime", &R::getActivatedStartTime, &R::setActivatedStartTime),
    xmlAttr("ActivatedEndTime", &R::getActivatedEndTime, &R::setActivatedEndTime),
};
} // namespace AlarmOutDeviceRows
constexpr VM_XML_TABLE(kAlarmOutDeviceXml, "AlarmOutDeviceXml", AlarmOutDevice, "AlarmOutDevice",
                       AlarmOutDeviceRows::kRows);

namespace AlarmOutDeviceInfoRows {
using R = AlarmOutDeviceInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId),
    xmlAttr("AlarmOutName", &R::getAlarmOutName, &R::setAlarmOutName),
};
} // namespace AlarmOutDeviceInfoRows
constexpr VM_XML_TABLE(kAlarmOutDeviceInfoXml, "AlarmOutDeviceInfoXml", AlarmOutDeviceInfo,
                       "AlarmOutDeviceInfo", AlarmOutDeviceInfoRows::kRows);

namespace AlarmInStatisticRows {
using R = AlarmInStatistic;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmInId", &R::getAlarmInId, &R::setAlarmInId),
    xmlAttr("AlarmInStatus", &R::getAlarmInStatus, &R::setAlarmInStatus),
    xmlAttr("LastAlarmTime", &R::getLastAlarmTime, &R::setLastAlarmTime),
};
} // namespace AlarmInStatisticRows
constexpr VM_XML_TABLE(kAlarmInStatisticXml, "AlarmInStatisticXml", AlarmInStatistic, "AlarmInStatistic",
                       AlarmInStatisticRows::kRows);

namespace AlarmOutStatisticRows {
using R = AlarmOutStatistic;
constexpr XmlRow kRows[] = {
    xmlAttr("AlarmOutId", &R::getAlarmOutId, &R::setAlarmOutId),
    xmlAttr("AlarmOutStatus", &R::getAlarmOutStatus, &R::setAlarmOutStatus),
    xmlAttr("LastAlarmTime", &R::getLastAlarmTime, &R::setLastAlarmTime),
};
} // namespace AlarmOutStatisticRows
constexpr VM_XML_TABLE(kAlarmOutStatisticXml, "AlarmOutStatisticXml", AlarmOutStatistic, "AlarmOutStatistic",
                       AlarmOutStatisticRows::kRows);

namespace AlarmInIdRows {
using R = AlarmInId;
constexpr XmlRow kRows[] = {
    xmlAttr("Id", &R::getId, &R::setId),
};
} // namespace AlarmInIdRows
constexpr VM_XML_TABLE(kAlarmInIdXml, "AlarmInIdXml", AlarmInId, "AlarmInId", AlarmInIdRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(AlarmInDeviceXml, kAlarmInDeviceXml)
VM_TABLE_MAPPER_DEFINE(AlarmInDeviceInfoXml, kAlarmInDeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(AlarmOutDeviceXml, kAlarmOutDeviceXml)
VM_TABLE_MAPPER_DEFINE(AlarmOutDeviceInfoXml, kAlarmOutDeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(AlarmInStatisticXml, kAlarmInStatisticXml)
VM_TABLE_MAPPER_DEFINE(AlarmOutStatisticXml, kAlarmOutStatisticXml)
VM_TABLE_MAPPER_DEFINE(AlarmInIdXml, kAlarmInIdXml)
