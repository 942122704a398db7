// The FFmpeg decoder: opening in smooth and realtime mode, decoding, the
// hardware fall-backs and the source rectangle of the hardware path.
#include "media/H264Decoder.h"

#include "base/DebugPrint.h"
#include "domain/records/AVData.h"
#include "media/DecoderSupport.h"
#include "media/JpegWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

// Frame records reach the parser as they lie, their padding with them.
static_assert(AVData::kPaddingSize >= AV_INPUT_BUFFER_PADDING_SIZE);

namespace {

// A cursor over bytes owned elsewhere. probeRing() keeps both the bytes and this struct on its
// stack, and they must outlive the AVIOContext that reads through them.
struct MemoryReader
{
    const uint8_t *bytes;
    size_t size;
    size_t pos;
};

// Read callback for avio_alloc_context(). It may return fewer bytes than asked, and the end is
// told as AVERROR_EOF, not 0. With 100 bytes held, 70 already read and 64 asked for, it copies 30,
// and the next call ends the stream.
int readMemory(void *opaque, uint8_t *buffer, int size)
{
    auto *r = static_cast<MemoryReader *>(opaque);
    if (r->pos >= r->size)
        return AVERROR_EOF;
    const size_t n = std::min(r->size - r->pos, size_t(size));
    std::memcpy(buffer, r->bytes + r->pos, n);
    r->pos += n;
    return int(n);
}

} // namespace

// H.264 is the codec id until an open replaces it with what it finds in the stream.
H264Decoder::H264Decoder(uint64_t window) : m_window(window), m_codecId(AV_CODEC_ID_H264)
{
    m_hardwareDecode = true;
}

// m_params survives unInit(), so it is freed here and not by close().
H264Decoder::~H264Decoder()
{
    close();
    avcodec_parameters_free(&m_params);
}

// open() probes the ring and ignores its own data arguments, so this must run before it, except
// for MJPEG in realtime mode, which is not probed. m_currentData merely points at the caller's
// buffer.
void H264Decoder::inputData(const uint8_t *data, int32_t size)
{
    m_currentData = data;
    m_currentSize = size;
    m_ring.write(size, data);
}

// The mode must be set before the call. Any other mode is refused before anything is allocated.
int H264Decoder::open(const uint8_t *, int32_t, bool hardware)
{
    m_hardwareRequested = hardware;
    if (m_openMode == SmoothMode)
        return openBySmoothMode(hardware);
    if (m_openMode == RealtimeMode)
        return openByRealtimeMode(hardware);
    return kIncorrectFormat;
}

