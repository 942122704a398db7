// Stream player: FFmpeg demuxing and decoding on its own thread, scaled pictures put into an X11
// window over xcb, the last picture kept for PNG snapshots, a lost stream shown and reopened.
#include "video/TStreamPlayer.h"

#include "video/TPictureWindow.h"

#include <QImage>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {
using Clock = std::chrono::steady_clock;

// Ends a blocking FFmpeg call when the player stops or the deadline passed. A passed deadline
// stays passed: a read it broke off may still hand out what its parser held (the picture before
// the stall), and that picture must not count as the stream going on.
struct RInterrupt
{
    const std::atomic<bool> *Stop;
    std::atomic<Clock::rep> Deadline;
    std::atomic<bool> Fired{false};
};

int InterruptCallback(void *AOpaque)
{
    auto *i = static_cast<RInterrupt *>(AOpaque);
    if (!i->Fired.load() && Clock::now().time_since_epoch().count() > i->Deadline.load())
        i->Fired.store(true);
    return i->Stop->load() || i->Fired.load() ? 1 : 0;
}

void Arm(RInterrupt &AInterrupt, qint32 AMs)
{
    AInterrupt.Deadline.store((Clock::now() + std::chrono::milliseconds(AMs)).time_since_epoch().count());
}

// FFmpeg's messages (a scaler warning per MJPEG picture among them) would all go to standard
// error; the player reports what matters itself.
void QuietLog(void *, int, const char *, va_list) {}

// The full-range ("J") formats as their plain twins: the scaler is told the range instead, and
// takes them without a warning.
AVPixelFormat PlainFormat(int AFormat, bool &AFullRange)
{
    AFullRange = true;
    switch (AFormat) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: AFullRange = false; return AVPixelFormat(AFormat);
    }
}

// One scaler, made again only when a size or a format changes.
class TScaler
{
public:
    ~TScaler() { sws_freeContext(FContext); }
    bool Scale(const AVFrame *AFrame, int AWidth, int AHeight, AVPixelFormat ATo, uint8_t *ADst, int AStride)
    {
        const int key[5] = {AFrame->width, AFrame->height, AFrame->format, AWidth, AHeight};
        if (!FContext || !std::equal(key, key + 5, FKey) || ATo != FTo) {
            sws_freeContext(FContext);
            bool full = false;
            const AVPixelFormat from = PlainFormat(AFrame->format, full);
            FContext = sws_getContext(AFrame->width, AFrame->height, from, AWidth, AHeight, ATo, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr);
            if (!FContext)
                return false;
            if (full) {
                const int *coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
                sws_setColorspaceDetails(FContext, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
            }
            std::copy(key, key + 5, FKey);
            FTo = ATo;
        }
        uint8_t *dst[4] = {ADst, nullptr, nullptr, nullptr};
        int stride[4] = {AStride, 0, 0, 0};
        sws_scale(FContext, AFrame->data, AFrame->linesize, 0, AFrame->height, dst, stride);
        return true;
    }

private:
    SwsContext *FContext = nullptr;
    int FKey[5] = {};
    AVPixelFormat FTo = AV_PIX_FMT_NONE;
};

TStreamPlayer::TReason ReasonOf(int AError)
{
    switch (AError) {
    case AVERROR(ECONNREFUSED): return TStreamPlayer::rsRefused;
    case AVERROR(ETIMEDOUT):
    case AVERROR(EHOSTUNREACH):
    case AVERROR(ENETUNREACH):
    case AVERROR_EXIT: return TStreamPlayer::rsNoAnswer;
    case AVERROR_HTTP_UNAUTHORIZED:
    case AVERROR_HTTP_FORBIDDEN: return TStreamPlayer::rsUnauthorized;
    case AVERROR_HTTP_NOT_FOUND: return TStreamPlayer::rsNotFound;
    case AVERROR_HTTP_BAD_REQUEST:
    case AVERROR_HTTP_OTHER_4XX:
    case AVERROR_HTTP_SERVER_ERROR: return TStreamPlayer::rsHttpError;
    case AVERROR_INVALIDDATA:
    case AVERROR_STREAM_NOT_FOUND:
    case AVERROR_DECODER_NOT_FOUND: return TStreamPlayer::rsNoVideo;
    default: return TStreamPlayer::rsBadAddress; // a name not resolved, a protocol not allowed
    }
}
} // namespace

