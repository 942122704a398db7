// Hands a decoded FFmpeg frame out as an 8-bit video-range I420 picture: such
// planes as they are, every other layout (full-range JPEG, 4:2:2, 10-bit, NV12)
// converted with swscale.
#ifndef MORVANE_MEDIA_PICTURECONVERTER_H
#define MORVANE_MEDIA_PICTURECONVERTER_H

#include "media/IDecoder.h"

#include <vector>

struct AVFrame;
struct SwsContext;

class PictureConverter
{
public:
    // The scaler flags of the conversion.
    static const int kSwsFlags;

    PictureConverter() = default;
    ~PictureConverter();
    PictureConverter(const PictureConverter &) = delete;
    PictureConverter &operator=(const PictureConverter &) = delete;

    // Fills picture (pointing into the frame or into this converter's planes,
    // valid until the next call); false for a frame it cannot convert.
    bool toI420(const AVFrame *frame, DecodedPicture *picture);
    void reset();

private:
    SwsContext *m_sws = nullptr;
    std::vector<uint8_t> m_planes;
};

#endif
