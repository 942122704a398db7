#include "xml/HardwareItemXml.h"

#include "domain/TableMapper.h"
#include "domain/records/HardwareCapabilityRecords.h"

#include "xml/PTZParamXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kGPIOSignalConfigItemRows[] = {
    xmlAttr("Id", &GPIOSignalConfigItem::getId, &GPIOSignalConfigItem::setId),
    xmlAttr("Group", &GPIOSignalConfigItem::getGroup, &GPIOSignalConfigItem::setGroup),
    xmlAttr("BitPosition", &GPIOSignalConfigItem::getBitPosition, &GPIOSignalConfigItem::setBitPosition),
    xmlAttr("ValidLevel", &GPIOSignalConfigItem::getValidLevel, &GPIOSignalConfigItem::setValidLevel),
    xmlAttr("AlarmLevel", &GPIOSignalConfigItem::getAlarmLevel, &GPIOSignalConfigItem::setAlarmLevel),
    xmlAttr("CurrentLevel", &GPIOSignalConfigItem::getCurrentLevel, &GPIOSignalConfigItem::setCurrentLevel),
    xmlAttr("SignalSig", &GPIOSignalConfigItem::getSignalSig, &GPIOSignalConfigItem::setSignalSig),
};
constexpr VM_XML_TABLE(kGPIOSignalConfigItemXml, "GPIOSignalConfigItemXml", GPIOSignalConfigItem,
                       "GPIOSignalConfigItem", kGPIOSignalConfigItemRows);

constexpr XmlRow kCOMConfigItemRows[] = {
    xmlAttr("Id", &COMConfigItem::getId, &COMConfigItem::setId),
    xmlAttr("Path", &COMConfigItem::getPath, &COMConfigItem::setPath),
    xmlAttr("InternalFlag", &COMConfigItem::getInternalFlag, &COMConfigItem::setInternalFlag),
    xmlAttr("VirtualFlag", &COMConfigItem::getVirtualFlag, &COMConfigItem::setVirtualFlag),
    xmlAttr("HalfDuplexFlag", &COMConfigItem::getHalfDuplexFlag, &COMConfigItem::setHalfDuplexFlag),
    xmlAttr("Group", &COMConfigItem::getGroup, &COMConfigItem::setGroup),
    xmlAttr("BitPosition", &COMConfigItem::getBitPosition, &COMConfigItem::setBitPosition),
    xmlAttr("SendLevel", &COMConfigItem::getSendLevel, &COMConfigItem::setSendLevel),
};
constexpr VM_XML_TABLE(kCOMConfigItemXml, "COMConfigItemXml", COMConfigItem, "COMConfigItem",
                       kCOMConfigItemRows);

constexpr XmlRow kVirtualUARTItemRows[] = {
    xmlAttr("ID", &VirtualUARTItem::getID, &VirtualUARTItem::setID),
    xmlAttr("RS485Id", &VirtualUARTItem::getRS485Id, &VirtualUARTItem::setRS485Id),
    xmlAttr("BaudRate", &VirtualUARTItem::getBaudRate, &VirtualUARTItem::setBaudRate),
    xmlAttr("DataBits", &VirtualUARTItem::getDataBits, &VirtualUARTItem::setDataBits),
    xmlAttr("StopBits", &VirtualUARTItem::getStopBits, &VirtualUARTItem::setStopBits),
    xmlAttr("Parity", &VirtualUARTItem::getParity, &VirtualUARTItem::setParity),
    xmlAttr("TimeOut", &VirtualUARTItem::getTimeOut, &VirtualUARTItem::setTimeOut),
};
constexpr VM_XML_TABLE(kVirtualUARTItemXml, "VirtualUARTItemXml", VirtualUARTItem, "VirtualUARTItem",
                       kVirtualUARTItemRows);

constexpr XmlRow kInternalPTZParamRows[] = {
    xmlAttr("InternalFlag", &InternalPTZParam::getInternalFlag, &InternalPTZParam::setInternalFlag),
    xmlAttr("ThreeDimensionalPositioningFlag", &InternalPTZParam::getThreeDimensionalPositioningFlag,
            &InternalPTZParam::setThreeDimensionalPositioningFlag),
    xmlAttr("OSDSupportFlag", &InternalPTZParam::getOSDSupportFlag, &InternalPTZParam::setOSDSupportFlag),
    xmlAttr("CtrlType", &InternalPTZParam::getCtrlType, &InternalPTZParam::setCtrlType),
    xmlList<PTZParamXml, InternalPTZParam, &InternalPTZParam::getPTZParamList,
            &InternalPTZParam::setPTZParamList>("PTZParamList"),
};
constexpr VM_XML_TABLE(kInternalPTZParamXml, "InternalPTZParamXml", InternalPTZParam, "InternalPTZParam",
                       kInternalPTZParamRows);

