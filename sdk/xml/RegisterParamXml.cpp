#include "xml/RegisterParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkServerSecurityRecords.h"
#include "domain/records/PTZSettingAbilityLimitRecords.h"
#include "domain/records/RecordFileQueryPlaybackRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace RegisterParamRows {
using R = RegisterParam;
constexpr XmlRow kRows[] = {
    xmlAttr("RegisterEnableFlag", &R::getRegisterEnableFlag, &R::setRegisterEnableFlag),
    xmlAttr("RegisterServerIP", &R::getRegisterServerIP, &R::setRegisterServerIP),
    xmlAttr("RegisterServerPort", &R::getRegisterServerPort, &R::setRegisterServerPort),
    xmlAttr("IPProtoVer", &R::getIPProtoVer, &R::setIPProtoVer),
};
} // namespace RegisterParamRows
constexpr VM_XML_TABLE(kRegisterParamXml, "RegisterParamXml", RegisterParam, "RegisterParam",
                       RegisterParamRows::kRows);

namespace ResponseRows {
using R = Response;
constexpr XmlRow kRows[] = {
    xmlAttr("RequestId", &R::getRequestId, &R::setRequestId),
    xmlAttr("SucceedFlag", &R::getSucceedFlag, &R::setSucceedFlag),
    xmlAttr("ErrorNo", &R::getErrorNo, &R::setErrorNo),
};
} // namespace ResponseRows
constexpr VM_XML_TABLE(kResponseXml, "ResponseXml", Response, "Response", ResponseRows::kRows);

namespace ResponseInfoRows {
using R = ResponseInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("SequenceId", &R::getSequenceId, &R::setSequenceId),
    xmlAttr("Port", &R::getPort, &R::setPort),
    xmlAttr("IP", &R::getIP, &R::setIP),
};
} // namespace ResponseInfoRows
constexpr VM_XML_TABLE(kResponseInfoXml, "ResponseInfoXml", ResponseInfo, "ResponseInfo",
                       ResponseInfoRows::kRows);

namespace ScanAbilityParamRows {
using R = ScanAbilityParam;
constexpr XmlRow kRows[] = {
    xmlAttr("MaxScanNum", &R::getMaxScanNum, &R::setMaxScanNum),
    xmlAttr("ScanBeginID", &R::getScanBeginID, &R::setScanBeginID),
    xmlAttr("ScanEndID", &R::getScanEndID, &R::setScanEndID),
    xmlAttr("Enable", &R::getEnable, &R::setEnable),
};
} // namespace ScanAbilityParamRows
constexpr VM_XML_TABLE(kScanAbilityParamXml, "ScanAbilityParamXml", ScanAbilityParam, "ScanAbilityParam",
                       ScanAbilityParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(RegisterParamXml, kRegisterParamXml)
VM_TABLE_MAPPER_DEFINE(ResponseXml, kResponseXml)
VM_TABLE_MAPPER_DEFINE(ResponseInfoXml, kResponseInfoXml)
VM_TABLE_MAPPER_DEFINE(ScanAbilityParamXml, kScanAbilityParamXml)
