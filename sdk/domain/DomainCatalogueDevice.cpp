// The record factory's rows for device identity and hardware capability, network and
// protocols, users and logs, layouts, 3G and Wi-Fi, registration: one row per record, in type id order, with
// the macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/HardwareInfoRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/UserPrivilegeRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
// A record written under a name that another record owns on reading.
#define VM_DOMAIN_UNNAMED(Class, Name) Class::kTypeId, Name, nullptr, false, &domainRecordOps<Class>, &domainCreateList<Class>

namespace {
const DomainCatalogueRow kRows[] = {
    {VM_DOMAIN(CMSCameraRegisterInfoParam)},
    {VM_DOMAIN(CMSDeviceRegisterInfoParam)},
    {VM_DOMAIN(CMSExternConfigParam)},
    {VM_DOMAIN(CMSExternConfigParamV2)},
    {VM_DOMAIN(CMSProtocolParam)},
    {VM_DOMAIN(CMSRegisterInfoParam)},
    {VM_DOMAIN(CMSRegisterParam)},
    {VM_DOMAIN(CMSRegisterServerParam)},
    {VM_DOMAIN(CMSRegisterServerParamV2)},
    {VM_DOMAIN(CMSStreamParam)},
    {VM_DOMAIN(CommunicationParam)},
    {VM_DOMAIN(ConfigChangeFlag)},
    {VM_DOMAIN(CpuStatistic)},
    {VM_DOMAIN(CWMPParam)},
    {VM_DOMAIN(DDNSParam)},
    {VM_DOMAIN(DDNSProvider)},
    {VM_DOMAIN(DeviceAccessParam)},
    {VM_DOMAIN(DeviceAVStreamParam)},
    {VM_DOMAIN(DeviceConfigureInfo)},
    {VM_DOMAIN(DeviceDateTime)},
    {VM_DOMAIN(DeviceImageFormat)},
    {VM_DOMAIN(DeviceInfo)},
    {VM_DOMAIN(DeviceMcuInfo)},
    {VM_DOMAIN(CameraVideoSystem)},
    {VM_DOMAIN(DeviceWorkState)},
    {VM_DOMAIN(DiskAlarmParam)},
    {VM_DOMAIN(DiskAlarmParamV2)},
    {VM_DOMAIN(DiskAttributeEx)},
    {VM_DOMAIN(DiskStatistic)},
    {VM_DOMAIN(FileSystem)},
    {VM_DOMAIN(FileSystemAbility)},
    {VM_DOMAIN(I3GAbilityParam)},
    {VM_DOMAIN(I3GMessageConnectPolicyParam)},
    {VM_DOMAIN(I3GNetworkParam)},
    {VM_DOMAIN(I3GPolicyParam)},
    {VM_DOMAIN(I3GStateParam)},
    {VM_DOMAIN(I3GTimeConnectPolicyParam)},
    {VM_DOMAIN(LayoutAbility)},
    {VM_DOMAIN(LayoutModel)},
    {VM_DOMAIN(LiveVideoChannel)},
    {VM_DOMAIN(LayoutWindow)},
    {VM_DOMAIN(LineCross)},
    {VM_DOMAIN(LiveVideoLayout)},
    {VM_DOMAIN(LoginFailedUser)},
    {VM_DOMAIN(LogInfo)},
    {VM_DOMAIN(LoginSession)},
    {VM_DOMAIN(LoudhailerParam)},
    {VM_DOMAIN(MTUParam)},
    {VM_DOMAIN(MulticastInfo)},
    {VM_DOMAIN(MulticastParam)},
    {VM_DOMAIN(NetworkAbility)},
    {VM_DOMAIN(NetworkCardAbility)},
    {VM_DOMAIN(NetworkCardStatus)},
    {VM_DOMAIN(NetworkParam)},
    {VM_DOMAIN(NTPParam)},
    {VM_DOMAIN(PPPoEParam)},
    {VM_DOMAIN(Privilege)},
    {VM_DOMAIN(PrivilegeGroup)},
    {VM_DOMAIN(PrivilegeModule)},
    {VM_DOMAIN(PrivilegeUser)},
    {VM_DOMAIN(ProtocolConfigAbility)},
    {VM_DOMAIN(ProtocolConfigParam)},
    {VM_DOMAIN(ProtocolConfigParamItem)},
    {VM_DOMAIN(ProtocolInfo)},
    {VM_DOMAIN(ProtocolSecurityParam)},
    {VM_DOMAIN(ProtocolType)},
    {VM_DOMAIN(ProtocolTypeInfo)},
    {VM_DOMAIN(WifiAbilityParam)},
    {VM_DOMAIN(WifiHotspotParam)},
    {VM_DOMAIN(WifiNetworkParam)},
    {VM_DOMAIN(WifiParam)},
    {VM_DOMAIN(WifiStateParam)},
    {VM_DOMAIN(WindowModeInfo)},
    {VM_DOMAIN(WorkingMode)},
    {VM_DOMAIN(WorkingModeAbility)},
    {VM_DOMAIN(WritePolicy)},
    {VM_DOMAIN(ZMAParam)},
    {VM_DOMAIN(P2PParam)},
    {VM_DOMAIN(HDStorageInitParam)},
    {VM_DOMAIN(RaidInfo)},
    {VM_DOMAIN(RaidGlobalConfig)},
    {VM_DOMAIN(Client8021x)},
    {VM_DOMAIN_UNNAMED(EtDeviceSummaryInfo, "DeviceSummaryInfo")},
    {VM_DOMAIN_UNNAMED(EtRecordPolicy, "RecordPolicy")},
    {VM_DOMAIN(NetId)},
    {VM_DOMAIN_NAMED(EtRecordQuery, "RecordQuery")},
    {VM_DOMAIN_UNNAMED(EtRecordTimeSegment, "RecordTimeSegment")},
    {VM_DOMAIN_UNNAMED(EtHostNetwork, "HostNetwork")},
    {VM_DOMAIN(DeviceName)},
    {VM_DOMAIN_NAMED(EtPrivateLiveVideoLayoutSet, "PrivateLiveVideoLayoutSet")},
    {VM_DOMAIN_NAMED(EtPTZChannelReq, "PTZChannelReq")},
    {VM_DOMAIN_NAMED(EtPTZOperation, "PTZOperation")},
    {VM_DOMAIN_NAMED(EtRecordOpen, "RecordOpen")},
    {VM_DOMAIN_NAMED(EtRecordSegmentFirstTimeStampResp, "RecordSegmentFirstTimeStampResp")},
    {VM_DOMAIN_NAMED(EtRecordServiceState, "RecordServiceState")},
    {VM_DOMAIN_UNNAMED(EtRecordState, "RecordState")},
    {VM_DOMAIN_NAMED(EtRegister, "Register")},
    {VM_DOMAIN_NAMED(EtRegisterResp, "RegisterResp")},
    {VM_DOMAIN_NAMED(EtHeadDate, "HeadDate")},
    {VM_DOMAIN_NAMED(EtCommunicationMode, "CommunicationMode")},
    {VM_DOMAIN_NAMED(EtCOMOpenReq, "COMOpenReq")},
    {VM_DOMAIN_NAMED(EtConfigureDeviceTimeReq, "ConfigureDeviceTimeReq")},
    {VM_DOMAIN_NAMED(EtConfigureVideoEncodeQualityReq, "ConfigureVideoEncodeQualityReq")},
    {VM_DOMAIN_NAMED(EtModeID, "ModeID")},
    {VM_DOMAIN_NAMED(EtDeviceConfigurXmlString, "DeviceConfigurXmlString")},
    {VM_DOMAIN_NAMED(EtHoldTypeList, "HoldTypeList")},
    {VM_DOMAIN_NAMED(EtHeartbeatReq, "HeartbeatReq")},
    {VM_DOMAIN_NAMED(EtIPProtoVer, "IPProtoVer")},
    {VM_DOMAIN_NAMED(EtLongDeviceTime, "LongDeviceTime")},
    {VM_DOMAIN_NAMED(EtParameters, "Parameters")},
    {VM_DOMAIN_NAMED(EtParamMode, "ParamMode")},
    {VM_DOMAIN_UNNAMED(EtImageFormat, "ImageFormat")},
    {VM_DOMAIN(LogQueryInfo)},
    {VM_DOMAIN(LogQueryResult)},
    {VM_DOMAIN_NAMED(EtDeviceNodeFile, "DeviceNodeFile")},
    {VM_DOMAIN_NAMED(EtDeviceNodeInfo, "DeviceNodeInfo")},
    {VM_DOMAIN_NAMED(EtInfraredParam, "InfraredParam")},
    {VM_DOMAIN_NAMED(EtModuleInfo, "ModuleInfo")},
    {VM_DOMAIN(TimeOut)},
    {VM_DOMAIN(HardwareInfo)},
    {VM_DOMAIN(AudioProcessInfo)},
    {VM_DOMAIN(DDNSInfo)},
    {VM_DOMAIN(AudioProcessAbility)},
    {VM_DOMAIN(NetworkPrivilegeInfo)},
    {VM_DOMAIN(NetworkPrivilegeAbility)},
    {VM_DOMAIN(DiskParam)},
    {VM_DOMAIN(DiskReport)},
    {VM_DOMAIN(DiskSummaryInfo)},
    {VM_DOMAIN(DiskAbility)},
    {VM_DOMAIN(StorageInitParam)},
    {VM_DOMAIN(RecordAlarmSourceParam)},
    {VM_DOMAIN(RaidAbility)},
};
} // namespace

const DomainCatalogueGroup kDeviceDomainGroup = {kRows, sizeof(kRows) / sizeof(kRows[0])};
