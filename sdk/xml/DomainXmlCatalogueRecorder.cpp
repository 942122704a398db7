// The mapper factory's rows for recorder records, video analytics, face detection,
// thermal imaging, fisheye and alarm push: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "xml/AlarmPushXml.h"
#include "xml/AnalysisAbilityXml.h"
#include "xml/AnalysisRuleXml.h"
#include "xml/DeviceCapabilityXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/FaceDetectParamXml.h"
#include "xml/FisheyeAbilityXml.h"
#include "xml/FisheyeXml.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/LoiterAbilityXml.h"
#include "xml/NVRAlarmEventXml.h"
#include "xml/NVRDeviceAbilityXml.h"
#include "xml/PeopleCountingXml.h"
#include "xml/PlaybackLayoutXml.h"
#include "xml/RecorderBackupXml.h"
#include "xml/RecorderConfigXml.h"
#include "xml/RecorderDisplayXml.h"
#include "xml/RecorderStorageXml.h"
#include "xml/RecorderValueXml.h"
#include "xml/RegionRuleXml.h"
#include "xml/ThermalAlarmXml.h"
#include "xml/ThermalMeasureXml.h"
#include "xml/ThermalOperationXml.h"
#include "xml/ThermalPointXml.h"
#include "xml/ThermalSettingXml.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

