#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): alarm answers, audio streams,
// broadcasts, passwords, serial ports, time and quality settings, video outputs and modes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StreamQualityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
