// The mapper factory's rows for streams, OSD and ROI, video and audio ability trees,
// user video parameters and PTZ abilities: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CoreDeviceRecords.h"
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
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"
#include "xml/BlindBackupXml.h"
#include "xml/CameraCanvasXml.h"
#include "xml/CameraChannelXml.h"
#include "xml/CameraMaskEventXml.h"
#include "xml/CommunicationSecurityParamXml.h"
#include "xml/DeviceSettingXml.h"
#include "xml/DeviceVideoStatXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/MediaAbilityXml.h"
#include "xml/OSDFontAbilityXml.h"
#include "xml/PTCheckParamXml.h"
#include "xml/PTZAbilityXml.h"
#include "xml/PTZParamXml.h"
#include "xml/PTZPresetXml.h"
#include "xml/PTZProtocolXml.h"
#include "xml/PTZSpeedParamXml.h"
#include "xml/PTZStageToSpeedParamXml.h"
#include "xml/ROIColorResolutionXml.h"
#include "xml/RecorderChannelXml.h"
#include "xml/StreamResolutionXml.h"
#include "xml/SystemUserSVCXml.h"
#include "xml/UserUploadAbilityXml.h"
#include "xml/VideoCapabilityConfigXml.h"
#include "xml/VideoDeviceInfoXml.h"
#include "xml/VideoOutputOSDXml.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

