#pragma once

// The identity and layout records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; IdentityLayoutRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/OSDRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A named live view layout of one user.
class LiveVideoLayout : public DomainRecord<166>
{
    VM_RECORD(LiveVideoLayout)
    VM_TEXT(LayoutName)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, AccessControlType)
    VM_FIELD(int32_t, LayoutMode)
    VM_FIELD(int32_t, LayoutWindowNum)
    VM_FIELD(int32_t, CycleScanInterval) // time between pages when the layout cycles
    VM_VALUE(RecordList<LayoutWindow>, LayoutWindowList)
};

// Where one channel's stream is drawn.
class OperateLayoutVDRect : public DomainRecord<5301>
{
    VM_RECORD(OperateLayoutVDRect)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_VALUE(LayoutVDRectInfo, LayoutVDRectInfo)
};

// The recording of a device to play, with the stream and the window to play it in.
class OperateRecordPlayback : public DomainRecord<5306>
{
    VM_RECORD(OperateRecordPlayback)
    VM_TEXT(DeviceID)
    VM_VALUE(OperateLayoutVDRect, OperateLayoutVDRect)
};

// A user's on-screen display settings for one camera.
class OSDUserParam : public DomainRecord<5072>
{
    VM_RECORD(OSDUserParam)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(OSDGlobalParam, OSDGlobalParam)
    VM_VALUE(RecordList<CanvasProper>, CanvasProperList)
};
