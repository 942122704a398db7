#include "xml/RecorderBackupXml.h"

#include "domain/TableMapper.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include "xml/ZQAttributeListXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRead S = XmlRead::Strict;

using Reboot = NVRTimeRebootParam;
constexpr XmlRow kRebootRows[] = {
    xmlAttr("EnableTimeReboot", &Reboot::getEnableTimeReboot, &Reboot::setEnableTimeReboot),
    xmlList<RebootWeekTimeXml, Reboot, &Reboot::getWeekList, &Reboot::setWeekList>("WeekList"),
};
constexpr VM_XML_TABLE(kRebootXml, "NVRTimeRebootParamXml", Reboot, "NVRTimeRebootParam", kRebootRows);

using Setting = BackupSettingParameter;
constexpr XmlRow kSettingRows[] = {
    xmlAttr("RecordFileSize", &Setting::getRecordFileSize, &Setting::setRecordFileSize),
    xmlAttr("SubDirType", &Setting::getSubDirType, &Setting::setSubDirType),
    xmlAttr("BackupFileType", &Setting::getBackupFileType, &Setting::setBackupFileType),
    xmlAttr("IsMergerClips", &Setting::getIsMergerClips, &Setting::setIsMergerClips),
    xmlAttr("UsingDiskPath", &Setting::getUsingDiskPath, &Setting::setUsingDiskPath).readAs(XmlRead::Logged),
    xmlAttr("UsingDiskId", &Setting::getUsingDiskId, &Setting::setUsingDiskId).readAs(XmlRead::Logged),
};
constexpr VM_XML_TABLE(kSettingXml, "BackupSettingParameterXml", Setting, "BackupSettingParameter", kSettingRows);

using StateQuery = BackupStateQueryReq;
constexpr XmlRow kStateQueryRows[] = {
    xmlAttr("BackupTaskId", &StateQuery::getBackupTaskId, &StateQuery::setBackupTaskId),
    xmlAttr("QueryType", &StateQuery::getQueryType, &StateQuery::setQueryType),
};
constexpr VM_XML_TABLE(kStateQueryXml, "BackupStateQueryReqXml", StateQuery, "BackupStateQueryReq",
                       kStateQueryRows);

using TaskQuery = BackupTaskQueryReq;
constexpr XmlRow kTaskQueryRows[] = {
    xmlAttr("BackupTaskId", &TaskQuery::getBackupTaskId, &TaskQuery::setBackupTaskId),
    xmlAttr("QueryType", &TaskQuery::getQueryType, &TaskQuery::setQueryType),
};
constexpr VM_XML_TABLE(kTaskQueryXml, "BackupTaskQueryReqXml", TaskQuery, "BackupTaskQueryReq", kTaskQueryRows);

constexpr XmlRow kBackupRows[] = {
    xmlAttr("BackupTaskId", &BackupReq::getBackupTaskId, &BackupReq::setBackupTaskId),
    xmlAttr("CtrlType", &BackupReq::getCtrlType, &BackupReq::setCtrlType),
};
constexpr VM_XML_TABLE(kBackupXml, "BackupReqXml", BackupReq, "BackupReq", kBackupRows);

constexpr XmlRow kTimeSyncRows[] = {
    xmlAttr("EnableFlag", &DeviceTimeSyncParam::getEnableFlag, &DeviceTimeSyncParam::setEnableFlag),
};
constexpr VM_XML_TABLE(kTimeSyncXml, "DeviceTimeSyncParamXml", DeviceTimeSyncParam, "DeviceTimeSyncParam",
                       kTimeSyncRows);

using Machine = MachineInfo;
constexpr XmlRow kMachineRows[] = {
    xmlAttr("DeviceType", &Machine::getDeviceType, &Machine::setDeviceType).readAs(S),
    xmlAttr("ManufacturerId", &Machine::getManufacturerId, &Machine::setManufacturerId).readAs(S),
    xmlAttr("ManufacturerName", &Machine::getManufacturerName, &Machine::setManufacturerName).readAs(S),
    xmlAttr("ProductModel", &Machine::getProductModel, &Machine::setProductModel).readAs(S),
    xmlAttr("ProductDescription", &Machine::getProductDescription, &Machine::setProductDescription).readAs(S),
    xmlAttr("HardwareModel", &Machine::getHardwareModel, &Machine::setHardwareModel).readAs(S),
    xmlAttr("HardwareCode", &Machine::getHardwareCode, &Machine::setHardwareCode).readAs(S),
    xmlAttr("HardwareDescription", &Machine::getHardwareDescription, &Machine::setHardwareDescription).readAs(S),
    xmlAttr("ProgramDir", &Machine::getProgramDir, &Machine::setProgramDir).readAs(S),
    xmlAttr("LogDir", &Machine::getLogDir, &Machine::setLogDir).readAs(S),
    xmlAttr("MACAddress1", &Machine::getMACAddress1, &Machine::setMACAddress1).readAs(S),
    xmlAttr("MACAddress2", &Machine::getMACAddress2, &Machine::setMACAddress2).readAs(S),
    xmlAttr("BarCode", &Machine::getBarCode, &Machine::setBarCode).readAs(S),
    xmlAttr("SN", &Machine::getSN, &Machine::setSN).readAs(S),
    xmlAttr("ProductionTime", &Machine::getProductionTime, &Machine::setProductionTime).readAs(S),
};
constexpr VM_XML_TABLE(kMachineXml, "MachineInfoXml", Machine, "MachineInfo", kMachineRows, nullptr, nullptr,
                       nullptr, true);
} // namespace

VM_TABLE_MAPPER_DEFINE(NVRTimeRebootParamXml, kRebootXml)
VM_TABLE_MAPPER_DEFINE(BackupSettingParameterXml, kSettingXml)
VM_TABLE_MAPPER_DEFINE(BackupStateQueryReqXml, kStateQueryXml)
VM_TABLE_MAPPER_DEFINE(BackupReqXml, kBackupXml)
VM_TABLE_MAPPER_DEFINE(BackupTaskQueryReqXml, kTaskQueryXml)
VM_TABLE_MAPPER_DEFINE(DeviceTimeSyncParamXml, kTimeSyncXml)
VM_TABLE_MAPPER_DEFINE(MachineInfoXml, kMachineXml)
