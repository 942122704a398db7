// Two goals of the face terminal client, each beside its reference in the same run:
// - one request and its acknowledgement through the client's blocking bridge against the fake
//   terminal library answering at once on its own thread, against a bare two-thread
//   condition-variable ping-pong (goal: within 2x);
// - matching 100,000 employees with 10,000 terminal users by code, against a plain hash join
//   of the same codes (goal: within 3x).
//   build/bench/bench_FaceBridgeBench   (VM_FAKE_XFSDK may name the fake library)
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QHash>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "access/FaceMerge.h"
#include "access/TFace.h"

namespace {

QString fakeLibrary()
{
    if (const char *p = getenv("VM_FAKE_XFSDK"))
        return QString::fromLocal8Bit(p);
    // build/bench/bench_X -> build/tests/client/access/fakexf/libxfsdk.so
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -3) +
           QStringLiteral("/tests/client/access/fakexf/libxfsdk.so");
}

void BM_BridgeRequest(benchmark::State &state)
{
    if (!LoadFaceSDK(fakeLibrary())) {
        state.SkipWithError("fake terminal library not found (set VM_FAKE_XFSDK)");
        return;
    }
    TFace face;
    if (!face.XFConnect(QStringLiteral("127.0.0.1"), QStringLiteral("x"), 1)) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state)
        if (!face.XFDeleteUsersEx())
            state.SkipWithError("request failed");
}
BENCHMARK(BM_BridgeRequest)->UseRealTime();

// The reference: one thread asks, another answers, through a mutex and condition variables.
void BM_CondVarPingPong(benchmark::State &state)
{
    std::mutex m;
    std::condition_variable askCv, ackCv;
    quint64 asked = 0, acked = 0;
    bool stop = false;
    std::thread peer([&] {
        std::unique_lock l(m);
        while (true) {
            askCv.wait(l, [&] { return stop || asked > acked; });
            if (stop)
                return;
            acked = asked;
            ackCv.notify_one();
        }
    });
    for (auto _ : state) {
        std::unique_lock l(m);
        ++asked;
        askCv.notify_one();
        ackCv.wait(l, [&] { return acked == asked; });
    }
    {
        std::lock_guard l(m);
        stop = true;
    }
    askCv.notify_one();
    peer.join();
}
BENCHMARK(BM_CondVarPingPong)->UseRealTime();

struct MatchData
{
    QList<XF_RFace> faces;
    QList<REmpData> emps;
    MatchData()
    {
        for (int i = 0; i < 10000; ++i)
            faces.append(XF_RFace{i + 1, QStringLiteral("E%1").arg(i * 7), QStringLiteral("N")});
        for (int i = 0; i < 100000; ++i) {
            REmpData d;
            d.Emp.EmployeeID = i + 1;
            d.Emp.EmployeeCode = QStringLiteral("E%1").arg(i);
            d.Emp.Deleted = i % 50 == 0;
            emps.append(d);
        }
    }
};

const MatchData &matchData()
{
    static const MatchData d;
    return d;
}

void BM_MatchFaces(benchmark::State &state)
{
    const MatchData &d = matchData();
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchFaces(d.faces, d.emps));
}
BENCHMARK(BM_MatchFaces)->Unit(benchmark::kMillisecond);

// The reference: a hash of the users' codes, probed once per employee, and the users whose
// code no employee holds.
void BM_PlainHashJoin(benchmark::State &state)
{
    const MatchData &d = matchData();
    for (auto _ : state) {
        QHash<QString, int> index;
        index.reserve(d.faces.size());
        for (int i = d.faces.size() - 1; i >= 0; --i)
            index[d.faces[i].Code] = i;
        QList<std::pair<int, int>> same;
        QSet<QString> held;
        for (int e = 0; e < d.emps.size(); ++e) {
            if (!d.emps[e].Emp.Deleted)
                held.insert(d.emps[e].Emp.EmployeeCode);
            auto it = index.constFind(d.emps[e].Emp.EmployeeCode);
            if (it != index.constEnd())
                same.append({e, *it});
        }
        QList<int> only;
        for (int i = 0; i < d.faces.size(); ++i)
            if (!held.contains(d.faces[i].Code))
                only.append(i);
        benchmark::DoNotOptimize(same);
        benchmark::DoNotOptimize(only);
    }
}
BENCHMARK(BM_PlainHashJoin)->Unit(benchmark::kMillisecond);

} // namespace
