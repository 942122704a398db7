// A wall of N live players through the exports, each drawing into its own 320x180 X window
// on a private Xvfb, fed by several device simulators over loopback; measured against
// `ffmpeg -threads 1` decoding the same clip N times (alone, and scaled to 320x180 BGRA), flat out
// and fed at the stream's rate (-re), as the players are.
// Writes live-wall.txt, .csv, .json and a plot PNG into the output folder. --rounds: players
// opened and closed round after round; --behind: a wall that cannot keep up (live-behind.txt).
#include "api/Morvane.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sched.h>
#include <sys/wait.h>
#include <linux/close_range.h>
#include <thread>
#include <unistd.h>
#include <vector>

// In a LeakSanitizer build: a leak check at a chosen moment (after every player closed).
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFps = 25;
constexpr int kWindowW = 320, kWindowH = 180;
constexpr int kPlayersPerDevice = 4;
// FFmpeg's scaler flags for the scaling the library's renderer does for these downscales
// (its area filter for a downscale by 2 or more).
constexpr const char *kScaleFlags = "area"; // one simulator process keeps 4 streams at 25 fps with room to spare

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

double cpuSelf()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int countEntries(const std::string &dir)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return -1;
    int n = 0;
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.')
            ++n;
    closedir(d);
    return n;
}

double residentMiB()
{
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU seconds of this process's threads whose name begins with prefix.
double threadCpu(const std::string &prefix)
{
    double total = 0;
    const long tick = sysconf(_SC_CLK_TCK);
    DIR *d = opendir("/proc/self/task");
    if (!d)
        return 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(std::string("/proc/self/task/") + e->d_name + "/stat");
        std::string line;
        std::getline(f, line);
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        if (line.compare(open + 1, prefix.size(), prefix) != 0)
            continue;
        std::istringstream rest(line.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14)
                utime = std::atol(field.c_str());
            if (i == 15)
                stime = std::atol(field.c_str());
        }
        total += double(utime + stime) / double(tick);
    }
    closedir(d);
    return total;
}

// What malloc has handed out and not had back (every arena, and its own mappings).
double heapInUseMiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

std::string sourceDir()
{
    if (const char *s = getenv("VM_SOURCE_DIR"))
        return s;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find the program's folder");
    exe[n] = 0;
    std::string p(exe);
    for (int i = 0; i < 3; ++i) // build/bench/bench_X -> the source tree
        p = p.substr(0, p.rfind('/'));
    return p;
}

// A child process; stdout optionally read through a pipe.
struct Child
{
    pid_t pid = -1;
    int out = -1;

    // keepFd, when given, reaches the child as descriptor 3; every other one above 2 is closed
    // (the library's sockets must not live on in a simulator or ffmpeg).
    static Child spawn(const std::vector<std::string> &args, bool readOut, bool quiet = true, int keepFd = -1)
    {
        int fds[2] = {-1, -1};
        if (readOut && pipe(fds) != 0)
            throw std::runtime_error("pipe");
        std::vector<char *> argv; // built before fork: the child only calls async-signal-safe functions
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        Child c;
        c.pid = fork();
        if (c.pid == 0) {
            const int devnull = open("/dev/null", O_RDWR);
            if (readOut)
                dup2(fds[1], 1);
            else if (quiet)
                dup2(devnull, 1);
            dup2(devnull, 0);
            if (quiet)
                dup2(devnull, 2);
            if (keepFd >= 0) {
                dup2(keepFd, 3);
                close_range(4, ~0u, 0);
            } else {
                close_range(3, ~0u, 0);
            }
            execvp(argv[0], argv.data());
            _exit(127);
        }
        if (readOut) {
            close(fds[1]);
            c.out = fds[0];
        }
        return c;
    }
    std::string readLine() const
    {
        std::string line;
        char ch;
        while (read(out, &ch, 1) == 1 && ch != '\n')
            line += ch;
        return line;
    }
    // Waits; CPU seconds and peak resident MiB of the child.
    void wait(double *cpu = nullptr, double *maxRssMiB = nullptr)
    {
        if (pid <= 0)
            return;
        int status = 0;
        rusage u{};
        wait4(pid, &status, 0, &u);
        if (cpu)
            *cpu = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
        if (maxRssMiB)
            *maxRssMiB = double(u.ru_maxrss) / 1024.0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fprintf(stderr, "live-wall: child %d ended with status %d\n", pid, status);
        pid = -1;
        if (out >= 0)
            close(out);
        out = -1;
    }
    void stop()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (out >= 0)
            close(out);
        out = -1;
    }
};

// The private X server; its descriptor count tells how many clients it serves.
struct Xvfb
{
    Child child;
    std::string display;

