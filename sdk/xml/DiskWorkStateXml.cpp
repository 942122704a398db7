#include "xml/DiskWorkStateXml.h"

#include "domain/TableMapper.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include "xml/AlarmInOutDeviceXml.h"
#include "xml/DDNSCommunicationXml.h"
#include "xml/McuInfoXml.h"
#include "xml/VideoDeviceInfoXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kDeviceWorkStateRows[] = {
    xmlRecord<CpuStatisticXml, DeviceWorkState, &DeviceWorkState::getCpuStatistic,
              &DeviceWorkState::setCpuStatistic>("CpuStatistic"),
    xmlRecord<MemStatisticXml, DeviceWorkState, &DeviceWorkState::getMemStatistic,
              &DeviceWorkState::setMemStatistic>("MemStatistic"),
    xmlList<DiskStatisticXml, DeviceWorkState, &DeviceWorkState::getDiskStatisticList,
            &DeviceWorkState::setDiskStatisticList>("DiskStatisticList"),
    xmlList<VideoChannelStatisticXml, DeviceWorkState, &DeviceWorkState::getVideoChannelStatisticList,
            &DeviceWorkState::setVideoChannelStatisticList>("VideoChannelStatisticList"),
    xmlList<AlarmInStatisticXml, DeviceWorkState, &DeviceWorkState::getAlarmInStatisticList,
            &DeviceWorkState::setAlarmInStatisticList>("AlarmInStatisticList"),
    xmlList<AlarmOutStatisticXml, DeviceWorkState, &DeviceWorkState::getAlarmOutStatisticList,
            &DeviceWorkState::setAlarmOutStatisticList>("AlarmOutStatisticList"),
};
constexpr VM_XML_TABLE(kDeviceWorkStateXml, "DeviceWorkStateXml", DeviceWorkState, "DeviceWorkState",
                       kDeviceWorkStateRows);

constexpr XmlRow kDiskAttributeExRows[] = {
    xmlAttr("DiskAttribute", &DiskAttributeEx::getDiskAttribute, &DiskAttributeEx::setDiskAttribute),
    xmlAttr("AttributeName", &DiskAttributeEx::getAttributeName, &DiskAttributeEx::setAttributeName),
};
constexpr VM_XML_TABLE(kDiskAttributeExXml, "DiskAttributeExXml", DiskAttributeEx, "DiskAttributeEx",
                       kDiskAttributeExRows);

constexpr XmlRow kDiskStatisticRows[] = {
    xmlAttr("DiskId", &DiskStatistic::getDiskId, &DiskStatistic::setDiskId),
    xmlAttr("DiskTotalSize", &DiskStatistic::getDiskTotalSize, &DiskStatistic::setDiskTotalSize),
    xmlAttr("DiskFreeSize", &DiskStatistic::getDiskFreeSize, &DiskStatistic::setDiskFreeSize),
    xmlAttr("DiskStatus", &DiskStatistic::getDiskStatus, &DiskStatistic::setDiskStatus),
};
constexpr VM_XML_TABLE(kDiskStatisticXml, "DiskStatisticXml", DiskStatistic, "DiskStatistic",
                       kDiskStatisticRows);

constexpr XmlRow kFileSystemRows[] = {
    xmlAttr("FileSystemType", &FileSystem::getFileSystemType, &FileSystem::setFileSystemType),
    xmlAttr("FileSystemName", &FileSystem::getFileSystemName, &FileSystem::setFileSystemName),
};
constexpr VM_XML_TABLE(kFileSystemXml, "FileSystemXml", FileSystem, "FileSystem", kFileSystemRows);

constexpr XmlRow kFileSystemAbilityRows[] = {
    xmlAttr("DiskType", &FileSystemAbility::getDiskType, &FileSystemAbility::setDiskType),
    xmlList<FileSystemXml, FileSystemAbility, &FileSystemAbility::getFileSystemList,
            &FileSystemAbility::setFileSystemList>("FileSystemList"),
    xmlList<DiskAttributeExXml, FileSystemAbility, &FileSystemAbility::getDiskAttributeList,
            &FileSystemAbility::setDiskAttributeList>("DiskAttributeList"),
};
constexpr VM_XML_TABLE(kFileSystemAbilityXml, "FileSystemAbilityXml", FileSystemAbility, "FileSystemAbility",
                       kFileSystemAbilityRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceWorkStateXml, kDeviceWorkStateXml)
VM_TABLE_MAPPER_DEFINE(DiskAttributeExXml, kDiskAttributeExXml)
VM_TABLE_MAPPER_DEFINE(DiskStatisticXml, kDiskStatisticXml)
VM_TABLE_MAPPER_DEFINE(FileSystemXml, kFileSystemXml)
VM_TABLE_MAPPER_DEFINE(FileSystemAbilityXml, kFileSystemAbilityXml)
