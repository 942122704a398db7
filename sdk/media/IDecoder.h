// The decoder interface the player drives: one compressed frame in, at most one
// 8-bit I420 picture out (DecodedPicture), plus the shared decoder members.
#ifndef MORVANE_MEDIA_IDECODER_H
#define MORVANE_MEDIA_IDECODER_H

#include <cstdint>

// A decoded picture: Y, U and V planes, U and V half the width and height of Y.
struct DecodedPicture
{
    uint8_t *y = nullptr;
    uint8_t *u = nullptr;
    uint8_t *v = nullptr;
    int32_t yStride = 0;
    int32_t uStride = 0;
    int32_t vStride = 0;
};

enum DecoderOpenMode : int32_t { RealtimeMode = 1, SmoothMode = 2 };

// Codes of decoder failures.
enum DecoderError : int32_t {
    kDecoderNotFound = -1,
    kNullPointer = -4,
    kInvalidEnvironment = -6,
    kIncorrectFormat = -7,
    kInvalidParameter = -8,
    kDecoderInitFailed = -606,
    kVideoDecodeFailed = -607,
    kHardwareDrawFailed = -999,
};

class IDecoder
{
public:
    virtual ~IDecoder() = default;
    virtual bool isOpened() { return m_opened; }
    virtual void inputData(const uint8_t *data, int32_t size) = 0;
    virtual int open(const uint8_t *data, int32_t size, bool hardware) = 0;
    virtual int queryKind() = 0;
    // 0 or a positive byte count on success, a negative code on failure; *out is
    // the picture (valid until the next decode or close) or null. The bytes may be read
    // up to AVData::kPaddingSize past size, where they must be zero (a frame record's
    // own buffer is: see AVData).
    virtual int decode(const uint8_t *data, int32_t size, DecodedPicture **out) = 0;
    virtual void close() = 0;
    virtual void setHardwareDecode(bool flag) { m_hardwareDecode = flag; }
    virtual bool isHardwareDecode() { return m_hardwareDecode; }
    virtual void viewZoomIn() {}
    virtual void viewZoomOut() {}
    virtual void zoomIn() {}
    virtual int zoomTo(int32_t, int32_t, int32_t, int32_t) { return 0; }
    virtual void zoomOut() {}
    virtual void resetZoom() {}
    virtual void viewReset() {}
    virtual void setDrawFlag(bool) {}
    virtual void setDisplayRect(int32_t, int32_t, int32_t, int32_t) {}
    virtual int screenShot(const char *fileNameUtf8) = 0;
    virtual void setMjpeg(bool flag) { m_mjpeg = flag; }
    virtual void setOpenMode(int32_t mode) { m_openMode = mode; }
    virtual void setPictureSize(int32_t width, int32_t height)
    {
        m_expectedWidth = width;
        m_expectedHeight = height;
    }
    virtual int32_t getWidth() { return m_width; }
    virtual int32_t getHeight() { return m_height; }

protected:
    bool m_opened = false;
    int32_t m_openMode = SmoothMode;
    bool m_mjpeg = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_expectedWidth = 5000;
    int32_t m_expectedHeight = 3000;
    bool m_hardwareDecode = false;
};

#endif