    explicit Xvfb(const std::string &screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        child = Child::spawn({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-screen", "0", screen},
                             false, true, fds[1]);
        close(fds[1]);
        char ch;
        std::string number;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~Xvfb() { child.stop(); }
    int descriptors() const { return countEntries("/proc/" + std::to_string(child.pid) + "/fd"); }
};

struct Device
{
    Child child;
    int port = 0;
    int login = 0;
};

struct Clip
{
    std::string name;  // "720p H.264"
    std::string key;   // "h264-720p"
    std::string path;
    std::string path3; // three copies back to back
    std::string size;  // WxH
    double seconds;
};

// Makes the clip once with ffmpeg (no B-frames, one key frame a second, the given bit rate).
Clip makeClip(const std::string &folder, bool hevc, double secs)
{
    Clip c;
    c.name = hevc ? "1080p H.265" : "720p H.264";
    c.key = hevc ? "h265-1080p" : "h264-720p";
    c.size = hevc ? "1920x1080" : "1280x720";
    c.seconds = secs;
    char name[128];
    snprintf(name, sizeof name, "/%s-%gs.%s", c.key.c_str(), secs, hevc ? "h265" : "h264");
    c.path = folder + name;
    c.path3 = c.path + ".x3";
    struct stat st{};
    if (stat(c.path3.c_str(), &st) == 0 && st.st_size > 0)
        return c;
    const std::string src = "testsrc2=size=" + c.size + ":rate=25:duration=" + std::to_string(secs);
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f",
                                     "lavfi", "-i", src, "-pix_fmt", "yuv420p", "-g", "25", "-bf", "0"};
    if (hevc) {
        for (const char *a : {"-c:v", "libx265", "-preset", "ultrafast", "-b:v", "4M", "-x265-params",
                              "log-level=error:bframes=0:keyint=25", "-f", "hevc"})
            args.push_back(a);
    } else {
        for (const char *a : {"-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency", "-b:v", "2M",
                              "-maxrate", "2M", "-bufsize", "1M", "-bsf:v", "h264_mp4toannexb", "-f", "h264"})
            args.push_back(a);
    }
    const std::string tmp = c.path + ".part";
    args.push_back(tmp);
    Child ff = Child::spawn(args, false, false);
    ff.wait();
    if (rename(tmp.c_str(), c.path.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not make " + c.path);
    // Annex B streams that begin with their parameter sets play on when put end to end.
    std::ifstream in(c.path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream x3(c.path3 + ".part", std::ios::binary);
    for (int i = 0; i < 3; ++i)
        x3.write(bytes.data(), std::streamsize(bytes.size()));
    x3.close();
    if (!x3 || rename((c.path3 + ".part").c_str(), c.path3.c_str()) != 0)
        throw std::runtime_error("cannot write " + c.path3);
    return c;
}

std::atomic<long> g_drawn[256];

void onDraw(int, uintptr_t, SDKUserData user)
{
    g_drawn[size_t(user)].fetch_add(1, std::memory_order_relaxed);
}

struct Result
{
    std::string clip;
    int n = 0;
    double libCpu = 0;          // CPU s per s of video per stream
    double drawnFps = 0;        // mean frames drawn per second per stream
    double minDrawnFps = 0;     // the slowest stream's
    long sentPerStream = 0;     // frames the devices sent in the window, per stream
    long drawnMin = 0;          // the fewest frames any stream drew in the window
    double rssPerStream = 0;    // MiB
    double threadsPerStream = 0;
    double openMaxS = 0, closeMaxS = 0;
    double settleS = 0; // from the last close until threads, descriptors and X clients were back
    int threadsBefore = 0, threadsAfter = 0, fdsBefore = 0, fdsAfter = 0, xBefore = 0, xAfter = 0;
    double rssBefore = 0, rssAfterTrim = 0;
    double heapBefore = 0, heapAfter = 0, heapFreeAfter = 0; // MiB malloc holds in use / free, after malloc_trim
    double ffDecodeCpu = 0, ffScaleCpu = 0; // CPU s per s of video per stream
    double ffPacedCpu = 0;                  // the same decode fed at the stream's rate (-re)
    double ffPacedScaleCpu = 0;             // decode and scale fed at the stream's rate
    double ffDecodeRss = 0, ffScaleRss = 0; // MiB per process
    double load = 0;                        // one-minute load average at the start
    double poolShare = 0, sessionShare = 0; // of the process's CPU: decoder threads, stream sessions
};

// A case's figures as one text line and back: each case runs in a process of its own (a new
// copy of this program), so that one case's memory, kept by malloc after close, is not the
// next case's baseline.
std::vector<double *> numbers(Result &r)
{
    return {&r.libCpu, &r.drawnFps, &r.minDrawnFps, &r.rssPerStream, &r.threadsPerStream, &r.openMaxS,
            &r.closeMaxS, &r.rssBefore, &r.rssAfterTrim, &r.heapBefore, &r.heapAfter, &r.heapFreeAfter,
            &r.ffDecodeCpu, &r.ffScaleCpu, &r.ffPacedCpu, &r.ffDecodeRss, &r.ffScaleRss, &r.load, &r.poolShare, &r.sessionShare, &r.settleS, &r.ffPacedScaleCpu};
}

std::vector<int *> counts(Result &r)
{
    return {&r.n, &r.threadsBefore, &r.threadsAfter, &r.fdsBefore, &r.fdsAfter, &r.xBefore, &r.xAfter};
}

std::string serialise(Result r)
{
    std::ostringstream o;
    o.precision(17);
    o << "RESULT " << r.sentPerStream << ' ' << r.drawnMin;
    for (double *d : numbers(r))
        o << ' ' << *d;
    for (int *i : counts(r))
        o << ' ' << *i;
    o << ' ' << r.clip;
    return o.str();
}

bool parse(const std::string &line, Result *r)
{
    std::istringstream in(line);
    std::string tag;
    in >> tag >> r->sentPerStream >> r->drawnMin;
    for (double *d : numbers(*r))
        in >> *d;
    for (int *i : counts(*r))
        in >> *i;
    std::getline(in >> std::ws, r->clip);
    return tag == "RESULT" && !in.fail();
}

double loadAverage()
{
    double l[3] = {0, 0, 0};
    getloadavg(l, 3);
    return l[0];
}

// With --profile: perf samples this process over the measured window; its top (by thread, by
// shared object, hottest symbols, and what they come to in CPU seconds per second of video
// per stream) goes to live-wall-profile-<clip>-<N>.txt. With ffmpeg too, one of the N paced
// ffmpeg decodes is sampled over its steady decoding, to live-wall-profile-<clip>-<N>-ffmpeg-re.txt:
// the same decoder's cost when it is fed at the stream's rate, beside the library's.
struct Profile
{
    std::string src, out, key;
    int n = 0;
    Child perf;
    pid_t target = -1;
    std::string suffix;
    int streams = 1;
    double seconds = 0;
    std::string stem() const { return out + "/live-wall-profile-" + key + "-" + std::to_string(n) + suffix; }
    // delayS: seconds after attaching before the samples start (a process's own start left out).
    void start(double s, pid_t pid, const std::string &name, int streamCount, double delayS = 0)
    {
        target = pid;
        suffix = name;
        streams = streamCount;
        seconds = s;
        std::vector<std::string> args = {"perf", "record", "-q", "-F", "999", "-e", "cpu-clock", "-g", "-p",
                                         std::to_string(pid), "-o", stem() + ".data"};
        if (delayS > 0) // perf takes no delay of 0
            args.insert(args.end(), {"-D", std::to_string(std::lround(delayS * 1000))});
        args.insert(args.end(), {"--", "sleep", std::to_string(s + delayS)});
        perf = Child::spawn(args, false);
    }
    void finish()
    {
        perf.wait();
        char scale[64];
        snprintf(scale, sizeof scale, " --streams=%d --seconds=%.3f", streams, seconds);
        const std::string cmd = "perf script -i '" + stem() + ".data' -F pid,comm,ip,sym,dso -G 2>/dev/null | python3 '" +
                                src + "/bench/sdk/api/live_wall_profile.py' " + std::to_string(target) + scale +
                                " > '" + stem() + ".txt'";
        Child sh = Child::spawn({"sh", "-c", cmd}, false, false);
        sh.wait();
        unlink((stem() + ".data").c_str());
    }
};

// N ffmpeg processes at once on the same file: their CPU seconds summed, and the mean peak
// resident MiB. Paced: read at the stream's own rate (-re), as a live player gets its frames;
// otherwise as fast as it decodes.
void ffmpegRun(const std::string &path, int n, bool scale, bool paced, double *cpu, double *rss,
               Profile *profile = nullptr, double profileS = 0)
{
    std::vector<Child> kids;
    for (int i = 0; i < n; ++i) {
        std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-threads", "1"};
        if (paced)
            args.push_back("-re");
        args.push_back("-i");
        args.push_back(path);
        if (scale) {
            char vf[96];
            snprintf(vf, sizeof vf, "scale=%d:%d:flags=%s,format=bgra", kWindowW, kWindowH, kScaleFlags);
            for (const char *a : {"-filter_threads", "1", "-vf"})
                args.push_back(a);
            args.push_back(vf);
        }
        for (const char *a : {"-f", "null", "-"})
            args.push_back(a);
        kids.push_back(Child::spawn(args, false));
    }
    if (profile)
        profile->start(profileS, kids[0].pid, "-ffmpeg-re", 1, 1.0);
    double total = 0, peak = 0;
    for (Child &k : kids) {
        double c = 0, r = 0;
        k.wait(&c, &r);
        total += c;
        peak += r;
    }
    *cpu = total;
    *rss = peak / double(n);
    if (profile)
        profile->finish();
}

// N ffmpeg processes at once on the clip and on three copies of it back to back: the
// difference is the steady decoding, without the program's start (linking, probing). A flat-out
// pair takes a second or two and its CPU time moves by 15-20 % from one pair to the next on a
// shared host (the paced ones, 40 s a pair, by a few per cent): the median of kFlatOutPairs.
constexpr int kFlatOutPairs = 5;
void ffmpegSteady(const Clip &clip, int n, bool scale, bool paced, double *cpu, double *rss, Profile *profile = nullptr)
{
    std::vector<double> steady;
    for (int k = 0; k < (paced ? 1 : kFlatOutPairs); ++k) {
        double once = 0, thrice = 0, rssOnce = 0;
        ffmpegRun(clip.path, n, scale, paced, &once, &rssOnce);
        // Sampled from its second second to a second before its end: the steady decoding.
        ffmpegRun(clip.path3, n, scale, paced, &thrice, rss, profile, 3.0 * clip.seconds - 2.0);
        steady.push_back((thrice - once) / (double(n) * 2.0 * clip.seconds));
    }
    std::sort(steady.begin(), steady.end());
    *cpu = steady[steady.size() / 2];
}

// Simulators, each serving up to kPlayersPerDevice players, and one login on each.
std::vector<Device> startDevices(const std::string &src, const Clip &clip, int n)
{
    std::vector<Device> devices((n + kPlayersPerDevice - 1) / kPlayersPerDevice);
    for (Device &d : devices) {
        d.child = Child::spawn({"python3", src + "/tools/devsim/devsim.py", "--port", "0", "--media", clip.path,
                                "--fps", std::to_string(kFps), "--size", clip.size},
                               true);
        const std::string ready = d.child.readLine();
        const size_t at = ready.find("\"port\":");
        if (at == std::string::npos)
            throw std::runtime_error("simulator did not start: " + ready);
        d.port = std::atoi(ready.c_str() + at + 7);
        LoginInfo info;
        std::memset(&info, 0, sizeof info);
        std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
        info.Port = uint16_t(d.port);
        info.IPProtoVer = 1;
        std::memcpy(info.UserName, "admin", 5);
        std::memcpy(info.Password, "admin", 5);
        info.DeviceType = 1;
        if (SDK_Login(&d.login, &info, 5000) != 0)
            throw std::runtime_error("login failed");
    }
    return devices;
}

// One window per player on an 8-column grid.
std::vector<::Window> makeWindows(Display *dpy, int n)
{
    const int screen = DefaultScreen(dpy);
    std::vector<::Window> windows;
    for (int i = 0; i < n; ++i) {
        XSetWindowAttributes a{};
        a.background_pixel = 0x808080;
        a.override_redirect = True;
        windows.push_back(XCreateWindow(dpy, RootWindow(dpy, screen), (i % 8) * kWindowW, (i / 8) * kWindowH,
                                        kWindowW, kWindowH, 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWBackPixel | CWOverrideRedirect, &a));
        XMapRaised(dpy, windows.back());
    }
    XSync(dpy, False);
    return windows;
}

// Logs out of every simulator, stops them and destroys the windows.
void stopDevices(std::vector<Device> &devices, const std::vector<::Window> &windows, Display *dpy)
{
    for (Device &d : devices) {
        SDK_Logout(d.login);
        d.child.stop();
    }
    for (::Window w : windows)
        XDestroyWindow(dpy, w);
    XSync(dpy, False);
}

// Opens player i on its window (channel 1, stream 1, transfer type 2, option 1), counting
// its drawn frames, and plays it: the handle, 0 when the open failed.
int openPlayer(const std::vector<Device> &devices, const std::vector<::Window> &windows, int i)
{
    g_drawn[i] = 0;
    LivePlayerParam p;
    std::memset(&p, 0, sizeof p);
    p.ChannelId = 1;
    p.StreamId = 1;
    p.TransferType = 2;
    p.PlayerOption = 1;
    p.Window = windows[size_t(i)];
    int handle = 0;
    int rc = SDK_RemoteLivePlayer_Open(devices[size_t(i / kPlayersPerDevice)].login, p, &handle);
    if (rc == 0)
        SDK_RemoteLivePlayer_SetDrawCallback(handle, onDraw, SDKUserData(i));
    if (rc == 0)
        rc = SDK_RemoteLivePlayer_Play(handle);
    if (rc != 0)
        fprintf(stderr, "live-wall: player %d: %d\n", i, rc);
    return handle;
}

// Closes every opened player: the longest close in seconds.
double closeAll(const std::vector<int> &players)
{
    double longest = 0;
    for (int h : players) {
        if (!h)
            continue;
        const auto c0 = Clock::now();
        SDK_RemoteLivePlayer_Close(h);
        longest = std::max(longest, seconds(c0, Clock::now()));
    }
    return longest;
}

Result runWall(const std::string &src, const Clip &clip, int n, double measureS, Display *dpy, Xvfb &x,
               bool withFfmpeg, bool paced, Profile *profile)
{
    Result r;
    r.clip = clip.name;
    r.n = n;
    r.load = loadAverage();

    std::vector<Device> devices = startDevices(src, clip, n);
    std::vector<::Window> windows = makeWindows(dpy, n);
    XSync(dpy, False);
    malloc_trim(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    r.threadsBefore = countEntries("/proc/self/task");
    r.fdsBefore = countEntries("/proc/self/fd");
    r.xBefore = x.descriptors();
    r.rssBefore = residentMiB();
    r.heapBefore = heapInUseMiB();

    std::vector<int> players(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const auto t0 = Clock::now();
        players[size_t(i)] = openPlayer(devices, windows, i);
        r.openMaxS = std::max(r.openMaxS, seconds(t0, Clock::now()));
    }
    // Warm-up: every stream past its first key frame and the queues settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    std::vector<long> drawn0(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        drawn0[size_t(i)] = g_drawn[i];
    if (profile)
        profile->start(measureS, getpid(), "", n);
    const double cpu0 = cpuSelf(), pool0 = threadCpu("DecoderThread"), session0 = threadCpu("RemoteAVSession");
    const auto t0 = Clock::now();
    double rssPeak = 0;
    int threadsPeak = 0;
    while (seconds(t0, Clock::now()) < measureS) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        rssPeak = std::max(rssPeak, residentMiB());
        threadsPeak = std::max(threadsPeak, countEntries("/proc/self/task"));
    }
    const double wall = seconds(t0, Clock::now());
    const double cpu = cpuSelf() - cpu0;
    r.poolShare = (threadCpu("DecoderThread") - pool0) / cpu;
    r.sessionShare = (threadCpu("RemoteAVSession") - session0) / cpu;
    long drawnSum = 0, drawnMin = -1;
    for (int i = 0; i < n; ++i) {
        const long d = g_drawn[i] - drawn0[size_t(i)];
        drawnSum += d;
        drawnMin = drawnMin < 0 ? d : std::min(drawnMin, d);
    }
    r.libCpu = cpu / (wall * n);
    r.drawnFps = double(drawnSum) / (wall * n);
    r.minDrawnFps = double(drawnMin) / wall;
    r.sentPerStream = std::lround(wall * kFps);
    r.drawnMin = drawnMin;
    r.rssPerStream = (rssPeak - r.rssBefore) / n;
    r.threadsPerStream = double(threadsPeak - r.threadsBefore) / n;
    if (profile) // after the window's figures: perf's own report takes a while
        profile->finish();

    r.closeMaxS = closeAll(players);
    // A close returns at once and the library ends the player on its release workers: wait
    // (up to 10 s) until threads, descriptors and X clients are back, and say how long it took.
    const auto closed = Clock::now();
    for (;;) {
        r.threadsAfter = countEntries("/proc/self/task");
        r.fdsAfter = countEntries("/proc/self/fd");
        r.xAfter = x.descriptors();
        r.settleS = seconds(closed, Clock::now());
        const bool back = r.threadsAfter <= r.threadsBefore && r.fdsAfter <= r.fdsBefore && r.xAfter <= r.xBefore;
        if (back || r.settleS > 10.0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    malloc_trim(0);
    r.rssAfterTrim = residentMiB();
    r.heapAfter = heapInUseMiB();
    r.heapFreeAfter = double(mallinfo2().fordblks) / (1024.0 * 1024.0);
    if (__lsan_do_recoverable_leak_check) {
        const int leaked = __lsan_do_recoverable_leak_check();
        fprintf(stderr, "live-wall: leak check after %d players closed: %s\n", n, leaked ? "LEAKS (above)" : "none");
    }

    stopDevices(devices, windows, dpy);

    if (withFfmpeg) {
        ffmpegSteady(clip, n, false, false, &r.ffDecodeCpu, &r.ffDecodeRss);
        ffmpegSteady(clip, n, true, false, &r.ffScaleCpu, &r.ffScaleRss);
        if (paced) {
            double rss = 0;
            ffmpegSteady(clip, n, false, true, &r.ffPacedCpu, &rss, profile);
            ffmpegSteady(clip, n, true, true, &r.ffPacedScaleCpu, &rss);
        }
    }
    return r;
}

// The allocator's arenas in use (malloc_info's heaps).
int arenaCount()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    if (!f)
        return -1;
    malloc_info(0, f);
    fclose(f);
    int n = 0;
    for (const char *p = text; (p = std::strstr(p, "<heap nr=")) != nullptr; ++p)
        ++n;
    free(text);
    return n;
}

struct Round
{
    int round = 0;
    double rssBefore = 0, rssPeak = 0, rssAfter = 0; // MiB, no malloc_trim
    double heapPlaying = 0, heapAfter = 0;            // malloc's bytes in use, MiB
    int arenas = 0, threadsPlaying = 0, threadsAfter = 0;
    double drawnFps = 0, minDrawnFps = 0;
    double closeMaxS = 0; // the longest close
    double load = 0;
};

// Rounds of N players in one process on the same logins: opened, played for playS, closed.
// What the process keeps resident from one round to the next is what it would keep for a
// console that opens and closes its cameras all day.
std::vector<Round> runRounds(const std::string &src, const Clip &clip, int n, int rounds, double playS, Display *dpy)
{
    std::vector<Device> devices = startDevices(src, clip, n);
    std::vector<::Window> windows = makeWindows(dpy, n);
    std::vector<Round> out;
    for (int k = 1; k <= rounds; ++k) {
        Round r;
        r.round = k;
        r.load = loadAverage();
        r.rssBefore = residentMiB();
        std::vector<int> players(size_t(n), 0);
        for (int i = 0; i < n; ++i)
            players[size_t(i)] = openPlayer(devices, windows, i);
        const auto t0 = Clock::now();
        std::vector<long> drawn0(size_t(n), 0);
        bool counting = false;
        // The first 2 s take the streams past their first key frame; the rest is counted.
        while (seconds(t0, Clock::now()) < playS) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (!counting && seconds(t0, Clock::now()) >= 2.0) {
                counting = true;
                for (int i = 0; i < n; ++i)
                    drawn0[size_t(i)] = g_drawn[i];
            }
            r.rssPeak = std::max(r.rssPeak, residentMiB());
            r.threadsPlaying = std::max(r.threadsPlaying, countEntries("/proc/self/task"));
        }
        const double counted = playS - 2.0;
        long sum = 0, least = -1;
        for (int i = 0; i < n; ++i) {
            const long d = g_drawn[i] - drawn0[size_t(i)];
            sum += d;
            least = least < 0 ? d : std::min(least, d);
        }
        r.drawnFps = double(sum) / (counted * n);
        r.minDrawnFps = double(least) / counted;
        r.heapPlaying = heapInUseMiB();
        r.closeMaxS = closeAll(players);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        r.rssAfter = residentMiB();
        r.heapAfter = heapInUseMiB();
        r.arenas = arenaCount();
        r.threadsAfter = countEntries("/proc/self/task");
        out.push_back(r);
        fprintf(stderr, "live-rounds: round %d: rss %.0f -> peak %.0f -> after %.0f MiB, %d arenas\n", k, r.rssBefore,
                r.rssPeak, r.rssAfter, r.arenas);
    }
    stopDevices(devices, windows, dpy);
    return out;
}

// Runs body with the library started, on a display of a private Xvfb; false when it does not open.
template <class F> bool onPrivateDisplay(F body)
{
    Xvfb x("2560x1440x24");
    Display *dpy = XOpenDisplay(x.display.c_str());
    if (!dpy) {
        fprintf(stderr, "cannot open %s\n", x.display.c_str());
        return false;
    }
    SDK_Init();
    body(dpy, x);
    SDK_UnInit();
    XCloseDisplay(dpy);
    return true;
}

int roundsMain(const std::string &src, const std::string &out, int n, int rounds, double playS)
{
    const Clip clip = makeClip(out, false, 10.0);
    std::vector<Round> rs;
    if (!onPrivateDisplay([&](Display *dpy, Xvfb &) { rs = runRounds(src, clip, n, rounds, playS, dpy); }))
        return 1;
    const char *arenaMax = getenv("MALLOC_ARENA_MAX");
    FILE *txt = fopen((out + "/live-rounds.txt").c_str(), "w");
    if (!txt)
        return 1;
    for (FILE *f : {stdout, txt}) {
        fprintf(f, "%u processors; %s, %d players a round, %.0f s played, MALLOC_ARENA_MAX %s\n",
                std::thread::hardware_concurrency(), clip.name.c_str(), n, playS, arenaMax ? arenaMax : "unset");
        fprintf(f, "round | RSS MiB before  playing(peak)  after close | vs round 1: playing  after | heap MiB "
                   "playing after | arenas | threads playing after | drawn fps mean min | close max s | load\n");
        for (const Round &r : rs)
            fprintf(f, "%5d | %8.0f %10.0f %12.0f | %+17.0f%% %+6.0f%% | %8.1f %6.1f | %6d | %7d %6d | %5.1f %5.1f | %5.2f | %.1f\n",
                    r.round, r.rssBefore, r.rssPeak, r.rssAfter, 100.0 * (r.rssPeak / rs[0].rssPeak - 1.0),
                    100.0 * (r.rssAfter / rs[0].rssAfter - 1.0), r.heapPlaying, r.heapAfter, r.arenas,
                    r.threadsPlaying, r.threadsAfter, r.drawnFps, r.minDrawnFps, r.closeMaxS, r.load);
    }
    fclose(txt);
    printf("written: %s/live-rounds.txt\n", out.c_str());
    return 0;
}

// A wall that cannot keep up: N players of 1080p H.265 for playS seconds on the processors this
// process may use (run it under `taskset -c 0-3`). The library's own lines (standard error, asked
// for with VM_MORVANE_STDERR and read back from a file) give each player's frames drawn and
// dropped and the longest wait from a frame's arrival to its drawing, and when dropping started
// and stopped; resident memory is sampled every 250 ms.
int behindMain(const std::string &src, const std::string &out, int n, double playS)
{
    const Clip clip = makeClip(out, true, 10.0);
    const std::string logPath = out + "/live-behind-library.log";
    fflush(stderr);
    const int savedErr = dup(2);
    const int logFd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (logFd < 0 || savedErr < 0)
        return 1;
    dup2(logFd, 2);
    close(logFd);
    setenv("VM_MORVANE_STDERR", "1", 1);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    const int processors = CPU_COUNT(&allowed);
    struct Sample
    {
        double t, rssPerStream;
        long drawn;
    };
    std::vector<Sample> samples;
    double rssBefore = 0, load = 0, closeMaxS = 0;
    long sent = 0;
    std::vector<long> drawn(size_t(n), 0);
    const bool ran = onPrivateDisplay([&](Display *dpy, Xvfb &) {
        load = loadAverage();
        std::vector<Device> devices = startDevices(src, clip, n);
        std::vector<::Window> windows = makeWindows(dpy, n);
        malloc_trim(0);
        rssBefore = residentMiB();
        std::vector<int> players(size_t(n), 0);
        for (int i = 0; i < n; ++i)
            players[size_t(i)] = openPlayer(devices, windows, i);
        const auto t0 = Clock::now();
        while (seconds(t0, Clock::now()) < playS) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            long sum = 0;
            for (int i = 0; i < n; ++i)
                sum += g_drawn[i];
            samples.push_back({seconds(t0, Clock::now()), (residentMiB() - rssBefore) / n, sum});
        }
        sent = std::lround(seconds(t0, Clock::now()) * kFps);
        for (int i = 0; i < n; ++i)
            drawn[size_t(i)] = g_drawn[i];
        closeMaxS = closeAll(players);
        std::this_thread::sleep_for(std::chrono::seconds(3)); // the release workers stop the players
        stopDevices(devices, windows, dpy);
    });
    fflush(stderr);
    dup2(savedErr, 2);
    close(savedErr);
    if (!ran)
        return 1;

    // The library's lines.
    long libDrawn = 0, libDropped = 0, worstLagMs = 0, stops = 0;
    int starts = 0, caughtUp = 0;
    std::ifstream log(logPath);
    for (std::string line; std::getline(log, line);) {
        long long a = 0, b = 0, c = 0;
        const size_t at = line.find("live view stopped: ");
        if (at != std::string::npos &&
            sscanf(line.c_str() + at, "live view stopped: %lld frames drawn, %lld dropped, longest from arrival to drawing %lld ms",
                   &a, &b, &c) == 3) {
            ++stops;
            libDrawn += long(a);
            libDropped += long(b);
            worstLagMs = std::max(worstLagMs, long(c));
        }
        if (line.find("live view cannot keep up") != std::string::npos)
            ++starts;
        if (line.find("live view keeps up again") != std::string::npos)
            ++caughtUp;
    }
    // Resident memory per stream: the peak of the first 10 s against the peak of the last 10 s,
    // and the growth over the second half (least squares, MiB per minute).
    double firstPeak = 0, lastPeak = 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int m = 0;
    for (const Sample &x : samples) {
        if (x.t <= 10.0)
            firstPeak = std::max(firstPeak, x.rssPerStream);
        if (x.t >= playS - 10.0)
            lastPeak = std::max(lastPeak, x.rssPerStream);
        if (x.t >= playS / 2) {
            sx += x.t, sy += x.rssPerStream, sxx += x.t * x.t, sxy += x.t * x.rssPerStream, ++m;
        }
    }
    const double slope = m > 1 ? (m * sxy - sx * sy) / (m * sxx - sx * sx) * 60.0 : 0.0;
    long drawnSum = 0, drawnMin = -1;
    for (long d : drawn) {
        drawnSum += d;
        drawnMin = drawnMin < 0 ? d : std::min(drawnMin, d);
    }
    FILE *txt = fopen((out + "/live-behind.txt").c_str(), "w");
    FILE *csv = fopen((out + "/live-behind.csv").c_str(), "w");
    if (!txt || !csv)
        return 1;
    for (FILE *f : {stdout, txt}) {
        fprintf(f, "%d processors allowed (of %u); %s, %d players, %.0f s played; load %.1f at the start\n", processors,
                std::thread::hardware_concurrency(), clip.name.c_str(), n, playS, load);
        fprintf(f, "frames sent per stream %ld; drawn per stream mean %.0f, least %ld (%.0f %% of sent)\n", sent,
                double(drawnSum) / n, drawnMin, 100.0 * double(drawnSum) / double(n) / double(sent));
        fprintf(f, "library: %ld frames drawn, %ld dropped (%.0f %%) over %ld players; longest from arrival to drawing %ld ms\n",
                libDrawn, libDropped, libDrawn + libDropped > 0 ? 100.0 * double(libDropped) / double(libDrawn + libDropped) : 0.0,
                stops, worstLagMs);
        fprintf(f, "log lines: %d 'cannot keep up', %d 'keeps up again'\n", starts, caughtUp);
        fprintf(f, "resident MiB per stream: peak of the first 10 s %.1f, of the last 10 s %.1f; second half %+.2f MiB/min\n",
                firstPeak, lastPeak, slope);
        fprintf(f, "longest close %.3f s\n", closeMaxS);
    }
    fprintf(csv, "t_s,rss_mib_per_stream,drawn_total\n");
    for (const Sample &x : samples)
        fprintf(csv, "%.2f,%.2f,%ld\n", x.t, x.rssPerStream, x.drawn);
    fclose(txt);
    fclose(csv);
    printf("written: %s/live-behind.{txt,csv}, the library's lines in live-behind-library.log\n", out.c_str());
    return 0;
}

void printRow(FILE *f, const Result &r)
{
    fprintf(f,
            "%-12s %3d | %7.4f %7.4f %7.4f %5.2f %5.2f | %7.4f %5.2f %7.4f %5.2f | %5.1f %5.1f %4ld/%-4ld | %6.1f %6.1f | %5.2f | %5.2f %5.2f | "
            "thr %d->%d fd %d->%d X %d->%d in %.1f s rss %.0f->%.0f heap %.1f->%.1f free %.1f | pool %.0f%% session %.0f%% | load %.1f\n",
            r.clip.c_str(), r.n, r.libCpu, r.ffDecodeCpu, r.ffScaleCpu, r.libCpu / r.ffDecodeCpu,
            r.libCpu / r.ffScaleCpu, r.ffPacedCpu, r.ffPacedCpu > 0 ? r.libCpu / r.ffPacedCpu : 0.0, r.ffPacedScaleCpu,
            r.ffPacedScaleCpu > 0 ? r.libCpu / r.ffPacedScaleCpu : 0.0, r.drawnFps, r.minDrawnFps, r.drawnMin, r.sentPerStream, r.rssPerStream,
            r.ffScaleRss, r.threadsPerStream, r.openMaxS, r.closeMaxS, r.threadsBefore, r.threadsAfter, r.fdsBefore,
            r.fdsAfter, r.xBefore, r.xAfter, r.settleS, r.rssBefore, r.rssAfterTrim, r.heapBefore, r.heapAfter, r.heapFreeAfter,
            100 * r.poolShare, 100 * r.sessionShare, r.load);
}

} // namespace

int main(int argc, char **argv)
{
    bool quick = false, withFfmpeg = true, paced = true, profiled = false;
    int caseIndex = -1; // set in a case's own process
    int rounds = 0;
    bool behind = false;
    double playS = 8.0;
    std::string out;
    std::vector<int> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick")
            quick = true;
        else if (a == "--no-ffmpeg")
            withFfmpeg = false;
        else if (a == "--no-paced")
            paced = false;
        else if (a == "--profile")
            profiled = true;
        else if (a == "--behind")
            behind = true;
        else if (a.rfind("--rounds=", 0) == 0)
            rounds = std::atoi(a.c_str() + 9);
        else if (a.rfind("--play=", 0) == 0)
            playS = std::atof(a.c_str() + 7);
        else if (a.rfind("--case=", 0) == 0)
            caseIndex = std::atoi(a.c_str() + 7);
        else if (a.rfind("--out=", 0) == 0)
            out = a.substr(6);
        else if (a.rfind("--n=", 0) == 0) {
            std::stringstream s(a.substr(4));
            for (std::string v; std::getline(s, v, ',');)
                only.push_back(std::atoi(v.c_str()));
        } else {
            fprintf(stderr,
                    "usage: %s [--quick] [--out=FOLDER] [--n=1,4,...] [--no-ffmpeg] [--no-paced] [--profile] [--rounds=R [--play=S]]\n"
                    "  full: 720p H.264 at N = 1, 4, 16, 64 and 1080p H.265 at N = 1, 4, 16, 10 s each\n"
                    "  --quick: N = 1, 4 and 1, 4 s each\n"
                    "  --n: 720p H.264 at these N, 1080p H.265 at those of them its list has\n"
                    "  --no-ffmpeg: the library alone (a sanitizer build's leak check)\n"
                    "  --no-paced: without ffmpeg's decode at the stream's rate (-re)\n"
                    "  --profile: perf samples each case's measured window and one paced ffmpeg decode\n"
                    "    (live-wall-profile-*.txt)\n"
                    "  --rounds=R [--n=N] [--play=S]: R rounds in one process of N players (64) of 720p\n"
                    "    H.264 opened, played S s (8) and closed; resident memory round by round\n"
                    "  --behind [--n=N] [--play=S]: N players (16) of 1080p H.265 for S s (60) on the\n"
                    "    processors allowed (taskset -c 0-3): drops, lateness and memory of a wall that\n"
                    "    cannot keep up (live-behind.txt, .csv)\n",
                    argv[0]);
            return 2;
        }
    }
    signal(SIGPIPE, SIG_IGN);
    const std::string src = sourceDir();
    if (out.empty()) {
        char exe[4096];
        const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
        exe[len > 0 ? len : 0] = 0;
        out = std::string(exe).substr(0, std::string(exe).rfind('/')) + "/live-wall";
    }
    mkdir(out.c_str(), 0755);
    if (behind)
        return behindMain(src, out, only.empty() ? 16 : std::min(only[0], 64), playS > 8.0 ? playS : 60.0);
    if (rounds > 0)
        return roundsMain(src, out, only.empty() ? 64 : std::min(only[0], 64), rounds, std::max(playS, 3.0));
    const double measureS = quick ? 4.0 : 10.0;
    const double clipS = quick ? 4.0 : 10.0;
    const Clip h264 = makeClip(out, false, clipS), h265 = makeClip(out, true, clipS);
    std::vector<std::pair<const Clip *, int>> cases;
    for (int n : !only.empty() ? only : quick ? std::vector<int>{1, 4} : std::vector<int>{1, 4, 16, 64})
        if (n >= 1 && n <= 64) // an 8 x 8 grid of windows fills the screen
            cases.push_back({&h264, n});
    for (int n : quick ? std::vector<int>{1} : std::vector<int>{1, 4, 16})
        if (only.empty() || std::find(only.begin(), only.end(), n) != only.end())
            cases.push_back({&h265, n});

    if (caseIndex >= 0) {
        if (caseIndex >= int(cases.size()))
            return 2;
        const auto &c = cases[size_t(caseIndex)];
        Result r;
        Profile profile;
        profile.src = src;
        profile.out = out;
        profile.key = c.first->key;
        profile.n = c.second;
        if (!onPrivateDisplay([&](Display *dpy, Xvfb &x) {
                r = runWall(src, *c.first, c.second, measureS, dpy, x, withFfmpeg, paced,
                            profiled ? &profile : nullptr);
            }))
            return 1;
        printf("%s\n", serialise(r).c_str());
        return 0;
    }
    const char *head = "clip           N | CPU/s/stream: lib  ffdec  ffdec+scale lib/dec lib/scl | ffdec-re lib/re ffscl-re lib/scl-re | drawn fps mean min "
                       "drawn/sent | MiB/stream lib ffmpeg | thr/stream | open/close max s | counts before->after\n";
    printf("%s", head);
    std::vector<Result> results;
    char self[4096];
    const ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
    self[selfLength > 0 ? selfLength : 0] = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> args(argv, argv + argc);
        args[0] = self;
        args.push_back("--case=" + std::to_string(i));
        Child one = Child::spawn(args, true, false);
        Result r;
        bool got = false;
        for (std::string line = one.readLine(); !line.empty() || !got; line = one.readLine()) {
            if (line.rfind("RESULT ", 0) == 0) {
                got = parse(line, &r);
                break;
            }
            if (line.empty())
                break;
        }
        one.wait();
        if (!got) {
            fprintf(stderr, "live-wall: case %zu gave no result\n", i);
            continue;
        }
        results.push_back(r);
        printRow(stdout, results.back());
        fflush(stdout);
    }

