// The record-request forms on a controller bound to a simulated device: canned replies and
// refusals give each edge case of the forms (unbound, first of two records, a list of another
// element type, an empty list, a device code, a missing second output), plus list inputs and
// the one-way form.

#include "domain/records/PTZRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/RecordRequest.h"
#include "services/BaseController.h"

#include "LiveDevice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {
class FormProbe : public BaseController
{
public:
    SDKSession *session()
    {
        SafePointer<SDKSession> bound = currentSession();
        if (!bound.get())
            return nullptr;
        m_held = bound;
        return m_held.get();
    }

private:
    SafePointer<SDKSession> m_held;
};

ChannelId channel(int id)
{
    ChannelId c;
    c.setId(id);
    return c;
}

PTZTrack track(int id)
{
    PTZTrack t;
    t.setID(id);
    return t;
}

class ControllerFormsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/forms-XXXXXX";
        s_folder = mkdtemp(folder);
        std::ofstream(s_folder + "/canned.json")
            << R"({"41263": "<ChannelId Id=\"5\" /><ChannelId Id=\"6\" />",)"
            << R"( "41265": "<PTZPresetList><PTZPreset PresetId=\"1\" PresetName=\"a\" DNMode=\"0\" /></PTZPresetList>",)"
            << R"( "41269": "<PTZTrackList />",)"
            << R"( "41271": "<ChannelId Id=\"8\" />"})";
    }
    static void TearDownTestSuite()
    {
        std::remove((s_folder + "/canned.json").c_str());
        ::rmdir(s_folder.c_str());
    }

    void SetUp() override
    {
        device = std::make_unique<servicetest::LiveDevice>(std::vector<std::string>{
            "--canned", s_folder + "/canned.json", "--fault", "refuse=-505:41275"});
        ASSERT_TRUE(device->login());
        ASSERT_TRUE(probe.attachSession(device->sessionId));
    }

    static std::string s_folder;
    std::unique_ptr<servicetest::LiveDevice> device;
    FormProbe probe;
};
std::string ControllerFormsTest::s_folder;

TEST_F(ControllerFormsTest, EdgeCases)
{
    struct Case
    {
        const char *name;
        std::function<int(SDKSession *)> form;
        int result;
        std::function<void()> check;
    };
    ChannelId out = channel(77);
    ChannelId second = channel(77);
    PTZPreset preset;
    preset.setPresetId(42);
    RecordList<PTZTrack> tracks;
    const Case cases[] = {
        {"first of two records in reply order",
         [&](SDKSession *s) { return PARAM_I1_O1(s, 41263, channel(1), out); }, 0,
         [&] { EXPECT_EQ(out.getId(), 5); }},
        {"a list of another element type does not satisfy a list output",
         [&](SDKSession *s) {
             tracks = {track(9)};
             return PARAM_I1_O1(s, 41265, channel(1), tracks);
         },
         -501, [&] { ASSERT_EQ(tracks.size(), 1u); EXPECT_EQ(tracks[0].getID(), 9); }},
        {"an empty list container empties the output",
         [&](SDKSession *s) {
             tracks = {track(9)};
             return PARAM_I1_O1(s, 41269, channel(1), tracks);
         },
         0, [&] { EXPECT_TRUE(tracks.empty()); }},
        {"a device code leaves the outputs untouched",
         [&](SDKSession *s) {
             out.setId(77);
             return PARAM_I1_O1(s, 41275, channel(1), out);
         },
         -505, [&] { EXPECT_EQ(out.getId(), 77); }},
        {"two outputs, only the first present",
         [&](SDKSession *s) { return PARAM_I1_O2(s, 41271, channel(1), second, preset); }, -501,
         [&] {
             EXPECT_EQ(second.getId(), 8);
             EXPECT_EQ(preset.getPresetId(), 42);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.form(probe.session()), c.result);
        c.check();
    }
}

TEST_F(ControllerFormsTest, UnboundControllerSendsNothing)
{
    FormProbe unbound;
    EXPECT_FALSE(unbound.attachSession(987654));
    int id = 0;
    unbound.getSessionId(id);
    EXPECT_EQ(id, -1);
    // A failed re-bind keeps the bound session.
    EXPECT_FALSE(probe.attachSession(987654));
    probe.getSessionId(id);
    EXPECT_EQ(id, device->sessionId);

    const size_t before = device->sim.commands().size();
    ChannelId out = channel(1);
    RecordList<PTZTrack> tracks;
    EXPECT_EQ(-4, PARAM_I1_O1(unbound.session(), 41263, channel(1), out));
    EXPECT_EQ(-4, PARAM_I0_O0(unbound.session(), 41251));
    EXPECT_EQ(-4, PARAM_I2_O1(unbound.session(), 41263, channel(1), channel(2), tracks));
    EXPECT_EQ(-4, PARAM_I0_ONEWAY(unbound.session(), 13011));
    EXPECT_EQ(0, PARAM_I0_O0(probe.session(), 41251)) << "the bound one reaches the device";
    ASSERT_TRUE(device->sim.waitForCommands(before + 1));
    EXPECT_EQ(device->sim.commands().size(), before + 1);
}

TEST_F(ControllerFormsTest, ListInputsAndOneWay)
{
    RecordList<PTZPreset> presets(2);
    presets[0].setPresetId(3);
    presets[1].setPresetId(4);
    presets[1].setPresetName("gate");
    ASSERT_EQ(0, PARAM_I2_O0(probe.session(), 41251, channel(2), presets));
    ASSERT_EQ(0, PARAM_I0_ONEWAY(probe.session(), 13011));
    ASSERT_TRUE(device->sim.waitForCommands(3));
    const auto sent = device->commands(41251);
    ASSERT_EQ(sent.size(), 1u);
    const testsupport::Json &records = sent[0]["records"];
    ASSERT_EQ(records.items.size(), 2u);
    EXPECT_EQ(records.items[0]["name"].asText(), "ChannelId");
    EXPECT_EQ(records.items[1]["name"].asText(), "PTZPresetList");
    ASSERT_EQ(records.items[1]["children"].items.size(), 2u);
    EXPECT_EQ(records.items[1]["children"].items[1]["attrs"]["PresetName"].asText(), "gate");
    const auto oneWay = device->commands(13011);
    ASSERT_EQ(oneWay.size(), 1u);
    EXPECT_TRUE(oneWay[0]["records"].items.empty());
}
} // namespace
