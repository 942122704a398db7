// The live player's video consumer: start, sound and frame input.
#include "media/TSLivePlayer.h"

#include "media/RemoteAVSession.h"

TSLivePlayer::TSLivePlayer()
{
    setConsumerId(kConsumerId);
}

int TSLivePlayer::start()
{
    if (!m_cell || !m_cell->session)
        return -4;
    const int result = m_core.start();
    if (result != 0)
        return result;
    m_coreStarted = true;
    m_cell->session->addConsumer(this); // an id 1 already registered stays
    return 0;
}

int TSLivePlayer::soundOn()
{
    if (!m_cell || !m_cell->session)
        return -4;
    if (const int result = m_cell->session->soundOn(); result != 0 && result != -506)
        return result;
    return m_core.soundOn();
}

int TSLivePlayer::soundOff()
{
    if (!m_cell || !m_cell->session)
        return -4;
    const int result = m_cell->session->soundOff();
    m_core.soundOff();
    return result;
}

void TSLivePlayer::stopCore()
{
    if (m_core.state() != LivePlayerCore::Started)
        return;
    m_core.stop();
    m_core.closePlayer();
}

int TSLivePlayer::onAVData(AVData *data)
{
    if (!m_coreStarted)
        return 0;
    AVFrameData frame;
    // Slice framing leaves the pack format 0; its frames are plain elementary data like packet
    // framing's pack format 1, and the player takes only that format.
    frame.setPackType(data->getPackType() == 0 ? 1 : data->getPackType());
    frame.setMediaType(data->getMediaType());
    frame.setEncoderType(data->getEncoderType());
    frame.setAuxValue1(data->getAuxValue1());
    frame.setSequenceId(data->getSequenceId());
    frame.setFrameType(data->getFrameType());
    frame.setTimeStamp(data->getTimeStamp());
    frame.setTimeStamp2(data->getTimeStamp2());
    frame.setFrameRate(data->getFrameRate());
    frame.setBitRate(data->getBitRate());
    frame.setAuxValue2(data->getAuxValue2());
    frame.setWidth(data->getWidth());
    frame.setHeight(data->getHeight());
    frame.setAuxValue3(data->getAuxValue3());
    frame.setAuxValue4(data->getAuxValue4());
    frame.setAuxValue5(data->getAuxValue5());
    frame.setAuxValue6(data->getAuxValue6());
    if (data->getData())
        frame.setDataPointer(data->getData(), data->getDataLength());
    frame.setDataLength(data->getDataLength());
    m_core.livePlayer().inputFrame(frame);
    return 0;
}
