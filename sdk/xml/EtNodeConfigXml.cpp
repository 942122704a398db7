#include "xml/EtNodeConfigXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolNodeRecords.h"

#include "xml/PTZOperationInfoXml.h"
#include "xml/PTZPresetXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Thermal = EtThermalOperation;
constexpr XmlRow kThermalOperationRows[] = {
    xmlAttr("ThermalMainOperationId", &Thermal::getThermalMainOperationId,
            &Thermal::setThermalMainOperationId),
    xmlAttr("ThermalSubOperationId", &Thermal::getThermalSubOperationId, &Thermal::setThermalSubOperationId),
    xmlValues("ThermalOperationIdList", "ThermalOperation", &Thermal::getThermalOperationIdList,
              &Thermal::setThermalOperationIdList)};
constexpr VM_XML_TABLE(kEtThermalOperationXml, "EtThermalOperationXml", EtThermalOperation,
                       "EtThermalOperation", kThermalOperationRows);
// Strict both ways. A failing nested record read keeps the field and goes on.
using LastState = EtPTZLastStateConfig;
constexpr XmlRow kPTZLastStateConfigRows[] = {
    xmlAttr("PTZOperateID", &LastState::getPTZOperateID, &LastState::setPTZOperateID).readAs(XmlRead::Strict),
    xmlRecord<PTZOperationInfoXml, LastState, &LastState::getPTZOperationInfo,
              &LastState::setPTZOperationInfo>("PTZOperationInfo", XmlChild::Require)
        .checked()};
constexpr VM_XML_TABLE(kEtPTZLastStateConfigXml, "EtPTZLastStateConfigXml", EtPTZLastStateConfig,
                       "PTZLastStateConfig", kPTZLastStateConfigRows, nullptr, nullptr, nullptr, true);
using UserConfig = EtPTZUserConfig;
constexpr XmlRow kPTZUserConfigRows[] = {
    xmlAttr("VerticalMaxPositionNum", &UserConfig::getVerticalMaxPositionNum,
            &UserConfig::setVerticalMaxPositionNum)
        .readAs(XmlRead::Strict),
    xmlRecord<PTZNorthXml, UserConfig, &UserConfig::getPTZNorth, &UserConfig::setPTZNorth>("PTZNorth",
                                                                                           XmlChild::Require)
        .checked(),
    xmlRecord<PTZKeeperXml, UserConfig, &UserConfig::getPTZKeeper, &UserConfig::setPTZKeeper>(
        "PTZKeeper", XmlChild::Require)
        .checked(),
    xmlRecord<PTZSpeedXml, UserConfig, &UserConfig::getPTZSpeed, &UserConfig::setPTZSpeed>("PTZSpeed",
                                                                                           XmlChild::Require)
        .checked(),
    xmlList<PTZPresetXml, UserConfig, &UserConfig::getPresetList, &UserConfig::setPresetList>(
        "PresetList", XmlChild::Require)
        .checked(),
    xmlList<PTZTourXml, UserConfig, &UserConfig::getPTZTourParamList, &UserConfig::setPTZTourParamList>(
        "PTZTourParamList", XmlChild::Require)
        .checked(),
    xmlList<PTZScanXml, UserConfig, &UserConfig::getPTZScanList, &UserConfig::setPTZScanList>(
        "PTZScanList", XmlChild::Require)
        .checked(),
    xmlList<PTZTrackXml, UserConfig, &UserConfig::getPTZTraceList, &UserConfig::setPTZTraceList>(
        "PTZTraceList", XmlChild::Require)
        .checked()};
constexpr VM_XML_TABLE(kEtPTZUserConfigXml, "EtPTZUserConfigXml", EtPTZUserConfig, "PTZUserConfig",
                       kPTZUserConfigRows, nullptr, nullptr, nullptr, true);
using Face = EtFaceDetectionStreamReq;
constexpr XmlRow kFaceDetectionStreamReqRows[] = {
    xmlAttr("CameraId", &Face::getCameraId, &Face::setCameraId),
    xmlAttr("StreamId", &Face::getStreamId, &Face::setStreamId),
    xmlAttr("ConsumerId", &Face::getConsumerId, &Face::setConsumerId),
    xmlAttr("Type", &Face::getType, &Face::setType),
    xmlAttr("ConsumerType", &Face::getConsumerType, &Face::setConsumerType)};
constexpr VM_XML_TABLE(kEtFaceDetectionStreamReqXml, "EtFaceDetectionStreamReqXml", EtFaceDetectionStreamReq,
                       "EtFaceDetectionStreamReq", kFaceDetectionStreamReqRows);
using Motion = EtMotionDetectionStreamReq;
constexpr XmlRow kMotionDetectionStreamReqRows[] = {
    xmlAttr("CameraId", &Motion::getCameraId, &Motion::setCameraId).readAs(XmlRead::Strict),
    xmlAttr("ConsumerId", &Motion::getConsumerId, &Motion::setConsumerId).readAs(XmlRead::Strict)};
// Strict both ways: the writer stops at the first attribute it cannot set.
constexpr VM_XML_TABLE(kEtMotionDetectionStreamReqXml, "EtMotionDetectionStreamReqXml",
                       EtMotionDetectionStreamReq, "EtMotionDetectionStreamReq",
                       kMotionDetectionStreamReqRows, nullptr, nullptr, nullptr, true);
using Control = EtVideoControl;
constexpr XmlRow kVideoControlRows[] = {
    xmlAttr("ControllType", &Control::getControllType, &Control::setControllType),
    xmlAttr("ConsumerId", &Control::getConsumerId, &Control::setConsumerId),
    xmlAttr("TransferMode", &Control::getTransferMode, &Control::setTransferMode),
    xmlAttr("CameraID", &Control::getCameraID, &Control::setCameraID),
    xmlAttr("StreamID", &Control::getStreamID, &Control::setStreamID)};
constexpr VM_XML_TABLE(kEtVideoControlXml, "EtVideoControlXml", EtVideoControl, "EtVideoControl",
                       kVideoControlRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtThermalOperationXml, kEtThermalOperationXml)
VM_TABLE_MAPPER_DEFINE(EtPTZLastStateConfigXml, kEtPTZLastStateConfigXml)
VM_TABLE_MAPPER_DEFINE(EtPTZUserConfigXml, kEtPTZUserConfigXml)
VM_TABLE_MAPPER_DEFINE(EtFaceDetectionStreamReqXml, kEtFaceDetectionStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtMotionDetectionStreamReqXml, kEtMotionDetectionStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtVideoControlXml, kEtVideoControlXml)