// Empties the ring, lets libavformat read the bytes as if they were a file, and copies the
// parameters of the first video stream to m_params. The bytes are used up even on failure, so
// another try needs new input. Both callers hold decoderMutex().
int H264Decoder::probeRing(bool log)
{
    int32_t length = 0;
    std::vector<uint8_t> bytes = takeRing(&length);
    // Cuts off the padding that takeRing() appends, or the reader would deliver those zeros as
    // stream data.
    bytes.resize(size_t(length));
    auto *io = static_cast<uint8_t *>(av_mallocz(kIoBufferSize));
    if (!io)
        return kNullPointer;
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    AVIOContext *pb = avio_alloc_context(io, kIoBufferSize, 0, &reader, readMemory, nullptr, nullptr);
    if (!pb) {
        if (log)
            HARD_DECODE_LOG("openBySmoothMode avio_alloc_context failed");
        // No AVIOContext owns the buffer yet, so it is freed directly here and through release()
        // from then on.
        av_free(io);
        return kInvalidEnvironment;
    }
    // Frees pb->buffer and not io, because libavformat may have replaced the buffer while probing.
    auto release = [&pb]() {
        av_freep(&pb->buffer);
        avio_context_free(&pb);
    };
    const AVInputFormat *format = nullptr;
    if (!bytes.empty() && av_probe_input_buffer(pb, &format, "", nullptr, 0, 0) < 0) {
        // One frame may be too short for a sure guess (an MPEG-4 key frame scores
        // half of what a longer stream does): a half-sure guess is taken.
        format = nullptr;
        // The probe functions may read AVPROBE_PADDING_SIZE bytes past the data and need them
        // zero. The size passed below still counts the real bytes.
        std::vector<uint8_t> padded(bytes);
        padded.resize(bytes.size() + AVPROBE_PADDING_SIZE, 0);
        AVProbeData probe{"", padded.data(), int(bytes.size()), nullptr};
        // A format must score above this value. AVPROBE_SCORE_EXTENSION is 50, so the bar is 24
        // and a guess scoring 25 is accepted.
        int score = AVPROBE_SCORE_EXTENSION / 2 - 1;
        format = av_probe_input_format2(&probe, 1, &score);
        avio_seek(pb, 0, SEEK_SET);
        reader.pos = 0;
    }
    if (!format) {
        if (log)
            HARD_DECODE_LOG("openBySmoothMode av_probe_input_buffer failed");
        release();
        return kInvalidEnvironment;
    }
    AVFormatContext *fc = avformat_alloc_context();
    if (!fc) {
        release();
        return kNullPointer;
    }
    fc->pb = pb;
    // With this flag libavformat leaves pb alone when the input is closed, which is why release()
    // is called separately on each path.
    fc->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input() frees fc itself, so pb is what remains to be released.
    if (avformat_open_input(&fc, "", format, nullptr) < 0) {
        if (log)
            HARD_DECODE_LOG("openBySmoothMode avformat_open_input failed");
        release();
        return kInvalidEnvironment;
    }
    int result = 0;
    // The probe decodes too: its decoders get the picture size limit.
    std::vector<AVDictionary *> options(fc->nb_streams, nullptr);
    for (AVDictionary *&o : options)
        limitPictureSize(&o);
    const int found = avformat_find_stream_info(fc, options.empty() ? nullptr : options.data());
    // avformat_find_stream_info() leaves the entries it did not use in the dictionaries, so they
    // are freed whether it succeeded or not.
    for (AVDictionary *&o : options)
        av_dict_free(&o);
    if (found < 0) {
        if (log)
            HARD_DECODE_LOG("openBySmoothMode avformat_find_stream_info failed");
        result = kInvalidEnvironment;
    } else {
        result = kInvalidEnvironment; // no video stream: nothing to decode
        for (unsigned i = 0; i < fc->nb_streams; ++i) {
            if (fc->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                m_videoStreamIndex = int32_t(i);
                // Parameters from an earlier open may still be here, since unInit() keeps them.
                avcodec_parameters_free(&m_params);
                m_params = avcodec_parameters_alloc();
                result = m_params && avcodec_parameters_copy(m_params, fc->streams[i]->codecpar) >= 0 ? 0
                                                                                                      : kNullPointer;
                break;
            }
        }
    }
    // The stream's codecpar dies with fc, hence the deep copy into m_params above.
    avformat_close_input(&fc);
    release();
    return result;
}

// Shared last step of both open modes. m_hardwareDecode must be settled before the call, since it
// decides whether m_pictures is attached, and that has to happen before avcodec_open2(). On
// failure the caller cleans up with unInit(). A null codec from a failed lookup is accepted and
// reported as kDecoderNotFound.
int H264Decoder::openCodec(const AVCodec *codec)
{
    limitPictureSize(m_ctx);
    if (!m_hardwareDecode)
        m_pictures.attach(m_ctx);
    if (!codec || avcodec_open2(m_ctx, codec, nullptr) < 0)
        return kDecoderNotFound;
    m_frame = av_frame_alloc();
    m_swFrame = av_frame_alloc();
    if (!m_frame || !m_swFrame)
        return kNullPointer;
    return 0;
}

