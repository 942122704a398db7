// The child rules of the PTZ timer, the extended PTZ parameters, the PTZ keyboard and the record
// channel request: a missing record child keeps the record's value while the attributes beside it
// read as 0 or false, a missing list child empties its list, and a list child is found only under
// its exact name ("ChannelInfolist", lower-case l).

#include "domain/DomainXmlNode.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using Node = SafePointer<DomainXmlNode>;

struct ChildCase
{
    const char *what;
    BaseDomain *(*filled)(); // the record the element is read over
    const char *element;     // the element read
    const char *after;       // the record written again after the read
};

const ChildCase kCases[] = {
    {"timer without date or segments keeps its date, empties its segments",
     []() -> BaseDomain * {
         auto *r = new PTZTimer;
         r->setEnableFlag(true);
         r->setChannelId(4);
         r->getTimerDate().setYear(2023);
         r->getTimeSegmentList().resize(2);
         return r;
     },
     "<PTZTimer TimerMode=\"2\" />",
     "<PTZTimer EnableFlag=\"false\" ChannelId=\"0\" TimerMode=\"2\">\n"
     "\t<TimerDate TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2023\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<TimeSegmentList />\n"
     "</PTZTimer>\n"},
    {"timer segments read whatever their item names",
     []() -> BaseDomain * { return new PTZTimer; },
     "<PTZTimer><TimeSegmentList><A BeginTime=\"1\" /><B EndTime=\"2\" PTZOperation=\"x\" /></TimeSegmentList>"
     "</PTZTimer>",
     "<PTZTimer EnableFlag=\"false\" ChannelId=\"0\" TimerMode=\"0\">\n"
     "\t<TimerDate TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
     "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
     "\t<TimeSegmentList>\n"
     "\t\t<PTZTimerTimeSegment BeginTime=\"1\" EndTime=\"0\" PTZOperation=\"\" />\n"
     "\t\t<PTZTimerTimeSegment BeginTime=\"0\" EndTime=\"2\" PTZOperation=\"x\" />\n"
     "\t</TimeSegmentList>\n"
     "</PTZTimer>\n"},
    {"extended parameters without their list read with no devices",
     []() -> BaseDomain * {
         auto *r = new PTZParamEx;
         r->getPTZParamList().resize(3);
         r->setPTZType(5);
         return r;
     },
     "<PTZParamEx InternalPTZId=\"9\" />", "<PTZParamEx InternalPTZId=\"9\" PTZType=\"0\">\n\t<PTZParamList />\n</PTZParamEx>\n"},
    {"keyboard without its interface keeps it, its flag becomes false",
     []() -> BaseDomain * {
         auto *r = new PTZKeyboardParam;
         r->setEnableFlag(true);
         r->getExternInterface().setInterfaceType(4);
         return r;
     },
     "<PTZKeyboardParam />",
     "<PTZKeyboardParam EnableFlag=\"false\">\n"
     "\t<ExternInterface InterfaceType=\"4\">\n"
     "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
     "FlowControl=\"0\" />\n"
     "\t</ExternInterface>\n"
     "</PTZKeyboardParam>\n"},
    {"channel request with \"ChannelInfoList\" (capital L) reads no channels",
     []() -> BaseDomain * {
         auto *r = new RecordChannelReq;
         r->getChannelInfolist().resize(1);
         return r;
     },
     "<RecordChannelReq BeginDate=\"2024-05-06\" RecordChannelType=\"1\">"
     "<ChannelInfoList><ChannelInfo LocalChannelID=\"3\" /></ChannelInfoList></RecordChannelReq>",
     "<RecordChannelReq BeginDate=\"2024-05-06\" RecordChannelType=\"1\">\n\t<ChannelInfolist />\n"
     "</RecordChannelReq>\n"},
};

class PTZSettingChildRules : public testing::TestWithParam<ChildCase>
{
};

TEST_P(PTZSettingChildRules, ReadOverAFilledRecord)
{
    const ChildCase &c = GetParam();
    std::unique_ptr<BaseDomain> record(c.filled());
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(record->getTypeId()));
    ASSERT_NE(mapper, nullptr);
    Node node;
    ASSERT_TRUE(DomainXmlNode::parse(c.element, node));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mapper->parseDomainXmlNode(node, *record));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "silent readers print nothing";

    std::string name;
    ASSERT_TRUE(node->getName(name));
    Node out(new DomainXmlNode(name));
    ASSERT_TRUE(mapper->createDomainXmlNode(*record, out));
    std::string text;
    DomainXmlNode::print(out, text);
    EXPECT_EQ(text, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PTZSettingChildRules, testing::ValuesIn(kCases));
} // namespace
