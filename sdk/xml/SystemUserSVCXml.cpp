#include "xml/SystemUserSVCXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kSystemUserParamRows[] = {
    xmlRecord<SystemUserXml, SystemUserParam, &SystemUserParam::getSystemUser,
              &SystemUserParam::setSystemUser>("SystemUser"),
    xmlAttr("NewPassword", &SystemUserParam::getNewPassword, &SystemUserParam::setNewPassword),
};
constexpr VM_XML_TABLE(kSystemUserParamXml, "SystemUserParamXml", SystemUserParam, "SystemUserParam",
                       kSystemUserParamRows);

constexpr XmlRow kSystemUserRows[] = {
    xmlAttr("UserName", &SystemUser::getUserName, &SystemUser::setUserName),
    xmlAttr("Password", &SystemUser::getPassword, &SystemUser::setPassword),
};
constexpr VM_XML_TABLE(kSystemUserXml, "SystemUserXml", SystemUser, "SystemUser", kSystemUserRows);

constexpr XmlRow kSystemServiceInfoRows[] = {
    xmlAttr("FTPEnableFlag", &SystemServiceInfo::getFTPEnableFlag, &SystemServiceInfo::setFTPEnableFlag),
    xmlAttr("TelnetEnableFlag", &SystemServiceInfo::getTelnetEnableFlag,
            &SystemServiceInfo::setTelnetEnableFlag),
    xmlAttr("WebLanguageID", &SystemServiceInfo::getWebLanguageID, &SystemServiceInfo::setWebLanguageID),
};
constexpr VM_XML_TABLE(kSystemServiceInfoXml, "SystemServiceInfoXml", SystemServiceInfo, "SystemServiceInfo",
                       kSystemServiceInfoRows);

constexpr XmlRow kSVCStreamParamRows[] = {
    xmlAttr("SourceStreamID", &SVCStreamParam::getSourceStreamID, &SVCStreamParam::setSourceStreamID),
    xmlAttr("SVCStreamID", &SVCStreamParam::getSVCStreamID, &SVCStreamParam::setSVCStreamID),
    xmlAttr("FrameSkipInterval", &SVCStreamParam::getFrameSkipInterval,
            &SVCStreamParam::setFrameSkipInterval),
    xmlAttr("SVCStreamName", &SVCStreamParam::getSVCStreamName, &SVCStreamParam::setSVCStreamName),
};
constexpr VM_XML_TABLE(kSVCStreamParamXml, "SVCStreamParamXml", SVCStreamParam, "SVCStreamParam",
                       kSVCStreamParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(SystemUserParamXml, kSystemUserParamXml)
VM_TABLE_MAPPER_DEFINE(SystemUserXml, kSystemUserXml)
VM_TABLE_MAPPER_DEFINE(SystemServiceInfoXml, kSystemServiceInfoXml)
VM_TABLE_MAPPER_DEFINE(SVCStreamParamXml, kSVCStreamParamXml)
