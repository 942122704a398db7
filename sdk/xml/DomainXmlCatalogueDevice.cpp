// The mapper factory's rows for device identity and hardware capability, network and
// protocols, users and logs, layouts, 3G and Wi-Fi, registration: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/CoreDeviceRecords.h"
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
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"
#include "domain/records/ProtocolSystemRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/UserPrivilegeRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "xml/CMSRegisterXml.h"
#include "xml/Client8021xPrivilegeXml.h"
#include "xml/DDNSCommunicationXml.h"
#include "xml/DeviceConfigItemXml.h"
#include "xml/DeviceIdentityXml.h"
#include "xml/DiskAlarmParamXml.h"
#include "xml/DiskStorageXml.h"
#include "xml/DiskWorkStateXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/EtDeviceNodeXml.h"
#include "xml/EtHostHeartbeatXml.h"
#include "xml/EtParameterModeXml.h"
#include "xml/EtRegisterXml.h"
#include "xml/EtRegistrationRecordXml.h"
#include "xml/HardwareInfoXml.h"
#include "xml/I3GModemXml.h"
#include "xml/LiveVideoLayoutXml.h"
#include "xml/LogLoginXml.h"
#include "xml/NetworkParamXml.h"
#include "xml/NetworkPrivilegeXml.h"
#include "xml/PrivilegeUserXml.h"
#include "xml/ProtocolConfigXml.h"
#include "xml/RecorderDisplayXml.h"
#include "xml/WifiWorkingModeXml.h"

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}

