// The record factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateRecords.h"

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_LISTED(Class, Name, ListName) Class::kTypeId, Name, ListName, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_UNNAMED(Class, Name) Class::kTypeId, Name, nullptr, false, &domainRecordOps<Class>, &domainCreateList<Class>

namespace {
const DomainCatalogueRow kRows[] = {
    {VM_DOMAIN(AlarmAction)},
    {VM_DOMAIN(AlarmData)},
    {VM_DOMAIN(AlarmEvent)},
    {VM_DOMAIN(AlarmExType)},
    {VM_DOMAIN(AlarmInDevice)},
    {VM_DOMAIN(AlarmInDeviceInfo)},
    {VM_DOMAIN(AlarmInfoExQueryParam)},
    {VM_DOMAIN(AlarmInStatistic)},
    {VM_DOMAIN(AlarmIOEvent)},
    {VM_DOMAIN(AlarmLogQueryParam)},
    {VM_DOMAIN(AlarmLogRecordSet)},
    {VM_DOMAIN(AlarmOutAction)},
    {VM_DOMAIN(AlarmOutDevice)},
    {VM_DOMAIN(AlarmOutDeviceInfo)},
    {VM_DOMAIN(AlarmOutStatistic)},
    {VM_DOMAIN(AlarmOverlayAction)},
    {VM_DOMAIN(AlarmParam)},
    {VM_DOMAIN(AlarmPTZAction)},
    {VM_DOMAIN(AlarmPTZActionEx)},
    {VM_DOMAIN(AlarmRecordAction)},
    {VM_DOMAIN(AlarmRecordPolicy)},
    {VM_DOMAIN(AlarmServiceParam)},
    {VM_DOMAIN(AlcatelSIPParam)},
    {VM_DOMAIN(AreaParam)},
    {VM_DOMAIN(CycleCameraGroupRelation)},
    {VM_DOMAIN(CycleGroup)},
    {VM_DOMAIN(CyclePictureParam)},
    {VM_DOMAIN(DataChannelRequesInfo)},
    {VM_DOMAIN(DecoderRequestInfo)},
    {VM_DOMAIN(DecodingAbility)},
    {VM_DOMAIN(DetectionAreaV2)},
    {VM_DOMAIN(DevicePort)},
    {VM_DOMAIN(DisplayParam)},
    {VM_DOMAIN(EncodeQuality)},
    {VM_DOMAIN(FTPParam)},
    {VM_DOMAIN(LayoutDecodingAbility)},
    {VM_DOMAIN(ManualRecordParameter)},
    {VM_DOMAIN(ManualRecordPolicy)},
    {VM_DOMAIN(ManualRecordStatus)},
    {VM_DOMAIN(ManualSnapshotParameter)},
    {VM_DOMAIN(McuInfo)},
    {VM_DOMAIN(MCUSelfCheckParam)},
    {VM_DOMAIN(MemStatistic)},
    {VM_DOMAIN(MonitorAbility)},
    {VM_DOMAIN(MonitorParam)},
    {VM_DOMAIN(MonitorResolution)},
    {VM_DOMAIN(MonitorType)},
    {VM_DOMAIN(MosaicParam)},
    {VM_DOMAIN(MotionDetectionAbilityConfigure)},
    {VM_DOMAIN(MotionDetectionEvent)},
    {VM_DOMAIN(MotionDetectionEventV2)},
    {VM_DOMAIN(MotionDetectionParam)},
    {VM_DOMAIN(MotionDetectionParamV2)},
    {VM_DOMAIN(NasStorageParam)},
    {VM_DOMAIN(NetworkAlarmParam)},
    {VM_DOMAIN(OcclusionDetectionEvent)},
    {VM_DOMAIN(OcclusionDetectionParam)},
    {VM_DOMAIN(OSDInfo)},
    {VM_DOMAIN(PIRAlarmAbility)},
    {VM_DOMAIN(PIRAlarmEvent)},
    {VM_DOMAIN(PlayException)},
    {VM_DOMAIN(RecordBackupCondition)},
    {VM_DOMAIN(RecordBackupParam)},
    {VM_DOMAIN(RecordDirInfo)},
    {VM_DOMAIN(RecordDirSpaceInfo)},
    {VM_DOMAIN(RecordFile)},
    {VM_DOMAIN(RecordFileEx)},
    {VM_DOMAIN(RecordFileSearchParam)},
    {VM_DOMAIN(RecordInfo)},
    {VM_DOMAIN(RecordQualityParam)},
    {VM_DOMAIN(RecordQueryCondition)},
    {VM_DOMAIN(RecordState)},
    {VM_DOMAIN(RecordStreamCtrlInfo)},
    {VM_DOMAIN(RecordStreamResponseInfo)},
    {VM_DOMAIN(RecordSummaryInfo)},
    {VM_DOMAIN(RegisterParam)},
    {VM_DOMAIN(ResponseInfo)},
    {VM_DOMAIN(SavePolicy)},
    {VM_DOMAIN_LISTED(ScanAbilityParam, "ScanAbilityParamV2", "ScanAbilityParamList")},
    {VM_DOMAIN(ScanRegistersParam)},
    {VM_DOMAIN(ScheduleRecordParam)},
    {VM_DOMAIN(ScheduleRecordPolicy)},
    {VM_DOMAIN(ScheduleWeek)},
    {VM_DOMAIN(ScheduleTimeParam)},
    {VM_DOMAIN(ScheduleTimeSegment)},
    {VM_DOMAIN(SecurityParam)},
    {VM_DOMAIN(SendMailAction)},
    {VM_DOMAIN(SensorAbility)},
    {VM_DOMAIN(ServerParameter)},
    {VM_DOMAIN(SnapShotConfig)},
    {VM_DOMAIN(SnapshotFile)},
    {VM_DOMAIN(SnapshotParam)},
    {VM_DOMAIN(SnapshotParameter)},
    {VM_DOMAIN(SnapshotParamEX)},
    {VM_DOMAIN(SnapshotQueryCondition)},
    {VM_DOMAIN(SnapshotSpaceInfo)},
    {VM_DOMAIN(SnapshotStatus)},
    {VM_DOMAIN(SnapshotStorageParam)},
    {VM_DOMAIN(SnapshotTriggerParameter)},
    {VM_DOMAIN(SubWinDecodingAbility)},
    {VM_DOMAIN(TemperatureCheckParam)},
    {VM_DOMAIN(UARTParam)},
    {VM_DOMAIN(VideoEncodeQuality)},
    {VM_DOMAIN(VideoQuality)},
    {VM_DOMAIN(VideoResolution)},
    {VM_DOMAIN(VideoStreamRequestInfo)},
    {VM_DOMAIN(VideoStreamResponseInfo)},
    {VM_DOMAIN(VideoSystem)},
    {VM_DOMAIN(VirtualChannelInfo)},
    {VM_DOMAIN(Viss3XParam)},
    {VM_DOMAIN(WebServerInfo)},
    {VM_DOMAIN(AlarmInfo)},
    {VM_DOMAIN(AlarmInfoRecordSet)},
    {VM_DOMAIN(RecordPolicy)},
    {VM_DOMAIN(RecordQueryResult)},
    {VM_DOMAIN(RecordTimeSegment)},
    {VM_DOMAIN(ScheduleTime)},
    {VM_DOMAIN(Response)},
    {VM_DOMAIN(ManualRecord)},
    {VM_DOMAIN_NAMED(EtAlarmInfoExRecordSet, "AlarmInfoExRecordSet")},
    {VM_DOMAIN_NAMED(EtAlarmLogCollect, "AlarmLogCollect")},
    {VM_DOMAIN_NAMED(EtAlarmOut, "AlarmOut")},
    {VM_DOMAIN_NAMED(EtAlarmResp, "AlarmResp")},
    {VM_DOMAIN_NAMED(EtAlarmStop, "AlarmStop")},
    {VM_DOMAIN_NAMED(EtDiskFormatExReq, "DiskFormatExReq")},
    {VM_DOMAIN_NAMED(EtDiskLoadReq, "DiskLoadReq")},
    {VM_DOMAIN_NAMED(EtFileName, "FileName")},
    {VM_DOMAIN_NAMED(EtFileFormatType, "FileFormatType")},
    {VM_DOMAIN_NAMED(EtFilePosition, "FilePosition")},
    {VM_DOMAIN_NAMED(EtFileLength, "FileLength")},
    {VM_DOMAIN_NAMED(EtFileOpenReq, "FileOpenReq")},
    {VM_DOMAIN_NAMED(EtFilePlayedPosResp, "FilePlayedPosResp")},
    {VM_DOMAIN_NAMED(EtFileSeekReq, "FileSeekReq")},
    {VM_DOMAIN_NAMED(EtFileSeekTimeReq, "FileSeekTimeReq")},
    {VM_DOMAIN_NAMED(EtFileTimeLengthResp, "FileTimeLengthResp")},
    {VM_DOMAIN(AlarmInId)},
    {VM_DOMAIN_NAMED(EtAlarmOutId, "AlarmOutId")},
    {VM_DOMAIN(QueryInfo)},
    {VM_DOMAIN(QueryResult)},
    {VM_DOMAIN(AlarmQueryInfo)},
    {VM_DOMAIN(AlarmQueryResult)},
    {VM_DOMAIN(SnapshotQueryInfo)},
    {VM_DOMAIN(SnapshotQueryResult)},
    {VM_DOMAIN(RecordQueryInfo)},
    {VM_DOMAIN(ExternUARTAbility)},
    {VM_DOMAIN(PortMapping)},
    {VM_DOMAIN(DevicePortMappingParam)},
    {VM_DOMAIN(RtspUrlInfo)},
    {VM_DOMAIN(SNMPParam)},
    {VM_DOMAIN(SNMPSecurityAbility)},
    {VM_DOMAIN(AlarmActionPolicy)},
    {VM_DOMAIN(SystemAlarmParam)},
    {VM_DOMAIN(AlarmSourceParam)},
    {VM_DOMAIN(IOAlarmInSourceParam)},
    {VM_DOMAIN(MotionDetectSourceParam)},
    {VM_DOMAIN(DiskAlarmSourceParam)},
    {VM_DOMAIN(AlarmActionParam)},
    {VM_DOMAIN(IOAlarmOutActionParam)},
    {VM_DOMAIN(RecordActionParam)},
    {VM_DOMAIN(PTZActionParam)},
    {VM_DOMAIN(SMTPActionParam)},
    {VM_DOMAIN(AlarmLinkagePolicy)},
    {VM_DOMAIN(AlarmLinkageParam)},
    {VM_DOMAIN(DiskAlarmEvent)},
    {VM_DOMAIN(MotionDetectEvent)},
    {VM_DOMAIN(IOAlarmEvent)},
    {VM_DOMAIN(NetworkAlarmEvent)},
    {VM_DOMAIN(AlarmSourceID)},
    {VM_DOMAIN(AlarmActionID)},
    {VM_DOMAIN(NetworkAlarmSourceParam)},
    {VM_DOMAIN(ChannelIOAlarmEvent)},
};
} // namespace

const DomainCatalogueGroup kAlarmDomainGroup = {kRows, std::size(kRows)};
