#pragma once

// The small records that device commands carry besides the device records: stream, channel
// and consumer requests, file and record-segment operations, serial-port requests, login and
// registration answers, results and counters. In a message body each is named after its class
// without the leading "Et" (except EtPTZLastStateConfig, EtPTZUserConfig and EtThermalOperation).

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtResult : public DomainRecord<801>
{
    VM_RECORD(EtResult)
    VM_FIELD(int32_t, Code)
};

class EtDeviceSummaryInfo : public DomainRecord<802>
{
    VM_RECORD(EtDeviceSummaryInfo)
    VM_FIELD(int32_t, MaxChannelNumber)
    VM_FIELD(int32_t, DiskNumber)
    VM_FIELD(int32_t, NetworkCardNumber)
    VM_FIELD(int32_t, AlarmInDeviceNumber)
    VM_FIELD(int32_t, AlarmOutputDeviceNumber)
    VM_FIELD(int32_t, MaxDispatchNumber)
    VM_FIELD(int32_t, MaxPlaybackChannelNumber)
};

class EtScheduleTime : public DomainRecord<805>
{
    VM_RECORD(EtScheduleTime)
    VM_FIELD(int32_t, WeekDay)
    VM_FIELD(int32_t, StartTime)
    VM_FIELD(int32_t, EndTime)
};

class EtRecordPolicy : public DomainRecord<804>
{
    VM_RECORD(EtRecordPolicy)
    VM_FIELD(bool, ScheduleRecordOpenFlag)
    VM_FIELD(int32_t, ScheduleReocrdType)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, SaveDays)
    VM_FIELD(bool, AudioOpenFlag)
    VM_FIELD(bool, CycleWriteFlag)
    VM_FIELD(int32_t, DiskGroupId)
    VM_VALUE(RecordList<EtScheduleTime>, ScheduleTimeList)
};

class EtRecordQuery : public DomainRecord<809>
{
    VM_RECORD(EtRecordQuery)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, RecordType)
};

class EtRecordTimeSegment : public DomainRecord<811>
{
    VM_RECORD(EtRecordTimeSegment)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, RecordType)
    VM_FIELD(int32_t, RecordDataLen)
};

class EtAlarmInfoExRecordSet : public DomainRecord<814>
{
    VM_RECORD(EtAlarmInfoExRecordSet)
    VM_FIELD(int32_t, AlarmSourceId)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, AlarmBeginTime)
    VM_FIELD(int32_t, AlarmEndTime)
    VM_TEXT(Description)
};

class EtResultNumber : public DomainRecord<815>
{
    VM_RECORD(EtResultNumber)
    VM_FIELD(int32_t, TotalNumber)
    VM_FIELD(int32_t, LeaveNumber)
};

class EtHostNetwork : public DomainRecord<816>
{
    VM_RECORD(EtHostNetwork)
    VM_FIELD(int32_t, NetId)
    VM_FIELD(bool, DHCP)
    VM_TEXT(LocalIp)
    VM_TEXT(LocalSubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PrimaryDNSIp)
    VM_TEXT(SpareDNSIp)
    VM_FIELD(int32_t, IPProtoVer)
};

class EtAddressReq : public DomainRecord<819>
{
    VM_RECORD(EtAddressReq)
    VM_FIELD(int32_t, AddressType)
    VM_FIELD(int32_t, IPProtoVer)
    VM_FIELD(int32_t, LinkType)
};

class EtDataChannelReq : public DomainRecord<821>
{
    VM_RECORD(EtDataChannelReq)
    VM_FIELD(int32_t, ChannelID)
    VM_FIELD(int32_t, LinkMode)
};

class EtVideoStreamReq : public DomainRecord<823>
{
    VM_RECORD(EtVideoStreamReq)
    VM_FIELD(int32_t, ChannelID)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, StreamFormat)
    VM_FIELD(int32_t, DataChannelId)
};

class EtLogReq : public DomainRecord<1001>
{
    VM_RECORD(EtLogReq)
    VM_VALUE(::LogRequestParam, LogRequestParam)
};

class EtMakeKeyFrame : public DomainRecord<1002>
{
    VM_RECORD(EtMakeKeyFrame)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, ConsumerId)
};

