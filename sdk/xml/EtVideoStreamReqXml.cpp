#include "xml/EtVideoStreamReqXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "xml/InetAddrXml.h"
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

constexpr XmlTable kEtWindowModeXml{"EtWindowModeXml", EtWindowMode::kTypeId, "EtWindowMode",
                                    xmlModeOnlyTable<EtWindowMode>().rows,
                                    xmlModeOnlyTable<EtWindowMode>().rowCount};

using Port = EtWebServerPort;
constexpr XmlRow kWebServerPortRows[] = {
    xmlAttr("WebServerPort", &Port::getWebServerPort, &Port::setWebServerPort)};
constexpr VM_XML_TABLE(kEtWebServerPortXml, "EtWebServerPortXml", EtWebServerPort, "EtWebServerPort",
                       kWebServerPortRows);

using Resp = EtVideoStreamRespParam;
constexpr XmlRow kVideoStreamRespParamRows[] = {
    xmlAttr("ConsumerId", &Resp::getConsumerId, &Resp::setConsumerId),
    xmlRecord<InetAddrXml, Resp, &Resp::getStreamAddr, &Resp::setStreamAddr>("StreamAddr")};
constexpr VM_XML_TABLE(kEtVideoStreamRespParamXml, "EtVideoStreamRespParamXml", EtVideoStreamRespParam,
                       "EtVideoStreamRespParam", kVideoStreamRespParamRows);

using Req = EtVideoStreamReq;
constexpr XmlRow kVideoStreamReqRows[] = {
    xmlAttr("ChannelID", &Req::getChannelID, &Req::setChannelID),
    xmlAttr("StreamID", &Req::getStreamID, &Req::setStreamID),
    xmlAttr("StreamFormat", &Req::getStreamFormat, &Req::setStreamFormat),
    xmlAttr("DataChannelId", &Req::getDataChannelId, &Req::setDataChannelId)};
constexpr VM_XML_TABLE(kEtVideoStreamReqXml, "EtVideoStreamReqXml", EtVideoStreamReq, "EtVideoStreamReq",
                       kVideoStreamReqRows);

using Switch = EtVideoOutSwitchFlag;
constexpr XmlRow kVideoOutSwitchFlagRows[] = {
    xmlAttr("Flag", &Switch::getFlag, &Switch::setFlag),
    xmlAttr("ShowIPFlag", &Switch::getShowIPFlag, &Switch::setShowIPFlag)};
constexpr VM_XML_TABLE(kEtVideoOutSwitchFlagXml, "EtVideoOutSwitchFlagXml", EtVideoOutSwitchFlag,
                       "EtVideoOutSwitchFlag", kVideoOutSwitchFlagRows);

using Format = EtVideoEncodeFormat;
constexpr XmlRow kVideoEncodeFormatRows[] = {
    xmlAttr("VideoEncodeFormat", &Format::getVideoEncodeFormat, &Format::setVideoEncodeFormat)};
constexpr VM_XML_TABLE(kEtVideoEncodeFormatXml, "EtVideoEncodeFormatXml", EtVideoEncodeFormat,
                       "EtVideoEncodeFormat", kVideoEncodeFormatRows);

using Control = EtVideoControl;
constexpr XmlRow kVideoControlRows[] = {
    xmlAttr("ControllType", &Control::getControllType, &Control::setControllType),
    xmlAttr("ConsumerId", &Control::getConsumerId, &Control::setConsumerId),
    xmlAttr("TransferMode", &Control::getTransferMode, &Control::setTransferMode),
    xmlAttr("CameraID", &Control::getCameraID, &Control::setCameraID),
    xmlAttr("StreamID", &Control::getStreamID, &Control::setStreamID)};
constexpr VM_XML_TABLE(kEtVideoControlXml, "EtVideoControlXml", EtVideoControl, "EtVideoControl",
                       kVideoControlRows);

constexpr XmlRow kUserNameRows[] = {xmlAttr("Name", &EtUserName::getName, &EtUserName::setName)};
constexpr VM_XML_TABLE(kEtUserNameXml, "EtUserNameXml", EtUserName, "EtUserName", kUserNameRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtThermalOperationXml, kEtThermalOperationXml)
VM_TABLE_MAPPER_DEFINE(EtPTZLastStateConfigXml, kEtPTZLastStateConfigXml)
VM_TABLE_MAPPER_DEFINE(EtPTZUserConfigXml, kEtPTZUserConfigXml)
VM_TABLE_MAPPER_DEFINE(EtFaceDetectionStreamReqXml, kEtFaceDetectionStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtMotionDetectionStreamReqXml, kEtMotionDetectionStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtWindowModeXml, kEtWindowModeXml)
VM_TABLE_MAPPER_DEFINE(EtWebServerPortXml, kEtWebServerPortXml)
VM_TABLE_MAPPER_DEFINE(EtVideoStreamRespParamXml, kEtVideoStreamRespParamXml)
VM_TABLE_MAPPER_DEFINE(EtVideoStreamReqXml, kEtVideoStreamReqXml)
VM_TABLE_MAPPER_DEFINE(EtVideoOutSwitchFlagXml, kEtVideoOutSwitchFlagXml)
VM_TABLE_MAPPER_DEFINE(EtVideoEncodeFormatXml, kEtVideoEncodeFormatXml)
VM_TABLE_MAPPER_DEFINE(EtVideoControlXml, kEtVideoControlXml)
VM_TABLE_MAPPER_DEFINE(EtUserNameXml, kEtUserNameXml)
