#pragma once

// Mappers of the stream, window, port, video control, thermal and user-name protocol records
// (ThermalOperation to UserName). EtMotionDetectionStreamReqXml is strict: a missing
// "CameraId" or "ConsumerId" prints a failure line and fails the read. The two PTZ
// configuration mappers are strict too: a missing "PTZOperateID" or "VerticalMaxPositionNum"
// prints and fails, a missing child fails without a line, a failing nested list fails the read,
// and a nested write that fails is not appended and fails the write.

#include "domain/TableMapper.h"

class EtFaceDetectionStreamReq;
class EtMotionDetectionStreamReq;
class EtPTZLastStateConfig;
class EtPTZUserConfig;
class EtThermalOperation;
class EtUserName;
class EtVideoControl;
class EtVideoEncodeFormat;
class EtVideoOutSwitchFlag;
class EtVideoStreamReq;
class EtVideoStreamRespParam;
class EtWebServerPort;
class EtWindowMode;

class EtThermalOperationXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtThermalOperation)
};

class EtPTZLastStateConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZLastStateConfig)
};

class EtPTZUserConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZUserConfig)
};

class EtFaceDetectionStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFaceDetectionStreamReq)
};

class EtMotionDetectionStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtMotionDetectionStreamReq)
};

class EtWindowModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtWindowMode)
};

class EtWebServerPortXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtWebServerPort)
};

class EtVideoStreamRespParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoStreamRespParam)
};

class EtVideoStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoStreamReq)
};

class EtVideoOutSwitchFlagXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoOutSwitchFlag)
};

class EtVideoEncodeFormatXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoEncodeFormat)
};

class EtVideoControlXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtVideoControl)
};

class EtUserNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtUserName)
};

// The item table of the records whose only value is the int attribute "Mode"; the window
// mode and the communication mode records share it.
template <class R> inline constexpr XmlRow kXmlModeOnlyRows[] = {xmlAttr("Mode", &R::getMode, &R::setMode)};
template <class R> inline constexpr VM_XML_TABLE(kXmlModeOnlyTable, "", R, "", kXmlModeOnlyRows<R>);
template <class R> constexpr const XmlTable &xmlModeOnlyTable()
{
    return kXmlModeOnlyTable<R>;
}