const DomainXmlCatalogueRow kRows[] = {
    {VM_MAPPER(CMSCameraRegisterInfoParamXml)},
    {VM_MAPPER(CMSDeviceRegisterInfoParamXml)},
    {VM_MAPPER(CMSExternConfigParamXml)},
    {VM_MAPPER(CMSExternConfigParamV2Xml)},
    {VM_MAPPER(CMSProtocolParamXml)},
    {VM_MAPPER(CMSRegisterInfoParamXml)},
    {VM_MAPPER(CMSRegisterParamXml)},
    {VM_MAPPER(CMSRegisterServerParamXml)},
    {VM_MAPPER(CMSRegisterServerParamV2Xml)},
    {VM_MAPPER(CMSStreamParamXml)},
    {VM_MAPPER(CommunicationParamXml)},
    {VM_MAPPER(ConfigChangeFlagXml)},
    {VM_MAPPER(CpuStatisticXml)},
    {VM_MAPPER(CWMPParamXml)},
    {VM_MAPPER(DDNSParamXml)},
    {VM_MAPPER(DDNSProviderXml)},
    {VM_MAPPER(DeviceAccessParamXml)},
    {VM_MAPPER(DeviceAVStreamParamXml)},
    {VM_MAPPER(DeviceBaseInfoXml)},
    {VM_MAPPER(DeviceConfigureInfoXml)},
    {VM_MAPPER(DeviceDateTimeXml)},
    {VM_MAPPER(DeviceImageFormatXml)},
    {VM_MAPPER(DeviceInfoXml)},
    {VM_MAPPER(DeviceInfoExXml)},
    {VM_MAPPER(DeviceMcuInfoXml)},
    {VM_MAPPER(CameraVideoSystemXml)},
    {VM_MAPPER(DeviceWorkStateXml)},
    {VM_MAPPER(DiskAlarmParamXml)},
    {VM_MAPPER(DiskAlarmParamV2Xml)},
    {VM_MAPPER(DiskAttributeExXml)},
    {VM_MAPPER(DiskStatisticXml)},
    {VM_MAPPER(FileSystemXml)},
    {VM_MAPPER(FileSystemAbilityXml)},
    {VM_MAPPER(I3GAbilityParamXml)},
    {VM_MAPPER(I3GMessageConnectPolicyParamXml)},
    {VM_MAPPER(I3GNetworkParamXml)},
    {VM_MAPPER(I3GPolicyParamXml)},
    {VM_MAPPER(I3GStateParamXml)},
    {VM_MAPPER(I3GTimeConnectPolicyParamXml)},
    {VM_MAPPER(LayoutAbilityXml)},
    {VM_MAPPER(LayoutModelXml)},
    {VM_MAPPER(LiveVideoChannelXml)},
    {VM_MAPPER(LayoutWindowXml)},
    {VM_MAPPER(LineCrossXml)},
    {VM_MAPPER(LiveVideoLayoutXml)},
    {VM_MAPPER(LoginFailedUserXml)},
    {VM_MAPPER(LogInfoXml)},
    {VM_MAPPER(LoginSessionXml)},
    {VM_MAPPER(LoudhailerParamXml)},
    {VM_MAPPER(MTUParamXml)},
    {VM_MAPPER(MulticastInfoXml)},
    {VM_MAPPER(MulticastParamXml)},
    {VM_MAPPER(NetworkAbilityXml)},
    {VM_MAPPER(NetworkCardAbilityXml)},
    {VM_MAPPER(NetworkCardStatusXml)},
    {VM_MAPPER(NetworkParamXml)},
    {VM_MAPPER(NTPParamXml)},
    {VM_MAPPER(PPPoEParamXml)},
    {VM_MAPPER(PrivilegeXml)},
    {VM_MAPPER(PrivilegeGroupXml)},
    {VM_MAPPER(PrivilegeModuleXml)},
    {VM_MAPPER(PrivilegeUserXml)},
    {VM_MAPPER(ProtocolConfigAbilityXml)},
    {VM_MAPPER(ProtocolConfigParamXml)},
    {VM_MAPPER(ProtocolConfigParamItemXml)},
    {VM_MAPPER(ProtocolInfoXml)},
    {VM_MAPPER(ProtocolSecurityParamXml)},
    {VM_MAPPER(ProtocolTypeXml)},
    {VM_MAPPER(ProtocolTypeInfoXml)},
    {VM_MAPPER(WifiAbilityParamXml)},
    {VM_MAPPER(WifiHotspotParamXml)},
    {VM_MAPPER(WifiNetworkParamXml)},
    {VM_MAPPER(WifiParamXml)},
    {VM_MAPPER(WifiStateParamXml)},
    {VM_MAPPER(WindowModeInfoXml)},
    {VM_MAPPER(WorkingModeXml)},
    {VM_MAPPER(WorkingModeAbilityXml)},
    {VM_MAPPER(WritePolicyXml)},
    {VM_MAPPER(ZMAParamXml)},
    {VM_MAPPER(UserDefinedPTZXml)},
    {VM_MAPPER(P2PParamXml)},
    {VM_MAPPER(HDStorageInitParamXml)},
    {VM_MAPPER(RaidInfoXml)},
    {VM_MAPPER(RaidGlobalConfigXml)},
    {VM_MAPPER(Client8021xXml)},
    {VM_MAPPER(EtDeviceSummaryInfoXml)},
    {VM_MAPPER(EtRecordPolicyXml)},
    {VM_MAPPER(NetIdXml)},
    {VM_MAPPER(EtRecordQueryXml)},
    {VM_MAPPER(EtRecordTimeSegmentXml)},
    {VM_MAPPER(EtHostNetworkXml)},
    {VM_MAPPER(DeviceNameXml)},
    {VM_MAPPER(EtPrivateLiveVideoLayoutSetXml)},
    {VM_MAPPER(EtPTZChannelReqXml)},
    {VM_MAPPER(EtPTZOperationXml)},
    {VM_MAPPER(EtRecordOpenXml)},
    {VM_MAPPER(EtRecordSegmentFirstTimeStampRespXml)},
    {VM_MAPPER(EtRecordServiceStateXml)},
    {VM_MAPPER(EtRecordStateXml)},
    {VM_MAPPER(EtRegisterXml)},
    {VM_MAPPER(EtRegisterRespXml)},
    {VM_MAPPER(EtHeadDateXml)},
    {VM_MAPPER(EtCommunicationModeXml)},
    {VM_MAPPER(EtCOMOpenReqXml)},
    {VM_MAPPER(DeviceIdXml)},
    {VM_MAPPER(EtConfigureDeviceTimeReqXml)},
    {VM_MAPPER(EtConfigureVideoEncodeQualityReqXml)},
    {VM_MAPPER(EtModeIDXml)},
    {VM_MAPPER(EtDeviceConfigurXmlStringXml)},
    {VM_MAPPER(EtHoldTypeListXml)},
    {VM_MAPPER(EtHeartbeatReqXml)},
    {VM_MAPPER(EtIPProtoVerXml)},
    {VM_MAPPER(EtLongDeviceTimeXml)},
    {VM_MAPPER(EtParametersXml)},
    {VM_MAPPER(EtParamModeXml)},
    {VM_MAPPER(EtImageFormatXml)},
    {VM_MAPPER(LogQueryInfoXml)},
    {VM_MAPPER(LogQueryResultXml)},
    {VM_MAPPER(EtDeviceNodeFileXml)},
    {VM_MAPPER(EtDeviceNodeInfoXml)},
    {VM_MAPPER(EtInfraredParamXml)},
    {VM_MAPPER(EtModuleInfoXml)},
    {VM_MAPPER(TimeOutXml)},
    {VM_MAPPER(HardwareInfoXml)},
    {VM_MAPPER(AudioProcessInfoXml)},
    {VM_MAPPER(DDNSInfoXml)},
    {VM_MAPPER(AudioProcessAbilityXml)},
    {VM_MAPPER(NetworkPrivilegeInfoXml)},
    {VM_MAPPER(NetworkPrivilegeAbilityXml)},
    {VM_MAPPER(DiskParamXml)},
    {VM_MAPPER(DiskReportXml)},
    {VM_MAPPER(DiskSummaryInfoXml)},
    {VM_MAPPER(DiskAbilityXml)},
    {VM_MAPPER(StorageInitParamXml)},
    {VM_MAPPER(RecordAlarmSourceParamXml)},
    {VM_MAPPER(RaidAbilityXml)},
};
} // namespace

const DomainXmlCatalogueGroup kDeviceXmlGroup = {kRows, sizeof(kRows) / sizeof(kRows[0])};
