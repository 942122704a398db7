// Analysis blocks: the parser's checks and result records, then the engine's
// overlay built from crafted blocks (rules, trails of at most 31 points, the
// 0xFF clear, ended rules, lost targets, version 2 boxes) and its red boxes in
// a window.
#include "AnalysisBlocks.h"
#include "EngineSupport.h"
#include "XDisplays.h"

#include "media/AnalysisData.h"

namespace {

using analysis::Rule;
using analysis::Target;

TEST(ParseAnalysisData, ChecksAndRecords)
{
    // Written out by hand to pin the builder itself: the length is 2 for the two zero counts, and
    // the checksum is 1 + 0 + 2 + 0 + 0 = 3.
    const std::vector<uint8_t> empty = {0xFE, 0x01, 0x00, 0x02, 0x00, 0x00, 0x03, 0xFF};
    EXPECT_EQ(analysis::block(1, {}, {}), empty);
    // One byte changed; with resum the checksum is made to fit again, so that
    // the check under test is the one that fails.
    auto bad = [](std::vector<uint8_t> b, size_t at, int delta, bool resum = false) {
        b[at] = uint8_t(b[at] + delta);
        if (resum) {
            uint8_t sum = 0;
            // Covers what the builder sums: from the version up to, but not including, the last
            // two bytes, the checksum and the end marker.
            for (size_t i = 1; i + 2 < b.size(); ++i)
                sum = uint8_t(sum + b[i]);
            b[b.size() - 2] = sum;
        }
        return b;
    };
    // One target with a two-point outline, then two rules whose point and target lists differ in
    // length, so the second rule is found only if the first one's lists are stepped over
    // correctly.
    const auto full = analysis::block(1, {{7, 20, 22, 10, 20, 30, 25, 1, {{1, 2}, {3, 4}}}},
                                      {{100, 0, 1, {7, 8}, {{1, 1}, {2, 2}, {3, 3}}}, {101, 0, 1, {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}}});
    // Offsets into full: 4 is the target count, 5 the first item's marker, 6 its number, 11 its
    // kind. The item takes 22 bytes before its outline and the two points take 4, so its end
    // marker is at 5 + 22 + 4 = 31. The last two rows carry fitting checksums (0x01 + 0x80 + 0x02
    // = 0x83 and 1 + 3 = 4), so that the length is what refuses them.
    struct Case {
        const char *what;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"both counts 0", empty, true},
        {"version 2", bad(empty, 1, 1, true), true},
        {"version 3", analysis::block(3, {}, {}), false},
        {"no start marker", bad(empty, 0, -1), false},
        {"checksum off by one", bad(empty, 6, 1), false},
        {"no end marker", bad(empty, 7, -1), false},
        {"cut short", std::vector<uint8_t>(empty.begin(), empty.end() - 1), false},
        {"items", full, true},
        {"items, checksum refitted", bad(full, 11, 1, true), true},
        {"item numbered N + 1", bad(full, 6, 1, true), false},
        {"wrong item marker", bad(full, 5, 1, true), false},
        {"wrong item end marker", bad(full, 4 + 1 + 22 + 4, 1, true), false},
        {"length 32768 or more", {0xFE, 0x01, 0x80, 0x02, 0x00, 0x00, 0x83, 0xFF}, false},
        {"sections shorter than the length", {0xFE, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0xFF}, false},
    };
    for (const Case &c : cases) {
        AnalysisDataResult r;
        r.getAreas().emplace_back(); // appended to, or left as it was
        EXPECT_EQ(parseAnalysisData(c.bytes.data(), c.bytes.size(), &r), c.ok) << c.what;
        if (!c.ok) {
            // The one area put in beforehand is all there may be: a refused block must not leave
            // half its items behind.
            EXPECT_EQ(r.getAreas().size() + r.getRegions().size(), 1u) << c.what;
        }
    }

