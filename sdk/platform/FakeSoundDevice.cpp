// The fake sound card's devices: a play queue moved by the test, a microphone
// queue filled by the test.
#include "platform/FakeSoundDevice.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

using State = FakeSoundCard::State;

// Imitates a sound card with two byte queues in one State, shared by the card object and the
// devices it hands out. Written bytes wait in pending until advance moves them to played; bytes
// from feedMicrophone wait in microphone until a capture read takes them. The queues and flags are
// touched under the State's lock, so a test and the library's threads can work at once. Nothing
// plays by itself: a loss comes from advance running past the queue or from loseNextWrites, and
// lasts until recover or a new open. The card installs its factories when constructed and removes
// them when destroyed.
class FakePlayback : public ISoundPlayback
{
public:
    explicit FakePlayback(std::shared_ptr<State> s) : m_s(std::move(s)) {}
    ~FakePlayback() override { close(); }

    bool open(int periodBytes, int periods) override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        if (m_s->playbackRefuses) {
            sounddevice::log("sound playback device \"fake\" does not open: refused\n");
            return false;
        }
        ++m_s->playbackOpens;
        m_s->playbackOpen = m_open = true;
        m_s->periodBytes = periodBytes;
        m_s->periods = periods;
        // A new open begins with an empty queue and no loss, but played and the counters carry on,
        // so a test can look across reopenings.
        m_s->pending.clear();
        m_s->lost = false;
        return true;
    }
    void close() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        // Only an object that opened the device clears the shared flags. One that was refused can
        // be destroyed without marking another's device closed.
        if (m_open)
            m_s->playbackOpen = m_s->started = false;
        m_open = false;
    }
    bool start() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        // An assignment, not a comparison: it sets started and yields true, and && skips it on a
        // closed device.
        return m_open && (m_s->started = true);
    }
    bool stop() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        m_s->started = false;
        m_s->pending.clear();
        return m_open;
    }
    int delayBytes() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        return static_cast<int>(m_s->pending.size());
    }
    int roomBytes() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        // With 4 periods of 320 bytes, 1280 in all, 1000 bytes pending leave room for 280.
        const int room = m_s->periodBytes * m_s->periods - static_cast<int>(m_s->pending.size());
        return room < 0 ? 0 : room;
    }
    int write(const char *data, int bytes) override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        if (!m_open)
            return -EBADF;
        // Each count spoils one write. After loseNextWrites(2) this write fails, the next one
        // fails too even with a recover between them, and the third goes through after another
        // recover.
        if (m_s->loseNextWrites > 0) {
            --m_s->loseNextWrites;
            m_s->lost = true;
        }
        if (m_s->lost)
            return kLost;
        // A write is taken whole or not at all: one that does not fit leaves the queue as it was,
        // and there is no waiting for room.
        if (static_cast<int>(m_s->pending.size()) + bytes > m_s->periodBytes * m_s->periods)
            return -EAGAIN;
        m_s->pending.append(data, static_cast<size_t>(bytes));
        return 0;
    }
    bool recover(int) override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        ++m_s->recovers;
        m_s->lost = false;
        // What was queued before the loss is thrown away and never reaches played.
        m_s->pending.clear();
        return m_open;
    }

private:
    std::shared_ptr<State> m_s;
    bool m_open = false;
};

class FakeCapture : public ISoundCapture
{
public:
    explicit FakeCapture(std::shared_ptr<State> s) : m_s(std::move(s)) {}
    ~FakeCapture() override { close(); }

    bool open(int, int) override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        if (m_s->captureRefuses) {
            sounddevice::log("sound capture device \"fake\" does not open: refused\n");
            return false;
        }
        ++m_s->captureOpens;
        m_s->captureOpen = m_open = true;
        return true;
    }
    void close() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        if (m_open)
            m_s->captureOpen = m_s->capturing = false;
        m_open = false;
    }
    bool start() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        return m_open && (m_s->capturing = true);
    }
    bool stop() override
    {
        std::lock_guard<std::mutex> hold(m_s->lock);
        // The microphone queue is kept, so bytes fed before a stop can be read after the next
        // start.
        m_s->capturing = false;
        return m_open;
    }
    int read(char *buf, int bytes, int timeoutMs) override
    {
        std::unique_lock<std::mutex> hold(m_s->lock);
        if (!m_open)
            return -EBADF;
        // The lock is released while waiting, so the test can feed meanwhile, and the condition is
        // checked again on each wake. A request for 320 bytes with 100 fed times out, returns 0
        // and leaves the 100 in the queue.
        const bool ready = m_s->captured.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] {
            return m_s->capturing && static_cast<int>(m_s->microphone.size()) >= bytes;
        });
        if (!ready)
            return 0;
        m_s->microphone.copy(buf, static_cast<size_t>(bytes));
        m_s->microphone.erase(0, static_cast<size_t>(bytes));
        return bytes;
    }

private:
    std::shared_ptr<State> m_s;
    bool m_open = false;
};

} // namespace

FakeSoundCard::FakeSoundCard() : m_state(std::make_shared<State>())
{
    // The factories hold the State, not the card, so a device that outlives the card still has its
    // queues and lock.
    std::shared_ptr<State> s = m_state;
    sounddevice::setFactories([s] { return std::unique_ptr<ISoundPlayback>(new FakePlayback(s)); },
                              [s] { return std::unique_ptr<ISoundCapture>(new FakeCapture(s)); });
}

FakeSoundCard::~FakeSoundCard()
{
    // This changes what is created from now on; devices handed out earlier go on with the State
    // they share.
    sounddevice::setFactories(nullptr, nullptr);
}

void FakeSoundCard::advance(int bytes)
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    // Before a start no time passes, so an empty queue is no underrun yet.
    if (!m_state->started)
        return;
    // With 500 bytes pending, advance(640) plays the 500 and marks the loss, while advance(500)
    // empties the queue without one.
    const int n = std::min(bytes, static_cast<int>(m_state->pending.size()));
    m_state->played.append(m_state->pending, 0, static_cast<size_t>(n));
    m_state->pending.erase(0, static_cast<size_t>(n));
    if (bytes > n)
        m_state->lost = true; // ran dry: the next write finds the buffer lost
}

std::string FakeSoundCard::played()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->played;
}

int FakeSoundCard::pendingBytes()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return static_cast<int>(m_state->pending.size());
}

void FakeSoundCard::feedMicrophone(const std::string &pcm)
{
    {
        std::lock_guard<std::mutex> hold(m_state->lock);
        m_state->microphone += pcm;
    }
    // Notified after the lock is released, so that a woken reader need not wait for it.
    m_state->captured.notify_all();
}

int FakeSoundCard::microphoneLeft()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return static_cast<int>(m_state->microphone.size());
}


void FakeSoundCard::refusePlayback(bool refuse)
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    // Looked at by open alone: a device already open goes on working.
    m_state->playbackRefuses = refuse;
}

void FakeSoundCard::refuseCapture(bool refuse)
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->captureRefuses = refuse;
}

void FakeSoundCard::loseNextWrites(int count)
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    // Replaces what is left of an earlier count. Zero cancels losses still to come, not one
    // already marked.
    m_state->loseNextWrites = count;
}

bool FakeSoundCard::playbackOpen()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->playbackOpen;
}

bool FakeSoundCard::captureOpen()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->captureOpen;
}

int FakeSoundCard::playbackOpens()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->playbackOpens;
}

int FakeSoundCard::captureOpens()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->captureOpens;
}

int FakeSoundCard::recovers()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->recovers;
}
