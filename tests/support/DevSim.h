#pragma once
// Runs the device simulator (tools/devsim/devsim.py) as a child process for a test: its
// standard input and output are pipes, the ready line gives the port, control lines go to its
// standard input, and its JSON request log is read back. The simulator ends when its standard
// input closes, so a test that dies leaves nothing running; the destructor closes it and reaps
// the child (SIGTERM, then SIGKILL, when it does not end by itself).
//
// VM_DEVSIM may name another devsim.py; the default is the one beside this source tree.

#include "support/MiniJson.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
class DevSim
{
public:
    // host: "127.0.0.1" or "::1"; args: further command-line switches ("--fault", "silence").
    explicit DevSim(const std::string &host = "127.0.0.1", const std::vector<std::string> &args = {})
        : m_host(host)
    {
        char folder[] = "/tmp/devsim-XXXXXX";
        if (!mkdtemp(folder)) {
            m_error = "mkdtemp failed";
            return;
        }
        m_folder = folder;
        m_logPath = m_folder + "/requests.jsonl";
        std::vector<std::string> argv = {"python3", scriptPath(), "--host", host,
                                         "--port",  "0",          "--log",  m_logPath};
        argv.insert(argv.end(), args.begin(), args.end());
        m_argv = argv;
        start(argv);
    }

