#pragma once
// The stream buffer interface: frames of a buffer kept in a frame list and navigated for
// playback (next/previous frame, video frame, I frame; search by sequence number or time;
// first and last values), whole-buffer parsing and an I-frame index. Results: -1 nothing to
// give, -2 no fitting frame in a search.

#include <cstdint>
#include <vector>

class AVData;
class DataBuffer;

class IStreamBuffer
{
public:
    // Called for each I frame: (user word, argument word, kind: 1 block check bytes match the
    // payload, 0 they do not, 2 no information block).
    using IFrameCallback = void (*)(void *user, void *argument, int kind);

    virtual ~IStreamBuffer() = default;
    virtual int feed(const uint8_t *bytes, int length, bool whole) = 0;
    virtual int feedRecord(const DataBuffer &buffer, bool whole) = 0;
    virtual int buildIndex(const DataBuffer &, std::vector<int64_t> &, std::vector<int64_t> &,
                           std::vector<int64_t> &)
    {
        return 0;
    }
    virtual void setIFrameCallback(void *, IFrameCallback, void *) {}
    virtual bool rewind() = 0;
    virtual bool seekToEnd() = 0;
    virtual bool restorePosition() = 0;
    virtual int nextFrame(AVData *&out) = 0;
    virtual int nextVideoFrame(AVData *&out) = 0;
    virtual int previousVideoFrame(AVData *&out) = 0;
    virtual int previousFrame(AVData *&out) = 0;
    virtual int nextIFrame(AVData *&out) = 0;
    virtual int previousIFrame(AVData *&out, bool stay) = 0;
    virtual int findIFrameBySequence(int64_t number, AVData *&out, int direction) = 0;
    virtual int findVideoFrameBySequence(int64_t number, AVData *&out, int direction) = 0;
    virtual int findVideoFrameByTime(int64_t time, AVData *&out, int direction) = 0;
    virtual int64_t firstSequence() const = 0;
    virtual int64_t lastSequence() const = 0;
    virtual int64_t firstTime() const = 0;
    virtual int64_t lastTime() const = 0;
    virtual int64_t lastVideoTime() const = 0;
    virtual int64_t firstVideoTime() const = 0;
    virtual int64_t lastVideoSequence() const = 0;
    virtual int64_t firstVideoSequence() const = 0;
    virtual int videoFrameCount() const = 0;
    virtual int sourceLength() const = 0;
    virtual int unconsumedLength() const = 0;
    virtual int tailLength() const = 0;
    virtual bool isEmpty() const = 0;
    virtual int firstHeight() const = 0;
    virtual int firstWidth() const = 0;
    virtual int lastInfoByte() const = 0;
    virtual void clear() = 0;
    virtual void setSeekTime(int64_t time) = 0;
    virtual int lastConsumed() const = 0;
    virtual void appendFrame(const AVData &) {}
    virtual int reservedValue() { return 0; }
    virtual void reservedAction() {}
    virtual void setPlayMode(int) {}
};
