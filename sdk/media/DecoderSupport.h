// What every decoder shares: the process-wide open/close mutex, the
// hardware-decoding log "ffmpegDxva2.log" in the library log folder, and memory
// mapped for the big buffers of one decoder.
#ifndef MORVANE_MEDIA_DECODERSUPPORT_H
#define MORVANE_MEDIA_DECODERSUPPORT_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

struct AVBufferPool;
struct AVCodecContext;
struct AVDictionary;
struct AVFrame;

// Serialises every FFmpeg codec open and close of the process.
std::mutex &decoderMutex();

// The largest picture a decoder accepts: 7680 x 4320. A stream whose parameter sets declare
// more is refused before FFmpeg allocates its pictures (the stream's bytes say what they like).
constexpr int64_t kMaxDecodePixels = 7680LL * 4320LL;
// Sets the limit on a codec context before it is opened.
void limitPictureSize(AVCodecContext *context);
// The same limit as codec options, for the decoders a stream probe opens.
void limitPictureSize(AVDictionary **options);

// Decoders are made and freed on pool threads that come and go, each with an arena of the
// allocator: their megabyte pictures kept in those arenas stayed resident after the players
// closed and grew round after round. These come straight from the kernel instead (as the
// byte ring's bytes, base/MappedBytes.h) and go back to it when freed.

// The picture buffers of one software decoder's context, pooled while the picture size
// stays; a picture still held after the pool went is unmapped when it is released.
class MappedPictures
{
public:
    MappedPictures() = default;
    ~MappedPictures();
    MappedPictures(const MappedPictures &) = delete;
    MappedPictures &operator=(const MappedPictures &) = delete;
    // The context asks this for its pictures (its opaque field points here); pictures
    // of a hardware format or of a decoder without direct rendering come from FFmpeg.
    void attach(AVCodecContext *context);
    void release();
    // Mappings made so far (tests).
    int mappings() const { return m_mappings.load(); }

private:
    static int getBuffer(AVCodecContext *context, AVFrame *frame, int flags);

    AVBufferPool *m_pool = nullptr;
    size_t m_size = 0;
    std::atomic<int> m_mappings{0};
};

constexpr const char *kHardDecodeLogFile = "ffmpegDxva2.log";
constexpr const char *kHardDecodeLogTag = "ffmpegDxva ";
constexpr int kHardDecodeLogSize = 0x100000;
constexpr int kHardDecodeLogFiles = 2;

// One line into the log folder's file (created if missing) and to the debug print.
void hardDecodeLog(const char *fileName, const char *tag, const char *sourceLocation, int sizeLimit, int fileCount,
                   const char *format, ...) __attribute__((format(printf, 6, 7)));

// The usual call: "ffmpegDxva2.log", its tag, no source location, 1 MiB x 2.
#define HARD_DECODE_LOG(...)                                                                                    \
    hardDecodeLog(kHardDecodeLogFile, kHardDecodeLogTag, nullptr, kHardDecodeLogSize, kHardDecodeLogFiles,      \
                  __VA_ARGS__)

#endif