// Probes the ring, then builds the context, the optional hardware device, the codec and the
// parser, in that order. The lock is held throughout, so the clean-up calls unInit() and not
// close(), which would lock the same mutex again.
int H264Decoder::openBySmoothMode(bool hardware)
{
    std::lock_guard<std::mutex> g(decoderMutex());
    m_stopReading = false;
    const int probed = probeRing(true);
    if (probed < 0) {
        unInit();
        return probed;
    }
    m_codecId = m_params->codec_id;
    const AVCodec *codec = avcodec_find_decoder(AVCodecID(m_codecId));
    m_ctx = avcodec_alloc_context3(codec);
    if (!codec || !m_ctx || avcodec_parameters_to_context(m_ctx, m_params) < 0) {
        unInit();
        return kDecoderNotFound;
    }
    if (hardware && m_decodeType == DEC_TYPE_FFMPEG_DXVA) {
        // A refused card ends this open with an error instead of falling back in place. The decode
        // type is now software, so a later open takes the other branch, and m_opened is set so
        // that close() still frees the context. The ring was emptied by the probe and must be
        // filled again first.
        if (dxva2_init(m_ctx, m_window, &m_dxva) < 0) {
            dxvaTeardown(m_ctx, &m_dxva);
            m_hardwareDecode = false;
            m_decodeType = DEC_TYPE_BY_FFMPEG;
            m_opened = true;
            HARD_DECODE_LOG("openBySmoothMode dxva2_init failed");
            return kDecoderNotFound;
        }
        m_hardwareDecode = true;
    } else {
        m_decodeType = DEC_TYPE_BY_FFMPEG;
        m_hardwareDecode = false;
    }
    m_opened = true;
    const int r = openCodec(codec);
    // The parser is made once the codec is open. Its presence is also what sends decode() down the
    // parsing path.
    m_parser = r == 0 ? av_parser_init(m_codecId) : nullptr;
    if (r < 0 || !m_parser) {
        unInit();
        m_opened = false;
        return r < 0 ? r : kDecoderNotFound;
    }
    return 0;
}

// Unlike smooth mode it makes no parser, and a card that refuses leads to software decoding within
// the same call. MJPEG needs no probe because its codec is already known.
int H264Decoder::openByRealtimeMode(bool hardware)
{
    std::lock_guard<std::mutex> g(decoderMutex());
    if (m_mjpeg) {
        m_codecId = AV_CODEC_ID_MJPEG;
        m_decodeType = DEC_TYPE_BY_FFMPEG;
        // Nothing probes these bytes, so they are dropped, or they would stay in the ring unused.
        m_ring.reset();
        m_ctx = avcodec_alloc_context3(nullptr);
    } else {
        if (probeRing(false) < 0) {
            unInit();
            return kDecoderNotFound;
        }
        m_stopReading = true;
        m_codecId = m_params->codec_id;
        m_ctx = avcodec_alloc_context3(nullptr);
        if (m_ctx && avcodec_parameters_to_context(m_ctx, m_params) < 0) {
            unInit();
            return kDecoderNotFound;
        }
    }
    if (!m_ctx) {
        unInit();
        return kNullPointer;
    }
    const AVCodec *codec = avcodec_find_decoder(AVCodecID(m_codecId));
    if (hardware && m_decodeType == DEC_TYPE_FFMPEG_DXVA) {
        if (!codec) {
            unInit();
            return kDecoderNotFound;
        }
        // Both settings must be in place before avcodec_open2(). They stay on the context if the
        // card refuses and software decoding takes over.
        m_ctx->flags2 |= AV_CODEC_FLAG2_FAST;
        m_ctx->workaround_bugs = FF_BUG_AUTODETECT;
        if (dxva2_init(m_ctx, m_window, &m_dxva) == 0) {
            m_hardwareDecode = true;
            if (openCodec(codec) < 0) {
                unInit();
                return kDecoderNotFound;
            }
            m_decodeType = DEC_TYPE_FFMPEG_DXVA;
            m_opened = true;
            return 0;
        }
        // The card refused: software decoding in place.
        dxvaTeardown(m_ctx, &m_dxva);
    }
    // Set before openCodec(), which reads it to attach the software picture buffers.
    m_hardwareDecode = false;
    m_decodeType = DEC_TYPE_BY_FFMPEG;
    if (openCodec(codec) < 0) {
        unInit();
        return kDecoderNotFound;
    }
    m_opened = true;
    return 0;
}