namespace {
const DomainXmlCatalogueRow kStreamXmlCatalogue[] = {
    {VM_MAPPER(AlarmTypeXml)},
    {VM_MAPPER(BackupTaskXml)},
    {VM_MAPPER(BitrateTypeXml)},
    {VM_MAPPER(BlindAbilityXml)},
    {VM_MAPPER(BlindAbilityConfigureXml)},
    {VM_MAPPER(BlindAreaInfoXml)},
    {VM_MAPPER(BlindAreaParamXml)},
    {VM_MAPPER(BonjourServiceParamXml)},
    {VM_MAPPER(BroadcastParamXml)},
    {VM_MAPPER(CameraDeviceXml)},
    {VM_MAPPER(CameraGroupXml)},
    {VM_MAPPER(CameraGroupRelationXml)},
    {VM_MAPPER(CameraInfoXml)},
    {VM_MAPPER(CameraMaskEventXml)},
    {VM_MAPPER(CanvasProperXml)},
    {VM_MAPPER(ChannelInfoXml)},
    {VM_MAPPER(CommunicationSecurityParamXml)},
    {VM_MAPPER(DeviceOSDInfoXml)},
    {VM_MAPPER(DeviceProductInfoXml)},
    {VM_MAPPER(DeviceRecordStatReportXml)},
    {VM_MAPPER(DeviceResetCommandInfoXml)},
    {VM_MAPPER(DeviceROIInfoParamXml)},
    {VM_MAPPER(DeviceSearchParamXml)},
    {VM_MAPPER(DeviceSecurityParamXml)},
    {VM_MAPPER(DeviceServiceParamXml)},
    {VM_MAPPER(DeviceTypeXml)},
    {VM_MAPPER(DeviceVideoEncodeQualityXml)},
    {VM_MAPPER(MotionDetectionAbilityXml)},
    {VM_MAPPER(OSDAbilityXml)},
    {VM_MAPPER(OSDFontAbilityXml)},
    {VM_MAPPER(OSDFormatAbilityXml)},
    {VM_MAPPER(OSDGlobalParamXml)},
    {VM_MAPPER(OSDPrintTimeXml)},
    {VM_MAPPER(OSDTimeFormatTypeXml)},
    {VM_MAPPER(PTCheckParamXml)},
    {VM_MAPPER(PTZAbilityXml)},
    {VM_MAPPER(PTZAbilityParamXml)},
    {VM_MAPPER(PTZKeyboardParamXml)},
    {VM_MAPPER(PTZParamXml)},
    {VM_MAPPER(PTZParamExXml)},
    {VM_MAPPER(PTZProtocolXml)},
    {VM_MAPPER(PTZSpeedParamXml)},
    {VM_MAPPER(PTZStageToSpeedParamXml)},
    {VM_MAPPER(PTZTimerXml)},
    {VM_MAPPER(PTZTimerTimeSegmentXml)},
    {VM_MAPPER(PTZTourNodeXml)},
    {VM_MAPPER(RemoteSnapshotParamXml)},
    {VM_MAPPER(ResolutionXml)},
    {VM_MAPPER(RGBColorXml)},
    {VM_MAPPER(ROIAbilityXml)},
    {VM_MAPPER(ROIConfigureXml)},
    {VM_MAPPER(ROIInfoParamXml)},
    {VM_MAPPER(ZQStringXml)},
    {VM_MAPPER(SourceResolutionXml)},
    {VM_MAPPER(SourceResolutionAbilityXml)},
    {VM_MAPPER(SpacePolicyXml)},
    {VM_MAPPER(SpecialCustomXml)},
    {VM_MAPPER(StreamConfigureXml)},
    {VM_MAPPER(StreamEncodeAbilityXml)},
    {VM_MAPPER(StreamlInfoXml)},
    {VM_MAPPER(SVCStreamParamXml)},
    {VM_MAPPER(SystemServiceInfoXml)},
    {VM_MAPPER(SystemUserXml)},
    {VM_MAPPER(SystemUserParamXml)},
    {VM_MAPPER(ToneArmParamXml)},
    {VM_MAPPER(TourAbilityParamXml)},
    {VM_MAPPER(TraceAbilityParamXml)},
    {VM_MAPPER(UpdateParamXml)},
    {VM_MAPPER(UploadPolicyXml)},
    {VM_MAPPER(UpnpServiceParamXml)},
    {VM_MAPPER(UserXml)},
    {VM_MAPPER(UserDefineParamXml)},
    {VM_MAPPER(UserDefineParamItemXml)},
    {VM_MAPPER(VersionXml)},
    {VM_MAPPER(VideoAbilityXml)},
    {VM_MAPPER(VideoChannelStatisticXml)},
    {VM_MAPPER(VideoDeviceAccessParamXml)},
    {VM_MAPPER(VideoDisplayDeviceInfoXml)},
    {VM_MAPPER(VideoDisplayConfigureXml)},
    {VM_MAPPER(VideoInfoXml)},
    {VM_MAPPER(VideoLoseDetectionEventXml)},
    {VM_MAPPER(VideoOSDFontXml)},
    {VM_MAPPER(VideoOSDFontTypeXml)},
    {VM_MAPPER(VideoOSDInfoXml)},
    {VM_MAPPER(VideoOutAbilityXml)},
    {VM_MAPPER(BrushParamXml)},
    {VM_MAPPER(LightParamXml)},
    {VM_MAPPER(ManualAlarmParamXml)},
    {VM_MAPPER(CameraSVCStreamParamXml)},
    {VM_MAPPER(CameraROIInfoParamXml)},
    {VM_MAPPER(UserPasswordLevelXml)},
    {VM_MAPPER(DeviceTimeXml)},
    {VM_MAPPER(LanguageIdXml)},
    {VM_MAPPER(TaskIdXml)},
    {VM_MAPPER(AVAbilityConfigXml)},
    {VM_MAPPER(VideoSystemParamXml)},
    {VM_MAPPER(ROILevelQPXml)},
    {VM_MAPPER(VideoResolutionAbilityConfigXml)},
    {VM_MAPPER(VideoEncoderAbilityConfigXml)},
    {VM_MAPPER(BaseStreamXml)},
    {VM_MAPPER(UserVideoConfigXml)},
    {VM_MAPPER(MaxOpticalMagnificationParamXml)},
    {VM_MAPPER(OSDTypeXml)},
    {VM_MAPPER(BlindTypeAbilityXml)},
    {VM_MAPPER(ChannelAccessParamXml)},
    {VM_MAPPER(ChannelStreamParamXml)},
    {VM_MAPPER(DetectServiceCtrlParamXml)},
    {VM_MAPPER(DeviceDetectSearchParamXml)},
    {VM_MAPPER(NVRIntelligenceAlarmXml)},
    {VM_MAPPER(VideoLostAlarmParamXml)},
    {VM_MAPPER(OSDUserParamXml)},
};
} // namespace

const DomainXmlCatalogueGroup kStreamXmlGroup = {kStreamXmlCatalogue, std::size(kStreamXmlCatalogue)};
