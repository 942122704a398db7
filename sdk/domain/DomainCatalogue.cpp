#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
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
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/TimeRecords.h"

#include <algorithm>

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
// A record whose element name is not its class name ("Result" for EtResult), and one whose list
// element name is not the element name followed by "List".
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>, &domainCreateList<Class>
#define VM_DOMAIN_LISTED(Class, Name, ListName) Class::kTypeId, Name, ListName, true, &domainRecordOps<Class>, &domainCreateList<Class>
// A record written under a name that another record owns on reading.
#define VM_DOMAIN_UNNAMED(Class, Name) Class::kTypeId, Name, nullptr, false, &domainRecordOps<Class>, &domainCreateList<Class>

// Every record class the factories know, one row each, in type id order. A row gives the type
// id, the element name, the list element name (null: the name followed by "List"), whether
// the name creates it, and the class's operations (its creators).
const DomainCatalogueRow kDomainCatalogue[] = {
    {VM_DOMAIN(BaseDomain)},
    {VM_DOMAIN(AudioAbility)},
    {VM_DOMAIN(AudioDecodeType)},
    {VM_DOMAIN(AudioEncodeQuality)},
    {VM_DOMAIN(AudioEncodeType)},
    {VM_DOMAIN(AudioExAbility)},
    {VM_DOMAIN(AudioInfo)},
    {VM_DOMAIN(AudioInType)},
    {VM_DOMAIN(AudioOutType)},
    {VM_DOMAIN(AVStreamMulticastAddr)},
    {VM_DOMAIN(AVStreamParam)},
    {VM_DOMAIN(CameraInfo)},
    {VM_DOMAIN(CashRegistersParam)},
    {VM_DOMAIN(ChannelInfo)},
    {VM_DOMAIN(ColorParam)},
    {VM_DOMAIN(DetectionArea)},
    {VM_DOMAIN(DeviceBaseInfo)},
    {VM_DOMAIN(DeviceInfoEx)},
    {VM_DOMAIN(ExternInterface)},
    {VM_DOMAIN(HeartbeatParam)},
    {VM_DOMAIN(ImageFormat)},
    {VM_DOMAIN(InetAddr)},
    {VM_DOMAIN(InterPhoneRequestInfo)},
    {VM_DOMAIN(IPAddrSegment)},
    {VM_DOMAIN(IPFilterParam)},
    {VM_DOMAIN(IRPowerItem)},
    {VM_DOMAIN(IRPowerParamV2)},
    {VM_DOMAIN(LanguageAbility)},
    {VM_DOMAIN(LanguageType)},
    {VM_DOMAIN(LogRequestParam)},
    {VM_DOMAIN(PTZKeeper)},
    {VM_DOMAIN_LISTED(PTZNorth, "PTZNorth", "PTZNorthV2List")},
    {VM_DOMAIN(PTZOperationInfo)},
    {VM_DOMAIN(PTZPointParam)},
    {VM_DOMAIN(PTZPreset)},
    {VM_DOMAIN(PTZScan)},
    {VM_DOMAIN(PTZSpeed)},
    {VM_DOMAIN(PTZTour)},
    {VM_DOMAIN(PTZTourPoint)},
    {VM_DOMAIN_LISTED(PTZTraceCmdItem, "PTZTraceCmdItem", "PTZTraceCmdItemV1List")},
    {VM_DOMAIN(PTZTrack)},
    {VM_DOMAIN(RebootTime)},
    {VM_DOMAIN(RS232DeviceInfo)},
    {VM_DOMAIN(RS232Param)},
    {VM_DOMAIN(RS485Device)},
    {VM_DOMAIN(RS485DeviceInfo)},
    {VM_DOMAIN(RS485Info)},
    {VM_DOMAIN(ZQString)},
    {VM_DOMAIN(TimeRebootParam)},
    {VM_DOMAIN(TimeStruct)},
    {VM_DOMAIN(TimeZoneAbility)},
    {VM_DOMAIN(TimeZoneParam)},
    {VM_DOMAIN(TimeZoneType)},
    {VM_DOMAIN(User)},
    {VM_DOMAIN(UserParam)},
    {VM_DOMAIN(Version)},
    {VM_DOMAIN(DeviceSummaryInfo)},
    {VM_DOMAIN(HostNetwork)},
    {VM_DOMAIN(UserDefinedPTZ)},
    {VM_DOMAIN_NAMED(EtResult, "Result")},
    {VM_DOMAIN_UNNAMED(EtScheduleTime, "ScheduleTime")},
    {VM_DOMAIN(ChannelId)},
    {VM_DOMAIN_NAMED(EtResultNumber, "ResultNumber")},
    {VM_DOMAIN_NAMED(EtAddressReq, "AddressReq")},
    {VM_DOMAIN_NAMED(EtDataChannelReq, "DataChannelReq")},
    {VM_DOMAIN_NAMED(EtVideoStreamReq, "VideoStreamReq")},
    {VM_DOMAIN_NAMED(EtLogReq, "LogReq")},
    {VM_DOMAIN_NAMED(EtMakeKeyFrame, "MakeKeyFrame")},
    {VM_DOMAIN_NAMED(EtMicrophoneReq, "MicrophoneReq")},
    {VM_DOMAIN_NAMED(EtUserName, "UserName")},
    {VM_DOMAIN_NAMED(EtTimeStmap, "TimeStmap")},
    {VM_DOMAIN_NAMED(EtBeginTime, "BeginTime")},
    {VM_DOMAIN_NAMED(EtRS485ChannelClose, "RS485ChannelClose")},
    {VM_DOMAIN_NAMED(EtRS485ChannelReq, "RS485ChannelReq")},
    {VM_DOMAIN_NAMED(EtRS485Data, "RS485Data")},
    {VM_DOMAIN_NAMED(EtSecurity, "Security")},
    {VM_DOMAIN_NAMED(EtSessionId, "SessionId")},
    {VM_DOMAIN_NAMED(EtState, "State")},
    {VM_DOMAIN_NAMED(EtSplitHead, "SplitHead")},
    {VM_DOMAIN_NAMED(EtCameraId, "CameraId")},
    {VM_DOMAIN_NAMED(EtStreamURIReq, "StreamURIReq")},
    {VM_DOMAIN_NAMED(EtStreamURIResp, "StreamURIResp")},
    {VM_DOMAIN_NAMED(EtStringList, "StringList")},
    {VM_DOMAIN_NAMED(EtSystemLogCollect, "SystemLogCollect")},
    {VM_DOMAIN_NAMED(EtSystemReq, "SystemReq")},
    {VM_DOMAIN_NAMED(EtSystemResp, "SystemResp")},
    {VM_DOMAIN_NAMED(EtTextFileData, "TextFileData")},
    {VM_DOMAIN_NAMED(EtTextFileReadReq, "TextFileReadReq")},
    {VM_DOMAIN_NAMED(EtTextFileWriteReq, "TextFileWriteReq")},
    {VM_DOMAIN_NAMED(EtVideoEncodeFormat, "VideoEncodeFormat")},
    {VM_DOMAIN_NAMED(EtVideoStreamRespParam, "VideoStreamRespParam")},
    {VM_DOMAIN_NAMED(EtConsumerId, "ConsumerId")},
    {VM_DOMAIN_NAMED(EtWebServerPort, "WebServerPort")},
    {VM_DOMAIN_NAMED(EtDataChannelId, "DataChannelId")},
    {VM_DOMAIN_NAMED(EtAudioStreamReq, "AudioStreamReq")},
    {VM_DOMAIN_NAMED(EtBroadcastResp, "BroadcastResp")},
    {VM_DOMAIN_NAMED(EtChangePasswordReq, "ChangePasswordReq")},
    {VM_DOMAIN_NAMED(EtCOMCloseReq, "COMCloseReq")},
    {VM_DOMAIN(DeviceId)},
    {VM_DOMAIN_NAMED(EtVideoOutSwitchFlag, "VideoOutSwitchFlag")},
    {VM_DOMAIN_NAMED(EtWindowMode, "WindowMode")},
    {VM_DOMAIN_NAMED(EtDecoderReq, "DecoderReq")},
    {VM_DOMAIN_NAMED(EtTotalFrames, "TotalFrames")},
    {VM_DOMAIN_NAMED(EtIntelligenceAnalyseStreamReq, "IntelligenceAnalyseStreamReq")},
    {VM_DOMAIN_NAMED(EtInterPhoneReq, "InterPhoneReq")},
    {VM_DOMAIN_NAMED(EtInterPhoneResp, "InterPhoneResp")},
    {VM_DOMAIN_NAMED(EtAdapterType, "AdapterType")},
    {VM_DOMAIN_NAMED(EtComId, "ComId")},
    {VM_DOMAIN_NAMED(EtScheme, "Scheme")},
    {VM_DOMAIN_NAMED(EtSensorType, "SensorType")},
    {VM_DOMAIN(VideoStreamParamReq)},
    {VM_DOMAIN_NAMED(EtOperatorType, "OperatorType")},
    {VM_DOMAIN_NAMED(EtTimeZone, "TimeZone")},
    {VM_DOMAIN_NAMED(EtDataLength, "DataLength")},
    {VM_DOMAIN_NAMED(EtDataLengthEx, "DataLengthEx")},
    {VM_DOMAIN_NAMED(EtVideoControl, "VideoControl")},
    {VM_DOMAIN_NAMED(EtMotionDetectionStreamReq, "MotionDetectionStreamReq")},
    {VM_DOMAIN(Protocol)},
    {VM_DOMAIN(PackFormat)},
    {VM_DOMAIN_NAMED(EtFaceDetectionStreamReq, "FaceDetectionStreamReq")},
    {VM_DOMAIN(EtPTZLastStateConfig)},
    {VM_DOMAIN(EtPTZUserConfig)},
    {VM_DOMAIN(Percent)},
    {VM_DOMAIN(ZQBool)},
    {VM_DOMAIN(ZQInterger)},
    {VM_DOMAIN(MonitorID)},
    {VM_DOMAIN(ChannelName)},
    {VM_DOMAIN(QueryHandle)},
    {VM_DOMAIN(StartIndex)},
    {VM_DOMAIN(EndIndex)},
    {VM_DOMAIN_UNNAMED(AlarmOutId, "AlarmOutId")},
    {VM_DOMAIN(DiskId)},
    {VM_DOMAIN(BeginIndex)},
    {VM_DOMAIN(StreamId)},
    {VM_DOMAIN(QueryInfoType)},
    {VM_DOMAIN(GroupId)},
    {VM_DOMAIN(UserParamEvent)},
    {VM_DOMAIN(DeviceListInfo)},
    {VM_DOMAIN(EtThermalOperation)},
};

const std::size_t kDomainCatalogueSize = sizeof(kDomainCatalogue) / sizeof(kDomainCatalogue[0]);

namespace {
const DomainCatalogueGroup kCoreGroup = {kDomainCatalogue, sizeof(kDomainCatalogue) / sizeof(kDomainCatalogue[0])};
} // namespace

const DomainCatalogueGroup *const kDomainCatalogueGroups[] = {
    &kCoreGroup, &kAlarmDomainGroup, &kStreamDomainGroup, &kDeviceDomainGroup, &kRecorderDomainGroup,
};
const std::size_t kDomainCatalogueGroupCount = sizeof(kDomainCatalogueGroups) / sizeof(kDomainCatalogueGroups[0]);

const DomainCatalogueRow *findDomainCatalogueRow(int typeId)
{
    for (const DomainCatalogueGroup *group : kDomainCatalogueGroups) {
        const DomainCatalogueRow *end = group->rows + group->size;
        const DomainCatalogueRow *row = std::lower_bound(
            group->rows, end, typeId, [](const DomainCatalogueRow &r, int id) { return r.typeId < id; });
        if (row != end && row->typeId == typeId)
            return row;
    }
    return nullptr;
}
