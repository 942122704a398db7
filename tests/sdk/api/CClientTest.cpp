// The plain C program (CClient.c) against the simulator: it binds all 120 exports with dlsym,
// logs in, steers the PTZ unit with commands 1 to 42 and logs out; the device's request log
// must hold every PTZ text with its Name, camera id and PTZ id as the control table says.
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
TEST(CClientTest, BindsEveryExportAndSteersThePTZUnit)
{
    testsupport::DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    const std::string command = std::string(VM_C_CLIENT) + " " + VM_MORVANE_PATH + " " + std::to_string(sim.port());
    FILE *p = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, p);
    std::string output;
    char line[512];
    while (fgets(line, sizeof line, p))
        output += line;
    const int status = pclose(p);
    EXPECT_EQ(0, status) << output;
    EXPECT_NE(std::string::npos, output.find("OK\n")) << output;

    std::vector<std::pair<std::string, std::string>> sent;
    for (const testsupport::Json &e : sim.commands()) {
        if (e["cmd"].asInt() != 14006)
            continue;
        const testsupport::Json &b = e["binary"];
        sent.emplace_back(b["PTZOperation"].asText(), b["Name"].asText());
        EXPECT_EQ(1, b["CameraId"].asInt());
        EXPECT_EQ(1, b["PTZId"].asInt());
    }
    // Command by command (parameter 2 unless the C program says otherwise), channel 1.
    const std::pair<std::string, std::string> expected[] = {
        {"(5,5,3,2,1)", ""}, {"(9,7,1)", ""},   {"(13)", ""},         {"(14)", ""},     {"(25)", ""},
        {"(11)", ""},        {"(12)", ""},      {"(24)", ""},         {"(50)", ""},     {"(37,2,5,6)", ""},
        {"(38,2)", ""},      {"(47)", ""},      {"(49,1,150,225,50)", ""},              {"(30,2,4,6)", ""},
        {"(62)", ""},        {"(61,1,5,2,3,4)", ""},                  {"(15,2,1)", "Gate"},
        {"(16,2,1)", ""},    {"(17,2,1)", ""},  {"(26,2)", ""},       {"(27,2)", "Gate"}, {"(28,2)", ""},
        {"(45,2)", ""},      {"(22,2)", ""},    {"(23,2)", "Gate"},   {"(21,2)", ""},   {"(44,2)", ""},
        {"(31,2)", ""},      {"(32,1,5,10)", ""}, {"(33,2)", "Gate"}, {"(34,2)", ""},   {"(36,2)", ""},
        {"(0)", ""},         {"(39)", ""},      {"(63)", ""},         {"(40)", ""},     {"(41)", ""},
    };
    for (const auto &e : expected)
        EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), e)) << e.first << " " << e.second;
}
} // namespace