// Turns the pump's result into a picture for the caller. "Needs more input" becomes 0 with a null
// picture, so callers must test the pointer as well as the code. The picture handed out is the
// member m_picture, which the next successful call fills again.
int H264Decoder::takePicture(int pumpResult, DecodedPicture **out)
{
    *out = nullptr;
    if (pumpResult == AVERROR(EAGAIN))
        return 0;
    if (pumpResult < 0)
        return pumpResult;
    AVFrame *picture = m_frame;
    // A frame in the card's format has no pixels the converter can read, so it is first copied to
    // m_swFrame. Frames in another format go to the converter directly.
    if (m_dxva.hwFormat >= 0 && m_frame->format == m_dxva.hwFormat) {
        // A new picture size makes the old zoom rectangles meaningless, so they are set back to
        // the whole picture.
        if (m_frame->width != m_hwPictureWidth || m_frame->height != m_hwPictureHeight)
            hardwarePictureSize(m_frame->width, m_frame->height);
        const int r = dxva2_retrieve_data_call(m_frame, m_swFrame);
        if (r < 0)
            return r;
        picture = m_swFrame;
    }
    if (!m_converter.toI420(picture, &m_picture))
        return AVERROR_INVALIDDATA;
    m_width = picture->width;
    m_height = picture->height;
    m_hasPicture = true;
    *out = &m_picture;
    return 0;
}

// Realtime mode pushes the block as one packet, smooth mode parses it into any number of packets,
// and both then pump once, so a call yields at most one picture. Null or empty data adds nothing
// but still pumps, which can bring out a picture from packets already waiting.
int H264Decoder::decode(const uint8_t *data, int32_t size, DecodedPicture **out)
{
    DecodedPicture *none = nullptr;
    if (!out)
        out = &none;
    *out = nullptr;
    if (m_openMode != SmoothMode && m_openMode != RealtimeMode)
        return kIncorrectFormat;
    if (!m_ctx || !m_frame || !avcodec_is_open(m_ctx))
        return kDecoderNotFound;
    // Cleared on each call that gets this far, so screenShot() works only while the latest decode
    // gave a picture.
    m_hasPicture = false;
    if (m_openMode == RealtimeMode || !m_parser) {
        if (data && size > 0 && !m_pump.push(data, size))
            return AVERROR(ENOMEM);
        return takePicture(m_pump.pump(m_ctx, m_frame), out);
    }
    m_currentData = data;
    m_currentSize = size;
    // Bytes still in the ring (given after the open) go first; the block itself is parsed where
    // it lies, so it is neither copied twice nor cycled through the ring's pages (which would all
    // stay resident).
    if (!m_ring.isEmpty()) {
        int32_t length = 0;
        const std::vector<uint8_t> held = takeRing(&length);
        parse(held.data(), length);
    }
    if (data && size > 0)
        parse(data, size);
    return takePicture(m_pump.pump(m_ctx, m_frame), out);
}

// The returned vector is longer than the stream data by the padding, so callers must go by length
// and not by its size().
std::vector<uint8_t> H264Decoder::takeRing(int32_t *length)
{
    // Zeroed padding after the bytes: they go to the parser as they lie.
    std::vector<uint8_t> bytes(size_t(m_ring.held()) + AV_INPUT_BUFFER_PADDING_SIZE);
    *length = m_ring.read(m_ring.held(), bytes.data());
    // Its pages go back: the ring is only written again by the next open's block.
    m_ring.reset();
    return bytes;
}

