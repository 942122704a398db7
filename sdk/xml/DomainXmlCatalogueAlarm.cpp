// The mapper factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per mapper, in type id order
// (sdk/xml/README.md).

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
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSystemRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmEventXml.h"
#include "xml/AlarmIOEventXml.h"
#include "xml/AlarmInOutDeviceXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/AlarmQueryXml.h"
#include "xml/AlarmSourceKindsXml.h"
#include "xml/AreaParamXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/DevicePortXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/EtAlarmXml.h"
#include "xml/EtFileAccessXml.h"
#include "xml/FTPParamXml.h"
#include "xml/IOAlarmEventXml.h"
#include "xml/LayoutDecodingAbilityXml.h"
#include "xml/ManualRecordXml.h"
#include "xml/McuInfoXml.h"
#include "xml/MediaAbilityXml.h"
#include "xml/MonitorAbilityXml.h"
#include "xml/MosaicParamXml.h"
#include "xml/MotionDetectionV2Xml.h"
#include "xml/MotionDetectionXml.h"
#include "xml/NetworkServiceXml.h"
#include "xml/OSDInfoXml.h"
#include "xml/OcclusionDetectionXml.h"
#include "xml/PIRAlarmEventXml.h"
#include "xml/PTCheckParamXml.h"
#include "xml/QueryInfoXml.h"
#include "xml/RecordFileXml.h"
#include "xml/RecordPolicyXml.h"
#include "xml/RecordStreamCtrlXml.h"
#include "xml/RecordingScheduleXml.h"
#include "xml/RegisterParamXml.h"
#include "xml/ScheduleTimeXml.h"
#include "xml/ServerParameterXml.h"
#include "xml/SnapshotQueryXml.h"
#include "xml/SnapshotSettingXml.h"
#include "xml/SubWinDecodingAbilityXml.h"
#include "xml/TemperatureCheckParamXml.h"
#include "xml/UARTParamXml.h"
#include "xml/VideoEncodeQualityXml.h"
#include "xml/VideoSystemXml.h"
#include "xml/ZQAttributeListXml.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

