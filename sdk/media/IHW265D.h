// The H.265 decoder kit behind HisiDecoder: FFmpeg's hevc decoder with the kit's
// records. Output pictures are 8-bit I420 whatever the stream's layout.
#ifndef MORVANE_MEDIA_IHW265D_H
#define MORVANE_MEDIA_IHW265D_H

#include <cstddef>
#include <cstdint>

using IH265DEC_HANDLE = void *;

struct IHW265D_INIT_PARAM
{
    void *userData;
    int32_t iMaxWidth;
    int32_t iMaxHeight;
    int32_t iMaxRefNum;
    int32_t eThreadType;
    int32_t eOutputOrder;
    int32_t reserved;
    void *(*MallocFxn)(void *userData, size_t size);
    void (*FreeFxn)(void *userData, void *pointer);
    void (*LogFxn)(void *userData, int level, const char *format, ...);
};

struct IHW265D_INARGS
{
    const uint8_t *pStream;
    uint32_t uiStreamLen;
    uint32_t reserved[4];
};

struct IHW265D_OUTARGS
{
    uint32_t unused[5];
    int32_t eDecodeStatus; // 0: a picture is ready
    uint32_t uiDecWidth;
    uint32_t uiDecHeight;
    uint32_t uiYStride;
    uint32_t uiUVStride;
    uint8_t *pucOutYUV[3];
    uint8_t rest[168 - 10 * 4 - 3 * sizeof(uint8_t *)];
};
static_assert(sizeof(IHW265D_OUTARGS) == 168);

// 0 and a handle, or non-zero.
int IHW265D_Create(IH265DEC_HANDLE *handle, const IHW265D_INIT_PARAM *param);
// 0 with the status filled, or non-zero. A picture's planes stay valid until the second
// picture after it has been returned (or the handle is deleted).
int IHW265D_Decode(IH265DEC_HANDLE handle, const IHW265D_INARGS *in, IHW265D_OUTARGS *out);
int IHW265D_Delete(IH265DEC_HANDLE handle);

#endif
