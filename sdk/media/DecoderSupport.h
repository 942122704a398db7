// What every decoder shares: the process-wide open/close mutex and the
// hardware-decoding log "ffmpegDxva2.log" in the library log folder.
#ifndef MORVANE_MEDIA_DECODERSUPPORT_H
#define MORVANE_MEDIA_DECODERSUPPORT_H

#include <cstdint>
#include <mutex>

struct AVCodecContext;
struct AVDictionary;

// Serialises every FFmpeg codec open and close of the process.
std::mutex &decoderMutex();

// The largest picture a decoder accepts: 7680 x 4320. A stream whose parameter sets declare
// more is refused before FFmpeg allocates its pictures (the stream's bytes say what they like).
constexpr int64_t kMaxDecodePixels = 7680LL * 4320LL;
// Sets the limit on a codec context before it is opened.
void limitPictureSize(AVCodecContext *context);
// The same limit as codec options, for the decoders a stream probe opens.
void limitPictureSize(AVDictionary **options);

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
