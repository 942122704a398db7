// The decoder open/close mutex, the hardware-decoding log and mapped decoder memory.
#include "media/DecoderSupport.h"

#include "base/DebugPrint.h"
#include "base/MappedBytes.h"
#include "base/ZQLogger.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

// Holds what the decoders share: one mutex, a picture size limit, a pool of mapped picture buffers
// and a log writer. Once attached, a context calls getBuffer for each picture, which takes a
// buffer from the pool and lays the planes out in it. The context keeps a bare pointer to its
// MappedPictures, so that object must stay in place while the context can still decode.
std::mutex &decoderMutex()
{
    static std::mutex m;
    return m;
}

void limitPictureSize(AVCodecContext *context)
{
    if (context != nullptr)
        context->max_pixels = kMaxDecodePixels;
}

void limitPictureSize(AVDictionary **options)
{
    av_dict_set_int(options, "max_pixels", kMaxDecodePixels, 0);
}

namespace {

// The mapping's length travels in the opaque pointer, so a late release needs neither the pool nor
// its owner.
void unmapPicture(void *size, uint8_t *data)
{
    MappedBytes::unmap(data, reinterpret_cast<uintptr_t>(size));
}

// Room past the last plane for the decoders' reads beyond a row.
constexpr size_t kPicturePadding = 256;
constexpr int kPlaneAlign = 64;

} // namespace

MappedPictures::~MappedPictures()
{
    release();
}

void MappedPictures::attach(AVCodecContext *context)
{
    context->opaque = this;
    context->get_buffer2 = getBuffer;
    // The pool's thread decodes; the callback is not made for frame threads (and FFmpeg
    // warns about any custom one while frame threading is allowed at all).
    context->thread_count = 1;
    context->thread_type = FF_THREAD_SLICE;
}

void MappedPictures::release()
{
    // Buffers still referenced outlive this call; FFmpeg frees the pool itself when the last one
    // comes back.
    av_buffer_pool_uninit(&m_pool);
    m_size = 0;
}

int MappedPictures::getBuffer(AVCodecContext *context, AVFrame *frame, int flags)
{
    auto *self = static_cast<MappedPictures *>(context->opaque);
    const auto format = AVPixelFormat(frame->format);
    const AVPixFmtDescriptor *d = av_pix_fmt_desc_get(format);
    if (!self || !d || (d->flags & AV_PIX_FMT_FLAG_HWACCEL) || context->hw_frames_ctx ||
        !(context->codec->capabilities & AV_CODEC_CAP_DR1))
        return avcodec_default_get_buffer2(context, frame, flags);
    int width = frame->width, height = frame->height;
    int lineAlign[AV_NUM_DATA_POINTERS];
    // Decoders may write past the visible edge, so the buffer is sized from dimensions rounded up
    // to the codec's needs.
    avcodec_align_dimensions2(context, &width, &height, lineAlign);
    const int bytes = av_image_get_buffer_size(format, width, height, kPlaneAlign);
    if (bytes < 0)
        return bytes;
    const size_t size = size_t(bytes) + kPicturePadding;
    // Only the byte count matters, as planes are laid out anew per picture. Aligned dimensions of
    // 640 x 480 in YUV 4:2:0 give 460800 + 256 = 461056 bytes.
    if (size != self->m_size) {
        av_buffer_pool_uninit(&self->m_pool);
        self->m_pool = av_buffer_pool_init2(size, self, [](void *owner, size_t n) -> AVBufferRef * {
            uint8_t *data = MappedBytes::map(n);
            if (!data)
                return nullptr;
            AVBufferRef *ref = av_buffer_create(data, n, unmapPicture, reinterpret_cast<void *>(uintptr_t(n)), 0);
            // A failed av_buffer_create does not take over the memory, so it is unmapped here.
            if (!ref)
                MappedBytes::unmap(data, n);
            else
                ++static_cast<MappedPictures *>(owner)->m_mappings;
            return ref;
        }, nullptr);
        // Size 0 after a failure matches no request, so the next picture tries to make the pool
        // again.
        self->m_size = self->m_pool ? size : 0;
    }
    if (!self->m_pool || !(frame->buf[0] = av_buffer_pool_get(self->m_pool)))
        return AVERROR(ENOMEM);
    if (av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, format, width, height, kPlaneAlign) < 0) {
        av_buffer_unref(&frame->buf[0]);
        return AVERROR(EINVAL);
    }
    frame->extended_data = frame->data;
    return 0;
}

void hardDecodeLog(const char *fileName, const char *tag, const char *sourceLocation, int sizeLimit, int fileCount,
                   const char *format, ...)
{
    const std::string folder = libraryLogFolder();
    mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/" + fileName;

    char text[2048];
    va_list ap;
    va_start(ap, format);
    const int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);

    char stamp[32];
    const time_t now = time(nullptr);
    // POSIX does not require localtime_r to read the time zone setting, so tzset does it first.
    tzset();
    tm local{};
    localtime_r(&now, &local);
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

    // An empty message lands here as well as a failed format. One over 2047 bytes does not:
    // vsnprintf returns its full length, and the cut text is logged.
    if (n <= 0) {
        writeLog(path.c_str(), tag, "too many message, cannot print", sizeLimit, fileCount);
        debugPrint(1, __FILE__, "%s [%s] too many message, cannot print\n", stamp, tag);
        return;
    }
    std::string line(text);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (sourceLocation)
        line += std::string(",in ") + sourceLocation;
    writeLog(path.c_str(), tag, line.c_str(), sizeLimit, fileCount);
    debugPrint(3, __FILE__, "%s [%s] %s\n", stamp, tag, line.c_str());
}