    // Stops the simulator and starts it again on the same port (a device that reboots): every
    // connection drops, and the new one answers on the old address. False when it did not come
    // back up.
    bool restart(int downMs = 0)
    {
        const int port = m_port;
        std::vector<std::string> argv = m_argv;
        for (size_t i = 0; i + 1 < argv.size(); ++i)
            if (argv[i] == "--port")
                argv[i + 1] = std::to_string(port);
        stopProcess();
        if (downMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(downMs));
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_events.clear();
            m_closed = false;
        }
        start(argv);
        return waitReady() && m_port == port;
    }

    ~DevSim() { stop(); }

    DevSim(const DevSim &) = delete;
    DevSim &operator=(const DevSim &) = delete;

    // Waits for the ready line; false (with error()) when the simulator did not come up.
    // Generous: a loaded machine can take seconds to start Python; a healthy start is immediate.
    bool waitReady(int timeoutMs = 30000)
    {
        Json event;
        if (!waitEvent("ready", timeoutMs, event)) {
            m_error = "no ready line from the simulator: " + m_error;
            return false;
        }
        m_port = static_cast<int>(event["port"].asInt());
        return m_port > 0;
    }

    int port() const { return m_port; }
    // Sends a signal to the simulator's process (SIGSTOP and SIGCONT: a device that stalls).
    bool signal(int sig) const { return m_pid > 0 && ::kill(m_pid, sig) == 0; }
    // True while the simulator's process is stopped (state T in /proc): a test that froze it
    // can tell whether it is still frozen when it looks.
    bool stopped() const
    {
        if (m_pid <= 0)
            return false;
        std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')'); // the name in parentheses may hold blanks
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'T';
    }
    pid_t pid() const { return m_pid; }
    const std::string &host() const { return m_host; }
    int ipVersion() const { return m_host.find(':') != std::string::npos ? 2 : 1; }
    const std::string &error() const { return m_error; }
    const std::string &logPath() const { return m_logPath; }

    // Sends one control object ({"do": ...}) and waits for its answer; true when ok.
    bool control(const std::string &line, int timeoutMs = 15000)
    {
        const std::string text = line + "\n";
        if (m_stdin < 0 || ::write(m_stdin, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            return false;
        Json event;
        return waitEvent("control", timeoutMs, event) && event["ok"].boolean;
    }

    // Every entry of the request log so far. The log is read up to its size at the call: a
    // simulator that logs faster than the test parses (a flood of frames under a sanitizer)
    // would otherwise keep the read from ever reaching the end.
    std::vector<Json> requests() const
    {
        std::vector<Json> out;
        std::ifstream file(m_logPath, std::ios::binary | std::ios::ate);
        const std::streamoff size = file ? std::streamoff(file.tellg()) : 0;
        std::string text(size > 0 ? size_t(size) : 0, '\0');
        file.seekg(0);
        file.read(text.data(), std::streamsize(text.size()));
        text.resize(size_t(std::max<std::streamsize>(file.gcount(), 0)));
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            Json entry;
            if (Json::parse(line, entry))
                out.push_back(std::move(entry));
        }
        return out;
    }

    // The log entries that carry a command id, in order.
    std::vector<Json> commands() const
    {
        std::vector<Json> out;
        for (Json &entry : requests())
            if (entry.has("cmd"))
                out.push_back(std::move(entry));
        return out;
    }

    // The encoded audio of each frame the talk road's microphone sent, in the order sent (the
    // log's "mic_frame" entries; sequences restart with each microphone connection).
    std::vector<std::string> microphoneFrames() const
    {
        std::vector<std::string> out;
        for (Json &entry : requests()) {
            if (!entry.has("mic_frame"))
                continue;
            const std::string hex = entry["mic_frame"]["data"].asText();
            std::string bytes;
            for (size_t i = 0; i + 1 < hex.size(); i += 2)
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            out.push_back(std::move(bytes));
        }
        return out;
    }

    // Waits until the log holds at least count command entries.
    bool waitForCommands(size_t count, int timeoutMs = 5000) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (commands().size() < count) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    void stop()
    {
        stopProcess();
        if (!m_folder.empty()) {
            std::remove(m_logPath.c_str());
            ::rmdir(m_folder.c_str());
            m_folder.clear();
        }
    }

private:
    // Ends the child and its reader; the log stays.
    void stopProcess()
    {
        if (m_stdin >= 0) {
            ::close(m_stdin);
            m_stdin = -1;
        }
        if (m_pid > 0) {
            if (!reap(3000)) {
                ::kill(m_pid, SIGTERM);
                if (!reap(2000)) {
                    ::kill(m_pid, SIGKILL);
                    reap(-1);
                }
            }
            m_pid = -1;
        }
        if (m_reader.joinable())
            m_reader.join();
    }

    static std::string scriptPath()
    {
        if (const char *path = std::getenv("VM_DEVSIM"))
            return path;
        return ::vmtest::sourcePath("tools/devsim/devsim.py");
    }

    void start(const std::vector<std::string> &argv)
    {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0)
            return;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return;
        }
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::execvp(args[0], args.data());
            std::_Exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        if (pid < 0) {
            ::close(in[1]);
            ::close(out[0]);
            m_error = "fork failed";
            return;
        }
        m_pid = pid;
        m_stdin = in[1];
        m_reader = std::thread([this, fd = out[0]] { readLines(fd); });
    }

    void readLines(int fd)
    {
        std::string pending;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            pending.append(chunk, static_cast<size_t>(n));
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                Json event;
                if (Json::parse(pending.substr(0, end), event)) {
                    std::lock_guard<std::mutex> guard(m_lock);
                    m_events.push_back(std::move(event));
                    m_changed.notify_all();
                }
                pending.erase(0, end + 1);
            }
        }
        ::close(fd);
        std::lock_guard<std::mutex> guard(m_lock);
        m_closed = true;
        m_changed.notify_all();
    }

    bool waitEvent(const std::string &name, int timeoutMs, Json &out)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            for (auto it = m_events.begin(); it != m_events.end(); ++it) {
                if ((*it)["event"].asText() == name) {
                    out = std::move(*it);
                    m_events.erase(it);
                    return true;
                }
            }
            if (m_closed) {
                m_error = "simulator output closed";
                return false;
            }
            if (m_changed.wait_until(guard, end) == std::cv_status::timeout) {
                m_error = "timed out";
                return false;
            }
        }
    }

    // Waits up to timeoutMs (without limit when negative) for the child to end.
    bool reap(int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            int status = 0;
            const pid_t r = ::waitpid(m_pid, &status, timeoutMs < 0 ? 0 : WNOHANG);
            if (r == m_pid || (r < 0 && errno != EINTR))
                return true;
            if (timeoutMs >= 0 && std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::string m_host;
    std::vector<std::string> m_argv;
    std::string m_folder;
    std::string m_logPath;
    std::string m_error;
    int m_port = 0;
    pid_t m_pid = -1;
    int m_stdin = -1;
    std::thread m_reader;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Json> m_events;
    bool m_closed = false;
};
} // namespace testsupport
