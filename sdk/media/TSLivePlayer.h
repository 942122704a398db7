// The live player's video consumer (consumer 1 of a live session): frames go to its player
// core for decoding and drawing; it never asks the session to drop it.
#ifndef MORVANE_MEDIA_TSLIVEPLAYER_H
#define MORVANE_MEDIA_TSLIVEPLAYER_H

#include "media/IAVProducer.h"
#include "media/LivePlayerCore.h"
#include "media/LiveSessionCell.h"

#include <atomic>
#include <memory>

class TSLivePlayer : public IAVConsumer
{
public:
    static constexpr int kConsumerId = 1;

    TSLivePlayer();

    void setSessionCell(std::shared_ptr<LiveSessionCell> cell) { m_cell = std::move(cell); }
    // -4 without a session; starts the core and registers with the session as consumer 1.
    int start();
    // The session's audio request, then the core's sound; -4 without a session.
    int soundOn();
    int soundOff();
    // Stops the core and closes its live player when open (for the owner's close).
    void stopCore();

    int onAVData(AVData *data) override;

    LivePlayerCore &core() { return m_core; }

private:
    LivePlayerCore m_core;
    std::shared_ptr<LiveSessionCell> m_cell;
    // Read by the session thread: frames reach the core only once it started.
    std::atomic<bool> m_coreStarted{false};
};

#endif