namespace {
const DomainXmlCatalogueRow kRows[] = {
    {VM_MAPPER(AlarmActionXml)},
    {VM_MAPPER(AlarmDataXml)},
    {VM_MAPPER(AlarmEventXml)},
    {VM_MAPPER(AlarmExTypeXml)},
    {VM_MAPPER(AlarmInDeviceXml)},
    {VM_MAPPER(AlarmInDeviceInfoXml)},
    {VM_MAPPER(AlarmInfoExQueryParamXml)},
    {VM_MAPPER(AlarmInStatisticXml)},
    {VM_MAPPER(AlarmIOEventXml)},
    {VM_MAPPER(AlarmLogQueryParamXml)},
    {VM_MAPPER(AlarmLogRecordSetXml)},
    {VM_MAPPER(AlarmOutActionXml)},
    {VM_MAPPER(AlarmOutDeviceXml)},
    {VM_MAPPER(AlarmOutDeviceInfoXml)},
    {VM_MAPPER(AlarmOutStatisticXml)},
    {VM_MAPPER(AlarmOverlayActionXml)},
    {VM_MAPPER(AlarmParamXml)},
    {VM_MAPPER(AlarmPTZActionXml)},
    {VM_MAPPER(AlarmPTZActionExXml)},
    {VM_MAPPER(AlarmRecordActionXml)},
    {VM_MAPPER(AlarmRecordPolicyXml)},
    {VM_MAPPER(AlarmServiceParamXml)},
    {VM_MAPPER(AlcatelSIPParamXml)},
    {VM_MAPPER(AreaParamXml)},
    {VM_MAPPER(CycleCameraGroupRelationXml)},
    {VM_MAPPER(CycleGroupXml)},
    {VM_MAPPER(CyclePictureParamXml)},
    {VM_MAPPER(DataChannelRequesInfoXml)},
    {VM_MAPPER(DecoderRequestInfoXml)},
    {VM_MAPPER(DecodingAbilityXml)},
    {VM_MAPPER(DetectionAreaXml)},
    {VM_MAPPER(DetectionAreaV2Xml)},
    {VM_MAPPER(DevicePortXml)},
    {VM_MAPPER(DisplayParamXml)},
    {VM_MAPPER(EncodeQualityXml)},
    {VM_MAPPER(FTPParamXml)},
    {VM_MAPPER(LayoutDecodingAbilityXml)},
    {VM_MAPPER(ManualRecordParameterXml)},
    {VM_MAPPER(ManualRecordPolicyXml)},
    {VM_MAPPER(ManualRecordStatusXml)},
    {VM_MAPPER(ManualSnapshotParameterXml)},
    {VM_MAPPER(McuInfoXml)},
    {VM_MAPPER(MCUSelfCheckParamXml)},
    {VM_MAPPER(MemStatisticXml)},
    {VM_MAPPER(MonitorAbilityXml)},
    {VM_MAPPER(MonitorParamXml)},
    {VM_MAPPER(MonitorResolutionXml)},
    {VM_MAPPER(MonitorTypeXml)},
    {VM_MAPPER(MosaicParamXml)},
    {VM_MAPPER(MotionDetectionAbilityConfigureXml)},
    {VM_MAPPER(MotionDetectionEventXml)},
    {VM_MAPPER(MotionDetectionEventV2Xml)},
    {VM_MAPPER(MotionDetectionParamXml)},
    {VM_MAPPER(MotionDetectionParamV2Xml)},
    {VM_MAPPER(NasStorageParamXml)},
    {VM_MAPPER(NetworkAlarmParamXml)},
    {VM_MAPPER(OcclusionDetectionEventXml)},
    {VM_MAPPER(OcclusionDetectionParamXml)},
    {VM_MAPPER(OSDInfoXml)},
    {VM_MAPPER(PIRAlarmAbilityXml)},
    {VM_MAPPER(PIRAlarmEventXml)},
    {VM_MAPPER(PlayExceptionXml)},
    {VM_MAPPER(RecordBackupConditionXml)},
    {VM_MAPPER(RecordBackupParamXml)},
    {VM_MAPPER(RecordDirInfoXml)},
    {VM_MAPPER(RecordDirSpaceInfoXml)},
    {VM_MAPPER(RecordFileXml)},
    {VM_MAPPER(RecordFileExXml)},
    {VM_MAPPER(RecordFileSearchParamXml)},
    {VM_MAPPER(RecordInfoXml)},
    {VM_MAPPER(RecordQualityParamXml)},
    {VM_MAPPER(RecordQueryConditionXml)},
    {VM_MAPPER(RecordStateXml)},
    {VM_MAPPER(RecordStreamCtrlInfoXml)},
    {VM_MAPPER(RecordStreamResponseInfoXml)},
    {VM_MAPPER(RecordSummaryInfoXml)},
    {VM_MAPPER(RegisterParamXml)},
    {VM_MAPPER(ResponseInfoXml)},
    {VM_MAPPER(SavePolicyXml)},
    {VM_MAPPER(ScanAbilityParamXml)},
    {VM_MAPPER(ScanRegistersParamXml)},
    {VM_MAPPER(ScheduleRecordParamXml)},
    {VM_MAPPER(ScheduleRecordPolicyXml)},
    {VM_MAPPER(ScheduleWeekXml)},
    {VM_MAPPER(ScheduleTimeParamXml)},
    {VM_MAPPER(ScheduleTimeSegmentXml)},
    {VM_MAPPER(SecurityParamXml)},
    {VM_MAPPER(SendMailActionXml)},
    {VM_MAPPER(SensorAbilityXml)},
    {VM_MAPPER(ServerParameterXml)},
    {VM_MAPPER(SnapShotConfigXml)},
    {VM_MAPPER(SnapshotFileXml)},
    {VM_MAPPER(SnapshotParamXml)},
    {VM_MAPPER(SnapshotParameterXml)},
    {VM_MAPPER(SnapshotParamEXXml)},
    {VM_MAPPER(SnapshotQueryConditionXml)},
    {VM_MAPPER(SnapshotSpaceInfoXml)},
    {VM_MAPPER(SnapshotStatusXml)},
    {VM_MAPPER(SnapshotStorageParamXml)},
    {VM_MAPPER(SnapshotTriggerParameterXml)},
    {VM_MAPPER(SubWinDecodingAbilityXml)},
    {VM_MAPPER(TemperatureCheckParamXml)},
    {VM_MAPPER(UARTParamXml)},
    {VM_MAPPER(VideoEncodeQualityXml)},
    {VM_MAPPER(VideoQualityXml)},
    {VM_MAPPER(VideoResolutionXml)},
    {VM_MAPPER(VideoStreamRequestInfoXml)},
    {VM_MAPPER(VideoStreamResponseInfoXml)},
    {VM_MAPPER(VideoSystemXml)},
    {VM_MAPPER(VirtualChannelInfoXml)},
    {VM_MAPPER(Viss3XParamXml)},
    {VM_MAPPER(WebServerInfoXml)},
    {VM_MAPPER(AlarmInfoXml)},
    {VM_MAPPER(AlarmInfoRecordSetXml)},
    {VM_MAPPER(RecordPolicyXml)},
    {VM_MAPPER(RecordQueryResultXml)},
    {VM_MAPPER(RecordTimeSegmentXml)},
    {VM_MAPPER(ScheduleTimeXml)},
    {VM_MAPPER(ResponseXml)},
    {VM_MAPPER(ManualRecordXml)},
    {VM_MAPPER(EtAlarmInfoExRecordSetXml)},
    {VM_MAPPER(EtAlarmLogCollectXml)},
    {VM_MAPPER(EtAlarmOutXml)},
    {VM_MAPPER(EtAlarmRespXml)},
    {VM_MAPPER(EtAlarmStopXml)},
    {VM_MAPPER(EtDiskFormatExReqXml)},
    {VM_MAPPER(EtDiskLoadReqXml)},
    {VM_MAPPER(EtFileNameXml)},
    {VM_MAPPER(EtFileFormatTypeXml)},
    {VM_MAPPER(EtFilePositionXml)},
    {VM_MAPPER(EtFileLengthXml)},
    {VM_MAPPER(EtFileOpenReqXml)},
    {VM_MAPPER(EtFilePlayedPosRespXml)},
    {VM_MAPPER(EtFileSeekReqXml)},
    {VM_MAPPER(EtFileSeekTimeReqXml)},
    {VM_MAPPER(EtFileTimeLengthRespXml)},
    {VM_MAPPER(AlarmInIdXml)},
    {VM_MAPPER(EtAlarmOutIdXml)},
    {VM_MAPPER(QueryInfoXml)},
    {VM_MAPPER(QueryResultXml)},
    {VM_MAPPER(AlarmQueryInfoXml)},
    {VM_MAPPER(AlarmQueryResultXml)},
    {VM_MAPPER(SnapshotQueryInfoXml)},
    {VM_MAPPER(SnapshotQueryResultXml)},
    {VM_MAPPER(RecordQueryInfoXml)},
    {VM_MAPPER(ExternUARTAbilityXml)},
    {VM_MAPPER(PortMappingXml)},
    {VM_MAPPER(DevicePortMappingParamXml)},
    {VM_MAPPER(RtspUrlInfoXml)},
    {VM_MAPPER(SNMPParamXml)},
    {VM_MAPPER(SNMPSecurityAbilityXml)},
    {VM_MAPPER(AlarmActionPolicyXml)},
    {VM_MAPPER(SystemAlarmParamXml)},
    {VM_MAPPER(AlarmSourceParamXml)},
    {VM_MAPPER(IOAlarmInSourceParamXml)},
    {VM_MAPPER(MotionDetectSourceParamXml)},
    {VM_MAPPER(DiskAlarmSourceParamXml)},
    {VM_MAPPER(AlarmActionParamXml)},
    {VM_MAPPER(IOAlarmOutActionParamXml)},
    {VM_MAPPER(RecordActionParamXml)},
    {VM_MAPPER(PTZActionParamXml)},
    {VM_MAPPER(SMTPActionParamXml)},
    {VM_MAPPER(AlarmLinkagePolicyXml)},
    {VM_MAPPER(AlarmLinkageParamXml)},
    {VM_MAPPER(DiskAlarmEventXml)},
    {VM_MAPPER(MotionDetectEventXml)},
    {VM_MAPPER(IOAlarmEventXml)},
    {VM_MAPPER(NetworkAlarmEventXml)},
    {VM_MAPPER(AlarmSourceIDXml)},
    {VM_MAPPER(AlarmActionIDXml)},
    {VM_MAPPER(NetworkAlarmSourceParamXml)},
    {VM_MAPPER(ChannelIOAlarmEventXml)},
};
} // namespace

const DomainXmlCatalogueGroup kAlarmXmlGroup = {kRows, std::size(kRows)};
