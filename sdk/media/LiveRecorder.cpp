// The live recorder's operations over its file recorder and the session's consumer table.
#include "media/LiveRecorder.h"

#include "base/TextConversion.h"
#include "media/RemoteAVSession.h"

LiveRecorder::LiveRecorder(std::unique_ptr<ILiveFileRecorder> fileRecorder) : m_file(std::move(fileRecorder))
{
    setConsumerId(kConsumerId);
}

void LiveRecorder::setRecordFile(const char *path)
{
    if (!m_file)
        return;
    std::wstring wide;
    std::string utf8;
    if (path && gbkToWide(path, wide) > 0)
        wideToUtf8(wide, utf8);
    m_file->setRecordFile(utf8);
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
    if (!m_cell || !m_cell->session)
        return true;
    if (!m_file->startRecord())
        return false;
    m_cell->session->addConsumer(this); // an id 2 already registered stays
    return true;
}

void LiveRecorder::stopRecord()
{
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
    if (m_file && window && message)
        m_file->setNotifyWindow(*window, *message, lParam);
}

int LiveRecorder::onAVData(AVData *data)
{
    return m_file ? m_file->inputFrame(data) : -4;
}
