// The PTZ records' own rules: the three alarm I/O states handed out and taken in together,
// and deep copies that keep each record's own type id.

#include "domain/records/PTZRecords.h"

#include <gtest/gtest.h>

#include <array>

namespace {
std::array<uint8_t, 3> states(const PTZOperationInfo &info)
{
    // Filled with 0xEE so that a state the getter left unwritten shows up as 238 in the comparison
    // instead of passing for a zero.
    std::array<uint8_t, 3> out{0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(info.getAlarmIOState(out.data(), static_cast<int>(out.size())));
    return out;
}
} // namespace

TEST(PTZRecordsTest, AlarmIOStatesAreSetFromTheFrontAndReadAllAtOnce)
{
    PTZOperationInfo info;
    EXPECT_EQ(states(info), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(info.getPTZPointParamV2().getTypeId(), 247);

    const uint8_t seven[] = {7, 8, 9};
    ASSERT_TRUE(info.setAlarmIOState(seven, 3));
    const uint8_t front[] = {1, 2, 3, 4};
    // Takes only the first two of front's four bytes: {7, 8, 9} becomes {1, 2, 9}, so the third
    // state survives a short set.
    EXPECT_TRUE(info.setAlarmIOState(front, 2));
    EXPECT_EQ(states(info), (std::array<uint8_t, 3>{1, 2, 9}));

    // Refused: too many, a negative count, no states; the record keeps its states.
    ASSERT_TRUE(info.setAlarmIOState(seven, 3));
    EXPECT_FALSE(info.setAlarmIOState(front, 4));
    EXPECT_FALSE(info.setAlarmIOState(front, -1));
    EXPECT_FALSE(info.setAlarmIOState(nullptr, 1));
    EXPECT_EQ(states(info), (std::array<uint8_t, 3>{7, 8, 9}));

    // Room for two is one short of the three states, so the read must be refused; the 0xEE still
    // in small[0] shows that no partial result was written there.
    uint8_t small[2] = {0xEE, 0xEE};
    EXPECT_FALSE(info.getAlarmIOState(small, 2));
    EXPECT_EQ(small[0], 0xEE);
    EXPECT_FALSE(info.getAlarmIOState(nullptr, 3));

    info.setMCUTemperature(41.25);
    PTZOperationInfo copy(info);
    PTZOperationInfo assigned;
    assigned = info;
    for (const PTZOperationInfo *target : {&copy, &assigned}) {
        EXPECT_EQ(states(*target), (std::array<uint8_t, 3>{7, 8, 9}));
        EXPECT_EQ(target->getMCUTemperature(), 41.25);
        EXPECT_EQ(target->getTypeId(), 243);
    }
}

TEST(PTZRecordsTest, ProgramsCopyTheirListsDeeply)
{
    PTZScan scan;
    scan.getPTZPresetV2List().resize(2);
    scan.getPTZPresetV2List()[0].getPTZOperationInfo().setPTZVersion("v1");
    PTZScan copy(scan);
    EXPECT_EQ(copy.getTypeId(), 251);
    // Changes the copy alone. If the two lists shared their storage, the source's preset would
    // read v2 as well.
    copy.getPTZPresetV2List()[0].getPTZOperationInfo().setPTZVersion("v2");
    EXPECT_EQ(scan.getPTZPresetV2List()[0].getPTZOperationInfo().getPTZVersion(), "v1");

    PTZTour three;
    for (int stop = 1; stop <= 3; ++stop) {
        PTZTourPoint point;
        point.setPresetId(stop);
        three.getPTZTourPointV2List().push_back(point);
    }
    PTZTour one;
    // The target already holds one stop, so the assignment has to replace and grow an existing
    // list: one default stop before, preset ids 1, 2, 3 after.
    one.getPTZTourPointV2List().resize(1);
    one = three;
    ASSERT_EQ(one.getPTZTourPointV2List().size(), 3u);
    for (int stop = 0; stop < 3; ++stop)
        EXPECT_EQ(one.getPTZTourPointV2List()[stop].getPresetId(), stop + 1);
    EXPECT_EQ(one.getTypeId(), 258);
}
