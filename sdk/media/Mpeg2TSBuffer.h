#pragma once
// Turns the demultiplexer's frame records into the system's frame timing and numbering: starts
// at the first video I frame that carries a private information block, takes sequence numbers
// and times from those blocks and paces the frames in between (parseTSStream). The frame list
// and its navigation (IStreamBuffer) live in Mpeg2TSBufferFrames.cpp.

#include "media/IStreamBuffer.h"
#include "mpeg/MPEG_TS_Unpackager.h"
#include "mpeg/PrivateInfoBlock.h"

#include <cstdint>
#include <memory>
#include <vector>

class Mpeg2TSBuffer : public IStreamBuffer
{
public:
    static constexpr int kPayloadBufferSize = 1128000; // 6000 packets

    Mpeg2TSBuffer();
    ~Mpeg2TSBuffer() override;

    // 0: a frame is in the record; -1: the bytes were used up without one. consumed is always
    // written. Until the first video I frame with an information block, frames are passed
    // over (the record then holds the last of them).
    int parseTSStream(const uint8_t *bytes, int length, int &consumed, AVData &record);
    // The data has ended: the unit in progress is complete (the last frame of a recording
    // waits for no next unit). 0: a frame is in the record; -1: none.
    int endTSStream(AVData &record);
    // Whether a program map has been read: the bytes so far were a transport stream.
    bool sawProgram() const { return !m_unpackager.pmt().streams.empty(); }

    int feed(const uint8_t *bytes, int length, bool whole) override;
    int feedRecord(const DataBuffer &buffer, bool whole) override;
    int buildIndex(const DataBuffer &buffer, std::vector<int64_t> &times,
                   std::vector<int64_t> &sequences, std::vector<int64_t> &positions) override;
    void setIFrameCallback(void *user, IFrameCallback callback, void *argument) override;
    bool rewind() override;
    bool seekToEnd() override;
    bool restorePosition() override;
    int nextFrame(AVData *&out) override;
    int nextVideoFrame(AVData *&out) override;
    int previousVideoFrame(AVData *&out) override;
    int previousFrame(AVData *&out) override;
    int nextIFrame(AVData *&out) override;
    int previousIFrame(AVData *&out, bool stay) override;
    int findIFrameBySequence(int64_t number, AVData *&out, int direction) override;
    int findVideoFrameBySequence(int64_t number, AVData *&out, int direction) override;
    int findVideoFrameByTime(int64_t time, AVData *&out, int direction) override;
    int64_t firstSequence() const override;
    int64_t lastSequence() const override;
    int64_t firstTime() const override;
    int64_t lastTime() const override;
    int64_t lastVideoTime() const override;
    int64_t firstVideoTime() const override;
    int64_t lastVideoSequence() const override;
    int64_t firstVideoSequence() const override;
    int videoFrameCount() const override;
    int sourceLength() const override;
    int unconsumedLength() const override;
    int tailLength() const override;
    bool isEmpty() const override;
    int firstHeight() const override;
    int firstWidth() const override;
    int lastInfoByte() const override;
    void clear() override;
    void setSeekTime(int64_t time) override;
    int lastConsumed() const override;
    void appendFrame(const AVData &record) override;
    void setPlayMode(int mode) override;

    MPEG_TS_Unpackager &unpackager() { return m_unpackager; }

private:
    enum class Pacing { Capped, Plain };
    // Applies the timing and numbering rules to a frame the demultiplexer gave; false while
    // the stream has not started.
    bool applyFrameRules(AVData &record, Pacing pacing, bool callCallback);
    int baseParse(const uint8_t *buffer, int length, int &consumed, AVData *&frame);
    int parseOneFrame(const uint8_t *buffer, int length);
    int parseFurther(const char *operation, bool (*wanted)(const AVData &));
    int loadWhole(const uint8_t *buffer, int length);
    int findBy(int64_t value, AVData *&out, int direction, bool bySequence, bool iOnly,
               bool equalRule);
    static AVData *ownedCopy(const AVData &record);

    MPEG_TS_Unpackager m_unpackager;
    bool m_started = false;
    PrivateInfoBlock m_info;
    int64_t m_runningTime = 0;
    int64_t m_previousVideoTime = 0;
    int m_firstHeight = 0;
    int m_firstWidth = 0;
    int m_lastInfoByte = 0;
    bool m_seekPending = false;
    int64_t m_seekTarget = 0;
    int m_lastConsumed = 0;
    int m_tail = 0;
    void *m_callbackUser = nullptr;
    IFrameCallback m_callback = nullptr;
    void *m_callbackArgument = nullptr;

    // Frame list and navigation.
    std::vector<std::unique_ptr<AVData>> m_frames;
    int m_cursor = -1;
    int m_rememberedCursor = 0;
    const uint8_t *m_source = nullptr;
    int m_sourceLength = 0;
    int m_sourceConsumed = 0;
    int m_playMode = 0;
    bool m_whole = false;
    int m_leftover = 0;
    int64_t m_indexPosition = 0;
};
