// The decoder open/close mutex and the hardware-decoding log.
#include "media/DecoderSupport.h"

#include "base/DebugPrint.h"
#include "base/ZQLogger.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/stat.h>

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
    tzset();
    tm local{};
    localtime_r(&now, &local);
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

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
