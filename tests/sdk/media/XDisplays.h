// X11 helpers of the render tests: a private Xvfb (screenshots must not meet
// the windows of test processes running beside them on the shared display, and
// one test needs a server without MIT-SHM), a mapped test window, screenshots
// with XGetImage and PSNR against ffmpeg's BGRA pictures.
#ifndef TESTS_SDK_MEDIA_XDISPLAYS_H
#define TESTS_SDK_MEDIA_XDISPLAYS_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <fcntl.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace xtest {

// An Xvfb of its own, stopped by the destructor, or by the kernel when the test ends without
// it (an abort, a sanitizer's report): the server is told to end with the thread that made it,
// so make it on the test's main thread. Also sets DISPLAY, which the renderers connect to.
class PrivateXvfb
{
public:
    explicit PrivateXvfb(bool sharedMemory = true, const char *screen = "640x480x24")
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(127);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: a client connecting while the server resets after its last client left is dropped.
            std::vector<const char *> argv = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0", screen};
            if (!sharedMemory) {
                argv.push_back("-extension");
                argv.push_back("MIT-SHM");
            }
            argv.push_back(nullptr);
            const int devnull = ::open("/dev/null", 1);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            execvp("Xvfb", const_cast<char *const *>(argv.data()));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        m_name = ":" + number;
        setenv("DISPLAY", m_name.c_str(), 1);
    }
    ~PrivateXvfb()
    {
        if (m_pid <= 0)
            return;
        // Xvfb now and then misses a SIGTERM that lands just before it sleeps (seen under the
        // thread sanitizer's load): asked again, then killed.
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            if (i % 20 == 19)
                kill(m_pid, SIGTERM);
            usleep(50000);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string &name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

// The server of a test program that draws through the library, made on its main thread: it stays
// up until after the library's exit work (an exit hook made before the first login runs after the
// library's own), which may still close players that talk to it; a write to a server that is gone
// ends the process with SIGPIPE.
inline PrivateXvfb &xvfbUntilExit(bool sharedMemory = true, const char *screen = "640x480x24")
{
    static PrivateXvfb *server = nullptr;
    if (!server) {
        server = new PrivateXvfb(sharedMemory, screen);
        std::atexit([] { delete server; });
    }
    return *server;
}

// A mapped top-level window with a white background at (0, 0).
class Window
{
public:
    Window(const std::string &display, int width, int height, unsigned long background = 0xFFFFFF)
        : m_width(width), m_height(height)
    {
        m_dpy = XOpenDisplay(display.c_str());
        if (!m_dpy)
            throw std::runtime_error("cannot open " + display);
        const int s = DefaultScreen(m_dpy);
        XSetWindowAttributes a{};
        a.background_pixel = background;
        a.override_redirect = True;
        a.event_mask = StructureNotifyMask;
        m_win = XCreateWindow(m_dpy, RootWindow(m_dpy, s), 0, 0, unsigned(width), unsigned(height), 0, CopyFromParent,
                              InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect | CWEventMask, &a);
        XMapRaised(m_dpy, m_win);
        XEvent e;
        do
            XNextEvent(m_dpy, &e);
        while (e.type != MapNotify);
        XSync(m_dpy, False);
    }
    ~Window()
    {
        if (m_win)
            XDestroyWindow(m_dpy, m_win);
        XCloseDisplay(m_dpy);
    }
    void destroy()
    {
        XDestroyWindow(m_dpy, m_win);
        XSync(m_dpy, False);
        m_win = 0;
    }
    ::Window id() const { return m_win; }
    Display *display() const { return m_dpy; }

    // The client area as BGRA rows (alpha 255).
    std::vector<uint8_t> shot()
    {
        XSync(m_dpy, False);
        XImage *img = XGetImage(m_dpy, m_win, 0, 0, unsigned(m_width), unsigned(m_height), AllPlanes, ZPixmap);
        if (!img)
            throw std::runtime_error("XGetImage failed");
        std::vector<uint8_t> out(size_t(m_width) * m_height * 4);
        if (img->bits_per_pixel == 32 && img->byte_order == LSBFirst && img->red_mask == 0xFF0000) {
            // Already B, G, R, x in memory: rows copied, alpha set.
            for (int y = 0; y < m_height; ++y)
                std::memcpy(&out[size_t(y) * m_width * 4], img->data + size_t(y) * img->bytes_per_line,
                            size_t(m_width) * 4);
            for (size_t i = 3; i < out.size(); i += 4)
                out[i] = 255;
            XDestroyImage(img);
            return out;
        }
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const unsigned long p = XGetPixel(img, x, y);
                uint8_t *o = &out[(size_t(y) * m_width + x) * 4];
                o[0] = uint8_t(p & 0xFF);
                o[1] = uint8_t((p >> 8) & 0xFF);
                o[2] = uint8_t((p >> 16) & 0xFF);
                o[3] = 255;
            }
        XDestroyImage(img);
        return out;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    Display *m_dpy = nullptr;
    ::Window m_win = 0;
    int m_width, m_height;
};

// PSNR over B, G, R of the rectangle (x, y, w, h) of a window shot against a
// w x h BGRA reference.
inline double psnr(const std::vector<uint8_t> &shot, int shotWidth, int x, int y, int w, int h,
                   const std::vector<uint8_t> &ref)
{
    double se = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            for (int k = 0; k < 3; ++k) {
                const double d = double(shot[(size_t(y + r) * shotWidth + x + c) * 4 + k]) - ref[(size_t(r) * w + c) * 4 + k];
                se += d * d;
            }
    const double mse = se / (double(w) * h * 3);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Pixels of the shot outside (x, y, w, h) that are not black.
inline int nonBlackOutside(const std::vector<uint8_t> &shot, int shotWidth, int shotHeight, int x, int y, int w, int h)
{
    int n = 0;
    for (int r = 0; r < shotHeight; ++r)
        for (int c = 0; c < shotWidth; ++c) {
            if (c >= x && c < x + w && r >= y && r < y + h)
                continue;
            const uint8_t *p = &shot[(size_t(r) * shotWidth + c) * 4];
            if (p[0] || p[1] || p[2])
                ++n;
        }
    return n;
}

inline const uint8_t *pixel(const std::vector<uint8_t> &shot, int shotWidth, int x, int y)
{
    return &shot[(size_t(y) * shotWidth + x) * 4];
}

} // namespace xtest

#endif
