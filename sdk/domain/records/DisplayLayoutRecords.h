#pragma once

// Display layout records: the windows of a live layout and the channels shown in them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// A channel shown in a window.
class LiveVideoChannel : public DomainRecord<162>
{
    VM_RECORD(LiveVideoChannel)
    VM_TEXT(DeviceID)
    VM_FIELD(int32_t, ChannelID)
};

// One window of a live layout.
class LayoutWindow : public DomainRecord<163>
{
    VM_RECORD(LayoutWindow)
    VM_FIELD(int32_t, WinId)
    VM_VALUE(std::vector<LiveVideoChannel>, LiveVideoChannelList)
};
