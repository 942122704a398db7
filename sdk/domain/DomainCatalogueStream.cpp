// The record factory's rows for streams, OSD and ROI, video and audio ability trees,
// user video parameters and PTZ abilities: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_LISTED(Class, Name, ListName) Class::kTypeId, Name, ListName, true, &domainRecordOps<Class>, &domainCreateList<Class>

namespace {
const DomainCatalogueRow kStreamDomainCatalogue[] = {
    {VM_DOMAIN(AlarmType)},
    {VM_DOMAIN(BackupTask)},
    {VM_DOMAIN(BitrateType)},
    {VM_DOMAIN(BlindAbility)},
    {VM_DOMAIN(BlindAbilityConfigure)},
    {VM_DOMAIN_NAMED(BlindAreaInfo, "BlindAreaInfoV2")},
    {VM_DOMAIN(BlindAreaParam)},
    {VM_DOMAIN(BonjourServiceParam)},
    {VM_DOMAIN(BroadcastParam)},
    {VM_DOMAIN(CameraDevice)},
    {VM_DOMAIN(CameraGroup)},
    {VM_DOMAIN(CameraGroupRelation)},
    {VM_DOMAIN(CameraMaskEvent)},
    {VM_DOMAIN(CanvasProper)},
    {VM_DOMAIN(CommunicationSecurityParam)},
    {VM_DOMAIN(DeviceOSDInfo)},
    {VM_DOMAIN(DeviceProductInfo)},
    {VM_DOMAIN(DeviceRecordStatReport)},
    {VM_DOMAIN(DeviceResetCommandInfo)},
    {VM_DOMAIN(DeviceROIInfoParam)},
    {VM_DOMAIN(DeviceSearchParam)},
    {VM_DOMAIN(DeviceSecurityParam)},
    {VM_DOMAIN(DeviceServiceParam)},
    {VM_DOMAIN(DeviceType)},
    {VM_DOMAIN(DeviceVideoEncodeQuality)},
    {VM_DOMAIN(MotionDetectionAbility)},
    {VM_DOMAIN(OSDAbility)},
    {VM_DOMAIN(OSDFontAbility)},
    {VM_DOMAIN(OSDFormatAbility)},
    {VM_DOMAIN(OSDGlobalParam)},
    {VM_DOMAIN(OSDPrintTime)},
    {VM_DOMAIN(OSDTimeFormatType)},
    {VM_DOMAIN(PTCheckParam)},
    {VM_DOMAIN(PTZAbility)},
    {VM_DOMAIN(PTZAbilityParam)},
    {VM_DOMAIN(PTZKeyboardParam)},
    {VM_DOMAIN(PTZParam)},
    {VM_DOMAIN(PTZParamEx)},
    {VM_DOMAIN(PTZProtocol)},
    {VM_DOMAIN_LISTED(PTZSpeedParam, "PTZSpeedParam", "PTZSpeedParamV2List")},
    {VM_DOMAIN(PTZStageToSpeedParam)},
    {VM_DOMAIN(PTZTimer)},
    {VM_DOMAIN(PTZTimerTimeSegment)},
    {VM_DOMAIN(PTZTourNode)},
    {VM_DOMAIN(RemoteSnapshotParam)},
    {VM_DOMAIN(Resolution)},
    {VM_DOMAIN(RGBColor)},
    {VM_DOMAIN(ROIAbility)},
    {VM_DOMAIN(ROIConfigure)},
    {VM_DOMAIN(ROIInfoParam)},
    {VM_DOMAIN(SourceResolution)},
    {VM_DOMAIN(SourceResolutionAbility)},
    {VM_DOMAIN(SpacePolicy)},
    {VM_DOMAIN(SpecialCustom)},
    {VM_DOMAIN(StreamConfigure)},
    {VM_DOMAIN(StreamEncodeAbility)},
    {VM_DOMAIN(StreamlInfo)},
    {VM_DOMAIN(SVCStreamParam)},
    {VM_DOMAIN(SystemServiceInfo)},
    {VM_DOMAIN(SystemUser)},
    {VM_DOMAIN(SystemUserParam)},
    {VM_DOMAIN(ToneArmParam)},
    {VM_DOMAIN(TourAbilityParam)},
    {VM_DOMAIN(TraceAbilityParam)},
    {VM_DOMAIN(UpdateParam)},
    {VM_DOMAIN(UploadPolicy)},
    {VM_DOMAIN(UpnpServiceParam)},
    {VM_DOMAIN(UserDefineParam)},
    {VM_DOMAIN(UserDefineParamItem)},
    {VM_DOMAIN(VideoAbility)},
    {VM_DOMAIN(VideoChannelStatistic)},
    {VM_DOMAIN(VideoDeviceAccessParam)},
    {VM_DOMAIN(VideoDisplayDeviceInfo)},
    {VM_DOMAIN(VideoDisplayConfigure)},
    {VM_DOMAIN(VideoInfo)},
    {VM_DOMAIN(VideoLoseDetectionEvent)},
    {VM_DOMAIN(VideoOSDFont)},
    {VM_DOMAIN(VideoOSDFontType)},
    {VM_DOMAIN(VideoOSDInfo)},
    {VM_DOMAIN(VideoOutAbility)},
    {VM_DOMAIN(BrushParam)},
    {VM_DOMAIN(LightParam)},
    {VM_DOMAIN(ManualAlarmParam)},
    {VM_DOMAIN(CameraSVCStreamParam)},
    {VM_DOMAIN(CameraROIInfoParam)},
    {VM_DOMAIN(UserPasswordLevel)},
    {VM_DOMAIN(DeviceTime)},
    {VM_DOMAIN(LanguageId)},
    {VM_DOMAIN(TaskId)},
    {VM_DOMAIN(AVAbilityConfig)},
    {VM_DOMAIN(VideoSystemParam)},
    {VM_DOMAIN(ROILevelQP)},
    {VM_DOMAIN(VideoResolutionAbilityConfig)},
    {VM_DOMAIN(VideoEncoderAbilityConfig)},
    {VM_DOMAIN(BaseStream)},
    {VM_DOMAIN(UserVideoConfig)},
    {VM_DOMAIN(MaxOpticalMagnificationParam)},
    {VM_DOMAIN(OSDType)},
    {VM_DOMAIN(BlindTypeAbility)},
    {VM_DOMAIN(ChannelAccessParam)},
    {VM_DOMAIN(ChannelStreamParam)},
    {VM_DOMAIN(DetectServiceCtrlParam)},
    {VM_DOMAIN(DeviceDetectSearchParam)},
    {VM_DOMAIN(NVRIntelligenceAlarm)},
    {VM_DOMAIN(VideoLostAlarmParam)},
    {VM_DOMAIN(OSDUserParam)},
};
} // namespace

const DomainCatalogueGroup kStreamDomainGroup = {kStreamDomainCatalogue, std::size(kStreamDomainCatalogue)};
