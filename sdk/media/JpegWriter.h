// JPEG snapshot files through libjpeg at quality 100. libjpeg's errors (a full
// disk) end the write with false instead of ending the process.
#ifndef MORVANE_MEDIA_JPEGWRITER_H
#define MORVANE_MEDIA_JPEGWRITER_H

#include <cstdint>

class JpegWriter
{
public:
    // rgb holds height rows of width x 3 bytes (R, G, B). The name must have 1 to
    // 260 bytes (UTF-8). False when the name is refused, the file cannot be
    // opened or libjpeg reports an error.
    bool write(const char *fileNameUtf8, const uint8_t *rgb, int width, int height);
};

#endif
