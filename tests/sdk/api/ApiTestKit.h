#pragma once
// What the library's tests against the simulator share: the login block for a loopback device,
// a poll with a time limit, the process's thread and descriptor counts, a live player's parameter
// block and a small H.264 clip made by the simulator's media tool.

#include "api/Morvane.h"
#include "support/TestEnv.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <dirent.h>
#include <unistd.h>

namespace apitest {

inline LoginInfo loginInfo(int port, const char *password = "admin")
{
    LoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
    info.Port = uint16_t(port);
    info.IPProtoVer = 1;
    std::strncpy(info.UserName, "admin", sizeof info.UserName - 1);
    std::strncpy(info.Password, password, sizeof info.Password - 1);
    info.DeviceType = 1;
    return info;
}

// True once done() holds; false when timeoutMs passed first.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The entries of folder, its dot entries not counted.
inline int folderEntries(const char *folder)
{
    int n = 0;
    if (DIR *d = opendir(folder)) {
        while (const dirent *e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

// The process's threads.
inline int threads()
{
    return folderEntries("/proc/self/task");
}

// The process's open descriptors (the one of the listing itself not counted).
inline int descriptors()
{
    return folderEntries("/proc/self/fd") - 1;
}

// Channel 1, stream 1 over TCP into window, as the console opens it.
inline LivePlayerParam playerParam(unsigned long window)
{
    LivePlayerParam param;
    std::memset(&param, 0, sizeof param);
    param.ChannelId = 1;
    param.StreamId = 1;
    param.TransferType = 2;
    param.PlayerOption = 1;
    param.Window = window;
    return param;
}

// A one-second 160x120 H.264 clip in a new folder (removed with the object).
class Clip
{
public:
    explicit Clip(int fps = 25)
    {
        char folder[] = "/tmp/apiclip-XXXXXX";
        if (!mkdtemp(folder))
            return;
        m_folder = folder;
        m_path = m_folder + "/clip.h264";
        const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                                 "' --codec h264 --seconds 1 --fps " + std::to_string(fps) + " --size 160x120 '" +
                                 m_path + "' >/dev/null 2>&1";
        m_made = std::system(make.c_str()) == 0;
    }
    ~Clip()
    {
        std::remove(m_path.c_str());
        ::rmdir(m_folder.c_str());
    }
    Clip(const Clip &) = delete;
    Clip &operator=(const Clip &) = delete;
    bool made() const { return m_made; }
    const std::string &path() const { return m_path; }

private:
    std::string m_folder, m_path;
    bool m_made = false;
};

} // namespace apitest
