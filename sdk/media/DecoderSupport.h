// What every decoder shares: the process-wide open/close mutex and the
// hardware-decoding log "ffmpegDxva2.log" in the library log folder.
#ifndef MORVANE_MEDIA_DECODERSUPPORT_H
#define MORVANE_MEDIA_DECODERSUPPORT_H

#include <mutex>

// Serialises every FFmpeg codec open and close of the process.
std::mutex &decoderMutex();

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
