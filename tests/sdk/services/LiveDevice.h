#pragma once
// A logged-in simulated device for the service tests: starts the device simulator with the
// given switches, logs in through the session creator and keeps the session id; test clips are
// made with ffmpeg (tools/devsim/makemedia.py) at test time and read back for comparison.

#include "protocol/DeviceSessionManager.h"
#include "protocol/SDK_DeviceSessionCreator.h"
#include "support/DevSim.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace servicetest {
class LiveDevice
{
public:
    explicit LiveDevice(const std::vector<std::string> &args) : sim("127.0.0.1", args) {}

    // Waits for the simulator and logs in; false (with a message) when either fails.
    ::testing::AssertionResult login()
    {
        DeviceSessionManager::getInstance()->setHeartBeatTiming({60000, 600000});
        if (!sim.waitReady())
            return ::testing::AssertionFailure() << sim.error();
        DeviceInfoEx device;
        InetAddr address;
        address.setIP("127.0.0.1");
        address.setPORT(uint16_t(sim.port()));
        address.setIPProtoVer(1);
        device.setDeviceAddr(address);
        device.setUserID("admin");
        device.setPassword("admin");
        const int result = SDK_DeviceSessionCreator::createSession(device, 3000, sessionId);
        if (result != 0)
            return ::testing::AssertionFailure() << "login: " << result;
        return ::testing::AssertionSuccess();
    }

    ~LiveDevice()
    {
        if (sessionId > 0)
            SDK_DeviceSessionCreator::destroySession(sessionId);
    }

    // The logged commands with this id, in order.
    std::vector<testsupport::Json> commands(int cmd) const
    {
        std::vector<testsupport::Json> out;
        for (testsupport::Json &entry : sim.commands())
            if (entry["cmd"].asInt() == cmd)
                out.push_back(std::move(entry));
        return out;
    }

    testsupport::DevSim sim;
    int sessionId = -1;
};

// The attribute of the first record of a logged request, as text.
inline std::string attr(const testsupport::Json &entry, const std::string &name)
{
    const testsupport::Json &records = entry["records"];
    if (records.items.empty())
        return "";
    const testsupport::Json &value = records.items[0]["attrs"][name];
    return value.kind == testsupport::Json::String ? value.asText() : std::to_string(value.asInt());
}

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Makes a clip with ffmpeg's test source; its path, or "" when ffmpeg failed.
inline std::string makeClip(const std::string &folder, const std::string &codec, double seconds = 1.2,
                            int gop = 25)
{
    const std::string path = folder + "/clip." + codec;
    const std::string command = "python3 -c 'import sys; sys.path.insert(0, \"" +
                                vmtest::sourcePath("tools/devsim") +
                                "\"); import makemedia; makemedia.make(sys.argv[1], sys.argv[2], "
                                "float(sys.argv[3]), 25, \"320x240\", int(sys.argv[4]))' " +
                                path + " " + codec + " " + std::to_string(seconds) + " " + std::to_string(gop);
    return std::system(command.c_str()) == 0 ? path : "";
}

// ffprobe's packets of an elementary stream: (size, key frame).
inline std::vector<std::pair<int, bool>> probePackets(const std::string &path, const std::string &format)
{
    std::vector<std::pair<int, bool>> out;
    const std::string command = "ffprobe -v error -f " + format +
                                " -show_entries packet=size,flags -of csv=p=0 " + path;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        int size = 0;
        char flags[64] = {};
        if (std::sscanf(line, "%d,%63s", &size, flags) >= 1)
            out.emplace_back(size, flags[0] == 'K');
    }
    ::pclose(pipe);
    return out;
}
} // namespace servicetest