class EtMicrophoneReq : public DomainRecord<1004>
{
    VM_RECORD(EtMicrophoneReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, EncodeType)
    VM_FIELD(int32_t, StreamFormat)
    VM_FIELD(int32_t, DataChannelId)
};

class EtUserName : public DomainRecord<1006>
{
    VM_RECORD(EtUserName)
    VM_TEXT(Name)
};

class EtPrivateLiveVideoLayoutSet : public DomainRecord<1007>
{
    VM_RECORD(EtPrivateLiveVideoLayoutSet)
    VM_VALUE(RecordList<LiveVideoLayout>, LiveVideoLayoutList)
    VM_TEXT(UserName)
};

class EtPTZChannelReq : public DomainRecord<1008>
{
    VM_RECORD(EtPTZChannelReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, DataChannelId)
};

class EtPTZOperation : public DomainRecord<1009>
{
    VM_RECORD(EtPTZOperation)
    VM_FIELD(int32_t, CameraId, 1)
    VM_FIELD(int32_t, PTZId, 1)
    VM_TEXT(PTZOperation)
    VM_TEXT(Name)

public:
    // Equal when type ids, CameraId, PTZId and both texts (byte for byte) are equal.
    bool operator==(const EtPTZOperation &other) const;
};

class EtRecordOpen : public DomainRecord<1010>
{
    VM_RECORD(EtRecordOpen)
    VM_VALUE(::RecordInfo, RecordInfo)
    VM_FIELD(int32_t, Mode)
};

class EtTimeStmap : public DomainRecord<1011>
{
    VM_RECORD(EtTimeStmap)
    VM_FIELD(int32_t, TimeStmap)
};

class EtBeginTime : public DomainRecord<1012>
{
    VM_RECORD(EtBeginTime)
    VM_FIELD(int32_t, BeginTime)
};

class EtRecordSegmentFirstTimeStampResp : public DomainRecord<1013>
{
    VM_RECORD(EtRecordSegmentFirstTimeStampResp)
    VM_FIELD(int32_t, TimeStampLengthHigh32)
    VM_FIELD(int32_t, TimeStampLengthLow32)
};

class EtRecordServiceState : public DomainRecord<1014>
{
    VM_RECORD(EtRecordServiceState)
    VM_FIELD(int32_t, RecordServiceState)
};

// Named "RecordState" in a body; that name creates the device record RecordState on reading.
class EtRecordState : public DomainRecord<1015>
{
    VM_RECORD(EtRecordState)
    VM_TEXT(DeviceId)
    VM_VALUE(RecordList<RecordState>, RecordStateList)
};

class EtRegister : public DomainRecord<1016>
{
    VM_RECORD(EtRegister)
    VM_VALUE(::DeviceSummaryInfo, DeviceSummaryInfo)
    VM_VALUE(::DeviceAccessParam, DeviceAccessParam)
};

class EtRegisterResp : public DomainRecord<1017>
{
    VM_RECORD(EtRegisterResp)
    VM_VALUE(::HeartbeatParam, HeartbeatParam)
    VM_TEXT(DeviceId)
    VM_FIELD(uint8_t, CommunicationVerifyCode)
};

class EtRS485ChannelClose : public DomainRecord<1018>
{
    VM_RECORD(EtRS485ChannelClose)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, ConsumerId)
};

class EtRS485ChannelReq : public DomainRecord<1019>
{
    VM_RECORD(EtRS485ChannelReq)
    VM_VALUE(RS485Device, RS485Device)
    VM_FIELD(int32_t, DataChannelId)
};

class EtRS485Data : public DomainRecord<1020>
{
    VM_RECORD(EtRS485Data)
    VM_FIELD(int32_t, DataLen)
    VM_FIELD(int32_t, Type)
};

// SubCommandID is an unsigned 16-bit value on the wire.
class EtSecurity : public DomainRecord<1021>
{
    VM_RECORD(EtSecurity)
    VM_FIELD(uint16_t, SubCommandID)
    VM_FIELD(int32_t, OperatorType)
};

class EtSessionId : public DomainRecord<1023>
{
    VM_RECORD(EtSessionId)
    VM_FIELD(int32_t, SessionId)
};

