// The rules of the PTZ and log request mappers beyond the generic shape: the alarm I/O state
// forms, list children that empty their list when missing, single children that keep their
// record, and the two times of a log request.

#include "domain/DomainContainer.h"

#include "domain/DomainXmlNode.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "xml/LogRequestParamXml.h"
#include "xml/PTZOperationInfoXml.h"
#include "xml/PTZPresetXml.h"

#include <gtest/gtest.h>

#include "support/MapperText.h"

#include <array>
#include <string>

namespace {
using NodePtr = SafePointer<DomainXmlNode>;

using vmtest::write;
using vmtest::read;

std::array<uint8_t, 3> states(const PTZOperationInfo &info)
{
    std::array<uint8_t, 3> out{};
    info.getAlarmIOState(out.data(), 3);
    return out;
}
} // namespace

TEST(PTZOperationInfoXmlTest, AlarmIOStatesAreWrittenAsOneListAndReadFromSiblings)
{
    PTZOperationInfo info;
    const uint8_t written[] = {1, 0, 255};
    info.setAlarmIOState(written, 3);
    const std::string text = write<PTZOperationInfoXml>(info, "PTZOperationInfo");
    EXPECT_NE(text.find("\t<AlarmIOStateList>\n\t\t<AlarmIOState AlarmIOState=\"1\" />\n"
                        "\t\t<AlarmIOState AlarmIOState=\"0\" />\n\t\t<AlarmIOState AlarmIOState=\"255\" />\n"
                        "\t</AlarmIOStateList>\n"),
              std::string::npos)
        << text;
    // The one list the writer makes carries no state of its own.
    PTZOperationInfo back(info);
    ASSERT_TRUE(read<PTZOperationInfoXml>(text, back));
    EXPECT_EQ(states(back), (std::array<uint8_t, 3>{0, 0, 0}));

    struct Case
    {
        const char *children;
        std::array<uint8_t, 3> expected;
    };
    const Case cases[] = {
        {"<AlarmIOStateList AlarmIOState=\"1\" /><AlarmIOStateList AlarmIOState=\"2\" />", {1, 2, 0}},
        {"<AlarmIOStateList AlarmIOState=\"300\" />", {44, 0, 0}},
        {"<AlarmIOStateList AlarmIOState=\"1\" /><Other AlarmIOState=\"9\" /><AlarmIOStateList />"
         "<AlarmIOStateList AlarmIOState=\"3\" /><AlarmIOStateList AlarmIOState=\"4\" />",
         {1, 0, 3}},
        {"", {0, 0, 0}},
    };
    for (const Case &c : cases) {
        PTZOperationInfo target(info); // held 1, 0, 255
        ASSERT_TRUE(read<PTZOperationInfoXml>(std::string("<P>") + c.children + "</P>", target));
        EXPECT_EQ(states(target), c.expected) << c.children;
    }
}

TEST(PTZPresetXmlTest, MissingListChildrenEmptyTheirListsWhileAPresetKeepsItsOperation)
{
    PTZTrack track;
    track.getCmdItemList().resize(2);
    ASSERT_TRUE(read<PTZTrackXml>("<PTZTrack ID=\"4\" />", track));
    EXPECT_TRUE(track.getCmdItemList().empty());
    EXPECT_EQ(track.getID(), 4);

    PTZTour tour;
    tour.getPTZTourPointV2List().resize(1);
    ASSERT_TRUE(read<PTZTourXml>("<PTZTour />", tour));
    EXPECT_TRUE(tour.getPTZTourPointV2List().empty());

    PTZScan scan;
    scan.getPTZPresetV2List().resize(1);
    ASSERT_TRUE(read<PTZScanXml>("<PTZScan><Other /></PTZScan>", scan));
    EXPECT_TRUE(scan.getPTZPresetV2List().empty());

    // Written empty lists stay as empty children.
    EXPECT_EQ(write<PTZScanXml>(PTZScan(), "PTZScan"),
              "<PTZScan ScanId=\"0\" ScanName=\"\">\n\t<PTZPresetV2List />\n</PTZScan>\n");

    PTZPreset preset;
    preset.getPTZOperationInfo().setPTZVersion("kept");
    ASSERT_TRUE(read<PTZPresetXml>("<PTZPreset PresetId=\"2\" />", preset));
    EXPECT_EQ(preset.getPTZOperationInfo().getPTZVersion(), "kept");
    EXPECT_EQ(preset.getPresetId(), 2);

    // Two levels deep: a scan's presets each carry their own operation.
    DomainVectorContainer<PTZScan> scans;
    ASSERT_TRUE(read<PTZScanXml>("<L><S ScanId=\"1\"><PTZPresetV2List><X PresetId=\"5\">"
                                 "<PTZOperationInfo PTZVersion=\"v5\" /></X><Y PresetId=\"6\" />"
                                 "</PTZPresetV2List></S></L>",
                                 scans));
    ASSERT_EQ(scans.m_objDomainVector.size(), 1u);
    const RecordList<PTZPreset> &presets = scans.m_objDomainVector[0].getPTZPresetV2List();
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].getPTZOperationInfo().getPTZVersion(), "v5");
    EXPECT_EQ(presets[1].getPresetId(), 6);
    EXPECT_EQ(presets[1].getPTZOperationInfo().getPTZVersion(), "");
}

TEST(LogRequestParamXmlTest, TimesAreAlwaysWrittenAndKeptWhenMissing)
{
    const std::string text = write<LogRequestParamXml>(LogRequestParam(), "LogRequestParam");
    const std::size_t start = text.find("\t<StartTime ");
    const std::size_t end = text.find("\t<EndTime ");
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_LT(start, end);

    LogRequestParam param;
    param.setUserName("old");
    param.getStartTime().setYear(2023);
    param.getEndTime().setYear(2024);
    ASSERT_TRUE(read<LogRequestParamXml>("<LogRequestParam />", param));
    EXPECT_EQ(param.getUserName(), "");
    EXPECT_EQ(param.getStartTime().getYear(), 2023);
    EXPECT_EQ(param.getEndTime().getYear(), 2024);

    ASSERT_TRUE(
        read<LogRequestParamXml>("<LogRequestParam><EndTime Year=\"2025\" /></LogRequestParam>", param));
    EXPECT_EQ(param.getStartTime().getYear(), 2023);
    EXPECT_EQ(param.getEndTime().getYear(), 2025);
}
