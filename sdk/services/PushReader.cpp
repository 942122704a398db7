#include "services/PushReader.h"

#include "protocol/DataChannel.h"
#include "protocol/SDKSession.h"
#include "protocol/SocketReadSelect.h"
#include "services/ServiceWorker.h"

#include <algorithm>

void PushReader::setReceiveTimeout(int receiveMs)
{
    receiveMs = std::max(1, receiveMs);
    m_stall = std::chrono::milliseconds(receiveMs);
    m_whole = std::chrono::milliseconds(int64_t(receiveMs) * kWholeMessageFactor);
}

int PushReader::read(ITransfer &transfer, ByteBuffer &out, Clock::time_point now)
{
    const int r = transfer.receiveCommandNoWait(out);
    if (r == kIncomplete) {
        // The connection was readable, so bytes came: the message is under way.
        if (!m_underWay) {
            m_underWay = true;
            m_first = now;
        }
        m_last = now;
        return overdue(now) ? kOverdue : kIncomplete;
    }
    m_underWay = false;
    return r;
}

bool PushReader::overdue(Clock::time_point now) const
{
    return m_underWay && (now - m_last > m_stall || now - m_first > m_whole);
}

int waitPushes(SocketReadSelect &select, ServiceWorker &worker, int ms)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(std::max(0, ms));
    for (;;) {
        const auto began = Clock::now();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - began);
        const int slice = int(std::clamp<int64_t>(left.count(), 0, kPushWaitSliceMs));
        const int n = select.waitReadable(slice);
        if (n >= 0 || slice <= 0 || !worker.isRunning() || Clock::now() >= end)
            return n;
        // A wait that failed well before its slice (an empty or broken set) is answered as it
        // is: the caller decides how to pause, nothing spins here.
        if (Clock::now() - began < std::chrono::milliseconds(slice / 2))
            return n;
    }
}

void interruptSession(const SafePointer<SDKSession> &session)
{
    if (!session.get())
        return;
    if (const SafePointer<ITransfer> transfer = session->getTransfer(); transfer.get())
        transfer->interrupt();
}

int openPushChannel(const InetAddr &address, int receiveMs, std::mutex &lock, SafePointer<SDKSession> &opening,
                    SafePointer<ITransfer> &data, int &channelId)
{
    const SafePointer<SDKSession> session(new SDKSession);
    session->setReceiveTimeout(receiveMs);
    {
        std::lock_guard<std::mutex> guard(lock);
        opening = session;
    }
    const SafePointer<ICommandHeadParser> parser(createHeadParser(kSDKHeadType));
    const int opened = openDataChannelOnSession(kTCPTransferType, parser, address, session, channelId);
    data = session->getTransfer();
    {
        std::lock_guard<std::mutex> guard(lock);
        releaseReference(opening);
    }
    return opened;
}
