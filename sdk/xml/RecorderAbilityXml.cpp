#include "xml/RecorderAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include "xml/LiveVideoLayoutXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRead S = XmlRead::Strict;

using Buffer = CycleBufferAbility;
constexpr XmlRow kBufferRows[] = {
    xmlAttr("BaseBlockSize", &Buffer::getBaseBlockSize, &Buffer::setBaseBlockSize).readAs(S),
    xmlAttr("AutoBlockSize", &Buffer::getAutoBlockSize, &Buffer::setAutoBlockSize).readAs(S),
    xmlAttr("AutoBlockNum", &Buffer::getAutoBlockNum, &Buffer::setAutoBlockNum).readAs(S),
    xmlAttr("FrameListNum", &Buffer::getFrameListNum, &Buffer::setFrameListNum).readAs(S),
    xmlAttr("StreamListNum", &Buffer::getStreamListNum, &Buffer::setStreamListNum).readAs(S),
};
constexpr VM_XML_TABLE(kBufferXml, "CycleBufferAbilityXml", Buffer, "CycleBufferAbility", kBufferRows, nullptr,
                       nullptr, nullptr, true);

constexpr XmlRow kMonitorTypeRows[] = {
    xmlAttr("MonitorID", &MonitorTypeAbility::getMonitorID, &MonitorTypeAbility::setMonitorID).readAs(S),
    xmlAttr("MonitorName", &MonitorTypeAbility::getMonitorName, &MonitorTypeAbility::setMonitorName).readAs(S),
};
constexpr VM_XML_TABLE(kMonitorTypeXml, "MonitorTypeAbilityXml", MonitorTypeAbility, "MonitorTypeAbility",
                       kMonitorTypeRows, nullptr, nullptr, nullptr, true);

constexpr XmlRow kPoeRows[] = {
    xmlAttr("POENumber", &POEAbility::getPOENumber, &POEAbility::setPOENumber).readAs(S),
};
constexpr VM_XML_TABLE(kPoeXml, "POEAbilityXml", POEAbility, "POEAbility", kPoeRows, nullptr, nullptr, nullptr,
                       true);

constexpr XmlRow kWebRows[] = {
    xmlRecord<LayoutAbilityXml, WebAbility, &WebAbility::getLayoutAbility, &WebAbility::setLayoutAbility>(
        "LayoutAbility"),
    xmlAttr("MaxPlaybackChannelNum", &WebAbility::getMaxPlaybackChannelNum, &WebAbility::setMaxPlaybackChannelNum),
    xmlAttr("MaxLoginNum", &WebAbility::getMaxLoginNum, &WebAbility::setMaxLoginNum),
};
constexpr VM_XML_TABLE(kWebXml, "WebAbilityXml", WebAbility, "WebAbility", kWebRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(WebAbilityXml, kWebXml)
VM_TABLE_MAPPER_DEFINE(CycleBufferAbilityXml, kBufferXml)
VM_TABLE_MAPPER_DEFINE(MonitorTypeAbilityXml, kMonitorTypeXml)
VM_TABLE_MAPPER_DEFINE(POEAbilityXml, kPoeXml)
