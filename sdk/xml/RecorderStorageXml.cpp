#include "xml/RecorderStorageXml.h"

#include "domain/TableMapper.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/PartionalDeviceXml.h"
#include "xml/VideoSystemXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRead L = XmlRead::Logged;

using Update = UpdateSoftware;
constexpr XmlRow kUpdateRows[] = {
    xmlAttr("FilePath", &Update::getFilePath, &Update::setFilePath).readAs(L),
    xmlAttr("Percent", &Update::getPercent, &Update::setPercent).readAs(L),
    xmlAttr("Status", &Update::getStatus, &Update::setStatus).readAs(L),
    xmlAttr("Flag", &Update::getFlag, &Update::setFlag).readAs(L),
};
constexpr VM_XML_TABLE(kUpdateXml, "UpdateSoftwareXml", Update, "UpdateSoftware", kUpdateRows, nullptr, nullptr,
                       nullptr, false, ".\\UpdateSoftwareXml", 3);

using File = FileAttribute;
constexpr XmlRow kFileRows[] = {
    xmlAttr("FileName", &File::getFileName, &File::setFileName).readAs(L),
    xmlAttr("FileType", &File::getFileType, &File::setFileType).readAs(L),
    xmlAttr("FileSize", &File::getFileSize, &File::setFileSize).readAs(L),
};
constexpr VM_XML_TABLE(kFileXml, "FileAttributeXml", File, "FileAttribute", kFileRows);

// A monitor list whose child is required and whose items must carry their value.
constexpr XmlRow monitorList(XmlRow row)
{
    row.child = XmlChild::Require;
    return row.withItemsRequired();
}

using Output = HeterlogousOutputParam;
constexpr XmlRow kOutputRows[] = {
    xmlRecord<VideoResolutionXml, Output, &Output::getMajorResolution, &Output::setMajorResolution>(
        "MajorResolution", XmlChild::RequireAll),
    monitorList(xmlValues("MajorMonitorList", "MajorMonitor", &Output::getMajorMonitorList, &Output::setMajorMonitorList)),
    xmlAttr("MinorMonitorFlag", &Output::getMinorMonitorFlag, &Output::setMinorMonitorFlag).readAs(XmlRead::Strict),
    xmlRecord<VideoResolutionXml, Output, &Output::getMinorResolution, &Output::setMinorResolution>(
        "MinorResolution", XmlChild::RequireAll),
    monitorList(xmlValues("MinorMonitorList", "MinorMonitor", &Output::getMinorMonitorList, &Output::setMinorMonitorList)),
};
constexpr VM_XML_TABLE(kOutputXml, "HeterlogousOutputParamXml", Output, "HeterlogousOutputParam", kOutputRows);

using UpdateDevice = UpdateSoftwareDeviceInfo;
constexpr XmlRow kUpdateDeviceRows[] = {
    xmlAttr("UpdateSoftwareDeviceName", &UpdateDevice::getUpdateSoftwareDeviceName,
            &UpdateDevice::setUpdateSoftwareDeviceName)
        .readAs(L),
    xmlAttr("UpdateSoftwareDeviceType", &UpdateDevice::getUpdateSoftwareDeviceType,
            &UpdateDevice::setUpdateSoftwareDeviceType)
        .readAs(L),
    xmlAttr("UpdateSoftwareDeviceDiskID", &UpdateDevice::getUpdateSoftwareDeviceDiskID,
            &UpdateDevice::setUpdateSoftwareDeviceDiskID)
        .readAs(L),
    xmlAttr("UpdateSoftwareTotalSpace", &UpdateDevice::getUpdateSoftwareTotalSpace,
            &UpdateDevice::setUpdateSoftwareTotalSpace)
        .readAs(L),
    xmlAttr("UpdateSoftwareUsedSpace", &UpdateDevice::getUpdateSoftwareUsedSpace,
            &UpdateDevice::setUpdateSoftwareUsedSpace)
        .readAs(L),
    xmlList<PartionalDeviceXml, UpdateDevice, &UpdateDevice::getPartionalDeviceList,
            &UpdateDevice::setPartionalDeviceList>("PartionalDeviceList")
        .VM_CHILD_LINES("NODE_PARTIONAL_DEVICE_LIST", "PartionalDeviceList", "PartionalDeviceList"),
};
constexpr VM_XML_TABLE(kUpdateDeviceXml, "UpdateSoftwareDeviceInfoXml", UpdateDevice, "UpdateSoftwareDeviceInfo",
                       kUpdateDeviceRows, nullptr, nullptr, nullptr, false, ".\\UpdateSoftwareDeviceInfoXml", 3);

using BackupDevice = BackupDeviceInfo;
constexpr XmlRow kBackupDeviceRows[] = {
    xmlAttr("BackupDeviceName", &BackupDevice::getBackupDeviceName, &BackupDevice::setBackupDeviceName),
    xmlAttr("BackupDeviceType", &BackupDevice::getBackupDeviceType, &BackupDevice::setBackupDeviceType),
    xmlList<PartionalDeviceXml, BackupDevice, &BackupDevice::getPartionalDeviceList,
            &BackupDevice::setPartionalDeviceList>("PartionalDeviceList"),
    xmlAttr("BackupDeviceDiskID", &BackupDevice::getBackupDeviceDiskID, &BackupDevice::setBackupDeviceDiskID),
    xmlAttr("BackupDeviceTotalSpace", &BackupDevice::getBackupDeviceTotalSpace, &BackupDevice::setBackupDeviceTotalSpace),
    xmlAttr("BackupDeviceUsedSpace", &BackupDevice::getBackupDeviceUsedSpace, &BackupDevice::setBackupDeviceUsedSpace),
};
constexpr VM_XML_TABLE(kBackupDeviceXml, "BackupDeviceInfoXml", BackupDevice, "BackupDeviceInfo", kBackupDeviceRows);

constexpr XmlRow kBackupNameRows[] = {
    xmlAttr("Name", &BackupDeviceName::getName, &BackupDeviceName::setName),
};
constexpr VM_XML_TABLE(kBackupNameXml, "BackupDeviceNameXml", BackupDeviceName, "BackupDeviceName",
                       kBackupNameRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UpdateSoftwareXml, kUpdateXml)
VM_TABLE_MAPPER_DEFINE(FileAttributeXml, kFileXml)
VM_TABLE_MAPPER_DEFINE(HeterlogousOutputParamXml, kOutputXml)
VM_TABLE_MAPPER_DEFINE(UpdateSoftwareDeviceInfoXml, kUpdateDeviceXml)
VM_TABLE_MAPPER_DEFINE(BackupDeviceInfoXml, kBackupDeviceXml)
VM_TABLE_MAPPER_DEFINE(BackupDeviceNameXml, kBackupNameXml)