constexpr XmlRow kVirtualPTZParamRows[] = {
    xmlAttr("InternalFlag", &VirtualPTZParam::getInternalFlag, &VirtualPTZParam::setInternalFlag),
    xmlAttr("ThreeDimensionalPositioningFlag", &VirtualPTZParam::getThreeDimensionalPositioningFlag,
            &VirtualPTZParam::setThreeDimensionalPositioningFlag),
    xmlAttr("OSDSupportFlag", &VirtualPTZParam::getOSDSupportFlag, &VirtualPTZParam::setOSDSupportFlag),
    xmlAttr("VirtualPTZType", &VirtualPTZParam::getVirtualPTZType, &VirtualPTZParam::setVirtualPTZType),
    xmlList<VirtualPTZParamItemXml, VirtualPTZParam, &VirtualPTZParam::getVirtualPTZParamList,
            &VirtualPTZParam::setVirtualPTZParamList>("VirtualPTZParamList"),
};
constexpr VM_XML_TABLE(kVirtualPTZParamXml, "VirtualPTZParamXml", VirtualPTZParam, "VirtualPTZParam",
                       kVirtualPTZParamRows);

constexpr XmlRow kVirtualPTZParamItemRows[] = {
    xmlAttr("PTZEnableFlag", &VirtualPTZParamItem::getPTZEnableFlag, &VirtualPTZParamItem::setPTZEnableFlag),
    xmlAttr("CameraId", &VirtualPTZParamItem::getCameraId, &VirtualPTZParamItem::setCameraId),
    xmlAttr("PTZDeviceId", &VirtualPTZParamItem::getPTZDeviceId, &VirtualPTZParamItem::setPTZDeviceId),
    xmlAttr("PTZProtocol", &VirtualPTZParamItem::getPTZProtocol, &VirtualPTZParamItem::setPTZProtocol),
    xmlAttr("VirtualUARTId", &VirtualPTZParamItem::getVirtualUARTId, &VirtualPTZParamItem::setVirtualUARTId),
};
constexpr VM_XML_TABLE(kVirtualPTZParamItemXml, "VirtualPTZParamItemXml", VirtualPTZParamItem,
                       "VirtualPTZParamItem", kVirtualPTZParamItemRows);

constexpr XmlRow kPTZControlDeviceItemRows[] = {
    xmlAttr("ID", &PTZControlDeviceItem::getID, &PTZControlDeviceItem::setID),
    xmlAttr("DevicePath", &PTZControlDeviceItem::getDevicePath, &PTZControlDeviceItem::setDevicePath),
    xmlAttr("DeviceAddr", &PTZControlDeviceItem::getDeviceAddr, &PTZControlDeviceItem::setDeviceAddr),
    xmlAttr("Speedkbps", &PTZControlDeviceItem::getSpeedkbps, &PTZControlDeviceItem::setSpeedkbps),
    xmlAttr("MaxSpeed", &PTZControlDeviceItem::getMaxSpeed, &PTZControlDeviceItem::setMaxSpeed),
    xmlAttr("HmotoRangeAngle", &PTZControlDeviceItem::getHmotoRangeAngle,
            &PTZControlDeviceItem::setHmotoRangeAngle),
    xmlAttr("VmotoRangeAngle", &PTZControlDeviceItem::getVmotoRangeAngle,
            &PTZControlDeviceItem::setVmotoRangeAngle),
    xmlAttr("InternalFlag", &PTZControlDeviceItem::getInternalFlag, &PTZControlDeviceItem::setInternalFlag),
};
constexpr VM_XML_TABLE(kPTZControlDeviceItemXml, "PTZControlDeviceItemXml", PTZControlDeviceItem,
                       "PTZControlDeviceItem", kPTZControlDeviceItemRows);

constexpr XmlRow kPTZControlDeviceParamRows[] = {
    xmlAttr("InternalFlag", &PTZControlDeviceParam::getInternalFlag, &PTZControlDeviceParam::setInternalFlag),
    xmlAttr("ThreeDimensionalPositioningFlag", &PTZControlDeviceParam::getThreeDimensionalPositioningFlag,
            &PTZControlDeviceParam::setThreeDimensionalPositioningFlag),
    xmlAttr("OSDSupportFlag", &PTZControlDeviceParam::getOSDSupportFlag,
            &PTZControlDeviceParam::setOSDSupportFlag),
    xmlList<PTZControlDeviceParamItemXml, PTZControlDeviceParam,
            &PTZControlDeviceParam::getPTZControlDeviceParamList,
            &PTZControlDeviceParam::setPTZControlDeviceParamList>("PTZControlDeviceParamList"),
};
constexpr VM_XML_TABLE(kPTZControlDeviceParamXml, "PTZControlDeviceParamXml", PTZControlDeviceParam,
                       "PTZControlDeviceParam", kPTZControlDeviceParamRows);