    AnalysisDataResult r;
    ASSERT_TRUE(parseAnalysisData(full.data(), full.size(), &r));
    ASSERT_EQ(r.getAreas().size(), 1u);
    const AnalysisAreaItem &a = r.getAreas()[0];
    EXPECT_EQ(a.getId(), 7u);
    EXPECT_FLOAT_EQ(a.getFirstValue(), 1.5f);
    EXPECT_FLOAT_EQ(a.getSecondValue(), 2.25f);
    EXPECT_EQ(a.getPoint(), ZQPoint(20, 22));
    EXPECT_EQ(a.getRect().getTopX(), 10);
    EXPECT_EQ(a.getRect().getTopY(), 20);
    // The block holds corners, the rectangle an origin and a size: 30 - 10 = 20 wide and 25 - 20 =
    // 5 high.
    EXPECT_EQ(a.getRect().getWidth(), 20);
    EXPECT_EQ(a.getRect().getHigh(), 5);
    EXPECT_EQ(a.getOutline(), (std::vector<ZQPoint>{{1, 2}, {3, 4}}));
    ASSERT_EQ(r.getRegions().size(), 2u);
    EXPECT_EQ(r.getRegions()[0].getPolygon().getPointList().size(), 3u);
    EXPECT_EQ(r.getRegions()[1].getPolygon().getPointList().size(), 4u);
    EXPECT_EQ(r.getRegions()[0].getValues(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(r.getRegions()[0].getControlB(), 1);
}

// Feeds crafted blocks and plain video frames through one player and reads the overlay state back
// from it. Each helper decodes right after pushing, so a test can check the result in its next
// statement.
class AnalysisOverlay : public ManualClockTest
{
protected:
    void SetUp() override
    {
        ManualClockTest::SetUp();
        m_player.open();
        m_player.setMaxDelayTime(0);
        m_player.setPrivateDataEnable(true);
    }
    // The frame is decoded before this returns, while a block passed as a temporary is still
    // alive. A failing ASSERT leaves this helper only; the calling test runs on.
    void push(const std::vector<uint8_t> &bytes)
    {
        AVData f = makeFrame(204, 1, 0, 0, 0, 0, &bytes);
        f.setMediaType(4);
        ASSERT_EQ(m_player.pushVideoFrame(&f), 0);
        m_player.decodeOneFrame();
    }
    // The frames carry no payload and their results are not checked; they are here to be counted.
    // The sequence number runs on between calls, so 30 frames followed by 1 count as 31 in a row.
    void videoFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            AVData f = makeFrame(1, 2, 0, ++m_sequence);
            m_player.pushVideoFrame(&f);
            m_player.decodeOneFrame();
        }
    }
    // Gives 0 when the target has no trail; asking count first matters because at() throws for a
    // missing id.
    size_t trail(uint32_t id)
    {
        const auto t = m_player.analysisTrails();
        return t.count(id) ? t.at(id).size() : 0;
    }

    H264VideoPlayer m_player;
    int m_sequence = 0;
};

