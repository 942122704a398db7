#pragma once
// The shared part of the fake vendor camera libraries (tests only): every call noted with its
// arguments, calls told to fail, handles handed out, a thread of the library's own that runs
// callbacks on demand or at a rate, small pictures for captures and a colour filled into the
// X11 window a drawing call is given. Each fake library holds its own copy; tests reach it
// through FakeVendor_State(), FakeVendor_Fire() and FakeVendor_Rate() of the loaded library.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

struct FakeVendorState
{
    std::mutex Lock;
    std::vector<std::string> Calls; // "NAME arg arg ...", in call order
    std::set<std::string> Refuse;   // names of calls that answer failure
    int NextHandle = 1;             // the next login or stream handle
    unsigned Colour = 0;            // 0xRRGGBB filled into the windows drawn into
    bool AutoStatus = false;        // ONVIF: status 4 follows each login on the library's thread
    bool StatusInLogin = false;     // ONVIF: status 4 sent on the library's thread before the login returns
    long Frames = 0;                // frames a player received
    std::map<int, long> FramesByPort;
    bool LogFrames = true;          // note every frame (off for long runs)
    std::atomic<bool> CopyOnly{false}; // players: copy each frame and nothing else (benchmarks)
    unsigned long LastWindow = 0;   // the window of the last drawing call (FakeVendor_Redraw)

    std::vector<std::string> Snapshot()
    {
        std::lock_guard<std::mutex> g(Lock);
        return Calls;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> g(Lock);
        Calls.clear();
    }
    bool Refused(const std::string &name)
    {
        std::lock_guard<std::mutex> g(Lock);
        return Refuse.count(name) != 0;
    }
    int Handle()
    {
        std::lock_guard<std::mutex> g(Lock);
        return NextHandle++;
    }
};

namespace fake {

FakeVendorState &State();
// Notes one call: name and arguments joined by blanks.
void Note(const std::string &ACall);
std::string Str(const char *AText);

// The library's own thread: jobs run in order; Every repeats one at a rate until stopped.
class Worker
{
public:
    ~Worker() { Stop(); }
    // Runs AJob on the thread; with AWait, returns once it ran.
    void Run(std::function<void()> AJob, bool AWait);
    // Runs ATick APerSecond times a second; 0 stops, returning once a tick in flight ended.
    void Every(int APerSecond, std::function<void()> ATick);
    void Stop();

private:
    void Loop();
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<std::function<void()>> FJobs;
    std::function<void()> FTick;
    int FPerSecond = 0;
    bool FStop = false;
    bool FInTick = false;
    long FDone = 0, FQueued = 0;
    std::thread FThread;
};
Worker &Thread();

// A small picture of the library's colour: "JPG" or "BMP".
bool WritePicture(const char *AFile, const char *AFormat);
// The players' frame in CopyOnly mode: copied into a buffer of the calling thread's own.
void CopyFrame(const unsigned char *AData, unsigned ASize);
// Fills the window (or the area x0,y0-x1,y1 of it when given) with the library's colour and
// keeps it as the last window drawn.
void FillWindow(unsigned long AWindow, int x0 = 0, int y0 = 0, int x1 = 0, int y1 = 0);

} // namespace fake
