// The recording front behind the live player: keeps format, path, header bytes and notification
// target, creates the file writer of the format (1 MPEG-TS, 4 MPEG-PS) at start and hands it
// frames. A format or path set while recording applies at the next start.
#ifndef MORVANE_MEDIA_ZQLIVERECORDER_H
#define MORVANE_MEDIA_ZQLIVERECORDER_H

#include "media/Mpeg2Recorder.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ZQLiveRecorder
{
public:
    static constexpr int kRecording = 1;
    static constexpr int kNotRecording = 2;

    ZQLiveRecorder();
    ~ZQLiveRecorder();

    // False (the old path kept) for a null path or one over 511 bytes.
    bool setFileName(const char *path);
    void setHeader(const uint8_t *bytes, int length);
    void setFormat(int format);
    void setNotify(const uint64_t *window, const uint32_t *message, int64_t lParam);

    // Creates the writer of the requested format (replacing one of another format) and starts it:
    // false for an unknown format, a file that does not open or a writer already running.
    bool start();
    bool stop();
    // -4 without a writer, else the writer's answer.
    int write(const AVData &frame);
    // 1 while a writer runs, else 2.
    int recordState();

    int format() const { return m_format; }
    // The running writer (tests), or null.
    Mpeg2FileWriter *writer() { return m_writer.get(); }

private:
    std::mutex m_lock;
    std::unique_ptr<Mpeg2FileWriter> m_writer;
    int m_writerFormat = 1;
    int m_format = 1;
    std::vector<uint8_t> m_header;
    std::string m_path;
    uint64_t m_window = 0;
    uint32_t m_message = 0;
    int64_t m_lParam = 0;
    int m_state = kNotRecording;
};

#endif
