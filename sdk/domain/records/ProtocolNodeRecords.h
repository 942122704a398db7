#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): device nodes, infrared, modules,
// file data and lengths, video control, detection streams, PTZ states and thermal operations.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/SmallCommandRecords.h"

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
