// FFmpeg decoder for H.264, H.265, MJPEG and MPEG-4: smooth mode parses a byte
// ring (blocks need not be whole frames), realtime mode decodes each block as one
// packet. With hardware requested it tries the card first (ffmpeg_dxva2.h).
#ifndef MORVANE_MEDIA_H264DECODER_H
#define MORVANE_MEDIA_H264DECODER_H

#include "media/CCycleBuffer.h"
#include "media/CodecPump.h"
#include "media/DecoderSupport.h"
#include "media/IDecoder.h"
#include "media/PictureConverter.h"
#include "media/ffmpeg_dxva2.h"

#include <mutex>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVCodecParameters;
struct AVCodecParserContext;
struct AVFrame;

class H264Decoder : public IDecoder
{
public:
    static constexpr int32_t DEC_TYPE_BY_FFMPEG = 3;
    static constexpr int32_t DEC_TYPE_FFMPEG_DXVA = 4;
    static constexpr int kIoBufferSize = 0x1F4000;
    static constexpr int32_t kParseChunk = 65536;

    struct Rect
    {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Rect &) const = default;
    };

    explicit H264Decoder(uint64_t window);
    ~H264Decoder() override;

    void inputData(const uint8_t *data, int32_t size) override;
    // The block given to inputData serves to find the stream; it is decoded when
    // it is handed to decode, as the player does.
    int open(const uint8_t *data, int32_t size, bool hardware) override;
    int queryKind() override { return 1; }
    int decode(const uint8_t *data, int32_t size, DecodedPicture **out) override;
    void close() override;
    void zoomIn() override;
    int zoomTo(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void zoomOut() override;
    void resetZoom() override;
    void setDrawFlag(bool flag) override { m_drawFlag = flag; }
    void setDisplayRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    // Saves the last picture as JPEG: 0, -1 (not opened or a bad name), -6 (no
    // picture yet) or -607 (the file could not be written).
    int screenShot(const char *fileNameUtf8) override;

    int32_t decodeType() const { return m_decodeType; }
    int codecId() const { return m_codecId; }
    // The hardware path met a picture of this size: the rectangles take it whole.
    void hardwarePictureSize(int32_t width, int32_t height);
    Rect sourceRect() const;
    Rect outerRect() const;
    int32_t zoomWidth() const { return m_zoomWidth; }
    int32_t zoomHeight() const { return m_zoomHeight; }

private:
    int openBySmoothMode(bool hardware);
    int openByRealtimeMode(bool hardware);
    // Finds the stream in the ring's bytes: 0 and m_params filled, or -4 / -6.
    int probeRing(bool log);
    int openCodec(const AVCodec *codec);
    int takePicture(int pumpResult, DecodedPicture **out);
    // Smooth mode: bytes through the parser, every packet it completes into the pump.
    void parse(const uint8_t *bytes, int32_t size);
    void parseChunk(const uint8_t *bytes, int32_t n);
    // Everything the ring holds (length bytes, then zeroed padding), the ring emptied and its
    // pages given back.
    std::vector<uint8_t> takeRing(int32_t *length);
    void unInit();

    uint64_t m_window;
    AVCodecContext *m_ctx = nullptr;
    AVCodecParameters *m_params = nullptr;
    AVCodecParserContext *m_parser = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_swFrame = nullptr;
    int m_codecId;
    int32_t m_videoStreamIndex = 0;
    CCycleBuffer m_ring;
    MappedPictures m_pictures; // the software decoder's pictures
    const uint8_t *m_currentData = nullptr;
    int32_t m_currentSize = 0;
    int32_t m_decodeType = DEC_TYPE_FFMPEG_DXVA;
    bool m_hardwareRequested = false;
    bool m_drawFlag = false;
    bool m_stopReading = false;
    DxvaStream m_dxva;
    CodecPump m_pump;
    PictureConverter m_converter;
    DecodedPicture m_picture;
    bool m_hasPicture = false;

    mutable std::mutex m_zoomLock;
    Rect m_display;
    Rect m_source;
    Rect m_outer;
    int32_t m_hwPictureHeight = 0, m_hwPictureWidth = 0;
    int32_t m_zoomHeight = 0, m_zoomWidth = 0;
};

#endif
