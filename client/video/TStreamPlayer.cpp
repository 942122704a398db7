// Stream player: FFmpeg demuxing and decoding on its own thread, scaled pictures put into an X11
// window over xcb, the last picture kept for PNG snapshots.
#include "video/TStreamPlayer.h"

#include <QImage>
#include <QMetaObject>

#include <chrono>
#include <cstdlib>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <xcb/xcb.h>

namespace {
using Clock = std::chrono::steady_clock;

// Ends a blocking FFmpeg call when the player stops or the deadline passed.
struct RInterrupt
{
    const std::atomic<bool> *Stop;
    std::atomic<Clock::rep> Deadline;
};

int InterruptCallback(void *AOpaque)
{
    auto *i = static_cast<RInterrupt *>(AOpaque);
    return i->Stop->load() || Clock::now().time_since_epoch().count() > i->Deadline.load() ? 1 : 0;
}

void Arm(RInterrupt &AInterrupt, qint32 AMs)
{
    AInterrupt.Deadline.store((Clock::now() + std::chrono::milliseconds(AMs)).time_since_epoch().count());
}

// Draws BGRA pictures into one X11 window, scaled to its size at each picture.
class TWindowDrawer
{
public:
    explicit TWindowDrawer(quint64 AWindow) : FWindow(xcb_window_t(AWindow))
    {
        if (!FWindow)
            return;
        FConn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FConn)) {
            xcb_disconnect(FConn);
            FConn = nullptr;
            return;
        }
        FGc = xcb_generate_id(FConn);
        xcb_create_gc(FConn, FGc, FWindow, 0, nullptr);
        // Request length is counted in 4-byte units; the header of a put-image request is 24 bytes.
        FMaxBytes = size_t(xcb_get_maximum_request_length(FConn)) * 4 - 64;
    }
    ~TWindowDrawer()
    {
        sws_freeContext(FScale);
        if (FConn) {
            xcb_free_gc(FConn, FGc);
            xcb_flush(FConn);
            xcb_disconnect(FConn);
        }
    }

    bool Draw(const AVFrame *AFrame)
    {
        if (!FConn)
            return false;
        xcb_generic_error_t *e = nullptr;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(FConn, xcb_get_geometry(FConn, FWindow), &e);
        std::free(e);
        if (!g)
            return false; // the window is gone
        const int w = g->width, h = g->height, depth = g->depth;
        std::free(g);
        if (w <= 0 || h <= 0 || (depth != 24 && depth != 32))
            return false;
        FScale = sws_getCachedContext(FScale, AFrame->width, AFrame->height, AVPixelFormat(AFrame->format), w, h,
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!FScale)
            return false;
        FPixels.resize(size_t(w) * size_t(h) * 4);
        uint8_t *dst[4] = {FPixels.data(), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(FScale, AFrame->data, AFrame->linesize, 0, AFrame->height, dst, stride);
        const size_t rowBytes = size_t(w) * 4;
        const int rowsPerPut = std::max(1, int(FMaxBytes / rowBytes));
        for (int y = 0; y < h; y += rowsPerPut) {
            const int rows = std::min(rowsPerPut, h - y);
            xcb_put_image(FConn, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow, FGc, uint16_t(w), uint16_t(rows), 0, int16_t(y),
                          0, uint8_t(depth), uint32_t(rowBytes * size_t(rows)), FPixels.data() + rowBytes * size_t(y));
        }
        xcb_flush(FConn);
        return true;
    }

private:
    xcb_window_t FWindow;
    xcb_connection_t *FConn = nullptr;
    xcb_gcontext_t FGc = 0;
    size_t FMaxBytes = 0;
    SwsContext *FScale = nullptr;
    std::vector<uint8_t> FPixels;
};
} // namespace

TStreamPlayer::TStreamPlayer(QObject *AParent) : QObject(AParent) {}

TStreamPlayer::~TStreamPlayer()
{
    Stop();
    av_frame_free(&FLast);
}

