#include "xml/EtParameterModeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolNodeRecords.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kEtParamModeRows[] = {
    xmlAttr("ParamMode", &EtParamMode::getParamMode, &EtParamMode::setParamMode),
};
constexpr VM_XML_TABLE(kEtParamModeXml, "EtParamModeXml", EtParamMode, "EtParamMode", kEtParamModeRows);

constexpr XmlRow kEtParametersRows[] = {
    xmlAttr("Parameters", &EtParameters::getParameters, &EtParameters::setParameters),
    xmlAttr("ChannelId", &EtParameters::getChannelId, &EtParameters::setChannelId),
};
constexpr VM_XML_TABLE(kEtParametersXml, "EtParametersXml", EtParameters, "EtParameters", kEtParametersRows);

constexpr XmlRow kEtModuleInfoRows[] = {
    xmlAttr("ModuleName", &EtModuleInfo::getModuleName, &EtModuleInfo::setModuleName),
    xmlAttr("Enable", &EtModuleInfo::getEnable, &EtModuleInfo::setEnable),
    xmlAttr("ModuleID", &EtModuleInfo::getModuleID, &EtModuleInfo::setModuleID),
    xmlAttr("InitID", &EtModuleInfo::getInitID, &EtModuleInfo::setInitID),
};
constexpr VM_XML_TABLE(kEtModuleInfoXml, "EtModuleInfoXml", EtModuleInfo, "EtModuleInfo", kEtModuleInfoRows);

constexpr XmlRow kEtModeIDRows[] = {
    xmlAttr("ID", &EtModeID::getID, &EtModeID::setID),
};
constexpr VM_XML_TABLE(kEtModeIDXml, "EtModeIDXml", EtModeID, "EtModeID", kEtModeIDRows);

constexpr XmlRow kEtLongDeviceTimeRows[] = {
    xmlAttr("Time", &EtLongDeviceTime::getTime, &EtLongDeviceTime::setTime),
};
constexpr VM_XML_TABLE(kEtLongDeviceTimeXml, "EtLongDeviceTimeXml", EtLongDeviceTime, "EtLongDeviceTime",
                       kEtLongDeviceTimeRows);

constexpr XmlRow kEtIPProtoVerRows[] = {
    xmlAttr("IPProtoVer", &EtIPProtoVer::getIPProtoVer, &EtIPProtoVer::setIPProtoVer),
};
constexpr VM_XML_TABLE(kEtIPProtoVerXml, "EtIPProtoVerXml", EtIPProtoVer, "EtIPProtoVer", kEtIPProtoVerRows);

constexpr XmlRow kEtInfraredParamRows[] = {
    xmlAttr("Mode", &EtInfraredParam::getMode, &EtInfraredParam::setMode),
    xmlAttr("Near", &EtInfraredParam::getNear, &EtInfraredParam::setNear),
    xmlAttr("Middle", &EtInfraredParam::getMiddle, &EtInfraredParam::setMiddle),
    xmlAttr("Far", &EtInfraredParam::getFar, &EtInfraredParam::setFar),
    xmlAttr("BrightnessMode", &EtInfraredParam::getBrightnessMode, &EtInfraredParam::setBrightnessMode),
};
constexpr VM_XML_TABLE(kEtInfraredParamXml, "EtInfraredParamXml", EtInfraredParam, "EtInfraredParam",
                       kEtInfraredParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtParamModeXml, kEtParamModeXml)
VM_TABLE_MAPPER_DEFINE(EtParametersXml, kEtParametersXml)
VM_TABLE_MAPPER_DEFINE(EtModuleInfoXml, kEtModuleInfoXml)
VM_TABLE_MAPPER_DEFINE(EtModeIDXml, kEtModeIDXml)
VM_TABLE_MAPPER_DEFINE(EtLongDeviceTimeXml, kEtLongDeviceTimeXml)
VM_TABLE_MAPPER_DEFINE(EtIPProtoVerXml, kEtIPProtoVerXml)
VM_TABLE_MAPPER_DEFINE(EtInfraredParamXml, kEtInfraredParamXml)