constexpr XmlRow kPTZControlDeviceParamItemRows[] = {
    xmlAttr("PTZEnableFlag", &PTZControlDeviceParamItem::getPTZEnableFlag,
            &PTZControlDeviceParamItem::setPTZEnableFlag),
    xmlAttr("CameraId", &PTZControlDeviceParamItem::getCameraId, &PTZControlDeviceParamItem::setCameraId),
    xmlAttr("PTZDeviceId", &PTZControlDeviceParamItem::getPTZDeviceId,
            &PTZControlDeviceParamItem::setPTZDeviceId),
    xmlAttr("PTZProtocol", &PTZControlDeviceParamItem::getPTZProtocol,
            &PTZControlDeviceParamItem::setPTZProtocol),
    xmlAttr("PTZControlId", &PTZControlDeviceParamItem::getPTZControlId,
            &PTZControlDeviceParamItem::setPTZControlId),
};
constexpr VM_XML_TABLE(kPTZControlDeviceParamItemXml, "PTZControlDeviceParamItemXml",
                       PTZControlDeviceParamItem, "PTZControlDeviceParamItem",
                       kPTZControlDeviceParamItemRows);

constexpr XmlRow kVirtualGPIOSignalItemRows[] = {
    xmlAttr("VirtualUARTId", &VirtualGPIOSignalItem::getVirtualUARTId,
            &VirtualGPIOSignalItem::setVirtualUARTId),
    xmlList<GPIOSignalConfigItemXml, VirtualGPIOSignalItem,
            &VirtualGPIOSignalItem::getGPIOSignalConfigItemList,
            &VirtualGPIOSignalItem::setGPIOSignalConfigItemList>("GPIOSignalConfigItemList"),
};
constexpr VM_XML_TABLE(kVirtualGPIOSignalItemXml, "VirtualGPIOSignalItemXml", VirtualGPIOSignalItem,
                       "VirtualGPIOSignalItem", kVirtualGPIOSignalItemRows);

constexpr XmlRow kFisheyePTZParamItemRows[] = {
    xmlAttr("PTZEnableFlag", &FisheyePTZParamItem::getPTZEnableFlag, &FisheyePTZParamItem::setPTZEnableFlag),
    xmlAttr("CameraId", &FisheyePTZParamItem::getCameraId, &FisheyePTZParamItem::setCameraId),
    xmlAttr("PTZDeviceId", &FisheyePTZParamItem::getPTZDeviceId, &FisheyePTZParamItem::setPTZDeviceId),
};
constexpr VM_XML_TABLE(kFisheyePTZParamItemXml, "FisheyePTZParamItemXml", FisheyePTZParamItem,
                       "FisheyePTZParamItem", kFisheyePTZParamItemRows);

constexpr XmlRow kFisheyePTZParamRows[] = {
    xmlAttr("InternalFlag", &FisheyePTZParam::getInternalFlag, &FisheyePTZParam::setInternalFlag),
    xmlAttr("ThreeDimensionalPositioningFlag", &FisheyePTZParam::getThreeDimensionalPositioningFlag,
            &FisheyePTZParam::setThreeDimensionalPositioningFlag),
    xmlAttr("OSDSupportFlag", &FisheyePTZParam::getOSDSupportFlag, &FisheyePTZParam::setOSDSupportFlag),
    xmlList<FisheyePTZParamItemXml, FisheyePTZParam, &FisheyePTZParam::getFisheyePTZParamList,
            &FisheyePTZParam::setFisheyePTZParamList>("FisheyePTZParamList"),
};
constexpr VM_XML_TABLE(kFisheyePTZParamXml, "FisheyePTZParamXml", FisheyePTZParam, "FisheyePTZParam",
                       kFisheyePTZParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(GPIOSignalConfigItemXml, kGPIOSignalConfigItemXml)
VM_TABLE_MAPPER_DEFINE(COMConfigItemXml, kCOMConfigItemXml)
VM_TABLE_MAPPER_DEFINE(VirtualUARTItemXml, kVirtualUARTItemXml)
VM_TABLE_MAPPER_DEFINE(InternalPTZParamXml, kInternalPTZParamXml)
VM_TABLE_MAPPER_DEFINE(VirtualPTZParamXml, kVirtualPTZParamXml)
VM_TABLE_MAPPER_DEFINE(VirtualPTZParamItemXml, kVirtualPTZParamItemXml)
VM_TABLE_MAPPER_DEFINE(PTZControlDeviceItemXml, kPTZControlDeviceItemXml)
VM_TABLE_MAPPER_DEFINE(PTZControlDeviceParamXml, kPTZControlDeviceParamXml)
VM_TABLE_MAPPER_DEFINE(PTZControlDeviceParamItemXml, kPTZControlDeviceParamItemXml)
VM_TABLE_MAPPER_DEFINE(VirtualGPIOSignalItemXml, kVirtualGPIOSignalItemXml)
VM_TABLE_MAPPER_DEFINE(FisheyePTZParamItemXml, kFisheyePTZParamItemXml)
VM_TABLE_MAPPER_DEFINE(FisheyePTZParamXml, kFisheyePTZParamXml)
