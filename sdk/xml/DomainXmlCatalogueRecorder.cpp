// The mapper factory's rows for recorder records, video analytics, face detection,
// thermal imaging, fisheye and alarm push: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/AlarmPushXml.h"
#include "xml/AnalysisAbilityXml.h"
#include "xml/AnalysisRuleXml.h"
#include "xml/DeviceCapabilityXml.h"
#include "xml/FisheyeXml.h"
#include "xml/IntelligentAbilityXml.h"
#include "xml/PeopleCountingXml.h"
#include "xml/PlaybackLayoutXml.h"
#include "xml/RecorderBackupXml.h"
#include "xml/RecorderConfigXml.h"
#include "xml/RecorderStorageXml.h"
#include "xml/RecorderValueXml.h"
#include "xml/ThermalMeasureXml.h"
#include "xml/ThermalSettingXml.h"
#include "xml/DomainXmlFactory.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

const DomainXmlCatalogueRow kRecorderXmlRows[] = {
    {VM_MAPPER(IntelligenceLibInfoXml)},
    {VM_MAPPER(AlarmPushParamXml)},
    {VM_MAPPER(AppTokenListXml)},
    {VM_MAPPER(AlarmPushServerAddressXml)},
    {VM_MAPPER(AlarmPushSwitchParamXml)},
    {VM_MAPPER(AbnormalSpeedAbilityXml)},
    {VM_MAPPER(AdvancedAbilityXml)},
    {VM_MAPPER(ConverseAbilityXml)},
    {VM_MAPPER(LoiterAbilityXml)},
    {VM_MAPPER(MultiLoiterAbilityXml)},
    {VM_MAPPER(MultiTripWireAbilityXml)},
    {VM_MAPPER(NoParkingAbilityXml)},
    {VM_MAPPER(ObjLeftAbilityXml)},
    {VM_MAPPER(ObjMovedAbilityXml)},
    {VM_MAPPER(PerimeterAbilityXml)},
    {VM_MAPPER(TripWireAbilityXml)},
    {VM_MAPPER(SignalBadAbilityXml)},
    {VM_MAPPER(CameraTamperAbilityXml)},
    {VM_MAPPER(HCNTAbilityXml)},
    {VM_MAPPER(HCNTQueryConditionXml)},
    {VM_MAPPER(HCNTQueryResultXml)},
    {VM_MAPPER(CLBRParamXml)},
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
    {VM_MAPPER(SearchDeviceInfoExXml)},
    {VM_MAPPER(VarnekDDNSParamXml)},
    {VM_MAPPER(VarnekDDNSAbilityXml)},
    {VM_MAPPER(BackupSettingParameterXml)},
    {VM_MAPPER(ZQIntergerXml)},
    {VM_MAPPER(BackupReqXml)},
    {VM_MAPPER(BackupTaskQueryReqXml)},
    {VM_MAPPER(BackupStateQueryReqXml)},
    {VM_MAPPER(LastPlayLayoutXml)},
    {VM_MAPPER(DeviceTimeSyncParamXml)},
    {VM_MAPPER(HardwareCapabilityXml)},
    {VM_MAPPER(SoftwareCapabilityXml)},
    {VM_MAPPER(MachineInfoXml)},
    {VM_MAPPER(UserParamEventXml)},
    {VM_MAPPER(RecordModeXml)},
    {VM_MAPPER(BackupDeviceNameXml)},
    {VM_MAPPER(FileAttributeXml)},
    {VM_MAPPER(UpdateSoftwareXml)},
    {VM_MAPPER(TranspondServiceParamXml)},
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
    {VM_MAPPER(ZQPointCoordinateXml)},
    {VM_MAPPER(AreaFeatureTemperatureXml)},
    {VM_MAPPER(ThermalOperateResultCodeXml)},
    {VM_MAPPER(ThermalPointTemperatureXml)},
};
const DomainXmlCatalogueGroup kRecorderXmlGroup = {kRecorderXmlRows, std::size(kRecorderXmlRows)};
