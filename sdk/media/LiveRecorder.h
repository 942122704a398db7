// The live recorder: consumer 2 of a live session, handing frames to a file recorder while a
// recording runs. The file recorder sits behind ILiveFileRecorder: by default the library's
// MPEG-TS/PS writers (ZQLiveRecorder); without one a start fails and a frame answers -4.
#ifndef MORVANE_MEDIA_LIVERECORDER_H
#define MORVANE_MEDIA_LIVERECORDER_H

#include "media/IAVProducer.h"
#include "media/LiveSessionCell.h"

#include <cstdint>
#include <memory>
#include <string>

// What the live recorder needs of a file recorder.
class ILiveFileRecorder
{
public:
    virtual ~ILiveFileRecorder() = default;
    // False (the old path kept) for a path the recorder cannot hold.
    virtual bool setRecordFile(const std::string &utf8Path) = 0;
    // 1 MPEG transport stream, 4 MPEG program stream.
    virtual void setRecordFormat(int format) = 0;
    virtual void setFileHeader(const uint8_t *bytes, int length) = 0;
    virtual bool startRecord() = 0;
    virtual void stopRecord() = 0;
    virtual int getRecordStatus() = 0;
    // Where the file recorder posts its own error notifications.
    virtual void setNotifyWindow(uint64_t window, uint32_t message, int64_t lParam) = 0;
    // 0, or an error after which the live session stops handing it frames.
    virtual int inputFrame(AVData *frame) = 0;
};

class ILiveRecorder
{
public:
    virtual ~ILiveRecorder() = default;
    // The path is code page 936 text: 0, or -8 (the old path kept) for one over 511 bytes.
    virtual int setRecordFile(const char *path) = 0;
    virtual void setRecordFormat(int format) = 0;
    virtual void setFileHeader(const uint8_t *bytes, int length) = 0;
    virtual bool startRecord() = 0;
    virtual void stopRecord() = 0;
    virtual int getRecordStatus() = 0;
    virtual void setNotifyWindow(const uint64_t *window, const uint32_t *message, int64_t lParam) = 0;
};

class LiveRecorder : public IAVConsumer, public ILiveRecorder
{
public:
    static constexpr int kConsumerId = 2;

    static constexpr int kMaxPathBytes = 511;

    // With the library's MPEG-TS/PS file recorder.
    LiveRecorder();
    explicit LiveRecorder(std::unique_ptr<ILiveFileRecorder> fileRecorder);
    // The library's file recorder over ZQLiveRecorder.
    static std::unique_ptr<ILiveFileRecorder> makeFileRecorder();

    void setSessionCell(std::shared_ptr<LiveSessionCell> cell) { m_cell = std::move(cell); }
    // Plugs a file recorder in (replacing any).
    void setFileRecorder(std::unique_ptr<ILiveFileRecorder> fileRecorder) { m_file = std::move(fileRecorder); }

    int setRecordFile(const char *path) override;
    void setRecordFormat(int format) override;
    void setFileHeader(const uint8_t *bytes, int length) override;
    // False without a file recorder or when it does not start; true (recording nothing)
    // without a session; otherwise registers as consumer 2 of the session.
    bool startRecord() override;
    void stopRecord() override;
    int getRecordStatus() override;
    void setNotifyWindow(const uint64_t *window, const uint32_t *message, int64_t lParam) override;

    int onAVData(AVData *data) override;

    int recordFormat() const { return m_format; }

private:
    std::shared_ptr<LiveSessionCell> m_cell;
    std::unique_ptr<ILiveFileRecorder> m_file;
    int m_format = 1;
};

#endif
