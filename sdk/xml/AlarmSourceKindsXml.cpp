#include "xml/AlarmSourceKindsXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmPolicySourcePushRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"

#include "xml/AlarmLinkageBaseXml.h"
#include "xml/IOAlarmEventXml.h"
#include "xml/MotionDetectionV2Xml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SystemAlarmParamRows {
using R = SystemAlarmParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DiskFullAlarmEnableFlag", &R::getDiskFullAlarmEnableFlag, &R::setDiskFullAlarmEnableFlag),
    xmlAttr("DiskIOErrorAlarmEnableFlag", &R::getDiskIOErrorAlarmEnableFlag,
            &R::setDiskIOErrorAlarmEnableFlag),
    xmlAttr("DiskLostAlarmEnableFlag", &R::getDiskLostAlarmEnableFlag, &R::setDiskLostAlarmEnableFlag),
};
} // namespace SystemAlarmParamRows
constexpr VM_XML_TABLE(kSystemAlarmParamXml, "SystemAlarmParamXml", SystemAlarmParam, "SystemAlarmParam",
                       SystemAlarmParamRows::kRows);

constexpr XmlTable kNetworkAlarmSourceParamXml{
    "NetworkAlarmSourceParamXml", NetworkAlarmSourceParam::kTypeId, "NetworkAlarmSourceParam", nullptr, 0,
    &kAlarmSourceParamPart};

namespace MotionDetectSourceParamRows {
using R = MotionDetectSourceParam;
constexpr XmlRow kRows[] = {
    xmlRecord<MotionDetectionParamV2Xml, R, &R::getMotionDetectionParam, &R::setMotionDetectionParam>(
        "MotionDetectionParam"),
};
} // namespace MotionDetectSourceParamRows
constexpr VM_XML_TABLE(kMotionDetectSourceParamXml, "MotionDetectSourceParamXml", MotionDetectSourceParam,
                       "MotionDetectSourceParam", MotionDetectSourceParamRows::kRows, &kAlarmSourceParamPart);

namespace IOAlarmInSourceParamRows {
using R = IOAlarmInSourceParam;
constexpr XmlRow kRows[] = {
    xmlAttr("ValidLevel", &R::getValidLevel, &R::setValidLevel),
};
} // namespace IOAlarmInSourceParamRows
constexpr VM_XML_TABLE(kIOAlarmInSourceParamXml, "IOAlarmInSourceParamXml", IOAlarmInSourceParam,
                       "IOAlarmInSourceParam", IOAlarmInSourceParamRows::kRows, &kAlarmSourceParamPart);

namespace DiskAlarmSourceParamRows {
using R = DiskAlarmSourceParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DiskFullAlarmEnableFlag", &R::getDiskFullAlarmEnableFlag, &R::setDiskFullAlarmEnableFlag),
    xmlAttr("AlarmThreshold", &R::getAlarmThreshold, &R::setAlarmThreshold),
    xmlAttr("DiskErrorlAlarmEnableFlag", &R::getDiskErrorlAlarmEnableFlag, &R::setDiskErrorlAlarmEnableFlag),
    xmlAttr("NoDiskAlarmEnableFlag", &R::getNoDiskAlarmEnableFlag, &R::setNoDiskAlarmEnableFlag),
};
} // namespace DiskAlarmSourceParamRows
constexpr VM_XML_TABLE(kDiskAlarmSourceParamXml, "DiskAlarmSourceParamXml", DiskAlarmSourceParam,
                       "DiskAlarmSourceParam", DiskAlarmSourceParamRows::kRows, &kAlarmSourceParamPart);

namespace ChannelIOAlarmEventRows {
using R = ChannelIOAlarmEvent;
constexpr XmlRow kRows[] = {
    xmlAttr("ChannelID", &R::getChannelID, &R::setChannelID).readAs(XmlRead::Required),
    xmlList<IOAlarmEventXml, R, &R::getIOAlarmEventList, &R::setIOAlarmEventList>("IOAlarmEventList"),
};
} // namespace ChannelIOAlarmEventRows
constexpr VM_XML_TABLE(kChannelIOAlarmEventXml, "ChannelIOAlarmEventXml", ChannelIOAlarmEvent,
                       "ChannelIOAlarmEvent", ChannelIOAlarmEventRows::kRows, nullptr, nullptr, nullptr,
                       true);
} // namespace

VM_TABLE_MAPPER_DEFINE(SystemAlarmParamXml, kSystemAlarmParamXml)
VM_TABLE_MAPPER_DEFINE(NetworkAlarmSourceParamXml, kNetworkAlarmSourceParamXml)
VM_TABLE_MAPPER_DEFINE(MotionDetectSourceParamXml, kMotionDetectSourceParamXml)
VM_TABLE_MAPPER_DEFINE(IOAlarmInSourceParamXml, kIOAlarmInSourceParamXml)
VM_TABLE_MAPPER_DEFINE(DiskAlarmSourceParamXml, kDiskAlarmSourceParamXml)
VM_TABLE_MAPPER_DEFINE(ChannelIOAlarmEventXml, kChannelIOAlarmEventXml)
