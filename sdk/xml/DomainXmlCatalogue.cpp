#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"
#include "domain/records/ProtocolSystemRecords.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/TimeRecords.h"
#include "xml/AudioInfoXml.h"
#include "xml/CashRegistersParamXml.h"
#include "xml/DeviceSummaryInfoXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/EtAudioStreamReqXml.h"
#include "xml/EtDataLengthXml.h"
#include "xml/EtMicrophoneReqXml.h"
#include "xml/EtNodeConfigXml.h"
#include "xml/EtOperatorTypeXml.h"
#include "xml/EtResultXml.h"
#include "xml/EtStreamURIReqXml.h"
#include "xml/EtVideoStreamReqXml.h"
#include "xml/HostNetworkXml.h"
#include "xml/IPFilterParamXml.h"
#include "xml/InetAddrXml.h"
#include "xml/LogRequestParamXml.h"
#include "xml/PTZOperationInfoXml.h"
#include "xml/PTZPresetXml.h"
#include "xml/RS232ParamXml.h"
#include "xml/RS485DeviceXml.h"
#include "xml/SessionCommandXml.h"
#include "xml/SingleValueXml.h"
#include "xml/TimeXml.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}

IDomainXml *createBaseDomainXml()
{
    return new BaseDomainXml();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

// Every mapper the factory creates, in ascending type id order: type id, class name, creator.
const DomainXmlCatalogueRow kDomainXmlCatalogue[] = {
    {0, "BaseDomainXml", &createBaseDomainXml},
    {VM_MAPPER(AudioAbilityXml)},
    {VM_MAPPER(AudioDecodeTypeXml)},
    {VM_MAPPER(AudioEncodeQualityXml)},
    {VM_MAPPER(AudioEncodeTypeXml)},
    {VM_MAPPER(AudioExAbilityXml)},
    {VM_MAPPER(AudioInfoXml)},
    {VM_MAPPER(AudioInTypeXml)},
    {VM_MAPPER(AudioOutTypeXml)},
    {VM_MAPPER(AVStreamMulticastAddrXml)},
    {VM_MAPPER(AVStreamParamXml)},
    {VM_MAPPER(CashRegistersParamXml)},
    {VM_MAPPER(ColorParamXml)},
    {VM_MAPPER(ExternInterfaceXml)},
    {VM_MAPPER(HeartbeatParamXml)},
    {VM_MAPPER(ImageFormatXml)},
    {VM_MAPPER(InetAddrXml)},
    {VM_MAPPER(InterPhoneRequestInfoXml)},
    {VM_MAPPER(IPAddrSegmentXml)},
    {VM_MAPPER(IPFilterParamXml)},
    {VM_MAPPER(IRPowerItemXml)},
    {VM_MAPPER(IRPowerParamV2Xml)},
    {VM_MAPPER(LanguageAbilityXml)},
    {VM_MAPPER(LanguageTypeXml)},
    {VM_MAPPER(LogRequestParamXml)},
    {VM_MAPPER(PTZKeeperXml)},
    {VM_MAPPER(PTZNorthXml)},
    {VM_MAPPER(PTZOperationInfoXml)},
    {VM_MAPPER(PTZPointParamXml)},
    {VM_MAPPER(PTZPresetXml)},
    {VM_MAPPER(PTZScanXml)},
    {VM_MAPPER(PTZSpeedXml)},
    {VM_MAPPER(PTZTourXml)},
    {VM_MAPPER(PTZTourPointXml)},
    {VM_MAPPER(PTZTraceCmdItemXml)},
    {VM_MAPPER(PTZTrackXml)},
    {VM_MAPPER(RebootTimeXml)},
    {VM_MAPPER(RS232DeviceInfoXml)},
    {VM_MAPPER(RS232ParamXml)},
    {VM_MAPPER(RS485DeviceXml)},
    {VM_MAPPER(RS485DeviceInfoXml)},
    {VM_MAPPER(RS485InfoXml)},
    {VM_MAPPER(TimeRebootParamXml)},
    {VM_MAPPER(TimeStructXml)},
    {VM_MAPPER(TimeZoneAbilityXml)},
    {VM_MAPPER(TimeZoneParamXml)},
    {VM_MAPPER(TimeZoneTypeXml)},
    {VM_MAPPER(UserParamXml)},
    {VM_MAPPER(DeviceSummaryInfoXml)},
    {VM_MAPPER(HostNetworkXml)},
    {VM_MAPPER(EtResultXml)},
    {VM_MAPPER(EtScheduleTimeXml)},
    {VM_MAPPER(ChannelIdXml)},
    {VM_MAPPER(EtResultNumberXml)},
    {VM_MAPPER(EtAddressReqXml)},
    {VM_MAPPER(EtDataChannelReqXml)},
    {VM_MAPPER(EtVideoStreamReqXml)},
    {VM_MAPPER(EtLogReqXml)},
    {VM_MAPPER(EtMakeKeyFrameXml)},
    {VM_MAPPER(EtMicrophoneReqXml)},
    {VM_MAPPER(EtUserNameXml)},
    {VM_MAPPER(EtTimeStmapXml)},
    {VM_MAPPER(EtBeginTimeXml)},
    {VM_MAPPER(EtRS485ChannelCloseXml)},
    {VM_MAPPER(EtRS485ChannelReqXml)},
    {VM_MAPPER(EtRS485DataXml)},
    {VM_MAPPER(EtSecurityXml)},
    {VM_MAPPER(EtSessionIdXml)},
    {VM_MAPPER(EtStateXml)},
    {VM_MAPPER(EtSplitHeadXml)},
    {VM_MAPPER(EtCameraIdXml)},
    {VM_MAPPER(EtStreamURIReqXml)},
    {VM_MAPPER(EtStreamURIRespXml)},
    {VM_MAPPER(EtStringListXml)},
    {VM_MAPPER(EtSystemLogCollectXml)},
    {VM_MAPPER(EtSystemReqXml)},
    {VM_MAPPER(EtSystemRespXml)},
    {VM_MAPPER(EtTextFileDataXml)},
    {VM_MAPPER(EtTextFileReadReqXml)},
    {VM_MAPPER(EtTextFileWriteReqXml)},
    {VM_MAPPER(EtVideoEncodeFormatXml)},
    {VM_MAPPER(EtVideoStreamRespParamXml)},
    {VM_MAPPER(EtConsumerIdXml)},
    {VM_MAPPER(EtWebServerPortXml)},
    {VM_MAPPER(EtDataChannelIdXml)},
    {VM_MAPPER(EtAudioStreamReqXml)},
    {VM_MAPPER(EtBroadcastRespXml)},
    {VM_MAPPER(EtChangePasswordReqXml)},
    {VM_MAPPER(EtCOMCloseReqXml)},
    {VM_MAPPER(EtVideoOutSwitchFlagXml)},
    {VM_MAPPER(EtWindowModeXml)},
    {VM_MAPPER(EtDecoderReqXml)},
    {VM_MAPPER(EtTotalFramesXml)},
    {VM_MAPPER(EtIntelligenceAnalyseStreamReqXml)},
    {VM_MAPPER(EtInterPhoneReqXml)},
    {VM_MAPPER(EtInterPhoneRespXml)},
    {VM_MAPPER(EtAdapterTypeXml)},
    {VM_MAPPER(EtComIdXml)},
    {VM_MAPPER(EtSchemeXml)},
    {VM_MAPPER(EtSensorTypeXml)},
    {VM_MAPPER(VideoStreamParamReqXml)},
    {VM_MAPPER(EtOperatorTypeXml)},
    {VM_MAPPER(EtTimeZoneXml)},
    {VM_MAPPER(EtDataLengthXml)},
    {VM_MAPPER(EtDataLengthExXml)},
    {VM_MAPPER(EtVideoControlXml)},
    {VM_MAPPER(EtMotionDetectionStreamReqXml)},
    {VM_MAPPER(ProtocolXml)},
    {VM_MAPPER(PackFormatXml)},
    {VM_MAPPER(EtFaceDetectionStreamReqXml)},
    {VM_MAPPER(EtPTZLastStateConfigXml)},
    {VM_MAPPER(EtPTZUserConfigXml)},
    {VM_MAPPER(PercentXml)},
    {VM_MAPPER(ZQBoolXml)},
    {VM_MAPPER(MonitorIDXml)},
    {VM_MAPPER(ChannelNameXml)},
    {VM_MAPPER(QueryHandleXml)},
    {VM_MAPPER(StartIndexXml)},
    {VM_MAPPER(EndIndexXml)},
    {VM_MAPPER(AlarmOutIdXml)},
    {VM_MAPPER(DiskIdXml)},
    {VM_MAPPER(BeginIndexXml)},
    {VM_MAPPER(StreamIdXml)},
    {VM_MAPPER(QueryInfoTypeXml)},
    {VM_MAPPER(GroupIdXml)},
    {VM_MAPPER(EtThermalOperationXml)},
};

const std::size_t kDomainXmlCatalogueSize = sizeof(kDomainXmlCatalogue) / sizeof(kDomainXmlCatalogue[0]);

namespace {
const DomainXmlCatalogueGroup kCoreGroup = {kDomainXmlCatalogue,
                                            sizeof(kDomainXmlCatalogue) / sizeof(kDomainXmlCatalogue[0])};
} // namespace

const DomainXmlCatalogueGroup *const kDomainXmlCatalogueGroups[] = {
    &kCoreGroup, &kAlarmXmlGroup, &kStreamXmlGroup, &kDeviceXmlGroup, &kRecorderXmlGroup,
};
const std::size_t kDomainXmlCatalogueGroupCount =
    sizeof(kDomainXmlCatalogueGroups) / sizeof(kDomainXmlCatalogueGroups[0]);
