// The H.265 kit decoder with its one-frame-late picture ring.
#include "media/HisiDecoder.h"

#include "base/DebugPrint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void *kitMalloc(void *, size_t size)
{
    return std::malloc(size);
}

void kitFree(void *, void *p)
{
    std::free(p);
}

void kitLog(void *, int, const char *, ...) {}

} // namespace

void PictureRing::put(const IHW265D_OUTARGS &p)
{
    if (int32_t(p.uiYStride) != m_lumaStride || int32_t(p.uiUVStride) != m_uStride ||
        int32_t(p.uiDecWidth) != m_width || int32_t(p.uiDecHeight) != m_height) {
        // A new layout: the pictures held so far are of the old one.
        clear();
        m_lumaStride = int32_t(p.uiYStride);
        m_uStride = m_vStride = int32_t(p.uiUVStride);
        m_width = int32_t(p.uiDecWidth);
        m_height = int32_t(p.uiDecHeight);
    }
    if (full())
        return;
    m_slots[m_write] = Slot{p.pucOutYUV[0], p.pucOutYUV[1], p.pucOutYUV[2]};
    m_write = (m_write + 1) % kCapacity;
    if (m_write == 0)
        m_wrapped = true;
}

bool PictureRing::takeWhenFull(DecodedPicture *out)
{
    if (held() < kCapacity)
        return false;
    const Slot &s = m_slots[m_read];
    out->y = s.y;
    out->u = s.u;
    out->v = s.v;
    out->yStride = m_lumaStride;
    out->uStride = m_uStride;
    out->vStride = m_vStride;
    m_read = (m_read + 1) % kCapacity;
    if (m_read == 0)
        m_wrapped = false;
    return true;
}

void PictureRing::clear()
{
    m_read = m_write = 0;
    m_wrapped = false;
    for (Slot &s : m_slots)
        s = Slot{};
}

HisiDecoder::HisiDecoder()
{
    m_hardwareDecode = false;
}

HisiDecoder::~HisiDecoder()
{
    close();
}

int HisiDecoder::open(const uint8_t *, int32_t, bool)
{
    debugPrint(1, __FILE__, "HisiDecoder open \n");
    IHW265D_INIT_PARAM param{};
    param.userData = nullptr;
    param.iMaxWidth = m_expectedWidth;
    param.iMaxHeight = m_expectedHeight;
    param.iMaxRefNum = 4;
    param.eThreadType = 1;
    param.eOutputOrder = 0;
    param.MallocFxn = kitMalloc;
    param.FreeFxn = kitFree;
    param.LogFxn = kitLog;
    if (IHW265D_Create(&m_handle, &param) != 0) {
        writeDiagnostic("Unable to create decoder.\n");
        m_handle = nullptr;
        return kDecoderInitFailed;
    }
    m_opened = true;
    debugPrint(1, __FILE__, "HisiDecoder open Success \n");
    return 0;
}

int HisiDecoder::decode(const uint8_t *data, int32_t size, DecodedPicture **out)
{
    DecodedPicture *none = nullptr;
    if (!out)
        out = &none;
    *out = nullptr;
    if (!m_handle)
        return kVideoDecodeFailed;
    IHW265D_INARGS in{data, uint32_t(size > 0 ? size : 0), {0, 0, 0, 0}};
    IHW265D_OUTARGS result;
    std::memset(&result, 0, sizeof result);
    result.eDecodeStatus = 3;
    const int r = IHW265D_Decode(m_handle, &in, &result);
    if (r != 0 || result.eDecodeStatus != 0) {
        debugPrint(1, __FILE__, "HisiDecoder::decodeOneFrame error iRet = %d, stOutArgs.eDecodeStatus = %d \n", r,
                   result.eDecodeStatus);
        return kVideoDecodeFailed;
    }
    m_width = int32_t(result.uiDecWidth);
    m_height = int32_t(result.uiDecHeight);
    m_ring.put(result);
    if (!m_ring.takeWhenFull(&m_picture))
        return kVideoDecodeFailed;
    *out = &m_picture;
    return 0;
}

void HisiDecoder::close()
{
    if (m_opened && m_handle) {
        IHW265D_Delete(m_handle);
        m_handle = nullptr;
    }
    m_ring.clear();
    m_opened = false;
    m_mjpeg = false;
}
