#pragma once

// Hardware capability tree items.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class GPIOSignalConfigItem : public DomainRecord<1801>
{
    VM_RECORD(GPIOSignalConfigItem)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, Group)
    VM_FIELD(int32_t, BitPosition)
    VM_FIELD(int32_t, ValidLevel)
    VM_FIELD(int32_t, AlarmLevel)
    VM_FIELD(int32_t, CurrentLevel)
    VM_TEXT(SignalSig)
};

class COMConfigItem : public DomainRecord<1802>
{
    VM_RECORD(COMConfigItem)
    VM_FIELD(int32_t, Id)
    VM_TEXT(Path)
    VM_FIELD(bool, InternalFlag)
    VM_FIELD(bool, VirtualFlag)
    VM_FIELD(bool, HalfDuplexFlag)
    VM_FIELD(int32_t, Group)
    VM_FIELD(int32_t, BitPosition)
    VM_FIELD(int32_t, SendLevel)
};

class VirtualUARTItem : public DomainRecord<1803>
{
    VM_RECORD(VirtualUARTItem)
    VM_FIELD(int32_t, ID)
    VM_FIELD(int32_t, RS485Id)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
    VM_FIELD(int32_t, TimeOut)
};

class VirtualGPIOSignalItem : public DomainRecord<1810>
{
    VM_RECORD(VirtualGPIOSignalItem)
    VM_FIELD(int32_t, VirtualUARTId)
    VM_VALUE(RecordList<GPIOSignalConfigItem>, GPIOSignalConfigItemList)
};

// The built-in PTZ unit.
class InternalPTZParam : public DomainRecord<1804>
{
    VM_RECORD(InternalPTZParam)
    VM_FIELD(bool, InternalFlag)
    VM_FIELD(bool, ThreeDimensionalPositioningFlag)
    VM_FIELD(bool, OSDSupportFlag)
    VM_FIELD(int32_t, CtrlType)
    VM_VALUE(RecordList<PTZParam>, PTZParamList)
};

class VirtualPTZParamItem : public DomainRecord<1806>
{
    VM_RECORD(VirtualPTZParamItem)
    VM_FIELD(bool, PTZEnableFlag)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, PTZDeviceId)
    VM_FIELD(int32_t, PTZProtocol)
    VM_FIELD(int32_t, VirtualUARTId)
};

// PTZ units driven through virtual serial ports.
class VirtualPTZParam : public DomainRecord<1805>
{
    VM_RECORD(VirtualPTZParam)
    VM_FIELD(bool, InternalFlag)
    VM_FIELD(bool, ThreeDimensionalPositioningFlag)
    VM_FIELD(bool, OSDSupportFlag)
    VM_FIELD(int32_t, VirtualPTZType)
    VM_VALUE(RecordList<VirtualPTZParamItem>, VirtualPTZParamList)
};

class FisheyePTZParamItem : public DomainRecord<4511>
{
    VM_RECORD(FisheyePTZParamItem)
    VM_FIELD(bool, PTZEnableFlag)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, PTZDeviceId)
};

// The virtual PTZ of a fisheye lens.
class FisheyePTZParam : public DomainRecord<4512>
{
    VM_RECORD(FisheyePTZParam)
    VM_FIELD(bool, InternalFlag)
    VM_FIELD(bool, ThreeDimensionalPositioningFlag)
    VM_FIELD(bool, OSDSupportFlag)
    VM_VALUE(RecordList<FisheyePTZParamItem>, FisheyePTZParamList)
};

class PTZControlDeviceParamItem : public DomainRecord<1809>
{
    VM_RECORD(PTZControlDeviceParamItem)
    VM_FIELD(bool, PTZEnableFlag)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, PTZDeviceId)
    VM_FIELD(int32_t, PTZProtocol)
    VM_FIELD(int32_t, PTZControlId)
};

// PTZ units driven by external control devices.
class PTZControlDeviceParam : public DomainRecord<1808>
{
    VM_RECORD(PTZControlDeviceParam)
    VM_FIELD(bool, InternalFlag)
    VM_FIELD(bool, ThreeDimensionalPositioningFlag)
    VM_FIELD(bool, OSDSupportFlag)
    VM_VALUE(RecordList<PTZControlDeviceParamItem>, PTZControlDeviceParamList)
};

// One external PTZ control device.
class PTZControlDeviceItem : public DomainRecord<1807>
{
    VM_RECORD(PTZControlDeviceItem)
    VM_FIELD(int32_t, ID)
    VM_TEXT(DevicePath)
    VM_FIELD(int32_t, DeviceAddr)
    VM_FIELD(int32_t, Speedkbps)
    VM_FIELD(int32_t, MaxSpeed)
    VM_FIELD(int32_t, HmotoRangeAngle)
    VM_FIELD(int32_t, VmotoRangeAngle)
    VM_FIELD(bool, InternalFlag)
};

// Two-way audio talk.
class AudioInterphoneConfigure : public DomainRecord<1813>
{
    VM_RECORD(AudioInterphoneConfigure)
    VM_FIELD(bool, SupportFlag)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(bool, DoubleAudioFlag)
};

class AudioInTypeAbility : public DomainRecord<1811>
{
    VM_RECORD(AudioInTypeAbility)
    VM_FIELD(bool, SupportFlag)
    VM_VALUE(RecordList<AudioInType>, AudioInTypeList)
};

class AudioOutTypeAbility : public DomainRecord<1812>
{
    VM_RECORD(AudioOutTypeAbility)
    VM_FIELD(bool, SupportFlag)
    VM_VALUE(RecordList<AudioOutType>, AudioOutTypeList)
};
