#pragma once

// Recorder ability, display, live view, playback control, operation log and device list
// records: the last played layout, user-interface operations, an operation log entry and a
// channel's relay state here; what a recorder can do, its bandwidth use and one device of the
// list in RecorderDisplayAbilityRecords.h, output to a major and a minor monitor, live view and
// playback commands for a display window in RecorderDisplayPlaybackRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceCapabilitySharedRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutSharedRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/RecorderDisplayAbilityRecords.h"
#include "domain/records/RecorderDisplayPlaybackRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class LastPlayLayout : public DomainRecord<5050>
{
    VM_RECORD(LastPlayLayout)
    VM_TEXT(LayoutName)
    VM_FIELD(int32_t, AccessType)
};

// One user-interface operation with its parameters as named values; also pushed by a recorder.
class MessageControlUIOperate : public DomainRecord<5210>
{
    VM_RECORD(MessageControlUIOperate)
    VM_FIELD(int32_t, OperateType)
    VM_TEXT(OperateName)
    VM_VALUE(ZQAttributeList, ParamList)
};

// One operation log entry.
class OperateLogInfo : public DomainRecord<5260>
{
    VM_RECORD(OperateLogInfo)
    VM_FIELD(int32_t, OperateType)
    VM_TEXT(OperateInfo)
    VM_TEXT(DeviceIp)
};

// The state of the relay service of a channel.
class TranspondServiceParam : public DomainRecord<5221>
{
    VM_RECORD(TranspondServiceParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, Status)
};
