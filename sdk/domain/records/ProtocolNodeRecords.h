#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): device nodes, infrared, modules,
// file data and lengths, video control and detection streams; the PTZ states and thermal operations are in
// ProtocolNodePTZRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/ProtocolNodePTZRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
