#pragma once

// Mappers of the stream, window, port and user-name protocol records (the node command records:
// EtNodeConfigXml.h).

#include "domain/TableMapper.h"

class EtUserName;
class EtVideoEncodeFormat;
class EtVideoOutSwitchFlag;
class EtVideoStreamReq;
class EtVideoStreamRespParam;
class EtWebServerPort;
class EtWindowMode;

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
