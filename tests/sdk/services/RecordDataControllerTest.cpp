// The record data controller against the simulator serving a recording: open (15015 with its
// four records, -505 when open), reading packs (the file's bytes, an empty pack at the end,
// -10 for a pack larger than asked), the controls on the data connection and close (15017).
#include "LiveDevice.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "services/SDK_RecordDataController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
using servicetest::attr;
using servicetest::LiveDevice;

class RecordDataControllerTest : public ::testing::Test
{
protected:
    void start(const std::vector<std::string> &faults = {})
    {
        char folder[] = "/tmp/recdata-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        m_file = m_folder + "/rec.ts";
        const std::string cmd = "python3 " + vmtest::sourcePath("tests/sdk/media/ts_writer.py") + " plain " +
                                m_file + " " + m_folder + "/rec.json";
        ASSERT_EQ(0, std::system(cmd.c_str()));
        std::ifstream in(m_file, std::ios::binary);
        recording.assign(std::istreambuf_iterator<char>(in), {});
        std::vector<std::string> args = {"--recording", m_file};
        for (const std::string &f : faults) {
            args.push_back("--fault");
            args.push_back(f);
        }
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        controller = std::make_unique<SDK_RecordDataController>();
        ASSERT_TRUE(controller->attachSession(device->sessionId));
    }
    void TearDown() override
    {
        controller.reset();
        device.reset();
        if (!m_folder.empty())
            std::system(("rm -rf " + m_folder).c_str());
    }
    RecordTimeSegment segment()
    {
        RecordTimeSegment s;
        s.getRecordBeginTime().setYear(2026);
        s.getRecordBeginTime().setMonth(13); // passes unchecked
        s.setVideoEncoderType(1);
        return s;
    }

    std::vector<uint8_t> recording;
    std::unique_ptr<LiveDevice> device;
    std::unique_ptr<SDK_RecordDataController> controller;

private:
    std::string m_folder, m_file;
};

TEST_F(RecordDataControllerTest, OpensReadsToTheEndAndCloses)
{
    start();
    EXPECT_EQ(0, controller->close()) << "close on a controller never opened";
    EXPECT_EQ(-503, controller->keepAlive());
    ASSERT_EQ(0, controller->open(3, segment(), 1));
    EXPECT_TRUE(controller->isOpen());
    EXPECT_EQ(-505, controller->open(3, segment(), 1));
    ASSERT_EQ(1u, device->commands(15015).size()) << "a second open sends nothing";
    const testsupport::Json open = device->commands(15015)[0];
    ASSERT_EQ(4u, open["records"].items.size());

    std::vector<uint8_t> got;
    std::vector<uint8_t> block(10 * 188 + 50);
    for (;;) {
        const int n = controller->read(block.data(), int(block.size()));
        ASSERT_GE(n, 0);
        if (n == 0)
            break;
        EXPECT_EQ(0, n % 188);
        got.insert(got.end(), block.begin(), block.begin() + n);
    }
    EXPECT_EQ(recording, got) << "the packs hold the file's bytes in order";
    EXPECT_EQ(0, controller->read(block.data(), int(block.size()))) << "an empty pack at the end";

    EXPECT_EQ(0, controller->seek(0));
    EXPECT_EQ(-10, controller->read(block.data(), 100)) << "a pack larger than asked";
    EXPECT_EQ(0, controller->seek(2));
    EXPECT_EQ(0, controller->ctrl2());
    EXPECT_EQ(0, controller->ctrl3());
    EXPECT_EQ(0, controller->ctrl3At(77));
    EXPECT_EQ(0, controller->keepAlive());
    EXPECT_EQ(0, controller->close());
    EXPECT_FALSE(controller->isOpen());
    ASSERT_EQ(1u, device->commands(15017).size());
    EXPECT_EQ(std::to_string(controller->consumerId()), attr(device->commands(15017)[0], "Id"));
    EXPECT_EQ(2u, device->commands(15022).size());
    EXPECT_EQ("2", attr(device->commands(15022)[1], "TimeOffset"));
    EXPECT_EQ(1u, device->commands(15023).size());
    EXPECT_EQ(2u, device->commands(15024).size());
    EXPECT_EQ("77", attr(device->commands(15024)[1], "TimeStmap"));
    // The keep-alive is sent without an answer; the device logs it once read.
    for (int i = 0; i < 500 && device->commands(13011).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(1u, device->commands(13011).size());
    // Seek on a closed controller still goes out (the device refuses it: no playback).
    controller->seek(0);
    EXPECT_EQ(3u, device->commands(15022).size());
}

TEST_F(RecordDataControllerTest, OversizedPackIsRefused)
{
    start({"pack-oversize"});
    ASSERT_EQ(0, controller->open(1, segment(), 1));
    std::vector<uint8_t> block(188 * 4);
    EXPECT_EQ(-10, controller->read(block.data(), int(block.size())));
}
} // namespace
