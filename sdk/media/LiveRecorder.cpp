// The live recorder's operations over its file recorder and the session's consumer table.
#include "media/LiveRecorder.h"

#include "base/TextConversion.h"
#include "media/RemoteAVSession.h"
#include "media/ZQLiveRecorder.h"

#include <cstring>

namespace {
// Connects a live session to a file recorder: the session delivers frames to onAVData(), which
// passes them to the plugged-in ILiveFileRecorder, by default the adapter over ZQLiveRecorder. The
// session is reached through a shared cell that may be empty, so it is looked up at each start and
// stop. Starting runs the file recorder first and registers the consumer second; stopping goes the
// other way round.
class ZQFileRecorder : public ILiveFileRecorder
{
public:
    bool setRecordFile(const std::string &utf8Path) override { return m_recorder.setFileName(utf8Path.c_str()); }
    void setRecordFormat(int format) override { m_recorder.setFormat(format); }
    void setFileHeader(const uint8_t *bytes, int length) override { m_recorder.setHeader(bytes, length); }
    bool startRecord() override { return m_recorder.start(); }
    void stopRecord() override { m_recorder.stop(); }
    int getRecordStatus() override { return m_recorder.recordState(); }
    void setNotifyWindow(uint64_t window, uint32_t message, int64_t lParam) override
    {
        m_recorder.setNotify(&window, &message, lParam);
    }
    int inputFrame(AVData *frame) override { return frame ? m_recorder.write(*frame) : -4; }

private:
    ZQLiveRecorder m_recorder;
};
} // namespace

std::unique_ptr<ILiveFileRecorder> LiveRecorder::makeFileRecorder()
{
    return std::make_unique<ZQFileRecorder>();
}

LiveRecorder::LiveRecorder() : LiveRecorder(makeFileRecorder())
{
}

LiveRecorder::LiveRecorder(std::unique_ptr<ILiveFileRecorder> fileRecorder) : m_file(std::move(fileRecorder))
{
    // stopRecord() removes the consumer by this same id, so the two must agree.
    setConsumerId(kConsumerId);
}

int LiveRecorder::setRecordFile(const char *path)
{
    // Paths are never cut: a longer one is refused and the old one stays.
    if (!path || std::strlen(path) > size_t(kMaxPathBytes))
        return -8;
    if (!m_file)
        return 0;
    std::wstring wide;
    std::string utf8;
    if (gbkToWide(path, wide) > 0)
        wideToUtf8(wide, utf8);
    return m_file->setRecordFile(utf8) ? 0 : -8;
}

void LiveRecorder::setRecordFormat(int format)
{
    m_format = format;
    if (m_file)
        m_file->setRecordFormat(format);
}

void LiveRecorder::setFileHeader(const uint8_t *bytes, int length)
{
    if (m_file)
        m_file->setFileHeader(bytes, length);
}

bool LiveRecorder::startRecord()
{
    if (!m_file)
        return false;
    // With no session there is nothing to record, so the file recorder is not started and no file
    // is touched.
    if (!m_cell || !m_cell->session)
        return true;
    // Must come before the registration: a frame arriving on a recorder that is not running could
    // be answered with an error, after which the session stops handing frames over.
    if (!m_file->startRecord())
        return false;
    m_cell->session->addConsumer(this); // an id 2 already registered stays
    return true;
}

void LiveRecorder::stopRecord()
{
    // Leaving the session first ends the supply of frames before the file recorder stops. The file
    // recorder is stopped even if the session has gone meanwhile.
    if (m_cell && m_cell->session)
        m_cell->session->removeConsumer(kConsumerId);
    if (m_file)
        m_file->stopRecord();
}

int LiveRecorder::getRecordStatus()
{
    return m_file ? m_file->getRecordStatus() : -4;
}

void LiveRecorder::setNotifyWindow(const uint64_t *window, const uint32_t *message, int64_t lParam)
{
    // If either pointer is null the call is ignored and the earlier target stays.
    if (m_file && window && message)
        m_file->setNotifyWindow(*window, *message, lParam);
}

int LiveRecorder::onAVData(AVData *data)
{
    return m_file ? m_file->inputFrame(data) : -4;
}