class EtState : public DomainRecord<1024>
{
    VM_RECORD(EtState)
    VM_FIELD(int32_t, State)
};

class EtSplitHead : public DomainRecord<1025>
{
    VM_RECORD(EtSplitHead)
    VM_FIELD(int32_t, SplitNum)
};

class EtCameraId : public DomainRecord<1026>
{
    VM_RECORD(EtCameraId)
    VM_FIELD(int32_t, Id)
};

class EtStreamURIReq : public DomainRecord<1027>
{
    VM_RECORD(EtStreamURIReq)
    VM_VALUE(InetAddr, InetAddr)
    VM_TEXT(UserName)
    VM_TEXT(Password)
    VM_FIELD(int32_t, CameraID)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, RtspTransferProtocol)
};

class EtStreamURIResp : public DomainRecord<1028>
{
    VM_RECORD(EtStreamURIResp)
    VM_TEXT(StreamURI)
};

class EtStringList : public DomainRecord<1029>
{
    VM_RECORD(EtStringList)
    VM_VALUE(std::vector<std::string>, StringList)
};

class EtSystemLogCollect : public DomainRecord<1030>
{
    VM_RECORD(EtSystemLogCollect)
    VM_VALUE(::LogRequestParam, LogRequestParam)
    VM_TEXT(SystemLogPath)
};

class EtSystemReq : public DomainRecord<1031>
{
    VM_RECORD(EtSystemReq)
    VM_TEXT(SystemCommand)
};

class EtSystemResp : public DomainRecord<1032>
{
    VM_RECORD(EtSystemResp)
    VM_TEXT(Response)
};

class EtTextFileData : public DomainRecord<1033>
{
    VM_RECORD(EtTextFileData)
    VM_TEXT(FileData)
};

class EtTextFileReadReq : public DomainRecord<1034>
{
    VM_RECORD(EtTextFileReadReq)
    VM_TEXT(FileName)
};

class EtTextFileWriteReq : public DomainRecord<1035>
{
    VM_RECORD(EtTextFileWriteReq)
    VM_TEXT(FileName)
    VM_TEXT(FileData)
};

class EtVideoEncodeFormat : public DomainRecord<1046>
{
    VM_RECORD(EtVideoEncodeFormat)
    VM_FIELD(int32_t, VideoEncodeFormat)
};

class EtVideoStreamRespParam : public DomainRecord<1048>
{
    VM_RECORD(EtVideoStreamRespParam)
    VM_FIELD(int32_t, ConsumerId)
    VM_VALUE(InetAddr, StreamAddr)
};

class EtConsumerId : public DomainRecord<1050>
{
    VM_RECORD(EtConsumerId)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, DataChannelId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
};

class EtHeadDate : public DomainRecord<1051>
{
    VM_RECORD(EtHeadDate)
    VM_TEXT(HeadDate)
};

// WebServerPort is an unsigned 16-bit value on the wire.
class EtWebServerPort : public DomainRecord<1052>
{
    VM_RECORD(EtWebServerPort)
    VM_FIELD(uint16_t, WebServerPort)
};

class EtDataChannelId : public DomainRecord<1053>
{
    VM_RECORD(EtDataChannelId)
    VM_FIELD(int32_t, Id)
};

class EtAlarmLogCollect : public DomainRecord<1054>
{
    VM_RECORD(EtAlarmLogCollect)
    VM_TEXT(AlarmLogPath)
    VM_VALUE(::AlarmInfoExQueryParam, AlarmInfoExQueryParam)
};

class EtAlarmOut : public DomainRecord<1055>
{
    VM_RECORD(EtAlarmOut)
    VM_FIELD(int32_t, AlarmDeviceType)
    VM_FIELD(int32_t, AlarmOutId)
    VM_FIELD(int32_t, AlarmOutFlag)
};

class EtAlarmResp : public DomainRecord<1056>
{
    VM_RECORD(EtAlarmResp)
    VM_FIELD(int32_t, SequenceId)
    VM_TEXT(IP)
    VM_FIELD(uint16_t, Port)
};

class EtAlarmStop : public DomainRecord<1057>
{
    VM_RECORD(EtAlarmStop)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, AlarmSourceId)
};