// A block of 150000 bytes is fed as 65536, 65536 and 18928. The parser keeps its state between
// chunks, so a frame may span them.
void H264Decoder::parse(const uint8_t *bytes, int32_t size)
{
    // In chunks of at most 64 KiB, as the parser has always been fed.
    for (int32_t at = 0; at < size; at += kParseChunk)
        parseChunk(bytes + at, std::min(size - at, kParseChunk));
}

// Each round consumes some input, yields a packet, or both. An H.264 frame is often complete only
// when the next one begins, so the last frame of a block may stay in the parser until a later
// call.
void H264Decoder::parseChunk(const uint8_t *p, int32_t n)
{
    while (n > 0) {
        uint8_t *packet = nullptr;
        int packetSize = 0;
        const int used =
            av_parser_parse2(m_parser, m_ctx, &packet, &packetSize, p, n, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0)
            return;
        p += used;
        n -= used;
        // The packet pointer is good only until the next parse call, so it is pushed at once. A
        // packet can come with no input consumed, and the loop goes on with the same bytes.
        // Neither packet nor progress means stop, or the loop would not end.
        if (packetSize > 0)
            m_pump.push(packet, packetSize);
        else if (used == 0)
            return;
    }
}

// Frees whatever an open has built so far, so it can run after a partial one. It takes no lock
// because its callers hold decoderMutex(), and it leaves m_opened and m_params to them.
void H264Decoder::unInit()
{
    if (m_ctx)
        dxvaTeardown(m_ctx, &m_dxva);
    // The context goes before m_pictures, which may have been attached to it to supply its
    // pictures.
    avcodec_free_context(&m_ctx);
    m_pictures.release();
    if (m_parser) {
        av_parser_close(m_parser);
        m_parser = nullptr;
    }
    av_frame_free(&m_frame);
    av_frame_free(&m_swFrame);
    m_pump.clear();
    m_converter.reset();
    m_ring.reset();
    m_hasPicture = false;
}

// Harmless to repeat: m_opened guards the freeing. The MJPEG choice is forgotten too and must be
// made again before the next realtime open.
void H264Decoder::close()
{
    std::lock_guard<std::mutex> g(decoderMutex());
    if (m_opened) {
        unInit();
        m_opened = false;
    }
    m_mjpeg = false;
}

