#pragma once

// PTZ setting and PTZ ability records: wiring, protocols, timer spans, speeds and limits.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// How the PTZ unit of one channel is driven.
class PTZParam : public DomainRecord<245>
{
    VM_RECORD(PTZParam)
    VM_FIELD(bool, PTZEnableFlag)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, PTZDeviceId)
    VM_FIELD(int32_t, PTZProtocol)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
};

class PTZProtocol : public DomainRecord<250>
{
    VM_RECORD(PTZProtocol)
    VM_FIELD(int32_t, ProtocolId)
    VM_TEXT(ProtocolName)
};

// One span of a PTZ timer.
class PTZTimerTimeSegment : public DomainRecord<257>
{
    VM_RECORD(PTZTimerTimeSegment)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_TEXT(PTZOperation)
};

class PTZOSDParam : public DomainRecord<244>
{
    VM_RECORD(PTZOSDParam)
    VM_FIELD(int32_t, OSDType)
    VM_FIELD(int32_t, ShowTime)
    VM_FIELD(int32_t, X)
    VM_FIELD(int32_t, Y)
};

// The pan and tilt speed of one speed stage.
class PTZStageToSpeedParam : public DomainRecord<255>
{
    VM_RECORD(PTZStageToSpeedParam)
    VM_FIELD(int32_t, Stage)
    VM_FIELD(int32_t, PanSpeed)
    VM_FIELD(int32_t, TiltSpeed)
};

class PTZSpeedParam : public DomainRecord<254>
{
    VM_RECORD(PTZSpeedParam)
    VM_FIELD(int32_t, PanStepPeriod)
    VM_FIELD(int32_t, TiltStepPeriod)
    VM_VALUE(RecordList<PTZStageToSpeedParam>, SpeedList)
    VM_FIELD(int32_t, PanGotoMaxSpeed)
    VM_FIELD(int32_t, TiltGotoMaxSpeed)
    VM_FIELD(int32_t, MinSpeed)
    VM_FIELD(int32_t, MaxSpeed)
    VM_FIELD(bool, Enable)
};

// The stage speeds at one zoom factor.
class MagnifyPTSpeedParam : public DomainRecord<1879>
{
    VM_RECORD(MagnifyPTSpeedParam)
    VM_FIELD(int32_t, Magnify)
    VM_VALUE(RecordList<PTZStageToSpeedParam>, PTZStageToSpeedParamList)
};

class PTSpeedTable : public DomainRecord<1880>
{
    VM_RECORD(PTSpeedTable)
    VM_FIELD(int32_t, SpeedType)
    VM_VALUE(RecordList<MagnifyPTSpeedParam>, MagnifyPTSpeedParamList)
};

class TraceAbilityParam : public DomainRecord<358>
{
    VM_RECORD(TraceAbilityParam)
    VM_FIELD(int32_t, TraceMaxSecond)
    VM_FIELD(int32_t, TraceMaxCmdNum)
    VM_FIELD(int32_t, TraceBeginID)
    VM_FIELD(int32_t, TraceEndID)
    VM_FIELD(bool, Enable)
};

class TourAbilityParam : public DomainRecord<357>
{
    VM_RECORD(TourAbilityParam)
    VM_FIELD(int32_t, TourMaxPresetNum)
    VM_FIELD(int32_t, TourBeginID)
    VM_FIELD(int32_t, TourEndID)
    VM_FIELD(bool, Enable)
};

class ScanAbilityParam : public DomainRecord<302>
{
    VM_RECORD(ScanAbilityParam)
    VM_FIELD(int32_t, MaxScanNum)
    VM_FIELD(int32_t, ScanBeginID)
    VM_FIELD(int32_t, ScanEndID)
    VM_FIELD(bool, Enable)
};

class PresetPosAbilityParam : public DomainRecord<1883>
{
    VM_RECORD(PresetPosAbilityParam)
    VM_FIELD(int32_t, IDRangeFrom)
    VM_FIELD(int32_t, IDRangeTo)
    VM_FIELD(int32_t, MaxPresetNum)
    VM_FIELD(bool, Enable)
};

class MaxOpticalMagnificationParam : public DomainRecord<1875>
{
    VM_RECORD(MaxOpticalMagnificationParam)
    VM_FIELD(int32_t, MaxOpticalMagnification)
    VM_FIELD(int32_t, MaxRealOpticalMagnification)
};

class TiltAngleDisplayParam : public DomainRecord<1881>
{
    VM_RECORD(TiltAngleDisplayParam)
    VM_FIELD(int32_t, MotorTiltMinAngle)
    VM_FIELD(int32_t, MotorTiltMaxAngle)
    VM_FIELD(int32_t, DisplayTiltMinAngle)
    VM_FIELD(int32_t, DisplayTiltMaxAngle)
};

class VerticalMaxPositionParam : public DomainRecord<1882>
{
    VM_RECORD(VerticalMaxPositionParam)
    VM_FIELD(int32_t, VerticalMaxPositionMost)
    VM_FIELD(int32_t, VerticalMaxPositionMore)
};

class GuardPosAbilityParam : public DomainRecord<1884>
{
    VM_RECORD(GuardPosAbilityParam)
    VM_FIELD(bool, Enable)
};

class InfraredLampAbilityParam : public DomainRecord<1885>
{
    VM_RECORD(InfraredLampAbilityParam)
    VM_FIELD(bool, Enable)
};

class DueNorthAbilityParam : public DomainRecord<1886>
{
    VM_RECORD(DueNorthAbilityParam)
    VM_FIELD(bool, Enable)
};

class TimerAbilityParam : public DomainRecord<1887>
{
    VM_RECORD(TimerAbilityParam)
    VM_FIELD(bool, Enable)
};

class ThreeDimensionalPositionAbilityParam : public DomainRecord<1888>
{
    VM_RECORD(ThreeDimensionalPositionAbilityParam)
    VM_FIELD(bool, Enable)
};

class BrushParam : public DomainRecord<417>
{
    VM_RECORD(BrushParam)
    VM_FIELD(bool, Enable)
};

class LightParam : public DomainRecord<418>
{
    VM_RECORD(LightParam)
    VM_FIELD(bool, Enable)
};
