// H.265 decoder over the IHW265D kit: pictures pass a two-slot ring and come
// out one frame late (-607 until the ring holds two). The ring holds the kit's
// own planes, which stay valid until the second picture after them: nothing is
// copied.
#ifndef MORVANE_MEDIA_HISIDECODER_H
#define MORVANE_MEDIA_HISIDECODER_H

#include "media/IDecoder.h"
#include "media/IHW265D.h"

// Two picture slots holding the kit's planes; a picture of a new size or stride
// drops the pictures of the old one.
class PictureRing
{
public:
    static constexpr int kCapacity = 2;

    int held() const { return m_write - m_read + (m_wrapped ? kCapacity : 0); }
    bool full() const { return held() >= kCapacity; }
    // Keeps the planes (nothing when full).
    void put(const IHW265D_OUTARGS &picture);
    // The oldest slot as a picture; false when fewer than two are held.
    bool takeWhenFull(DecodedPicture *out);
    void clear();

private:
    struct Slot
    {
        uint8_t *y = nullptr, *u = nullptr, *v = nullptr;
    };

    int m_read = 0, m_write = 0;
    bool m_wrapped = false;
    int32_t m_lumaStride = 0, m_uStride = 0, m_vStride = 0, m_width = 0, m_height = 0;
    Slot m_slots[kCapacity];
};

class HisiDecoder : public IDecoder
{
public:
    HisiDecoder();
    ~HisiDecoder() override;

    void inputData(const uint8_t *, int32_t) override {}
    int open(const uint8_t *, int32_t, bool) override;
    int queryKind() override { return 0; }
    int decode(const uint8_t *data, int32_t size, DecodedPicture **out) override;
    void close() override;
    int screenShot(const char *) override { return 1; }

private:
    IH265DEC_HANDLE m_handle = nullptr;
    PictureRing m_ring;
    DecodedPicture m_picture;
};

#endif
