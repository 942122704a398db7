#include "xml/LogLoginXml.h"

#include "domain/TableMapper.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/RecordFileQueryRecords.h"

#include "xml/PrivilegeUserXml.h"
#include "xml/QueryInfoXml.h"
#include "xml/TimeXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kLoginFailedUserRows[] = {
    xmlAttr("UserName", &LoginFailedUser::getUserName, &LoginFailedUser::setUserName),
    xmlAttr("LoginFailedCount", &LoginFailedUser::getLoginFailedCount, &LoginFailedUser::setLoginFailedCount),
    xmlAttr("LoginTime", &LoginFailedUser::getLoginTime, &LoginFailedUser::setLoginTime),
};
constexpr VM_XML_TABLE(kLoginFailedUserXml, "LoginFailedUserXml", LoginFailedUser, "LoginFailedUser",
                       kLoginFailedUserRows);

constexpr XmlRow kLogInfoRows[] = {
    xmlAttr("DeviceId", &LogInfo::getDeviceId, &LogInfo::setDeviceId),
    xmlAttr("DeviceIp", &LogInfo::getDeviceIp, &LogInfo::setDeviceIp),
    xmlAttr("CameraId", &LogInfo::getCameraId, &LogInfo::setCameraId),
    xmlAttr("UserName", &LogInfo::getUserName, &LogInfo::setUserName),
    xmlAttr("MajorType", &LogInfo::getMajorType, &LogInfo::setMajorType),
    xmlAttr("MinorType", &LogInfo::getMinorType, &LogInfo::setMinorType),
    xmlRecord<TimeStructXml, LogInfo, &LogInfo::getLogTime, &LogInfo::setLogTime>("LogTime"),
    xmlAttr("LogData", &LogInfo::getLogData, &LogInfo::setLogData),
    xmlAttr("OldParamInfo", &LogInfo::getOldParamInfo, &LogInfo::setOldParamInfo),
    xmlAttr("NewParamInfo", &LogInfo::getNewParamInfo, &LogInfo::setNewParamInfo),
};
constexpr VM_XML_TABLE(kLogInfoXml, "LogInfoXml", LogInfo, "LogInfo", kLogInfoRows);

constexpr XmlRow kLoginSessionRows[] = {
    xmlAttr("SessionId", &LoginSession::getSessionId, &LoginSession::setSessionId),
    xmlValues("PrivilegesList", "Privileges", &LoginSession::getPrivilegesList,
              &LoginSession::setPrivilegesList),
    xmlAttr("Time", &LoginSession::getTime, &LoginSession::setTime),
    xmlRecord<PrivilegeUserXml, LoginSession, &LoginSession::getLoginUser, &LoginSession::setLoginUser>(
        "LoginUser"),
    xmlAttr("FromIP", &LoginSession::getFromIP, &LoginSession::setFromIP),
};
constexpr VM_XML_TABLE(kLoginSessionXml, "LoginSessionXml", LoginSession, "LoginSession", kLoginSessionRows);

constexpr XmlRow kLogQueryInfoRows[] = {
    xmlRecord<QueryInfoXml, LogQueryInfo, &LogQueryInfo::getQueryInfo, &LogQueryInfo::setQueryInfo>(
        "QueryInfo"),
    xmlAttr("ChannelId", &LogQueryInfo::getChannelId, &LogQueryInfo::setChannelId),
    xmlAttr("UserName", &LogQueryInfo::getUserName, &LogQueryInfo::setUserName),
    xmlAttr("SelectMode", &LogQueryInfo::getSelectMode, &LogQueryInfo::setSelectMode),
    xmlAttr("MajorType", &LogQueryInfo::getMajorType, &LogQueryInfo::setMajorType),
    xmlAttr("MinorType", &LogQueryInfo::getMinorType, &LogQueryInfo::setMinorType),
};
constexpr VM_XML_TABLE(kLogQueryInfoXml, "LogQueryInfoXml", LogQueryInfo, "LogQueryInfo", kLogQueryInfoRows);

constexpr XmlRow kLogQueryResultRows[] = {
    xmlList<LogInfoXml, LogQueryResult, &LogQueryResult::getLogInfoList, &LogQueryResult::setLogInfoList>(
        "LogInfoList"),
};
constexpr VM_XML_TABLE(kLogQueryResultXml, "LogQueryResultXml", LogQueryResult, "LogQueryResult",
                       kLogQueryResultRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(LoginFailedUserXml, kLoginFailedUserXml)
VM_TABLE_MAPPER_DEFINE(LogInfoXml, kLogInfoXml)
VM_TABLE_MAPPER_DEFINE(LoginSessionXml, kLoginSessionXml)
VM_TABLE_MAPPER_DEFINE(LogQueryInfoXml, kLogQueryInfoXml)
VM_TABLE_MAPPER_DEFINE(LogQueryResultXml, kLogQueryResultXml)