// Converts the I420 picture of the latest decode to packed RGB of the same size and passes it to
// the JPEG writer. The name limit of 260 counts UTF-8 bytes, not characters.
int H264Decoder::screenShot(const char *fileNameUtf8)
{
    if (!m_ctx)
        return -1;
    if (!fileNameUtf8 || std::strlen(fileNameUtf8) == 0 || std::strlen(fileNameUtf8) > 260)
        return -1;
    if (!m_hasPicture || m_width <= 0 || m_height <= 0)
        return kInvalidEnvironment;
    // Three bytes a pixel with no row padding, matching the stride below: 1920x1080 takes 6220800
    // bytes.
    std::vector<uint8_t> rgb(size_t(m_width) * size_t(m_height) * 3);
    SwsContext *sws = sws_getContext(m_width, m_height, AV_PIX_FMT_YUV420P, m_width, m_height, AV_PIX_FMT_RGB24,
                                     SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!sws)
        return kNullPointer;
    const uint8_t *src[4] = {m_picture.y, m_picture.u, m_picture.v, nullptr};
    const int srcStride[4] = {m_picture.yStride, m_picture.uStride, m_picture.vStride, 0};
    uint8_t *dst[4] = {rgb.data(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {m_width * 3, 0, 0, 0};
    sws_scale(sws, src, srcStride, 0, m_height, dst, dstStride);
    sws_freeContext(sws);
    return JpegWriter().write(fileNameUtf8, rgb.data(), m_width, m_height) ? 0 : kVideoDecodeFailed;
}

// ---- source rectangle of the hardware path ----

namespace {

using Rect = H264Decoder::Rect;

// The ratio here is height over width, so 1920x1080 gives 0.5625. A zero width gives 0.75, that of
// a 4:3 picture.
double aspectOf(int32_t w, int32_t h)
{
    return w == 0 ? 0.75 : double(h) / double(w);
}

// Grows one side until the rectangle has ratio a, so the selected area stays inside.
// {100,100,300,300} at 0.5625 becomes 355 wide: {23,100,378,300}. Left and top stop at 0 and the
// far edge moves along; right and bottom are left for the caller to limit.
Rect expand(Rect r, double a)
{
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return r;
    if (a <= double(h) / double(w)) {
        const int32_t nw = int32_t(h / a);
        r.left = std::max(0, r.left - (nw - w) / 2);
        r.right = r.left + nw;
    } else {
        const int32_t nh = int32_t(a * w);
        r.top = std::max(0, r.top - (nh - h) / 2);
        r.bottom = r.top + nh;
    }
    return r;
}

// The counterpart of expand(): shrinks one side around the centre, so the result never leaves r.
// {100,100,300,300} at 0.5625 becomes 112 high: {100,144,300,256}.
Rect fit(Rect r, double a)
{
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return r;
    if (a <= double(h) / double(w)) {
        const int32_t nh = int32_t(a * w);
        r.top += (h - nh) / 2;
        r.bottom = r.top + nh;
    } else {
        const int32_t nw = int32_t(h / a);
        r.left += (w - nw) / 2;
        r.right = r.left + nw;
    }
    return r;
}

// True as soon as one edge of c lies outside s; equal edges count as inside.
bool beyond(const Rect &c, const Rect &s)
{
    return c.left < s.left || c.right > s.right || c.top < s.top || c.bottom > s.bottom;
}

} // namespace

// Called by takePicture() when the size changes. Any zoom in effect is lost.
void H264Decoder::hardwarePictureSize(int32_t width, int32_t height)
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    m_hwPictureWidth = width;
    m_hwPictureHeight = height;
    m_source = m_outer = Rect{0, 0, width, height};
    m_zoomWidth = width;
    m_zoomHeight = height;
}

H264Decoder::Rect H264Decoder::sourceRect() const
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    return m_source;
}

H264Decoder::Rect H264Decoder::outerRect() const
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    return m_outer;
}

// zoomTo() needs this rectangle to turn display coordinates into picture pixels and refuses to
// work while it is empty.
void H264Decoder::setDisplayRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    m_display = Rect{left, top, right, bottom};
}

// Takes a selection in display coordinates, widens it to the picture's ratio and maps it into the
// part now shown. With 1920x1080 shown in a 960x540 display, selecting 480x270 at (240,135) gives
// the source {480,270,1440,810}.
int H264Decoder::zoomTo(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width == 0 || height == 0)
        return kInvalidParameter;
    std::lock_guard<std::mutex> g(m_zoomLock);
    const int32_t W = m_hwPictureWidth, H = m_hwPictureHeight;
    if (W == 0 || H == 0)
        return kInvalidEnvironment;
    const Rect &d = m_display;
    if (d.right - d.left <= 0 || d.bottom - d.top <= 0)
        return kInvalidParameter;
    if (x + width > d.right)
        width = d.right - x;
    if (y + height > d.bottom)
        height = d.bottom - y;
    // Picture pixels per display pixel of the current view, not of the full picture, so repeated
    // selections add up. After the example above the scale falls from 2 to 1.
    const double hs = double(m_zoomWidth) / double(d.right - d.left);
    const double vs = double(m_zoomHeight) / double(d.bottom - d.top);
    Rect sel{std::max(x, d.left) - d.left, std::max(y, d.top) - d.top, 0, 0};
    sel.right = sel.left + width;
    sel.bottom = sel.top + height;
    sel = expand(sel, aspectOf(W, H));
    const int32_t nw = int32_t((sel.right - sel.left) * hs), nh = int32_t((sel.bottom - sel.top) * vs);
    // Checked before m_source is touched, so a selection that is too small leaves the view as it
    // was.
    if (nw <= 20 || nh <= 20)
        return kInvalidParameter;
    Rect &c = m_source;
    c.left = c.left + int32_t(hs * sel.left);
    c.right = std::min(W, c.left + nw);
    c.top = c.top + int32_t(vs * sel.top);
    c.bottom = std::min(H, c.top + nh);
    m_zoomWidth = c.right - c.left;
    m_zoomHeight = c.bottom - c.top;
    return 0;
}