class EtAudioStreamReq : public DomainRecord<1061>
{
    VM_RECORD(EtAudioStreamReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, OldStreamId)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, DataChannelId)
};

class EtBroadcastResp : public DomainRecord<1062>
{
    VM_RECORD(EtBroadcastResp)
    VM_VALUE(HostNetwork, HostNetwork)
    VM_VALUE(DeviceSummaryInfo, DeviceSummaryInfo)
};

class EtChangePasswordReq : public DomainRecord<1063>
{
    VM_RECORD(EtChangePasswordReq)
    VM_TEXT(OldPassword)
    VM_TEXT(NewPassword)
};

class EtCOMCloseReq : public DomainRecord<1064>
{
    VM_RECORD(EtCOMCloseReq)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, ComType)
};

class EtCommunicationMode : public DomainRecord<1065>
{
    VM_RECORD(EtCommunicationMode)
    VM_FIELD(int32_t, Mode)
};

class EtCOMOpenReq : public DomainRecord<1066>
{
    VM_RECORD(EtCOMOpenReq)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, ComType)
    VM_FIELD(uint8_t, OpenMode) // one byte on the wire: the low 8 bits of what is read
};

// Travels only in the binary body of the serial write command; no XML form.
class EtCOMWriteData : public DomainRecord<1067>
{
    VM_RECORD(EtCOMWriteData)
    VM_FIELD(int32_t, firstValue)
    VM_FIELD(int32_t, secondValue)
    VM_VALUE(ComData, comData)
};

class EtConfigureDeviceTimeReq : public DomainRecord<1070>
{
    VM_RECORD(EtConfigureDeviceTimeReq)
    VM_FIELD(int32_t, High32)
    VM_FIELD(int32_t, Low32)
};

class EtConfigureVideoEncodeQualityReq : public DomainRecord<1071>
{
    VM_RECORD(EtConfigureVideoEncodeQualityReq)
    VM_VALUE(RecordList<VideoEncodeQuality>, VideoEncodeQualityList)
    VM_FIELD(int32_t, ConsumerId)
};

class EtVideoOutSwitchFlag : public DomainRecord<1073>
{
    VM_RECORD(EtVideoOutSwitchFlag)
    VM_FIELD(bool, Flag)
    VM_FIELD(bool, ShowIPFlag)
};

class EtWindowMode : public DomainRecord<1074>
{
    VM_RECORD(EtWindowMode)
    VM_FIELD(int32_t, Mode)
};

class EtModeID : public DomainRecord<1075>
{
    VM_RECORD(EtModeID)
    VM_FIELD(int32_t, ID)
};

class EtDecoderReq : public DomainRecord<1077>
{
    VM_RECORD(EtDecoderReq)
    VM_FIELD(int32_t, WindowId)
    VM_FIELD(int32_t, DataChannelId)
};

class EtDeviceConfigurXmlString : public DomainRecord<1078>
{
    VM_RECORD(EtDeviceConfigurXmlString)
    VM_TEXT(XmlString)
};

class EtHoldTypeList : public DomainRecord<1079>
{
    VM_RECORD(EtHoldTypeList)
    VM_VALUE(std::vector<int32_t>, TypeList)
};

class EtDiskFormatExReq : public DomainRecord<1080>
{
    VM_RECORD(EtDiskFormatExReq)
    VM_TEXT(DiskName)
    VM_FIELD(int32_t, FileSystemType)
};

class EtDiskLoadReq : public DomainRecord<1081>
{
    VM_RECORD(EtDiskLoadReq)
    VM_TEXT(DiskName)
    VM_FIELD(int32_t, FileSystemType)
};

class EtFileName : public DomainRecord<1082>
{
    VM_RECORD(EtFileName)
    VM_TEXT(FileName)
};

class EtFileFormatType : public DomainRecord<1083>
{
    VM_RECORD(EtFileFormatType)
    VM_FIELD(int32_t, Type)
};

class EtFilePosition : public DomainRecord<1084>
{
    VM_RECORD(EtFilePosition)
    VM_FIELD(int64_t, Position)
};

class EtFileLength : public DomainRecord<1085>
{
    VM_RECORD(EtFileLength)
    VM_FIELD(int32_t, Length)
};

