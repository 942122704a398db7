// The XML message body with the recorder group's records: long lists are read in place, a body
// that makes the record model raise is a failed body, and the push service's key never reaches
// the body trace.

#include "base/DebugPrint.h"
#include "domain/DomainContainer.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/ThermalRecords.h"
#include "protocol/SDKNormalXmlBodyParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

bool parseBody(const std::string &text, DomainList &records)
{
    ByteBuffer payload;
    if (!payload.alloc(int(text.size()) + 1) || !payload.append(text.data(), unsigned(text.size())))
        return false;
    return SDKNormalXmlBodyParser().parseCommandBody(payload, records);
}

std::string repeated(const std::string &item, int count)
{
    std::string out;
    out.reserve(item.size() * count);
    for (int i = 0; i < count; ++i)
        out += item;
    return out;
}
} // namespace

TEST(RecorderBodyTest, ListsOfThirtyThousandItemsAreReadInPlace)
{
    constexpr int kItems = 30000;
    const std::string text =
        kDecl + "<Parameters Version=\"1\"><LayoutVDRectInfoList>" +
        repeated("<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"5\" height=\"6\"/>", kItems) +
        "</LayoutVDRectInfoList><ThermalAreaOperationConfig AreaOperationConfigType=\"1\"><AreaIdList>" +
        repeated("<AreaId AreaId=\"7\"/>", kItems) + "</AreaIdList></ThermalAreaOperationConfig>" +
        "<PolygonArea/></Parameters>";
    DomainList records;
    bool read = false;
    EXPECT_NO_THROW(read = parseBody(text, records));
    ASSERT_TRUE(read);
    ASSERT_EQ(records.size(), 2u);
    const auto &rects = static_cast<const DomainVectorContainer<LayoutVDRectInfo> &>(*records[0]);
    EXPECT_EQ(rects.m_objDomainVector.size(), std::size_t(kItems));
    EXPECT_EQ(static_cast<const ThermalAreaOperationConfig &>(*records[1]).getAreaIdList().size(),
              std::size_t(kItems));
}

TEST(RecorderBodyTest, ABodyThatMakesTheRecordModelRaiseIsAFailedBody)
{
    // Every top-level record is held by the smart pointer registry, which takes at most 20000:
    // the 20001st raises inside the parser, which answers false instead of letting it out.
    const std::string text =
        kDecl + "<Parameters Version=\"1\">" + repeated("<RecordMode RecordMode=\"1\"/>", 30000) + "</Parameters>";
    DomainList records;
    bool read = true;
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(read = parseBody(text, records));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(read);
    records.clear();

    // The registry is usable again afterwards.
    DomainList again;
    EXPECT_TRUE(parseBody(kDecl + "<Parameters Version=\"1\"><RecordMode RecordMode=\"2\"/></Parameters>", again));
    EXPECT_EQ(again.size(), 1u);
}

TEST(RecorderBodyTest, ThePushServiceKeyNeverReachesTheBodyTrace)
{
    AlarmPushServerAddress address;
    address.setApiKey("push-key-1234");
    address.setAlarmServerDNS("push.example");
    DomainList records{SafePointer<BaseDomain>(new AlarmPushServerAddress(address))};
    DebugPrintState &state = debugPrintState();
    const DebugPrintState saved = state;
    state.level = 3;
    ByteBuffer out;
    testing::internal::CaptureStdout();
    const bool built = SDKNormalXmlBodyParser().createCommandBody(records, out);
    const std::string trace = testing::internal::GetCapturedStdout();
    state = saved;
    ASSERT_TRUE(built);
    // On the wire the key stands as it is; the trace shows the element without it.
    const std::string wire(reinterpret_cast<const char *>(out.getReadPtr()), out.getLength());
    EXPECT_NE(wire.find("ApiKey=\"push-key-1234\""), std::string::npos);
    EXPECT_NE(trace.find("<AlarmPushServerAddress ApiKey=\"***\" AlarmServerDNS=\"push.example\" />"),
              std::string::npos)
        << trace;
    EXPECT_EQ(trace.find("push-key-1234"), std::string::npos);
}
