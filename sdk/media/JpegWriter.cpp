// JPEG writing with a libjpeg error handler that returns to the writer.
#include "media/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// base has to stay the first member: libjpeg only knows the jpeg_error_mgr pointer, and onError
// casts it back to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr base;
    jmp_buf back;
};

// libjpeg requires that error_exit does not return, so this jumps back into write().
void onError(j_common_ptr info)
{
    longjmp(reinterpret_cast<ErrorManager *>(info->err)->back, 1);
}

void onMessage(j_common_ptr) {}

} // namespace

bool JpegWriter::write(const char *fileNameUtf8, const uint8_t *rgb, int width, int height)
{
    if (!fileNameUtf8 || !rgb || width <= 0 || height <= 0)
        return false;
    const size_t length = std::strlen(fileNameUtf8);
    if (length < 1 || length > 260)
        return false;
    FILE *file = std::fopen(fileNameUtf8, "wb");
    if (!file)
        return false;

    jpeg_compress_struct info;
    ErrorManager errors;
    // jpeg_std_error fills in the default handlers, so the two replacements must follow it. The
    // jump point is set before jpeg_create_compress, which can itself report an error.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline. The size_t casts keep the offset from
        // overflowing int on large pictures.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + size_t(info.next_scanline) * size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // A full disk shows at the latest when the buffered bytes are flushed.
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    // fclose comes first in the expression, so the file is closed even when the flush failed.
    return std::fclose(file) == 0 && flushed;
}
