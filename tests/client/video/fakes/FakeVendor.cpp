// The fake vendor libraries' shared part: call notes, the library thread, pictures, windows.
#include "FakeVendor.h"

#include <QImage>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fake {

FakeVendorState &State()
{
    static FakeVendorState state;
    return state;
}

void Note(const std::string &ACall)
{
    FakeVendorState &s = State();
    std::lock_guard<std::mutex> g(s.Lock);
    s.Calls.push_back(ACall);
}

std::string Str(const char *AText)
{
    return AText ? std::string(AText) : std::string("(null)");
}

void Worker::Run(std::function<void()> AJob, bool AWait)
{
    std::unique_lock<std::mutex> g(FLock);
    if (!FThread.joinable()) {
        FStop = false;
        FThread = std::thread([this] { Loop(); });
    }
    FJobs.push_back(std::move(AJob));
    const long mine = ++FQueued;
    FWake.notify_all();
    if (AWait)
        FWake.wait(g, [&] { return FDone >= mine || FStop; });
}

void Worker::Every(int APerSecond, std::function<void()> ATick)
{
    std::unique_lock<std::mutex> g(FLock);
    if (APerSecond <= 0) {
        // Stopping: no thread is started for it, and a tick in flight ends before this returns,
        // so that no callback follows (unless asked from a tick itself).
        FPerSecond = 0;
        FTick = nullptr;
        if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
            FWake.wait(g, [&] { return !FInTick; });
        return;
    }
    if (!FThread.joinable()) {
        FStop = false;
        FThread = std::thread([this] { Loop(); });
    }
    FPerSecond = APerSecond;
    FTick = std::move(ATick);
    FWake.notify_all();
}

void Worker::Stop()
{
    {
        std::lock_guard<std::mutex> g(FLock);
        FStop = true;
        FTick = nullptr;
        FWake.notify_all();
    }
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
    std::lock_guard<std::mutex> g(FLock);
    FJobs.clear();
    FDone = FQueued;
}

void Worker::Loop()
{
    std::unique_lock<std::mutex> g(FLock);
    auto next = std::chrono::steady_clock::now();
    while (!FStop) {
        if (!FJobs.empty()) {
            std::function<void()> job = std::move(FJobs.front());
            FJobs.pop_front();
            g.unlock();
            job();
            g.lock();
            ++FDone;
            FWake.notify_all();
            continue;
        }
        if (FTick) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= next) {
                std::function<void()> tick = FTick;
                next = now + std::chrono::microseconds(1000000 / FPerSecond);
                FInTick = true;
                g.unlock();
                tick();
                tick = nullptr; // what the tick holds goes before the stop is told it ended
                g.lock();
                FInTick = false;
                FWake.notify_all();
                continue;
            }
            FWake.wait_until(g, next);
        } else {
            FWake.wait(g);
        }
    }
}

Worker &Thread()
{
    // The state the ticks use outlives the worker (statics go in reverse order of making).
    State();
    static Worker worker;
    return worker;
}

void CopyFrame(const unsigned char *AData, unsigned ASize)
{
    thread_local unsigned char sink[4096];
    if (AData)
        std::memcpy(sink, AData, ASize < sizeof sink ? ASize : sizeof sink);
    asm volatile("" : : "r"(sink) : "memory");
}

bool WritePicture(const char *AFile, const char *AFormat)
{
    if (!AFile || !*AFile)
        return false;
    const unsigned c = State().Colour;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
    return picture.save(QString::fromLocal8Bit(AFile), AFormat);
}

int IgnoreXError(Display *, XErrorEvent *)
{
    return 0;
}

void FillWindow(unsigned long AWindow, int x0, int y0, int x1, int y1)
{
    if (!AWindow)
        return;
    {
        std::lock_guard<std::mutex> g(State().Lock);
        State().LastWindow = AWindow;
    }
    // A window that is gone is no reason to end the process.
    XSetErrorHandler(&IgnoreXError);
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, AWindow, &a)) {
        const unsigned c = State().Colour;
        GC gc = XCreateGC(d, AWindow, 0, nullptr);
        XColor colour;
        colour.red = (unsigned short)(((c >> 16) & 0xFF) * 257);
        colour.green = (unsigned short)(((c >> 8) & 0xFF) * 257);
        colour.blue = (unsigned short)((c & 0xFF) * 257);
        colour.flags = DoRed | DoGreen | DoBlue;
        XAllocColor(d, a.colormap, &colour);
        XSetForeground(d, gc, colour.pixel);
        if (x1 > x0 && y1 > y0)
            XFillRectangle(d, AWindow, gc, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0));
        else
            XFillRectangle(d, AWindow, gc, 0, 0, unsigned(a.width), unsigned(a.height));
        XFreeGC(d, gc);
        XSync(d, False);
    }
    XCloseDisplay(d);
}

} // namespace fake

// Draws the colour again into the last window drawn, as a player does with every frame.
FAKE_EXPORT void FakeVendor_Redraw()
{
    unsigned long w;
    {
        std::lock_guard<std::mutex> g(fake::State().Lock);
        w = fake::State().LastWindow;
    }
    fake::FillWindow(w);
}

FAKE_EXPORT FakeVendorState *FakeVendor_State()
{
    return &fake::State();
}