// Draws decoded pictures into one X11 window, scaled to its size at each picture; a lost stream
// as its last picture greyed, or a grey field, with two lines of text (TPictureWindow).
class TStreamDrawer : public TPictureWindow
{
public:
    using TPictureWindow::TPictureWindow;

    bool Draw(const AVFrame *AFrame)
    {
        int w = 0, h = 0, depth = 0;
        if (!Geometry(w, h, depth))
            return false;
        FPixels.resize(size_t(w) * size_t(h) * 4);
        if (!FScaler.Scale(AFrame, w, h, AV_PIX_FMT_BGRA, FPixels.data(), w * 4))
            return false;
        FPixelsW = w;
        FPixelsH = h;
        Put(FPixels.data(), w, h, depth);
        return true;
    }

private:
    TScaler FScaler;
};

TStreamPlayer::TStreamPlayer(QObject *AParent) : QObject(AParent)
{
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_callback(&QuietLog); });
    FTexts = DefaultTexts();
}

TStreamPlayer::TTexts TStreamPlayer::DefaultTexts()
{
    return {QStringLiteral("正在重新连接…"), QStringLiteral("连接被拒绝"),        QStringLiteral("摄像机无响应"),
            QStringLiteral("视频地址无效"),   QStringLiteral("用户名或密码错误"),  QStringLiteral("视频地址不存在 (404)"),
            QStringLiteral("服务器错误"),     QStringLiteral("没有可播放的视频"),  QStringLiteral("视频中断")};
}

TStreamPlayer::~TStreamPlayer()
{
    Stop();
    av_frame_free(&FLast);
}

std::vector<qint32> &TStreamPlayer::RetryPauses()
{
    static std::vector<qint32> pauses{1000, 2000, 4000, 8000, 15000};
    return pauses;
}

void TStreamPlayer::SetTexts(const TTexts &ATexts)
{
    std::lock_guard<std::mutex> guard(FTextLock);
    FTexts = ATexts;
}

QString TStreamPlayer::LostText(TReason AReason)
{
    std::lock_guard<std::mutex> guard(FTextLock);
    return FTexts[size_t(AReason)];
}

void TStreamPlayer::Play(const QString &AAddress)
{
    Stop();
    FStop.store(false);
    FHasPicture.store(false);
    FLive.store(false);
    FReason.store(rsNone);
    FDrawn.store(0);
    FOpens.store(0);
    DropPicture();
    FRunning.store(true);
    FThread = std::thread(&TStreamPlayer::Run, this, AAddress.toUtf8());
}

