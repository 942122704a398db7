// One probe pass over a batch of silent addresses costs one time-out (plus
// the 20 ms pause), not one per address. Reports the pass time with 64 and
// with 100 candidates (two batches) against a 100 ms time-out.
#include "base/ConnectProbe.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback listener whose accept queue is full: further connects stay unanswered.
struct SilentListener
{
    int fd = -1;
    int port = 0;
    int fillers[4] = {-1, -1, -1, -1};

    SilentListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&sin), sizeof sin);
        ::listen(fd, 0);
        socklen_t len = sizeof sin;
        getsockname(fd, reinterpret_cast<sockaddr *>(&sin), &len);
        port = ntohs(sin.sin_port);
        for (int &f : fillers) {
            f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(f, reinterpret_cast<sockaddr *>(&sin), sizeof sin);
        }
        usleep(50000);
    }
    ~SilentListener()
    {
        for (int f : fillers)
            ::close(f);
        ::close(fd);
    }
};

void BM_ProbeSilentBatch(benchmark::State &state)
{
    SilentListener silent;
    const int count = (int)state.range(0);
    for (auto _ : state) {
        ConnectProbe probe;
        for (int i = 0; i < count; ++i) {
            InetAddr a;
            a.setIP("127.0.0.1");
            a.setPORT((uint16_t)silent.port);
            a.setIPProtoVer(1);
            probe.add(a);
        }
        benchmark::DoNotOptimize(probe.probe(100));
    }
}
BENCHMARK(BM_ProbeSilentBatch)
    ->Arg(64)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace
