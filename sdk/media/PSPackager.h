// MPEG-2 program stream packaging of media frames: a pack header before every video frame, the
// program stream map before every I frame, PES packets of at most 65500 payload bytes, clocks in
// 27 MHz units relative to the first frame. One video stream (0xE0) and one audio stream (0xC0),
// declared with the stream_type of the codec they carry.
#ifndef MORVANE_MEDIA_PSPACKAGER_H
#define MORVANE_MEDIA_PSPACKAGER_H

#include <cstdint>

class AVData;

class PSPackager
{
public:
    static constexpr int kMaxChunk = 65500;
    static constexpr int kPackHeaderSize = 14;
    static constexpr int kMapSize = 24;
    static constexpr int kFirstPesHeaderSize = 31;
    static constexpr int kNextPesHeaderSize = 9;

    PSPackager();

    // Writes the frame's bytes into out and adds their count to written: 0 (also when the frame
    // gives nothing), -4 for a null buffer, -2 when the capacity is short.
    int packFrame(const AVData &frame, uint8_t *out, int capacity, int &written);
    // The most bytes a frame of dataLength payload bytes can give.
    static int64_t maxOutputSize(int64_t dataLength);

    uint8_t videoStreamType() const { return m_streamType[0]; }
    uint8_t audioStreamType() const { return m_streamType[1]; }
    int mapVersion() const { return m_mapVersion; }
    uint32_t muxRate() const { return m_muxRate; }

private:
    // The declared stream_type of a video or audio codec; 0 keeps the current one.
    static uint8_t declaredStreamType(int mediaKind, int codec);
    int writePackHeader(uint8_t *at, int64_t scr) const;
    int writeMap(uint8_t *at) const;

    uint32_t m_muxRate = 32250; // units of 50 bytes per second
    int64_t m_rateBytes = 0;
    int64_t m_rateReference = 0;
    uint8_t m_streamType[2] = {0x1B, 0x90};
    int m_mapVersion = 2; // the number of streams added, raised at each declared change
    bool m_firstFrame = true;
    bool m_seenIFrame = false;
    int64_t m_baseTime = 0;
    int64_t m_lastSourceTime = 0;
};

#endif
