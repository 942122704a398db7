// The most memory a device can make the library take with one reply or one data connection,
// counted by this program's own operator new (every allocation of the library and of TinyXML
// goes through it): the peak of bytes in use above the start of the call.
//
// BM_BodyPeak/<shape>: one reply body through the body reader (scan, TinyXML's tree, the
// records): the largest bodies the node bound admits (tiny elements, elements of two attributes,
// a text in each element, 1,249 small records: the pointer share), and 16 MiB of tiny elements,
// the protocol's largest body, which the bound refuses. Counters: body bytes, nodes the scan
// counts, read (1) or refused (0), peak MiB.
//
// BM_SprayPeak/<opened>: a slice-framed data connection whose device sends a frame on every
// (channel, stream) pair it can name, 128 x 2, with the owner's channel opened (1) or none (0).
// Counters: frame buffers kept, slices dropped, peak MiB.
#include "base/SafePointerRegistry.h"
#include "base/Socket.h"
#include "domain/XmlNesting.h"
#include "protocol/SDKNormalXmlBodyParser.h"
#include "protocol/TCPDataConnector.h"
#include "protocol/TCPTransfer.h"

#include "TransferOnSocket.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {
std::atomic<int64_t> g_inUse{0};
std::atomic<int64_t> g_peak{0};

void *counted(std::size_t size)
{
    // A size word in front of each block, so that a release knows what it gives back.
    auto *block = static_cast<int64_t *>(std::malloc(size + 16));
    if (!block)
        throw std::bad_alloc();
    block[0] = int64_t(size);
    const int64_t now = g_inUse.fetch_add(int64_t(size), std::memory_order_relaxed) + int64_t(size);
    int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block + 2;
}

void released(void *p)
{
    if (!p)
        return;
    auto *block = static_cast<int64_t *>(p) - 2;
    g_inUse.fetch_sub(block[0], std::memory_order_relaxed);
    std::free(block);
}

// The peak above what was in use when it was made.
struct PeakSince
{
    PeakSince() : start(g_inUse.load()) { g_peak.store(start); }
    double mib() const { return double(g_peak.load() - start) / (1024.0 * 1024.0); }
    int64_t start;
};
} // namespace

void *operator new(std::size_t size)
{
    return counted(size);
}
void *operator new[](std::size_t size)
{
    return counted(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept
{
    released(p);
}
void operator delete[](void *p) noexcept
{
    released(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    released(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    released(p);
}

namespace {
constexpr std::size_t kMiB = 1024 * 1024;
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

std::string body(const std::string &piece, std::size_t n)
{
    std::string s = kDecl + "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n";
    s.reserve(s.size() + n * (piece.size() + 2) + 16);
    for (std::size_t i = 0; i < n; ++i)
        s += "\t" + piece + "\n";
    return s + "</Parameters>\n";
}

// The body of each shape: the largest the bounds admit, and one far past them.
std::string shapeBody(int shape)
{
    const std::size_t room = std::size_t(kMaxXmlNodes) - 5; // the declaration, root, Version, Result, Code
    switch (shape) {
    case 0:
        return body("<a />", room);
    case 1:
        return body("<a b=\"1\" c=\"2\" />", room / 3);
    case 2:
        return body("<a>t</a>", room / 2);
    case 3:
        return body("<Result Value=\"0\" />", std::size_t(SafePointerRegistry::BodyShare) - 8);
    default:
        return body("<a />", (16 * kMiB - 200) / 7);
    }
}

const char *const kShapeNames[] = {"tiny elements at the node bound",
                                   "elements of two attributes at the bound",
                                   "elements with a text at the bound", "small records at the pointer share",
                                   "16 MiB of tiny elements (refused)"};

void BM_BodyPeak(benchmark::State &state)
{
    const std::string text = shapeBody(int(state.range(0)));
    state.SetLabel(kShapeNames[state.range(0)]);
    long long nodes = 0;
    xmlParseWork(text.c_str(), text.size(), true, nullptr, &nodes);
    double peak = 0;
    bool read = false;
    for (auto _ : state) {
        ByteBuffer payload;
        payload.alloc(int(text.size()) + 1);
        payload.append(text.data(), unsigned(text.size()));
        PeakSince since;
        {
            DomainList records;
            read = SDKNormalXmlBodyParser().parseCommandBody(payload, records);
        }
        peak = std::max(peak, since.mib());
    }
    state.counters["body_bytes"] = double(text.size());
    state.counters["nodes"] = double(nodes);
    state.counters["read"] = read ? 1 : 0;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_BodyPeak)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

void putLittle(std::string &out, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// A first and a last slice (of 2 KiB) on every pair, as a device naming them all would send.
std::string spray()
{
    std::string frame;
    frame += char(0x82);
    frame += char(0x80);
    frame.append(2, '\0');
    putLittle(frame, 1280, 2);
    putLittle(frame, 720, 2);
    frame.append(4, '\0');
    putLittle(frame, 0, 8);
    frame.append(4096 - frame.size(), 'x');
    std::string out;
    for (int channel = 1; channel <= 128; ++channel) {
        for (const char stream : {char(1), char(0x20)}) {
            for (int part = 0; part < 2; ++part) {
                out += char(part == 0 ? 0x00 : 0x80);
                out += char(0);
                out += char(channel);
                out += stream;
                putLittle(out, 2048, 4);
                out.append(frame, size_t(part) * 2048, 2048);
            }
        }
    }
    return out;
}

void BM_SprayPeak(benchmark::State &state)
{
    const std::string bytes = spray();
    double peak = 0;
    size_t buffers = 0;
    uint64_t dropped = 0;
    for (auto _ : state) {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            state.SkipWithError("socketpair");
            return;
        }
        std::thread writer([&] {
            for (size_t sent = 0; sent < bytes.size();) {
                const ssize_t n = ::send(pair[1], bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += size_t(n);
            }
            ::shutdown(pair[1], SHUT_WR);
        });
        {
            PeakSince since;
            TCPDataConnector connector(transferOn(pair[0]));
            connector.setReadMode(2);
            if (state.range(0) == 1) {
                connector.setChannelId(1);
                connector.setStreamId(1);
            }
            std::vector<AVData> frames;
            size_t frameCount = 0;
            // Until every slice was read (kept frames are two slices each) or the stream ended.
            while (connector.droppedSliceCount() + 2 * frameCount < 512) {
                frames.clear();
                const int r = connector.readFrames(frames, false, true, 1000);
                frameCount += frames.size();
                if (r != 0 && r != -213)
                    break;
            }
            buffers = connector.streamBufferCount();
            dropped = connector.droppedSliceCount();
            peak = std::max(peak, since.mib());
        }
        writer.join();
        ::close(pair[1]);
    }
    state.counters["frame_buffers"] = double(buffers);
    state.counters["slices_dropped"] = double(dropped);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_SprayPeak)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