// Takes a tenth of the size off each side: {0,0,1920,1080} becomes {192,108,1728,972}. Before a
// hardware picture has set the size, the rectangles are empty and the minimum size below makes
// this do nothing.
void H264Decoder::zoomIn()
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    const Rect c = m_source, s = m_outer;
    const double fx = (c.right - c.left) * 0.1, fy = (c.bottom - c.top) * 0.1;
    Rect n;
    if (beyond(c, s)) {
        // Where the view reaches past the outer rectangle, an edge about a step away lands exactly
        // on it instead of jumping over it.
        n.left = s.left - c.left <= fx ? s.left : int32_t(c.left + fx);
        n.right = c.right - s.right <= fx ? s.right : int32_t(c.right - fx);
        n.top = s.top - c.top <= fx ? s.top : int32_t(c.top + fy);
        n.bottom = c.bottom - s.bottom <= fx ? s.bottom : int32_t(c.bottom - fy);
    } else {
        n = Rect{int32_t(c.left + fx), int32_t(c.top + fy), int32_t(c.right - fx), int32_t(c.bottom - fy)};
    }
    if (n.right - n.left <= 20 || n.bottom - n.top <= 20)
        return;
    // A view that lands exactly on the outer rectangle is kept as it is; fitting it again could
    // shave off pixels by rounding.
    m_source = n == s ? n : fit(n, aspectOf(m_hwPictureWidth, m_hwPictureHeight));
    m_zoomWidth = m_source.right - m_source.left;
    m_zoomHeight = m_source.bottom - m_source.top;
}

// Steps back towards the outer rectangle, and from there towards the whole picture. The result
// becomes the new outer rectangle, so the next call grows towards the picture's edges.
void H264Decoder::zoomOut()
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    const Rect c = m_source, s = m_outer;
    const int32_t W = m_hwPictureWidth, H = m_hwPictureHeight;
    const double fx = (c.right - c.left) * 0.1, fy = (c.bottom - c.top) * 0.1;
    Rect n;
    if (beyond(c, s) || c == s) {
        n.left = std::max(0, int32_t(c.left - fx));
        n.right = std::min(W, int32_t(c.right + fx));
        n.top = c.top - fy <= 0 ? 0 : int32_t(c.top - fx);
        n.bottom = std::min(H, int32_t(c.bottom + fy));
    } else {
        // Inside the outer rectangle an edge stops there. With left at 192, outer left at 0 and a
        // step of 153.6, left goes to 38; had it been within the step, it would have become 0.
        n.left = c.left - s.left <= fx ? s.left : int32_t(c.left - fx);
        n.right = s.right - c.right <= fx ? s.right : int32_t(c.right + fx);
        n.top = c.top - s.top <= fx ? s.top : int32_t(c.top - fy);
        n.bottom = s.bottom - c.bottom <= fx ? s.bottom : int32_t(c.bottom + fy);
    }
    if (n.right - n.left > 20 && n.bottom - n.top > 20) {
        m_source = n == s ? n : fit(n, aspectOf(W, H));
        m_outer = m_source;
        m_zoomWidth = m_source.right - m_source.left;
        m_zoomHeight = m_source.bottom - m_source.top;
    }
}

// Needs no new picture: it uses the size last given to hardwarePictureSize().
void H264Decoder::resetZoom()
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    m_source = m_outer = Rect{0, 0, m_hwPictureWidth, m_hwPictureHeight};
    m_zoomWidth = m_hwPictureWidth;
    m_zoomHeight = m_hwPictureHeight;
}