TEST_F(AnalysisOverlay, TrailsHoldAtMost31PointsAndOnlyListedTargetsCount)
{
    // The rule lists target 5 alone, while the blocks below also carry target 6.
    const Rule rule{1, 0, 1, {5}};
    for (uint8_t i = 0; i < 40; ++i)
        push(analysis::block(1, {{5, uint8_t(10 + i), 50, 10, 10, 20, 20}, {6, 30, 30, 1, 1, 2, 2}}, {rule}));
    EXPECT_EQ(trail(5), 31u);
    // The centres run from 10 to 10 + 39 = 49. Of 40 points 31 stay, so nine have gone, and the
    // newest is at the back.
    EXPECT_EQ(m_player.analysisTrails().at(5).back().x, 49.0f) << "the newest point is kept";
    EXPECT_EQ(trail(6), 0u) << "no rule lists target 6";
    EXPECT_EQ(m_player.analysisBoxCount(), 1u);
    // The same centre again is not appended; a new target at (0, 0) is skipped.
    push(analysis::block(1, {{5, 49, 50, 10, 10, 20, 20}, {9, 0, 0, 1, 1, 2, 2}}, {{2, 0, 1, {9}}}));
    EXPECT_EQ(trail(5), 31u);
    EXPECT_EQ(trail(9), 0u);

    std::vector<OverlayShape> quads, lines;
    // Target 5 accounts for the one quad and the one line, although the last block no longer
    // repeats the rule that lists it.
    m_player.videoRender().renderer().shapeLists(&quads, &lines);
    EXPECT_EQ(quads.size(), 1u);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(AnalysisOverlay, AttributeFFClearsAndEndedRulesRemoveTheirTargets)
{
    push(analysis::block(1, {{5, 10, 10, 1, 1, 5, 5}, {6, 20, 20, 1, 1, 5, 5}}, {{1, 0, 1, {5}}, {2, 0, 1, {6}}}));
    EXPECT_EQ(trail(5), 1u);
    EXPECT_EQ(trail(6), 1u);
    // Kind 2 ends rule 2 and takes target 6 with it. Rule 1 and target 5 are missing from this
    // block as well but stay: absence alone removes nothing here.
    push(analysis::block(1, {}, {{2, 0, 2, {6}}}));
    EXPECT_EQ(trail(6), 0u);
    EXPECT_EQ(trail(5), 1u);
    EXPECT_EQ(m_player.analysisRuleCount(), 1u);
    // The attribute clears everything although the rule's kind is 1 and it lists no target; the
    // clearing rule is not kept either, so the rule count falls to 0.
    push(analysis::block(1, {}, {{3, 0xFF, 1, {}}}));
    EXPECT_EQ(trail(5), 0u);
    EXPECT_EQ(m_player.analysisRuleCount(), 0u);
    std::vector<OverlayShape> quads, lines;
    m_player.videoRender().renderer().shapeLists(&quads, &lines);
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(lines.empty());
}

// Pins both sides of the limit: the trail is still there after 30 video frames and gone after the
// 31st.
TEST_F(AnalysisOverlay, ATargetUnseenForMoreThan30FramesGoes)
{
    push(analysis::block(1, {{5, 10, 10, 1, 1, 5, 5}}, {{1, 0, 1, {5}}}));
    videoFrames(30);
    EXPECT_EQ(trail(5), 1u) << "seen 30 frames ago";
    videoFrames(1);
    EXPECT_EQ(trail(5), 0u);
}

// A live player whose queue a burst of analysis frames filled takes them at once and lets
// pictures in again, instead of waiting for a picture the full queue refuses.
TEST_F(AnalysisOverlay, AQueueFullOfAnalysisFramesDrainsAndPicturesComeIn)
{
    // A player of its own, because the fixture's has its maximum delay set to 0 and is not
    // switched to live play.
    H264VideoPlayer p;
    p.open();
    p.setLivePlayFlag(true);
    p.setPrivateDataEnable(true);
    AVData data = makeFrame(204, 2, 40000, 0);
    data.setMediaType(4);
    const auto block = analysis::block(1, {{5, 10, 10, 1, 1, 5, 5}}, {{1, 0, 1, {5}}});
    // The setter takes a non-const pointer, hence the cast. The same frame is pushed again and
    // again, so the block has to outlive the loop.
    data.setDataPointer(const_cast<uint8_t *>(block.data()), int32_t(block.size()));
    int accepted = 0;
    while (p.pushVideoFrame(&data) == 0)
        ++accepted;
    // The loop ends on any refusal, so this rules out a first push that failed, and the key frame
    // below shows that the reason is a full queue.
    ASSERT_GT(accepted, 0);
    AVData key = makeFrame(1, 1, 40000, 1);
    EXPECT_EQ(p.pushVideoFrame(&key), H264VideoPlayer::kQueueFull);
    for (int i = 0; i < accepted; ++i) {
        // 0 means due now. Decoding then answers false, as an analysis frame yields no picture,
        // and still takes the frame off the queue.
        ASSERT_EQ(p.getNextDrawTime(), 0) << "analysis frame " << i << " of " << accepted;
        EXPECT_FALSE(p.decodeOneFrame());
    }
    EXPECT_EQ(p.queueCount(), 0);
    // With the queue empty there is nothing to schedule, which is reported as -1 and not as 0.
    EXPECT_EQ(p.getNextDrawTime(), -1);
    // Every block carried the same target, so its box is replaced and not added again.
    EXPECT_EQ(p.analysisBoxCount(), 1u);
    EXPECT_EQ(p.pushVideoFrame(&key), 0);
    p.close();
}

TEST_F(AnalysisOverlay, VersionTwoBoxesGoByPosition)
{
    // No rule is given, yet both boxes count; under version 1 a target that no rule lists gets
    // none. Trails stay empty in version 2.
    push(analysis::block(2, {{5, 10, 10, 1, 1, 5, 5}, {6, 20, 20, 1, 1, 5, 5}}, {}));
    EXPECT_EQ(m_player.analysisBoxCount(), 2u);
    EXPECT_TRUE(m_player.analysisTrails().empty());
}

TEST_F(AnalysisOverlay, BoxesAreDrawnRedInTheWindow)
{
    // Declared before the window so that it is destroyed after it.
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 320, 240);
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline")));
    m_player.setDecoderOpenMode(RealtimeMode);
    m_player.setDisplayWindow(win.id());
    m_player.setDisplayRect(0, 0, 320, 240);
    // The player's own switch, set in SetUp, lets the blocks in; this one decides whether the
    // renderer draws the shapes.
    m_player.videoRender().renderer().setPrivateDataFlag(1); // as the facade's setPrivateDataEnable does
    AVData f = makeFrame(1, 1, 40000, 1, 160, 120, &aus[0].bytes);
    ASSERT_EQ(m_player.pushVideoFrame(&f), 0);
    ASSERT_TRUE(m_player.decodeOneFrame());
    m_player.playOneFrame();
    // A box from (25, 25) to (75, 75) percent: (80, 60)-(240, 180) in the window.
    push(analysis::block(1, {{5, 50, 50, 25, 25, 75, 75}}, {{1, 0, 1, {5}}}));
    m_player.drawVideoFrame();
    m_player.videoRender().renderer().finishPuts(); // the put is not waited for by the draw
    const auto shot = win.shot();
    // The middle of the box's top edge. The bytes are read as blue, green, red, so index 2 must be
    // high and the other two low.
    const uint8_t *edge = xtest::pixel(shot, 320, 160, 60);
    EXPECT_GT(edge[2], 200);
    EXPECT_LT(edge[1], 80);
    EXPECT_LT(edge[0], 80);
    // 40 pixels below the top edge and 20 above the target's centre at (160, 120), so neither the
    // outline nor the centre point is hit.
    const uint8_t *inside = xtest::pixel(shot, 320, 160, 100);
    EXPECT_FALSE(inside[2] > 200 && inside[1] < 80 && inside[0] < 80) << "only the outline is drawn";
    // Without the private-data flag the shape lists are not drawn.
    m_player.videoRender().renderer().setPrivateDataFlag(0);
    // The same picture drawn again: the edge pixel losing its red shows that the colour came from
    // the overlay and not from the clip.
    m_player.drawVideoFrame();
    m_player.videoRender().renderer().finishPuts();
    const auto again = win.shot();
    const uint8_t *plain = xtest::pixel(again, 320, 160, 60);
    EXPECT_FALSE(plain[2] > 200 && plain[1] < 80 && plain[0] < 80);
    m_player.close();
}

} // namespace
