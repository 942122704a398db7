#include "xml/PrivilegeUserXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/UserPrivilegeRecords.h"

#include "xml/Client8021xPrivilegeXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kPrivilegeGroupRows[] = {
    xmlAttr("GroupName", &PrivilegeGroup::getGroupName, &PrivilegeGroup::setGroupName)
        .readAs(XmlRead::Logged),
    xmlAttr("Desc", &PrivilegeGroup::getDesc, &PrivilegeGroup::setDesc).readAs(XmlRead::Logged),
    xmlAttr("SupGroupName", &PrivilegeGroup::getSupGroupName, &PrivilegeGroup::setSupGroupName)
        .readAs(XmlRead::Logged),
    xmlList<PrivilegeXml, PrivilegeGroup, &PrivilegeGroup::getPrivilegeList,
            &PrivilegeGroup::setPrivilegeList>("PrivilegeList")
        .VM_CHILD_LINES("NODE_PRIVILEGE_LIST", "PrivilegeList", "PrivilegeList"),
};
constexpr VM_XML_TABLE(kPrivilegeGroupXml, "PrivilegeGroupXml", PrivilegeGroup, "PrivilegeGroup",
                       kPrivilegeGroupRows);

constexpr XmlRow kPrivilegeModuleRows[] = {
    xmlAttr("ModuleName", &PrivilegeModule::getModuleName, &PrivilegeModule::setModuleName),
    xmlAttr("PrivilegeID", &PrivilegeModule::getPrivilegeID, &PrivilegeModule::setPrivilegeID),
};
constexpr VM_XML_TABLE(kPrivilegeModuleXml, "PrivilegeModuleXml", PrivilegeModule, "PrivilegeModule",
                       kPrivilegeModuleRows);

constexpr XmlRow kPrivilegeUserRows[] = {
    xmlAttr("UserName", &PrivilegeUser::getUserName, &PrivilegeUser::setUserName).readAs(XmlRead::Logged),
    xmlAttr("Password", &PrivilegeUser::getPassword, &PrivilegeUser::setPassword).readAs(XmlRead::Logged),
    xmlAttr("GroupName", &PrivilegeUser::getGroupName, &PrivilegeUser::setGroupName).readAs(XmlRead::Logged),
    xmlAttr("LockFlag", &PrivilegeUser::getLockFlag, &PrivilegeUser::setLockFlag).readAs(XmlRead::Logged),
    xmlAttr("LockTime", &PrivilegeUser::getLockTime, &PrivilegeUser::setLockTime).readAs(XmlRead::StrictGoOn),
    xmlAttr("MultiLoginFlag", &PrivilegeUser::getMultiLoginFlag, &PrivilegeUser::setMultiLoginFlag)
        .readAs(XmlRead::Logged),
    xmlAttr("Desc", &PrivilegeUser::getDesc, &PrivilegeUser::setDesc).readAs(XmlRead::Logged),
    xmlList<PrivilegeXml, PrivilegeUser, &PrivilegeUser::getPrivilegeList, &PrivilegeUser::setPrivilegeList>(
        "PrivilegeList")
        .VM_CHILD_LINES("NODE_PRIVILEGE_LIST", "PrivilegeList", "PrivilegeList"),
};
constexpr VM_XML_TABLE(kPrivilegeUserXml, "PrivilegeUserXml", PrivilegeUser, "PrivilegeUser",
                       kPrivilegeUserRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PrivilegeGroupXml, kPrivilegeGroupXml)
VM_TABLE_MAPPER_DEFINE(PrivilegeModuleXml, kPrivilegeModuleXml)
VM_TABLE_MAPPER_DEFINE(PrivilegeUserXml, kPrivilegeUserXml)