void TStreamPlayer::Stop()
{
    FStop.store(true);
    if (FThread.joinable())
        FThread.join();
    FRunning.store(false);
    FLive.store(false);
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

void TStreamPlayer::DropPicture()
{
    std::lock_guard<std::mutex> guard(FLastLock);
    av_frame_free(&FLast);
}

bool TStreamPlayer::Snapshot(const QString &AFileName)
{
    if (AFileName.isEmpty() || !FLive.load())
        return false;
    QImage picture;
    {
        std::lock_guard<std::mutex> guard(FLastLock);
        if (!FLast || FLast->width <= 0 || FLast->height <= 0)
            return false;
        picture = QImage(FLast->width, FLast->height, QImage::Format_RGB888);
        TScaler scaler;
        if (!scaler.Scale(FLast, FLast->width, FLast->height, AV_PIX_FMT_RGB24, picture.bits(),
                          int(picture.bytesPerLine())))
            return false;
    }
    return picture.save(AFileName, "PNG");
}

void TStreamPlayer::FollowWindow(TStreamDrawer &ADrawer)
{
    const quint64 window = FWindow.load();
    if (window != ADrawer.Window())
        ADrawer.SetWindow(window);
}

void TStreamPlayer::Run(QByteArray AAddress)
{
    TStreamDrawer drawer(FWindow.load());
    size_t failures = 0;
    while (!FStop.load()) {
        const qint64 drawnBefore = FDrawn.load();
        const bool hadPicture = FHasPicture.load();
        const TReason reason = PlayOnce(AAddress, drawer);
        if (FStop.load())
            break;
        // A stream that played starts its pauses again from the first.
        if (FDrawn.load() != drawnBefore || FHasPicture.load() != hadPicture)
            failures = 0;
        Lose(reason, drawer);
        const std::vector<qint32> &pauses = RetryPauses();
        const qint32 pause = pauses.empty() ? 1000 : pauses[std::min(failures, pauses.size() - 1)];
        ++failures;
        if (!PauseDrawingLost(pause, drawer))
            break;
    }
    AAddress.fill('\0'); // it may carry the camera's password
    FRunning.store(false);
}

void TStreamPlayer::Lose(TReason AReason, TStreamDrawer &ADrawer)
{
    FLive.store(false);
    DropPicture();
    ADrawer.DrawLost(LostText(AReason), LostText(rsNone));
    FReason.store(AReason);
    QMetaObject::invokeMethod(
        this,
        [this, AReason] {
            if (!FLive.load() && FReason.load() == AReason)
                emit StreamLost(AReason);
        },
        Qt::QueuedConnection);
}

bool TStreamPlayer::PauseDrawingLost(qint32 AMs, TStreamDrawer &ADrawer)
{
    // The lost picture is drawn again now and then: the panel may have been covered or resized.
    const auto end = Clock::now() + std::chrono::milliseconds(AMs);
    auto redraw = Clock::now() + std::chrono::milliseconds(500);
    while (!FStop.load() && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (Clock::now() >= redraw) {
            FollowWindow(ADrawer);
            ADrawer.DrawLost(LostText(Reason()), LostText(rsNone));
            redraw = Clock::now() + std::chrono::milliseconds(500);
        }
    }
    return !FStop.load();
}

TStreamPlayer::TReason TStreamPlayer::PlayOnce(const QByteArray &AAddress, TStreamDrawer &ADrawer)
{
    FOpens.fetch_add(1);
    RInterrupt interrupt{&FStop, {0}, {false}};
    Arm(interrupt, OpenTimeoutMs);
    AVFormatContext *format = avformat_alloc_context();
    AVCodecContext *codec = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int stream = -1;
    TReason reason = rsNoVideo;
    if (format && packet && frame) {
        format->interrupt_callback.callback = &InterruptCallback;
        format->interrupt_callback.opaque = &interrupt;
        AVDictionary *options = nullptr;
        // Socket time-outs in microseconds (RTSP and HTTP both read "timeout"), a second past the
        // stall: the stall's deadline breaks a read off first and for good. A socket time-out
        // would end the read too, but the read then hands out the picture its parser held, which
        // would count as a new one and wait another time-out.
        av_dict_set(&options, "timeout", QByteArray::number((qint64(StallMs) + 1000) * 1000).constData(), 0);
        // A camera's picture within a second or two, not after FFmpeg's default five.
        av_dict_set(&options, "analyzeduration", "2000000", 0);
        // Network protocols only: an address (or a playlist a camera serves) never opens local
        // files or other devices.
        av_dict_set(&options, "protocol_whitelist", "rtsp,rtp,srtp,udp,tcp,http,https,tls,httpproxy", 0);
        const int opened = avformat_open_input(&format, AAddress.constData(), nullptr, &options);
        if (opened < 0) {
            format = nullptr; // freed by the failed open
            reason = ReasonOf(opened);
        }
        av_dict_free(&options);
    }
    if (format) {
        const int found = avformat_find_stream_info(format, nullptr);
        if (found >= 0) {
            const AVCodec *decoder = nullptr;
            stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
            if (stream >= 0 && decoder) {
                codec = avcodec_alloc_context3(decoder);
                if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
                    avcodec_open2(codec, decoder, nullptr) < 0)
                    avcodec_free_context(&codec);
            }
        } else if (found == AVERROR_EXIT) {
            reason = rsNoAnswer;
        }
    }
    if (codec)
        reason = rsLost;
    // The first picture may take the opening's time; after it, a stall is a loss.
    Arm(interrupt, OpenTimeoutMs);
    while (codec && !FStop.load() && !interrupt.Fired.load()) {
        if (av_read_frame(format, packet) < 0)
            break;
        if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) {
            while (avcodec_receive_frame(codec, frame) >= 0) {
                Arm(interrupt, StallMs);
                FollowWindow(ADrawer);
                KeepPicture(frame);
                if (ADrawer.Draw(frame))
                    FDrawn.fetch_add(1);
                FHasPicture.store(true);
                FReason.store(rsNone);
                if (!FLive.exchange(true))
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (FLive.load())
                                emit PictureStarted();
                        },
                        Qt::QueuedConnection);
                av_frame_unref(frame);
            }
        }
        av_packet_unref(packet);
    }
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    return reason;
}