class EtFileOpenReq : public DomainRecord<1086>
{
    VM_RECORD(EtFileOpenReq)
    VM_TEXT(FileName)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(uint8_t, FileOpenMode)
    VM_FIELD(uint8_t, FileType)
};

class EtFilePlayedPosResp : public DomainRecord<1087>
{
    VM_RECORD(EtFilePlayedPosResp)
    VM_FIELD(int32_t, PlayedFrames)
    VM_FIELD(int32_t, PlayedPercent)
    VM_FIELD(int32_t, PlayedTime)
};

class EtFileSeekReq : public DomainRecord<1088>
{
    VM_RECORD(EtFileSeekReq)
    VM_FIELD(int32_t, Offset)
    VM_FIELD(int32_t, SeekMode)
};

class EtFileSeekTimeReq : public DomainRecord<1089>
{
    VM_RECORD(EtFileSeekTimeReq)
    VM_FIELD(int32_t, TimeOffset)
    VM_FIELD(int32_t, SeekMode)
};

class EtFileTimeLengthResp : public DomainRecord<1090>
{
    VM_RECORD(EtFileTimeLengthResp)
    VM_FIELD(int32_t, TimeLengthHigh32)
    VM_FIELD(int32_t, TimeLengthLow32)
};

class EtTotalFrames : public DomainRecord<1091>
{
    VM_RECORD(EtTotalFrames)
    VM_FIELD(int32_t, Frames)
};

class EtHeartbeatReq : public DomainRecord<1092>
{
    VM_RECORD(EtHeartbeatReq)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(CommunicationVerifyCode)
    VM_VALUE(::DeviceWorkState, DeviceWorkState)
};

class EtIntelligenceAnalyseStreamReq : public DomainRecord<1093>
{
    VM_RECORD(EtIntelligenceAnalyseStreamReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, Type)
};

class EtInterPhoneReq : public DomainRecord<1094>
{
    VM_RECORD(EtInterPhoneReq)
    VM_FIELD(int32_t, DecodeType)
    VM_FIELD(int32_t, DataChannelId)
};

class EtInterPhoneResp : public DomainRecord<1095>
{
    VM_RECORD(EtInterPhoneResp)
    VM_VALUE(InetAddr, RTPAddr)
    VM_FIELD(int32_t, RTPAddrLen)
    VM_VALUE(AudioInfo, AudioInfo)
    VM_FIELD(int32_t, AudioInfoLen)
};

class EtAdapterType : public DomainRecord<1096>
{
    VM_RECORD(EtAdapterType)
    VM_FIELD(int32_t, Type)
};

class EtIPProtoVer : public DomainRecord<1097>
{
    VM_RECORD(EtIPProtoVer)
    VM_FIELD(int32_t, IPProtoVer)
};

// 64-bit values travel in XML as their low 32 bits, read back sign-extended.
class EtLongDeviceTime : public DomainRecord<1098>
{
    VM_RECORD(EtLongDeviceTime)
    VM_FIELD(int64_t, Time)
};

class EtComId : public DomainRecord<1099>
{
    VM_RECORD(EtComId)
    VM_FIELD(int32_t, ComId)
};

class EtParameters : public DomainRecord<1100>
{
    VM_RECORD(EtParameters)
    VM_TEXT(Parameters)
    VM_FIELD(int32_t, ChannelId)
};

class EtParamMode : public DomainRecord<1101>
{
    VM_RECORD(EtParamMode)
    VM_FIELD(int32_t, ParamMode)
};

class EtScheme : public DomainRecord<1102>
{
    VM_RECORD(EtScheme)
    VM_FIELD(int32_t, Scheme)
};

class EtSensorType : public DomainRecord<1103>
{
    VM_RECORD(EtSensorType)
    VM_FIELD(int32_t, SensorType)
};

class EtAlarmOutId : public DomainRecord<1106>
{
    VM_RECORD(EtAlarmOutId)
    VM_FIELD(int32_t, AlarmOutId)
};

class EtImageFormat : public DomainRecord<1107>
{
    VM_RECORD(EtImageFormat)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ImageFormatId)
};

class EtOperatorType : public DomainRecord<1108>
{
    VM_RECORD(EtOperatorType)
    VM_FIELD(int32_t, OperatorType)
    VM_FIELD(int32_t, CameraID, 1)
    VM_FIELD(int32_t, PTZID, 1)
};