void TStreamPlayer::Play(const QString &AAddress)
{
    Stop();
    FStop.store(false);
    FHasPicture.store(false);
    FDrawn.store(0);
    {
        std::lock_guard<std::mutex> guard(FLastLock);
        av_frame_free(&FLast);
    }
    FRunning.store(true);
    FThread = std::thread(&TStreamPlayer::Run, this, AAddress.toUtf8(), FWindow);
}

void TStreamPlayer::Stop()
{
    FStop.store(true);
    if (FThread.joinable())
        FThread.join();
    FRunning.store(false);
}

void TStreamPlayer::KeepPicture(const AVFrame *AFrame)
{
    std::lock_guard<std::mutex> guard(FLastLock);
    if (!FLast)
        FLast = av_frame_alloc();
    else
        av_frame_unref(FLast);
    if (FLast && av_frame_ref(FLast, AFrame) < 0)
        av_frame_free(&FLast);
}

bool TStreamPlayer::Snapshot(const QString &AFileName)
{
    if (AFileName.isEmpty())
        return false;
    QImage picture;
    {
        std::lock_guard<std::mutex> guard(FLastLock);
        if (!FLast || FLast->width <= 0 || FLast->height <= 0)
            return false;
        picture = QImage(FLast->width, FLast->height, QImage::Format_RGB888);
        SwsContext *scale = sws_getContext(FLast->width, FLast->height, AVPixelFormat(FLast->format), FLast->width,
                                           FLast->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale)
            return false;
        uint8_t *dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
        int stride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
        sws_scale(scale, FLast->data, FLast->linesize, 0, FLast->height, dst, stride);
        sws_freeContext(scale);
    }
    return picture.save(AFileName, "PNG");
}

void TStreamPlayer::Run(QByteArray AAddress, quint64 AWindow)
{
    RInterrupt interrupt{&FStop, {0}};
    Arm(interrupt, OpenTimeoutMs);
    AVFormatContext *format = avformat_alloc_context();
    AVCodecContext *codec = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    TWindowDrawer drawer(AWindow);
    int stream = -1;
    if (format && packet && frame) {
        format->interrupt_callback.callback = &InterruptCallback;
        format->interrupt_callback.opaque = &interrupt;
        AVDictionary *options = nullptr;
        // Socket time-outs in microseconds (RTSP and HTTP both read "timeout").
        av_dict_set(&options, "timeout", QByteArray::number(qint64(ReadTimeoutMs) * 1000).constData(), 0);
        // Network protocols only: an address (or a playlist a camera serves) never opens local
        // files or other devices.
        // A camera's picture within a second or two, not after FFmpeg's default five.
        av_dict_set(&options, "analyzeduration", "2000000", 0);
        av_dict_set(&options, "protocol_whitelist", "rtsp,rtp,srtp,udp,tcp,http,https,tls,httpproxy", 0);
        if (avformat_open_input(&format, AAddress.constData(), nullptr, &options) < 0)
            format = nullptr; // freed by the failed open
        av_dict_free(&options);
    }
    if (format && avformat_find_stream_info(format, nullptr) >= 0) {
        const AVCodec *decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream >= 0 && decoder) {
            codec = avcodec_alloc_context3(decoder);
            if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
                avcodec_open2(codec, decoder, nullptr) < 0)
                avcodec_free_context(&codec);
        }
    }
    AAddress.fill('\0'); // it may carry the camera's password
    while (codec && !FStop.load()) {
        Arm(interrupt, ReadTimeoutMs);
        if (av_read_frame(format, packet) < 0)
            break;
        if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) {
            while (avcodec_receive_frame(codec, frame) >= 0) {
                KeepPicture(frame);
                if (drawer.Draw(frame))
                    FDrawn.fetch_add(1);
                if (!FHasPicture.exchange(true))
                    QMetaObject::invokeMethod(this, &TStreamPlayer::PictureStarted, Qt::QueuedConnection);
                av_frame_unref(frame);
            }
        }
        av_packet_unref(packet);
    }
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    FRunning.store(false);
    if (!FStop.load())
        QMetaObject::invokeMethod(this, &TStreamPlayer::StreamEnded, Qt::QueuedConnection);
}
