#include "xml/NVRDeviceAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecorderDisplayAbilityRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include "xml/DetectionAreaXml.h"
#include "xml/DiskWorkStateXml.h"
#include "xml/LiveVideoLayoutXml.h"
#include "xml/MonitorAbilityXml.h"
#include "xml/NetworkParamXml.h"
#include "xml/RecorderAbilityXml.h"
#include "xml/RecorderXmlSupport.h"

// The table in writing order; the reader takes the same rows but "CycleBufferAbility", which it
// reads last, by hand.

namespace {
using Ability = NVRDeviceAbility;
constexpr XmlRead L = XmlRead::Logged;
using Node = SafePointer<DomainXmlNode>;

bool readCycleBuffer(Node &node, BaseDomain &record)
{
    Node child = xmlChildView(node, "CycleBufferAbility");
    if (!child.get())
        return true;
    CycleBufferAbility buffer;
    CycleBufferAbilityXml mapper;
    if (mapper.parseDomainXmlNode(child, buffer))
        static_cast<Ability &>(record).setCycleBufferAbility(buffer);
    return true;
}

constexpr XmlRow kAbilityRows[] = {
    xmlAttr("MaxChannelNumber", &Ability::getMaxChannelNumber, &Ability::setMaxChannelNumber).readAs(L),
    xmlAttr("DiskNumber", &Ability::getDiskNumber, &Ability::setDiskNumber).readAs(L),
    xmlAttr("MaxDispatchNumber", &Ability::getMaxDispatchNumber, &Ability::setMaxDispatchNumber).readAs(L),
    xmlAttr("MaxDecodeAbility", &Ability::getMaxDecodeAbility, &Ability::setMaxDecodeAbility).readAs(L),
    xmlAttr("MaxBitRate", &Ability::getMaxBitRate, &Ability::setMaxBitRate).readAs(L),
    xmlAttr("MaxPlaybackChannelNumber", &Ability::getMaxPlaybackChannelNumber, &Ability::setMaxPlaybackChannelNumber)
        .readAs(L),
    xmlAttr("AlarmInDeviceNumber", &Ability::getAlarmInDeviceNumber, &Ability::setAlarmInDeviceNumber).readAs(L),
    xmlAttr("AlarmOutputDeviceNumber", &Ability::getAlarmOutputDeviceNumber, &Ability::setAlarmOutputDeviceNumber)
        .readAs(L),
    xmlAttr("InterPhoneFlag", &Ability::getInterPhoneFlag, &Ability::setInterPhoneFlag).readAs(L),
    xmlList<MonitorAbilityXml, Ability, &Ability::getMonitorAbilityList, &Ability::setMonitorAbilityList>(
        "MonitorAbilityList")
        .VM_CHILD_LINES("NODE_MONITOR_ABILITY_LIST", "MonitorAbilityList", "MonitorAbilityList"),
    xmlRecord<LayoutAbilityXml, Ability, &Ability::getLayoutAbility, &Ability::setLayoutAbility>("LayoutAbility"),
    xmlRecord<CycleBufferAbilityXml, Ability, &Ability::getCycleBufferAbility, &Ability::setCycleBufferAbility>(
        "CycleBufferAbility")
        .readAs(XmlRead::NotRead),
    xmlRecord<DecodingAbilityXml, Ability, &Ability::getDecodingAbility, &Ability::setDecodingAbility>(
        "DecodingAbility"),
    xmlList<FileSystemAbilityXml, Ability, &Ability::getFileSystemAbilityList, &Ability::setFileSystemAbilityList>(
        "FileSystemAbilityList")
        .VM_CHILD_LINES("NODE_FILE_SYSTEM_ABILITY_LIST", "FileSystemAbilityList", "FileSystemAbilityList"),
    xmlRecord<NetworkAbilityXml, Ability, &Ability::getNetworkAbility, &Ability::setNetworkAbility>("NetworkAbility"),
    xmlRecord<WebAbilityXml, Ability, &Ability::getWebAbility, &Ability::setWebAbility>("WebAbility"),
    xmlAttr("PlaybackSpeed", &Ability::getPlaybackSpeed, &Ability::setPlaybackSpeed).readAs(L),
    xmlAttr("RS232Number", &Ability::getRS232Number, &Ability::setRS232Number).readAs(L),
    xmlAttr("RS485Number", &Ability::getRS485Number, &Ability::setRS485Number).readAs(L),
    xmlAttr("DoubleVOFlag", &Ability::getDoubleVOFlag, &Ability::setDoubleVOFlag).readAs(L).withMessage("DoubleVoFlag"),
    xmlRecord<LayoutAbilityXml, Ability, &Ability::getPlaybackLayoutAbility, &Ability::setPlaybackLayoutAbility>(
        "PlaybackLayoutAbility"),
    // The list element is named like its items.
    xmlList<MonitorTypeAbilityXml, Ability, &Ability::getMonitorTypeAbility, &Ability::setMonitorTypeAbility>(
        "MonitorTypeAbility")
        .VM_CHILD_LINES("NODE_MONITOR_TYPE_ABILITY", "MonitorTypeAbilityList", "MonitorTypeAbility"),
    xmlRecord<POEAbilityXml, Ability, &Ability::getPOEAbility, &Ability::setPOEAbility>("POEAbility")
        .withLines(nullptr, nullptr, "createDomainXmlNode POEAbility failed \n"),
};
constexpr VM_XML_TABLE(kAbilityXml, "NVRDeviceAbilityXml", Ability, "NVRDeviceAbility", kAbilityRows, nullptr,
                       nullptr, &readCycleBuffer);
} // namespace

VM_TABLE_MAPPER_DEFINE(NVRDeviceAbilityXml, kAbilityXml)