const DomainXmlCatalogueRow kRecorderXmlRows[] = {
    {VM_MAPPER(IntelligenceLibInfoXml)},
    {VM_MAPPER(NVRDeviceAbilityXml)},
    {VM_MAPPER(AlarmPushParamXml)},
    {VM_MAPPER(AppTokenListXml)},
    {VM_MAPPER(AlarmPushServerAddressXml)},
    {VM_MAPPER(AlarmPushSwitchParamXml)},
    {VM_MAPPER(AbnormalSpeedAbilityXml)},
    {VM_MAPPER(AbnormalSpeedParamXml)},
    {VM_MAPPER(AdvancedAbilityXml)},
    {VM_MAPPER(AdvancedParamXml)},
    {VM_MAPPER(ConverseAbilityXml)},
    {VM_MAPPER(ConverseParamXml)},
    {VM_MAPPER(LoiterAbilityXml)},
    {VM_MAPPER(LoiterParamXml)},
    {VM_MAPPER(MultiLoiterAbilityXml)},
    {VM_MAPPER(MultiLoiterParamXml)},
    {VM_MAPPER(MultiTripWireAbilityXml)},
    {VM_MAPPER(MultiTripWireParamXml)},
    {VM_MAPPER(NoParkingAbilityXml)},
    {VM_MAPPER(NoParkingParamXml)},
    {VM_MAPPER(ObjLeftAbilityXml)},
    {VM_MAPPER(ObjLeftParamXml)},
    {VM_MAPPER(ObjMovedParamXml)},
    {VM_MAPPER(ObjMovedAbilityXml)},
    {VM_MAPPER(PerimeterAbilityXml)},
    {VM_MAPPER(PerimeterParamXml)},
    {VM_MAPPER(TripWireAbilityXml)},
    {VM_MAPPER(TripWireParamXml)},
    {VM_MAPPER(SignalBadAbilityXml)},
    {VM_MAPPER(SignalBadParamXml)},
    {VM_MAPPER(CameraTamperParamXml)},
    {VM_MAPPER(CameraTamperAbilityXml)},
    {VM_MAPPER(HCNTAbilityXml)},
    {VM_MAPPER(HCNTParamXml)},
    {VM_MAPPER(HCNTQueryConditionXml)},
    {VM_MAPPER(HCNTQueryResultXml)},
    {VM_MAPPER(CLBRParamXml)},
    {VM_MAPPER(FaceDetectParamXml)},
    {VM_MAPPER(VideoRectXml)},
    {VM_MAPPER(FisheyeDewarpModeXml)},
    {VM_MAPPER(FisheyeDewarpModeParamXml)},
    {VM_MAPPER(FisheyeMountAbilityXml)},
    {VM_MAPPER(FisheyeMountParamXml)},
    {VM_MAPPER(FisheyePTZPresetXml)},
    {VM_MAPPER(FisheyeRegionDewarpXml)},
    {VM_MAPPER(FisheyeVideoAbilityXml)},
    {VM_MAPPER(FisheyeVideoLayoutXml)},
    {VM_MAPPER(RegionDewarpXml)},
    {VM_MAPPER(FisheyeAbilityXml)},
    {VM_MAPPER(FisheyeParamXml)},
    {VM_MAPPER(FisheyeVideoLayoutSupportXml)},
    {VM_MAPPER(BackupDeviceInfoXml)},
    {VM_MAPPER(SearchDeviceInfoExXml)},
    {VM_MAPPER(VarnekDDNSParamXml)},
    {VM_MAPPER(NVRTimeRebootParamXml)},
    {VM_MAPPER(VarnekDDNSAbilityXml)},
    {VM_MAPPER(BackupSettingParameterXml)},
    {VM_MAPPER(ZQIntergerXml)},
    {VM_MAPPER(RecordChannelReqXml)},
    {VM_MAPPER(BackupReqXml)},
    {VM_MAPPER(BackupTaskQueryReqXml)},
    {VM_MAPPER(BackupStateQueryReqXml)},
    {VM_MAPPER(LastPlayLayoutXml)},
    {VM_MAPPER(DeviceTimeSyncParamXml)},
    {VM_MAPPER(HardwareCapabilityXml)},
    {VM_MAPPER(SoftwareCapabilityXml)},
    {VM_MAPPER(MachineInfoXml)},
    {VM_MAPPER(UserParamEventXml)},
    {VM_MAPPER(VideoLostAlarmEventXml)},
    {VM_MAPPER(NVRIntelligenceAlarmEventXml)},
    {VM_MAPPER(RecordModeXml)},
    {VM_MAPPER(BackupDeviceNameXml)},
    {VM_MAPPER(UpdateSoftwareDeviceInfoXml)},
    {VM_MAPPER(FileAttributeXml)},
    {VM_MAPPER(UpdateSoftwareXml)},
    {VM_MAPPER(MessageControlUIOperateXml)},
    {VM_MAPPER(TranspondServiceParamXml)},
    {VM_MAPPER(HeterlogousOutputParamXml)},
    {VM_MAPPER(OperateLogInfoXml)},
    {VM_MAPPER(LayoutVDRectInfoXml)},
    {VM_MAPPER(OperateLayoutVDRectXml)},
    {VM_MAPPER(LiveVideoPlayerParamXml)},
    {VM_MAPPER(LiveVideoRateXml)},
    {VM_MAPPER(RecordPlaybackParamXml)},
    {VM_MAPPER(RecordChannelPlaybackXml)},
    {VM_MAPPER(OperateRecordPlaybackXml)},
    {VM_MAPPER(MessageMediaPlayerEventXml)},
    {VM_MAPPER(NVRManufacturerXml)},
    {VM_MAPPER(SmartConfigureParamXml)},
    {VM_MAPPER(SystemRebootTypeXml)},
    {VM_MAPPER(LocalStorageParamXml)},
    {VM_MAPPER(DeviceListInfoXml)},
    {VM_MAPPER(NVRBandwidthUtilsationXml)},
    {VM_MAPPER(NvrRawDataForwardingMapParamXml)},
    {VM_MAPPER(StartMapPortXml)},
    {VM_MAPPER(ThermalAbilityXml)},
    {VM_MAPPER(ThermalImagerConfigureParamXml)},
    {VM_MAPPER(TemperatureAreaAndAlarmParamXml)},
    {VM_MAPPER(ThermalAreaOperationConfigXml)},
    {VM_MAPPER(ThermalTemperatureMeasureParamXml)},
    {VM_MAPPER(TemperatureAlarmDeploymentXml)},
    {VM_MAPPER(ZQPointCoordinateXml)},
    {VM_MAPPER(AreaFeatureTemperatureXml)},
    {VM_MAPPER(ThermalOperateResultCodeXml)},
    {VM_MAPPER(ThermalPointTemperatureXml)},
    {VM_MAPPER(NVRThermalAlarmLinkageXml)},
};
const DomainXmlCatalogueGroup kRecorderXmlGroup = {kRecorderXmlRows, std::size(kRecorderXmlRows)};
