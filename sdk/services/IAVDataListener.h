#pragma once
// The receiver of a video controller's frames and messages, called on the controller's
// "VideoControlThread" (the exported interface's adapter implements it).

#include "domain/records/AVData.h"

#include <cstdint>

// What the library's frame carries beyond the frame record: the discontinuity mark (the first
// frame after a key-frame wait in stream modes 2 and 4, or as the device's packets mark it) and
// the private data (the 28-byte information block of an I frame), valid during the call only.
struct AVFrameExtras
{
    bool discontinuity = false;
    int32_t privateDataLength = 0;
    uint8_t *privateData = nullptr;
};

class IAVDataListener
{
public:
    virtual ~IAVDataListener() = default;
    // One frame; its bytes are valid only during the call. The result is ignored.
    virtual int onAVData(AVFrameData &frame, const AVFrameExtras &extras) = 0;
    // An error that ended the controller's thread. The result is ignored.
    virtual int onMessage(int channelId, int streamId, int code) = 0;
};
