// A stand-in for the outside RS485 library, built from client/controllers/Pordexa.h: logs
// every call as a line, and can fail an operation or hold every call for a while (so that a
// second command on the same net must wait for the port).
#include "controllers/Pordexa.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Guards the three variables below, as calls may come from several threads at once.
std::mutex lock;
std::vector<std::string> calls;
std::set<std::string> failing;
int holdMs = 0;

// Logs the start and the end of a call as separate lines, so a test can see whether two calls
// overlapped. The sleep runs without the lock; otherwise the fake itself would put the calls in
// order and hide a missing wait. Answers 1 for success, 0 for an operation set to fail, looked up
// after the hold.
int record(const std::string &op, const std::string &args)
{
    int hold = 0;
    {
        std::lock_guard g(lock);
        calls.push_back(op + " " + args + " start");
        hold = holdMs;
    }
    if (hold > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(hold));
    std::lock_guard g(lock);
    calls.push_back(op + " " + args + " end");
    return failing.count(op) ? 0 : 1;
}

std::string nums(std::initializer_list<int> v)
{
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : " ") + std::to_string(x);
    return s;
}

std::string hex(const unsigned char *b, int n)
{
    static const char *d = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < n; ++i)
        s += {d[b[i] >> 4], d[b[i] & 15]};
    return s;
}

int OpenPort(int net, const char *port, int rate) { return record("OpenPort", nums({net}) + " " + port + " " + std::to_string(rate)); }
int ClosePort(int net) { return record("ClosePort", nums({net})); }
int OpenDoor(int net, int a, int door) { return record("OpenDoor", nums({net, a, door})); }
int OpenDoorLong(int net, int a, int door) { return record("OpenDoorLong", nums({net, a, door})); }
int CloseDoor(int net, int a, int door) { return record("CloseDoor", nums({net, a, door})); }
int LockDoor(int net, int a, int door, int l) { return record("LockDoor", nums({net, a, door, l})); }
int SetAlarm(int net, int a, int o, int c, int h) { return record("SetAlarm", nums({net, a, o, c, h})); }
int SetFire(int net, int a, int c, int h) { return record("SetFire", nums({net, a, c, h})); }
// Logs only whether the last clock byte is at most 99, as 1 or 0, because the time itself differs
// from run to run.
int SetTime(int net, int a, const unsigned char clock[7]) { return record("SetTime", nums({net, a}) + " " + std::to_string(clock[6] <= 99)); }
int DelCard(int net, int a, const unsigned char card[4]) { return record("DelCard", nums({net, a}) + " " + hex(card, 4)); }
int SendEmpStatus(int net, int a, int e, int s, int g, const unsigned char d1[10], const unsigned char d2[10])
{
    return record("SendEmpStatus", nums({net, a, e, s, g}) + " " + hex(d1, 10) + " " + hex(d2, 10));
}
int Transfer(int net, int a, const unsigned char *frame, int length, unsigned char *, int *replyLength, int)
{
    // Reports an empty reply even on success, and leaves the reply buffer untouched.
    if (replyLength)
        *replyLength = 0;
    return record("Transfer", nums({net, a}) + " " + hex(frame, length));
}

// Filled by position, so the order must match the struct in Pordexa.h. Several entries share a
// signature, such as OpenDoor and CloseDoor, and swapping those would still compile.
const PordexaMachine machine = {OpenPort, ClosePort, OpenDoor, OpenDoorLong, CloseDoor, LockDoor,
                                SetAlarm, SetFire,   SetTime,  DelCard,      SendEmpStatus, Transfer};

} // namespace

extern "C" {

// C linkage keeps the name plain for a lookup by name. The table is static, so the caller must not
// free it.
__attribute__((visibility("default"))) const struct PordexaMachine *MachineDll(void)
{
    return &machine;
}

// Test controls.
__attribute__((visibility("default"))) void FakePordexa_Reset(void)
{
    std::lock_guard g(lock);
    calls.clear();
    failing.clear();
    holdMs = 0;
}
__attribute__((visibility("default"))) void FakePordexa_Fail(const char *op)
{
    // The name must match the one passed to record(), such as "OpenDoor". A failing call is still
    // logged and held.
    std::lock_guard g(lock);
    failing.insert(op);
}
__attribute__((visibility("default"))) void FakePordexa_Hold(int ms)
{
    // Calls already sleeping keep the hold they read at their start.
    std::lock_guard g(lock);
    holdMs = ms;
}
// The calls so far, one per line ("<op> <arguments> start|end"); answers the length needed.
__attribute__((visibility("default"))) int FakePordexa_Log(char *buf, int size)
{
    std::lock_guard g(lock);
    std::string all;
    for (const auto &c : calls)
        all += c + "\n";
    // A null buffer just asks for the size: a log of "ClosePort 1 start" alone gives 19, being 17
    // characters, the line break and the closing zero.
    if (buf && size > 0) {
        std::strncpy(buf, all.c_str(), size_t(size - 1));
        // strncpy writes no closing zero when the text is cut off, so it is set here.
        buf[size - 1] = 0;
    }
    return int(all.size()) + 1;
}
}
