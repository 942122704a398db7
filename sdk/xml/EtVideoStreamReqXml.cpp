#include "xml/EtVideoStreamReqXml.h"

#include "xml/InetAddrXml.h"
#include "xml/PTZOperationInfoXml.h"
#include "xml/PTZPresetXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
using Thermal = EtThermalOperation;
const XmlRow kThermalOperationRows[] = {
    xmlAttr("ThermalMainOperationId", &Thermal::getThermalMainOperationId,
            &Thermal::setThermalMainOperationId),
    xmlAttr("ThermalSubOperationId", &Thermal::getThermalSubOperationId, &Thermal::setThermalSubOperationId),
    xmlValues("ThermalOperationIdList", "ThermalOperation", &Thermal::getThermalOperationIdList,
              &Thermal::setThermalOperationIdList)};
const VM_XML_TABLE(kEtThermalOperationXml, "EtThermalOperationXml", EtThermalOperation, "EtThermalOperation",
                   kThermalOperationRows);

// Strict both ways. A failing nested record read keeps the field and goes on.
using LastState = EtPTZLastStateConfig;
const XmlRow kPTZLastStateConfigRows[] = {
    xmlAttr("PTZOperateID", &LastState::getPTZOperateID, &LastState::setPTZOperateID).readAs(XmlRead::Strict),
    xmlRecord<PTZOperationInfoXml>("PTZOperationInfo", &LastState::getPTZOperationInfo,
                                   &LastState::setPTZOperationInfo, XmlChild::Require)
        .checked()};
const VM_XML_TABLE(kEtPTZLastStateConfigXml, "EtPTZLastStateConfigXml", EtPTZLastStateConfig,
                   "PTZLastStateConfig", kPTZLastStateConfigRows, nullptr, nullptr, nullptr, true);

using UserConfig = EtPTZUserConfig;
const XmlRow kPTZUserConfigRows[] = {
    xmlAttr("VerticalMaxPositionNum", &UserConfig::getVerticalMaxPositionNum,
            &UserConfig::setVerticalMaxPositionNum)
        .readAs(XmlRead::Strict),
    xmlRecord<PTZNorthXml>("PTZNorth", &UserConfig::getPTZNorth, &UserConfig::setPTZNorth, XmlChild::Require)
        .checked(),
    xmlRecord<PTZKeeperXml>("PTZKeeper", &UserConfig::getPTZKeeper, &UserConfig::setPTZKeeper,
                            XmlChild::Require)
        .checked(),
    xmlRecord<PTZSpeedXml>("PTZSpeed", &UserConfig::getPTZSpeed, &UserConfig::setPTZSpeed, XmlChild::Require)
        .checked(),
    xmlList<PTZPresetXml>("PresetList", &UserConfig::getPresetList, &UserConfig::setPresetList,
                          XmlChild::Require)
        .checked(),
    xmlList<PTZTourXml>("PTZTourParamList", &UserConfig::getPTZTourParamList,
                        &UserConfig::setPTZTourParamList, XmlChild::Require)
        .checked(),
    xmlList<PTZScanXml>("PTZScanList", &UserConfig::getPTZScanList, &UserConfig::setPTZScanList,
                        XmlChild::Require)
        .checked(),
    xmlList<PTZTrackXml>("PTZTraceList", &UserConfig::getPTZTraceList, &UserConfig::setPTZTraceList,
                         XmlChild::Require)
        .checked()};
const VM_XML_TABLE(kEtPTZUserConfigXml, "EtPTZUserConfigXml", EtPTZUserConfig, "PTZUserConfig",
                   kPTZUserConfigRows, nullptr, nullptr, nullptr, true);

using Face = EtFaceDetectionStreamReq;
const XmlRow kFaceDetectionStreamReqRows[] = {
    xmlAttr("CameraId", &Face::getCameraId, &Face::setCameraId),
    xmlAttr("StreamId", &Face::getStreamId, &Face::setStreamId),
    xmlAttr("ConsumerId", &Face::getConsumerId, &Face::setConsumerId),
    xmlAttr("Type", &Face::getType, &Face::setType),
    xmlAttr("ConsumerType", &Face::getConsumerType, &Face::setConsumerType)};
const VM_XML_TABLE(kEtFaceDetectionStreamReqXml, "EtFaceDetectionStreamReqXml", EtFaceDetectionStreamReq,
                   "EtFaceDetectionStreamReq", kFaceDetectionStreamReqRows);

