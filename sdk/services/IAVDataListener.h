#pragma once
// The receiver of a video controller's frames and messages, called on the controller's
// "VideoControlThread" (the exported interface's adapter implements it).

#include "domain/records/AVData.h"

class IAVDataListener
{
public:
    virtual ~IAVDataListener() = default;
    // One frame; its bytes are valid only during the call. The result is ignored.
    virtual int onAVData(AVFrameData &frame) = 0;
    // An error that ended the controller's thread. The result is ignored.
    virtual int onMessage(int channelId, int streamId, int code) = 0;
};
