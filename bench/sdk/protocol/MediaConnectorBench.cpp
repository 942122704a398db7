// Throughput of the media data connector over loopback against a bare loop that reads the same
// bytes in the same read pattern, in the same run: 720p-sized H.264 frames (an 90 KB key frame
// every 25, 24 KB P frames between) sent without pause by an in-process peer thread.
//
// Packet framing: the connector's batch read against one large recv per batch into a 3 MiB
// buffer and a walk over the complete packets' lengths. Slice framing (4 KiB slices): the
// connector's slice reader against a recv of each 8-byte head and then of its body into a frame
// buffer. Counter: bytes per second (of the stream as sent).

#include "base/Socket.h"
#include "protocol/TCPDataConnector.h"
#include "protocol/TCPTransfer.h"

#include "TransferOnSocket.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
// Compares connector reads with hand-written socket loops on two framings of the same frames. A
// builder lays out one round of frames as a byte string, and a Peer replays that string from its
// own thread while the benchmark reads the other end. An iteration ends once at least this many
// frames are complete. The connector benchmarks pass the reading descriptor to a transfer and then
// make the Peer forget it; the bare loops read it directly and leave closing it to the Peer.
constexpr int kFramesPerRound = 50;

// Most significant byte first: 1280 in two bytes becomes 05 00.
void putBig(std::string &out, uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// Least significant byte first: 1280 in two bytes becomes 00 05.
void putLittle(std::string &out, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// In a round of 50, frames 0 and 25 are large and the other 48 small: 1,332,000 payload bytes.
size_t frameSize(int i)
{
    return i % 25 == 0 ? 90000 : 24000;
}

// A computed pattern, not coded video. It depends only on size and seed, so frame i carries the
// same bytes in both framings.
std::string payload(size_t size, int seed)
{
    std::string p(size, '\0');
    for (size_t i = 0; i < size; ++i)
        p[i] = char((i * 131 + size_t(seed) * 7) >> 3);
    return p;
}

// kFramesPerRound frames in packet framing.
std::string packetStream()
{
    std::string out;
    for (int i = 0; i < kFramesPerRound; ++i) {
        const std::string data = payload(frameSize(i), i);
        // The fields appended to info must add up to 50 bytes, the length written after the packet
        // header.
        std::string info;
        putBig(info, uint32_t(i), 4);
        putBig(info, uint64_t(i) * 40000, 8);
        putBig(info, 0, 8);
        info += std::string("\x01\x01", 2);
        putBig(info, 720, 2);
        putBig(info, 1280, 2);
        info += std::string("\x01\x01\x01", 3);
        putBig(info, 2048, 2);
        info += char(25);
        info += char(i % 25 == 0 ? 1 : 2);
        // The explicit count keeps the zero bytes; without it the string would end at the first
        // one.
        info += std::string("\x00\x00", 2);
        putBig(info, data.size(), 4);
        info += char(1);
        info.append(10, '\0');
        out += std::string("\xFF\x01", 2);
        out.append(2, '\0');
        putBig(out, uint32_t(i), 4);
        out.append(7, '\0');
        out += char(1);
        // Counts everything after the 20-byte header: the 4-byte info length, info and data. For a
        // key frame that is 90,054, so the whole packet takes 90,074 bytes.
        putBig(out, 4 + 50 + data.size(), 4);
        putBig(out, 50, 4);
        out += info + data;
    }
    return out;
}

// The same frames in slice framing, 4 KiB slices, channel 1 stream 1.
std::string sliceStream()
{
    std::string out;
    for (int i = 0; i < kFramesPerRound; ++i) {
        // A 20-byte frame header and the payload are joined first and then cut, so the header
        // travels in the first slice.
        std::string frame;
        frame += char(i % 25 == 0 ? 0x82 : 0x02);
        frame += char(0x80);
        frame.append(2, '\0');
        putLittle(frame, 1280, 2);
        putLittle(frame, 720, 2);
        frame.append(4, '\0');
        putLittle(frame, uint64_t(i) * 40000, 8);
        frame += payload(frameSize(i), i);
        for (size_t at = 0; at < frame.size(); at += 4096) {
            // With >= a frame that is an exact multiple of 4096 ends on a full slice, not on an
            // empty one. A key frame of 90,020 bytes gives 21 full slices and a last one of 4,004.
            const bool last = at + 4096 >= frame.size();
            const size_t length = last ? frame.size() - at : 4096;
            // 0x00 opens a frame, 0x01 continues it and 0x80 ends it. Every frame here is longer
            // than one slice, so each has both an opening and an ending slice.
            out += char(last ? 0x80 : (at == 0 ? 0x00 : 0x01));
            out += char(0);
            out += char(1);
            out += char(1);
            putLittle(out, length, 4);
            out.append(frame, at, length);
        }
    }
    return out;
}

// A loopback connection whose far end sends the stream again and again until stopped.
class Peer
{
public:
    explicit Peer(const std::string &stream) : m_stream(stream)
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero, so the kernel picks a free one; getsockname reads it back for the
        // connect.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        // One thread can connect and then accept, because the listen backlog completes the
        // connection before accept4 is called.
        m_reader = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::connect(m_reader, reinterpret_cast<sockaddr *>(&address), length);
        const int writer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        m_writer = writer;
        ::close(listener);
        // Started last, when the members it uses are all initialised.
        m_thread = std::thread([this, writer] {
            while (!m_stop) {
                size_t sent = 0;
                // A send may take only part of the bytes. The stream restarts only after its last
                // byte, so frame boundaries stay intact across repeats.
                while (sent < m_stream.size() && !m_stop) {
                    // MSG_NOSIGNAL turns a closed reader into an error return instead of a SIGPIPE
                    // that would end the process.
                    const ssize_t n = ::send(writer, m_stream.data() + sent, m_stream.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) {
                        m_stop = true;
                        break;
                    }
                    sent += size_t(n);
                }
            }
            ::close(writer);
        });
    }

    ~Peer()
    {
        m_stop = true;
        // Wakes the writer blocked in a send to a reader that stopped reading.
        ::shutdown(m_writer, SHUT_RDWR);
        // The thread uses m_stream and m_stop, so it must finish before the members are destroyed.
        m_thread.join();
        if (m_reader >= 0)
            ::close(m_reader);
    }

    int reader() const { return m_reader; }
    // Gives up ownership: the destructor then leaves the reading descriptor alone. Call it after
    // reader(), which returns -1 from then on.
    void forget() { m_reader = -1; }

private:
    std::string m_stream;
    int m_reader = -1;
    int m_writer = -1;
    // Atomic because both the destructor and the sending thread set it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_ConnectorPackets(benchmark::State &state)
{
    const std::string stream = packetStream();
    Peer peer(stream);
    const SafePointer<ITransfer> transfer = transferOn(peer.reader());
    peer.forget(); // the transfer closes it
    TCPDataConnector connector(transfer);
    std::vector<AVData> frames;
    int64_t bytes = 0;
    for (auto _ : state) {
        int got = 0;
        while (got < kFramesPerRound) {
            frames.clear();
            if (connector.readFrames(frames, false, true, 1000) == 0)
                for (const AVData &f : frames) {
                    // 74 is what packetStream puts before the payload: 20 of header, 4 of info
                    // length and 50 of info. Counting per frame keeps the rate right when a batch
                    // runs past the round's 50 frames.
                    bytes += 74 + f.getDataLength();
                    ++got;
                }
        }
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetBytesProcessed(bytes);
}

void BM_BarePackets(benchmark::State &state)
{
    const std::string stream = packetStream();
    Peer peer(stream);
    // The tail kept between reads is shorter than one packet, at most 90,073 bytes, so recv always
    // has room.
    std::vector<char> buffer(3145728);
    int fill = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        int got = 0;
        while (got < kFramesPerRound) {
            const ssize_t n = ::recv(peer.reader(), buffer.data() + fill, buffer.size() - size_t(fill), 0);
            if (n <= 0)
                break;
            fill += int(n);
            int at = 0;
            while (fill - at >= 24) {
                const auto *b = reinterpret_cast<const uint8_t *>(buffer.data() + at + 16);
                // The big-endian length at offset 16 excludes the 20 bytes up to its own end:
                // 90,054 gives a total of 90,074.
                const int total = 20 + int((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]);
                if (fill - at < total)
                    break;
                bytes += total;
                at += total;
                ++got;
            }
            // Moves the incomplete packet to the front for the next recv to extend; memmove
            // because the two ranges can overlap.
            std::memmove(buffer.data(), buffer.data() + at, size_t(fill - at));
            fill -= at;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(bytes);
}

void BM_ConnectorSlices(benchmark::State &state)
{
    const std::string stream = sliceStream();
    Peer peer(stream);
    const SafePointer<ITransfer> transfer = transferOn(peer.reader());
    peer.forget();
    TCPDataConnector connector(transfer);
    // Set before the first read, as the stream carries slice heads from its first byte.
    connector.setReadMode(2);
    std::vector<AVData> frames;
    int64_t bytes = 0;
    for (auto _ : state) {
        int got = 0;
        while (got < kFramesPerRound) {
            frames.clear();
            if (connector.readFrames(frames, false, true, 1000) == 0)
                for (const AVData &f : frames) {
                    // Adds back the 20-byte frame header and 8 bytes for each slice, rounding the
                    // slice count up. A 24,000-byte payload makes 24,020 bytes in 6 slices, so
                    // 24,068 on the wire.
                    bytes += 20 + f.getDataLength() + 8 * ((20 + f.getDataLength() + 4095) / 4096);
                    ++got;
                }
        }
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetBytesProcessed(bytes);
}

// Loops because recv may return fewer bytes than asked. False means the connection ended or
// failed, possibly with part of the bytes already stored.
bool readExact(int fd, char *into, size_t count)
{
    size_t got = 0;
    while (got < count) {
        const ssize_t n = ::recv(fd, into + got, count - got, 0);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

void BM_BareSlices(benchmark::State &state)
{
    const std::string stream = sliceStream();
    Peer peer(stream);
    // The longest frame sliceStream builds is 90,020 bytes, so its slices fit one after another.
    std::vector<char> frame(1572864);
    size_t fill = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        int got = 0;
        while (got < kFramesPerRound) {
            uint8_t head[8];
            if (!readExact(peer.reader(), reinterpret_cast<char *>(head), 8))
                break;
            // Little-endian, so 00 10 00 00 is 4096. The cast keeps the top byte's shift out of
            // int's sign bit.
            const size_t length = head[4] | (head[5] << 8) | (head[6] << 16) | (size_t(head[7]) << 24);
            if (head[0] == 0x00)
                fill = 0;
            if (!readExact(peer.reader(), frame.data() + fill, length))
                break;
            fill += length;
            bytes += 8 + int64_t(length);
            // Only a last slice has the top bit set, so frames are counted when complete, not when
            // begun.
            if (head[0] & 0x80) {
                fill = 0;
                ++got;
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(bytes);
}
} // namespace

// Wall time for all four, so that time spent blocked waiting for the peer's bytes counts too.
BENCHMARK(BM_ConnectorPackets)->UseRealTime();
BENCHMARK(BM_BarePackets)->UseRealTime();
BENCHMARK(BM_ConnectorSlices)->UseRealTime();
BENCHMARK(BM_BareSlices)->UseRealTime();