using Motion = EtMotionDetectionStreamReq;
const XmlRow kMotionDetectionStreamReqRows[] = {
    xmlAttr("CameraId", &Motion::getCameraId, &Motion::setCameraId).readAs(XmlRead::Strict),
    xmlAttr("ConsumerId", &Motion::getConsumerId, &Motion::setConsumerId).readAs(XmlRead::Strict)};
// Strict both ways: the writer stops at the first attribute it cannot set.
const VM_XML_TABLE(kEtMotionDetectionStreamReqXml, "EtMotionDetectionStreamReqXml",
                   EtMotionDetectionStreamReq, "EtMotionDetectionStreamReq", kMotionDetectionStreamReqRows,
                   nullptr, nullptr, nullptr, true);

const XmlTable kEtWindowModeXml{"EtWindowModeXml", EtWindowMode::kTypeId, "EtWindowMode",
                                xmlModeOnlyTable<EtWindowMode>().rows,
                                xmlModeOnlyTable<EtWindowMode>().rowCount};

using Port = EtWebServerPort;
const XmlRow kWebServerPortRows[] = {
    xmlAttr("WebServerPort", &Port::getWebServerPort, &Port::setWebServerPort)};
const VM_XML_TABLE(kEtWebServerPortXml, "EtWebServerPortXml", EtWebServerPort, "EtWebServerPort",
                   kWebServerPortRows);

using Resp = EtVideoStreamRespParam;
const XmlRow kVideoStreamRespParamRows[] = {
    xmlAttr("ConsumerId", &Resp::getConsumerId, &Resp::setConsumerId),
    xmlRecord<InetAddrXml>("StreamAddr", &Resp::getStreamAddr, &Resp::setStreamAddr)};
const VM_XML_TABLE(kEtVideoStreamRespParamXml, "EtVideoStreamRespParamXml", EtVideoStreamRespParam,
                   "EtVideoStreamRespParam", kVideoStreamRespParamRows);

using Req = EtVideoStreamReq;
const XmlRow kVideoStreamReqRows[] = {
    xmlAttr("ChannelID", &Req::getChannelID, &Req::setChannelID),
    xmlAttr("StreamID", &Req::getStreamID, &Req::setStreamID),
    xmlAttr("StreamFormat", &Req::getStreamFormat, &Req::setStreamFormat),
    xmlAttr("DataChannelId", &Req::getDataChannelId, &Req::setDataChannelId)};
const VM_XML_TABLE(kEtVideoStreamReqXml, "EtVideoStreamReqXml", EtVideoStreamReq, "EtVideoStreamReq",
                   kVideoStreamReqRows);

using Switch = EtVideoOutSwitchFlag;
const XmlRow kVideoOutSwitchFlagRows[] = {
    xmlAttr("Flag", &Switch::getFlag, &Switch::setFlag),
    xmlAttr("ShowIPFlag", &Switch::getShowIPFlag, &Switch::setShowIPFlag)};
const VM_XML_TABLE(kEtVideoOutSwitchFlagXml, "EtVideoOutSwitchFlagXml", EtVideoOutSwitchFlag,
                   "EtVideoOutSwitchFlag", kVideoOutSwitchFlagRows);

using Format = EtVideoEncodeFormat;
const XmlRow kVideoEncodeFormatRows[] = {
    xmlAttr("VideoEncodeFormat", &Format::getVideoEncodeFormat, &Format::setVideoEncodeFormat)};
const VM_XML_TABLE(kEtVideoEncodeFormatXml, "EtVideoEncodeFormatXml", EtVideoEncodeFormat,
                   "EtVideoEncodeFormat", kVideoEncodeFormatRows);

using Control = EtVideoControl;
const XmlRow kVideoControlRows[] = {
    xmlAttr("ControllType", &Control::getControllType, &Control::setControllType),
    xmlAttr("ConsumerId", &Control::getConsumerId, &Control::setConsumerId),
    xmlAttr("TransferMode", &Control::getTransferMode, &Control::setTransferMode),
    xmlAttr("CameraID", &Control::getCameraID, &Control::setCameraID),
    xmlAttr("StreamID", &Control::getStreamID, &Control::setStreamID)};
const VM_XML_TABLE(kEtVideoControlXml, "EtVideoControlXml", EtVideoControl, "EtVideoControl",
                   kVideoControlRows);

const XmlRow kUserNameRows[] = {xmlAttr("Name", &EtUserName::getName, &EtUserName::setName)};
const VM_XML_TABLE(kEtUserNameXml, "EtUserNameXml", EtUserName, "EtUserName", kUserNameRows);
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