class EtTimeZone : public DomainRecord<1109>
{
    VM_RECORD(EtTimeZone)
    VM_FIELD(int32_t, TimeZone)
};

class EtDeviceNodeInfo : public DomainRecord<1122>
{
    VM_RECORD(EtDeviceNodeInfo)
    VM_TEXT(DomainName)
    VM_TEXT(DomainNode)
    VM_FIELD(int32_t, DomainVer)
};

class EtDeviceNodeFile : public DomainRecord<1121>
{
    VM_RECORD(EtDeviceNodeFile)
    VM_TEXT(Path)
    VM_VALUE(RecordList<EtDeviceNodeInfo>, DeviceNodeInfoList)
};

class EtInfraredParam : public DomainRecord<1123>
{
    VM_RECORD(EtInfraredParam)
    VM_FIELD(int32_t, Mode)
    VM_FIELD(int32_t, Near)
    VM_FIELD(int32_t, Middle)
    VM_FIELD(int32_t, Far)
    VM_FIELD(int32_t, BrightnessMode)
};

class EtModuleInfo : public DomainRecord<1124>
{
    VM_RECORD(EtModuleInfo)
    VM_TEXT(ModuleName)
    VM_FIELD(bool, Enable)
    VM_FIELD(int32_t, ModuleID)
    VM_FIELD(int32_t, InitID)
};

// Travels only in the binary body of the file read reply; no XML form.
class EtFileDataPack : public DomainRecord<1125>
{
    VM_RECORD(EtFileDataPack)
    VM_VALUE(DataBuffer, dataBuffer)
    VM_FIELD(uint8_t, packFlag)
};

class EtDataLength : public DomainRecord<1126>
{
    VM_RECORD(EtDataLength)
    VM_FIELD(int32_t, Length)
};

class EtDataLengthEx : public DomainRecord<1127>
{
    VM_RECORD(EtDataLengthEx)
    VM_FIELD(int64_t, DataLength)
};

class EtVideoControl : public DomainRecord<1128>
{
    VM_RECORD(EtVideoControl)
    VM_FIELD(int32_t, ControllType)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, TransferMode)
    VM_FIELD(int32_t, CameraID)
    VM_FIELD(int32_t, StreamID)
};

class EtMotionDetectionStreamReq : public DomainRecord<1919>
{
    VM_RECORD(EtMotionDetectionStreamReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ConsumerId)
};

class EtFaceDetectionStreamReq : public DomainRecord<2051>
{
    VM_RECORD(EtFaceDetectionStreamReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, Type)
    VM_FIELD(int32_t, ConsumerType)
};

// The last PTZ state; named "EtPTZLastStateConfig" alone and "PTZLastStateConfig" as a
// list item.
class EtPTZLastStateConfig : public DomainRecord<4600>
{
    VM_RECORD(EtPTZLastStateConfig)
    VM_FIELD(int32_t, PTZOperateID)
    VM_VALUE(::PTZOperationInfo, PTZOperationInfo)
};

// The PTZ settings of a user; named "EtPTZUserConfig" alone and "PTZUserConfig" as a list
// item.
class EtPTZUserConfig : public DomainRecord<4601>
{
    VM_RECORD(EtPTZUserConfig)
    VM_FIELD(int32_t, VerticalMaxPositionNum)
    VM_VALUE(::PTZNorth, PTZNorth)
    VM_VALUE(::PTZKeeper, PTZKeeper)
    VM_VALUE(::PTZSpeed, PTZSpeed)
    VM_VALUE(RecordList<PTZPreset>, PresetList)
    VM_VALUE(RecordList<PTZTour>, PTZTourParamList)
    VM_VALUE(RecordList<PTZScan>, PTZScanList)
    VM_VALUE(RecordList<PTZTrack>, PTZTraceList)
};

class EtThermalOperation : public DomainRecord<6407>
{
    VM_RECORD(EtThermalOperation)
    VM_FIELD(int32_t, ThermalMainOperationId)
    VM_FIELD(int32_t, ThermalSubOperationId)
    VM_VALUE(std::vector<std::string>, ThermalOperationIdList)
};
