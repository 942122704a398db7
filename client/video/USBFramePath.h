#pragma once

// The USB frame path: one captured frame (MJPEG through libjpeg, YUYV as it is) converted and
// scaled by libswscale into an RGB32 image of the preview's size. One object per capture thread;
// it keeps its decoder and scaler between frames.

#include "video/USBFrameSource.h"

#include <QImage>
#include <QSize>

#include <memory>

class TUSBFramePath
{
public:
    TUSBFramePath();
    ~TUSBFramePath();
    TUSBFramePath(const TUSBFramePath &) = delete;
    TUSBFramePath &operator=(const TUSBFramePath &) = delete;

    // The frame as an image of ATarget's size (the frame's own size when ATarget is empty);
    // a null image for a frame that does not decode or is shorter than its size says.
    QImage Convert(const RUSBFrame &AFrame, QSize ATarget);

private:
    struct RState;
    std::unique_ptr<RState> F;
};