    const unsigned cores = std::thread::hardware_concurrency();
    FILE *txt = fopen((out + "/live-wall.txt").c_str(), "w");
    FILE *csv = fopen((out + "/live-wall.csv").c_str(), "w");
    FILE *json = fopen((out + "/live-wall.json").c_str(), "w");
    if (!txt || !csv || !json)
        return 1;
    fprintf(txt, "%u processors; %s run, %.0f s measured per case\n%s", cores, quick ? "quick" : "full", measureS,
            head);
    fprintf(csv, "clip,n,lib_cpu,ff_decode_cpu,ff_scale_cpu,ff_paced_cpu,drawn_fps,min_drawn_fps,drawn_min,sent_per_stream,"
                 "lib_mib_per_stream,ff_decode_mib,ff_scale_mib,threads_per_stream,open_max_s,close_max_s,"
                 "threads_before,threads_after,fds_before,fds_after,x_before,x_after,rss_before,rss_after_trim,"
                 "heap_before,heap_after,heap_free_after,load,settle_s,ff_paced_scale_cpu\n");
    fprintf(json, "{\"processors\": %u, \"quick\": %s, \"measured_s\": %.1f, \"cases\": [\n", cores,
            quick ? "true" : "false", measureS);
    for (size_t i = 0; i < results.size(); ++i) {
        const Result &r = results[i];
        printRow(txt, r);
        fprintf(csv,
                "%s,%d,%.5f,%.5f,%.5f,%.5f,%.2f,%.2f,%ld,%ld,%.2f,%.2f,%.2f,%.2f,%.3f,%.3f,%d,%d,%d,%d,%d,%d,%.1f,%.1f,%.1f,%.1f,"
                "%.1f,%.2f,%.2f,%.5f\n",
                r.clip.c_str(), r.n, r.libCpu, r.ffDecodeCpu, r.ffScaleCpu, r.ffPacedCpu, r.drawnFps, r.minDrawnFps,
                r.drawnMin, r.sentPerStream, r.rssPerStream, r.ffDecodeRss, r.ffScaleRss, r.threadsPerStream, r.openMaxS,
                r.closeMaxS, r.threadsBefore, r.threadsAfter, r.fdsBefore, r.fdsAfter, r.xBefore, r.xAfter,
                r.rssBefore, r.rssAfterTrim, r.heapBefore, r.heapAfter, r.heapFreeAfter, r.load, r.settleS, r.ffPacedScaleCpu);
        fprintf(json,
                "  {\"clip\": \"%s\", \"n\": %d, \"lib_cpu\": %.5f, \"ff_decode_cpu\": %.5f, \"ff_scale_cpu\": %.5f, \"ff_paced_cpu\": %.5f, "
                "\"drawn_fps\": %.2f, \"min_drawn_fps\": %.2f, \"drawn_min\": %ld, \"sent_per_stream\": %ld, "
                "\"lib_mib_per_stream\": %.2f, \"ff_decode_mib\": %.2f, \"ff_scale_mib\": %.2f, "
                "\"threads_per_stream\": %.2f, \"open_max_s\": %.3f, \"close_max_s\": %.3f, "
                "\"threads\": [%d, %d], \"fds\": [%d, %d], \"x_fds\": [%d, %d], \"rss\": [%.1f, %.1f], "
                "\"heap\": [%.1f, %.1f], \"heap_free_after\": %.1f, \"load\": %.2f, \"settle_s\": %.2f, \"ff_paced_scale_cpu\": %.5f}%s\n",
                r.clip.c_str(), r.n, r.libCpu, r.ffDecodeCpu, r.ffScaleCpu, r.ffPacedCpu, r.drawnFps, r.minDrawnFps,
                r.drawnMin, r.sentPerStream, r.rssPerStream, r.ffDecodeRss, r.ffScaleRss, r.threadsPerStream, r.openMaxS,
                r.closeMaxS, r.threadsBefore, r.threadsAfter, r.fdsBefore, r.fdsAfter, r.xBefore, r.xAfter,
                r.rssBefore, r.rssAfterTrim, r.heapBefore, r.heapAfter, r.heapFreeAfter, r.load, r.settleS, r.ffPacedScaleCpu,
                i + 1 < results.size() ? "," : "");
    }
    fprintf(json, "]}\n");
    fclose(txt);
    fclose(csv);
    fclose(json);
    // Debian's interpreter, which has python3-matplotlib (a python3 earlier on PATH may not).
    const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    Child plot = Child::spawn({python, src + "/bench/sdk/api/live_wall_plot.py", out + "/live-wall.csv",
                               out + "/live-wall.png"},
                              false, false);
    plot.wait();
    printf("written: %s/live-wall.{txt,csv,json,png}\n", out.c_str());
    return 0;
}
