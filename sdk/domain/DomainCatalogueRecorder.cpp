// The record factory's rows for recorder records, video analytics, face detection,
// thermal imaging, fisheye and alarm push: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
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
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include <iterator>

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>

const DomainCatalogueRow kRecorderDomainRows[] = {
    {VM_DOMAIN(IntelligenceLibInfo)},
    {VM_DOMAIN(NVRDeviceAbility)},
    {VM_DOMAIN(AlarmPushParam)},
    {VM_DOMAIN(AppTokenList)},
    {VM_DOMAIN(AlarmPushServerAddress)},
    {VM_DOMAIN(AlarmPushSwitchParam)},
    {VM_DOMAIN_NAMED(AbnormalSpeedAbility, "AbnormalSpeedAblity")},
    {VM_DOMAIN(AbnormalSpeedParam)},
    {VM_DOMAIN(AdvancedAbility)},
    {VM_DOMAIN(AdvancedParam)},
    {VM_DOMAIN(ConverseAbility)},
    {VM_DOMAIN(ConverseParam)},
    {VM_DOMAIN(LoiterAbility)},
    {VM_DOMAIN(LoiterParam)},
    {VM_DOMAIN(MultiLoiterAbility)},
    {VM_DOMAIN(MultiLoiterParam)},
    {VM_DOMAIN(MultiTripWireAbility)},
    {VM_DOMAIN(MultiTripWireParam)},
    {VM_DOMAIN(NoParkingAbility)},
    {VM_DOMAIN(NoParkingParam)},
    {VM_DOMAIN(ObjLeftAbility)},
    {VM_DOMAIN(ObjLeftParam)},
    {VM_DOMAIN(ObjMovedParam)},
    {VM_DOMAIN(ObjMovedAbility)},
    {VM_DOMAIN(PerimeterAbility)},
    {VM_DOMAIN(PerimeterParam)},
    {VM_DOMAIN(TripWireAbility)},
    {VM_DOMAIN(TripWireParam)},
    {VM_DOMAIN(SignalBadAbility)},
    {VM_DOMAIN(SignalBadParam)},
    {VM_DOMAIN(CameraTamperParam)},
    {VM_DOMAIN(CameraTamperAbility)},
    {VM_DOMAIN(HCNTAbility)},
    {VM_DOMAIN(HCNTParam)},
    {VM_DOMAIN(HCNTQueryCondition)},
    {VM_DOMAIN(HCNTQueryResult)},
    {VM_DOMAIN(CLBRParam)},
    {VM_DOMAIN(FaceDetectParam)},
    {VM_DOMAIN(VideoRect)},
    {VM_DOMAIN(FisheyeDewarpMode)},
    {VM_DOMAIN(FisheyeDewarpModeParam)},
    {VM_DOMAIN(FisheyeMountAbility)},
    {VM_DOMAIN(FisheyeMountParam)},
    {VM_DOMAIN(FisheyePTZPreset)},
    {VM_DOMAIN(FisheyeRegionDewarp)},
    {VM_DOMAIN(FisheyeVideoAbility)},
    {VM_DOMAIN(FisheyeVideoLayout)},
    {VM_DOMAIN(RegionDewarp)},
    {VM_DOMAIN(FisheyeAbility)},
    {VM_DOMAIN(FisheyeParam)},
    {VM_DOMAIN(FisheyeVideoLayoutSupport)},
    {VM_DOMAIN(BackupDeviceInfo)},
    {VM_DOMAIN(SearchDeviceInfoEx)},
    {VM_DOMAIN(VarnekDDNSParam)},
    {VM_DOMAIN(NVRTimeRebootParam)},
    {VM_DOMAIN(VarnekDDNSAbility)},
    {VM_DOMAIN(BackupSettingParameter)},
    {VM_DOMAIN(RecordChannelReq)},
    {VM_DOMAIN(BackupReq)},
    {VM_DOMAIN(BackupTaskQueryReq)},
    {VM_DOMAIN(BackupStateQueryReq)},
    {VM_DOMAIN(LastPlayLayout)},
    {VM_DOMAIN(DeviceTimeSyncParam)},
    {VM_DOMAIN(HardwareCapability)},
    {VM_DOMAIN(SoftwareCapability)},
    {VM_DOMAIN(MachineInfo)},
    {VM_DOMAIN(VideoLostAlarmEvent)},
    {VM_DOMAIN(NVRIntelligenceAlarmEvent)},
    {VM_DOMAIN(RecordMode)},
    {VM_DOMAIN(BackupDeviceName)},
    {VM_DOMAIN(UpdateSoftwareDeviceInfo)},
    {VM_DOMAIN(FileAttribute)},
    {VM_DOMAIN(UpdateSoftware)},
    {VM_DOMAIN(MessageControlUIOperate)},
    {VM_DOMAIN(TranspondServiceParam)},
    {VM_DOMAIN(HeterlogousOutputParam)},
    {VM_DOMAIN(OperateLogInfo)},
    {VM_DOMAIN(LayoutVDRectInfo)},
    {VM_DOMAIN(OperateLayoutVDRect)},
    {VM_DOMAIN(LiveVideoPlayerParam)},
    {VM_DOMAIN(LiveVideoRate)},
    {VM_DOMAIN(RecordPlaybackParam)},
    {VM_DOMAIN(RecordChannelPlayback)},
    {VM_DOMAIN(OperateRecordPlayback)},
    {VM_DOMAIN(MessageMediaPlayerEvent)},
    {VM_DOMAIN(NVRManufacturer)},
    {VM_DOMAIN(SmartConfigureParam)},
    {VM_DOMAIN(SystemRebootType)},
    {VM_DOMAIN(LocalStorageParam)},
    {VM_DOMAIN(NVRBandwidthUtilsation)},
    {VM_DOMAIN(NvrRawDataForwardingMapParam)},
    {VM_DOMAIN(StartMapPort)},
    {VM_DOMAIN(ThermalAbility)},
    {VM_DOMAIN(ThermalImagerConfigureParam)},
    {VM_DOMAIN(TemperatureAreaAndAlarmParam)},
    {VM_DOMAIN(ThermalAreaOperationConfig)},
    {VM_DOMAIN(ThermalTemperatureMeasureParam)},
    {VM_DOMAIN(TemperatureAlarmDeployment)},
    {VM_DOMAIN(ZQPointCoordinate)},
    {VM_DOMAIN(AreaFeatureTemperature)},
    {VM_DOMAIN(ThermalOperateResultCode)},
    {VM_DOMAIN(ThermalPointTemperature)},
    {VM_DOMAIN(NVRThermalAlarmLinkage)},
};
const DomainCatalogueGroup kRecorderDomainGroup = {kRecorderDomainRows, std::size(kRecorderDomainRows)};
