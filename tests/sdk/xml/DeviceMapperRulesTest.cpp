// The device mapper set's own rules, one table of cases per rule: the PTZ operation's trace and
// id lines, the operator type's list lines, value lists kept or emptied, the wire forms of narrow
// and 64-bit fields and line coordinates, record defaults a read does not restore, the protocol
// records that lose their element names to the base records, a whole XML document in one
// attribute, and the 802.1X password hidden from the body trace.

#include "domain/DomainFactory.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/HardwareInfoRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/UserPrivilegeRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "protocol/TraceRedaction.h"
#include "xml/CMSRegisterXml.h"
#include "xml/Client8021xPrivilegeXml.h"
#include "xml/DDNSCommunicationXml.h"
#include "xml/DeviceConfigItemXml.h"
#include "xml/DeviceIdentityXml.h"
#include "xml/DiskStorageXml.h"
#include "xml/DiskWorkStateXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/EtDeviceNodeXml.h"
#include "xml/EtHostHeartbeatXml.h"
#include "xml/EtOperatorTypeXml.h"
#include "xml/EtParameterModeXml.h"
#include "xml/EtRegisterXml.h"
#include "xml/EtRegistrationRecordXml.h"
#include "xml/HardwareInfoXml.h"
#include "xml/LiveVideoLayoutXml.h"
#include "xml/LogLoginXml.h"
#include "xml/NetworkParamXml.h"
#include "xml/PrivilegeUserXml.h"
#include "xml/ProtocolConfigXml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using Node = SafePointer<DomainXmlNode>;

// A parse failure is reported with the offending text but does not end the test, because
// EXPECT_TRUE is non-fatal. The caller then goes on with whatever handle the parser left, so later
// failures in the same test may only be a consequence of this one.
Node parsed(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

// The result carries the printer's own layout, which the expected strings below spell out in full:
// a newline after the last element, one tab per nesting level, and a space before the slash of an
// element without children.
std::string printed(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// Writes one record through its mapper's item writer into an element `name`.
template <class M> std::string itemText(const typename M::Record &record, const char *name)
{
    // The mapper fills an element that already exists, so the caller picks the element name. That
    // is why tests can use short names such as "T" or "L" without touching what is being checked.
    Node node(new DomainXmlNode(name));
    M mapper;
    // Standard output is not captured here. A test that wants the writer's lines starts its own
    // capture before calling and collects it afterwards.
    EXPECT_TRUE(mapper.createDomainXmlNode(record, node));
    return printed(node);
}

// Reads a text into a record through its mapper's item reader; the standard output is returned.
template <class M>
std::string readItem(const std::string &text, typename M::Record &record, bool expected = true)
{
    // The text is parsed before the capture starts, so the returned output holds just what the
    // mapper's reader printed.
    Node node = parsed(text);
    M mapper;
    // googletest allows one stdout capture at a time and aborts on a second, so this helper must
    // not be called while a test has its own capture open.
    testing::internal::CaptureStdout();
    // The result is stored rather than checked on the spot, so the capture is closed before an
    // expectation can print a failure message into it.
    const bool read = mapper.parseDomainXmlNode(node, record);
    const std::string output = testing::internal::GetCapturedStdout();
    // Strict readers that give up pass `expected` as false. The record is still filled as far as
    // the reader got, and callers inspect it after this check.
    EXPECT_EQ(read, expected) << text;
    return output;
}

// Builds one trace line, with the place number joined directly to the file name: trace(53) starts
// with ".\EtPTZOperationXml.cpp53" and then a space. The uneven spacing and the blank before the
// newline are part of the expected text, as the comparisons are exact.
std::string trace(int place)
{
    return ".\\EtPTZOperationXml.cpp" + std::to_string(place) +
           " ###########   EtPTZOperationXml    ########### \n";
}
} // namespace

// The PTZ operation traces every typed operation at fixed places, logs its two ids around their
// attributes and reads a missing id as 1.
TEST(EtPTZOperationXmlTest, PrintsItsTraceAndIdLinesInOrder)
{
    struct Case
    {
        const char *text;
        int cameraId;
        int ptzId;
        std::string lines;
    };
    // The first row has no attributes: each missing id gives a failure line and then a value line
    // showing 1, while the missing operation and name give a failure line alone. In the second row
    // "abc" is present but not a number, so the camera id becomes 0 with no failure line. An id's
    // value line is printed either way.
    const Case cases[] = {
        {"<PTZOperation />", 1, 1,
         trace(53) + trace(59) + "getProperty get CameraId failed \n" + "getProperty get nCameraID =1  \n" +
             "getProperty get PTZId failed \n" + "getProperty get nPTZId =1  \n" +
             "getProperty get PTZOperation failed \n" + "getProperty get Name failed \n"},
        {"<PTZOperation CameraId=\"abc\" PTZId=\"7\" PTZOperation=\"up\" Name=\"n\" />", 0, 7,
         trace(53) + trace(59) + "getProperty get nCameraID =0  \n" + "getProperty get nPTZId =7  \n"},
    };
    for (const Case &c : cases) {
        // A new record for each row keeps one row's ids from hiding a field that the next read
        // left alone.
        EtPTZOperation record;
        EXPECT_EQ(readItem<EtPTZOperationXml>(c.text, record), c.lines) << c.text;
        EXPECT_EQ(record.getCameraId(), c.cameraId);
        EXPECT_EQ(record.getPTZId(), c.ptzId);
    }

    EtPTZOperation record;
    record.setCameraId(3);
    record.setPTZId(4);
    // The capture opens here because the writing helper has none of its own. It covers both trace
    // lines and the two id lines.
    testing::internal::CaptureStdout();
    const std::string text = itemText<EtPTZOperationXml>(record, "EtPTZOperation");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              trace(22) + trace(28) + "setProperty get nCameraID =3  \n" + "setProperty get nPTZId =4  \n");
    // Unset strings are still written, as empty attributes, and the attribute order is part of the
    // check.
    EXPECT_EQ(text, "<EtPTZOperation CameraId=\"3\" PTZId=\"4\" PTZOperation=\"\" Name=\"\" />\n");
}

TEST(EtPTZOperationXmlTest, EmptyListsAndEmptyHandlesPrintOnlyTheirPlaces)
{
    EtPTZOperationXml mapper;
    Node list(new DomainXmlNode("L"));
    // The record list argument selects the list overload of the writer instead of the
    // single-record one. With no items, the single-record places 22 and 28 do not appear in the
    // output.
    const RecordList<EtPTZOperation> none;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mapper.createDomainXmlNode(none, list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), trace(102) + trace(107) + trace(116));
    EXPECT_EQ(printed(list), "<L />\n");

    // A default-constructed handle points at no element. Each of the four entry points must then
    // print its first trace line, return false and go no further.
    Node empty;
    EtPTZOperation record;
    RecordList<EtPTZOperation> records;
    // The mapper, handle, record and list come in as parameters because a lambda without captures
    // is what converts to a plain function pointer.
    struct Step
    {
        bool (*run)(EtPTZOperationXml &, Node &, EtPTZOperation &, RecordList<EtPTZOperation> &);
        int place;
    };
    // The four places tell the overloads apart: 22 writes a record, 53 reads one, 102 writes a
    // list and 123 reads one. A changed number therefore also shows which overload ran.
    const Step steps[] = {
        {[](EtPTZOperationXml &m, Node &n, EtPTZOperation &r, RecordList<EtPTZOperation> &) {
             return m.createDomainXmlNode(r, n);
         },
         22},
        {[](EtPTZOperationXml &m, Node &n, EtPTZOperation &r, RecordList<EtPTZOperation> &) {
             return m.parseDomainXmlNode(n, r);
         },
         53},
        {[](EtPTZOperationXml &m, Node &n, EtPTZOperation &, RecordList<EtPTZOperation> &v) {
             return m.createDomainXmlNode(static_cast<const RecordList<EtPTZOperation> &>(v), n);
         },
         102},
        {[](EtPTZOperationXml &m, Node &n, EtPTZOperation &, RecordList<EtPTZOperation> &v) {
             return m.parseDomainXmlNode(n, v);
         },
         123},
    };
    for (const Step &step : steps) {
        // One capture per step ties the printed line to the call that made it. With a single
        // capture around the loop, a line printed by the wrong overload would be harder to place.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(step.run(mapper, empty, record, records));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), trace(step.place));
    }
}

// The operator type's list reader numbers each child before the item's own lines.
TEST(EtOperatorTypeXmlTest, ListLinesInterleaveWithTheItemsLines)
{
    // The children have three different names and all become records, so the list reader goes by
    // position and not by element name. Between them they miss both ids, neither id, and the
    // camera id alone.
    Node node = parsed("<L><A OperatorType=\"3\" /><B CameraID=\"5\" PTZID=\"6\" /><C PTZID=\"2\" /></L>");
    EtOperatorTypeXml mapper;
    RecordList<EtOperatorType> records;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mapper.parseDomainXmlNode(node, records));
    // Child 0 lacks both ids and gives two failure lines, child 1 has both and gives none, child 2
    // lacks the camera id and gives one. The missing OperatorType of children 1 and 2 prints
    // nothing. The two failure texts are spaced differently around "=1" and must stay so.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "   i= 0 \n"
                                                      "getProperty get nCameraID =1 failed \n"
                                                      "getProperty get nPTZID = 1  failed \n"
                                                      "   i= 1 \n"
                                                      "   i= 2 \n"
                                                      "getProperty get nCameraID =1 failed \n");
    // ASSERT ends the test on a wrong size, before the indexing below could run past the end of
    // the list.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].getOperatorType(), 3);
    EXPECT_EQ(records[0].getCameraID(), 1);
    EXPECT_EQ(records[1].getCameraID(), 5);
    EXPECT_EQ(records[2].getPTZID(), 2);

    EtOperatorType one;
    // The element carries both "CameraId" and "CameraID". Taking the first spelling would give 5,
    // whereas the exact name holds "abc" and gives 0. The missing OperatorType is silent here too.
    EXPECT_EQ(readItem<EtOperatorTypeXml>("<O CameraId=\"5\" CameraID=\"abc\" PTZID=\"4\" />", one), "");
    EXPECT_EQ(one.getCameraID(), 0); // only a missing id reads as 1; names match exactly
}

// Narrow unsigned fields keep the low bits of what is read; 64-bit fields travel as their low
// 32 bits and read back sign-extended; halves of a 64-bit length are signed ints.
TEST(DeviceWireFormTest, NarrowAndWideFieldsKeepTheirWireForm)
{
    // Every row names its own record type, mapper and getter, so the row holds a function that
    // does the whole read and returns the field as text. This lets fields of different types share
    // one comparison.
    struct Case
    {
        std::string (*read)(const std::string &value); // the field's text after reading `value`
        const char *value;
        const char *expected;
    };
    // The values are pasted into the attribute without escaping, so a new row must not use quotes,
    // ampersands or angle brackets.
    const Case cases[] = {
        {[](const std::string &v) {
             EtRegisterResp r;
             // 300 is 256 + 44, and eight bits keep the 44. An out-of-range value is wrapped, not
             // refused or clamped.
             readItem<EtRegisterRespXml>("<R CommunicationVerifyCode=\"" + v + "\" />", r);
             return std::to_string(r.getCommunicationVerifyCode());
         },
         "300", "44"},
        {[](const std::string &v) {
             EtCOMOpenReq r;
             // 256 is the first value whose low eight bits are all zero, so it cannot be told from
             // 0 after the read.
             readItem<EtCOMOpenReqXml>("<R OpenMode=\"" + v + "\" />", r);
             return std::to_string(r.getOpenMode());
         },
         "256", "0"},
        {[](const std::string &v) {
             EtCOMOpenReq r;
             // A negative number is accepted as well: -1 has all bits set, and its low eight read
             // as 255.
             readItem<EtCOMOpenReqXml>("<R OpenMode=\"" + v + "\" />", r);
             return std::to_string(r.getOpenMode());
         },
         "-1", "255"},
        {[](const std::string &v) {
             DiskStatistic r;
             readItem<DiskStatisticXml>("<R DiskStatus=\"" + v + "\" />", r);
             return std::to_string(r.getDiskStatus());
         },
         "256", "0"},
        {[](const std::string &v) {
             DeviceDateTime r;
             readItem<DeviceDateTimeXml>("<R DTSOpenFlag=\"" + v + "\" />", r);
             return std::to_string(r.getDTSOpenFlag());
         },
         "257", "1"},
        {[](const std::string &v) {
             CpuStatistic r;
             readItem<CpuStatisticXml>("<R CpuStatus=\"" + v + "\" />", r);
             return std::to_string(r.getCpuStatus());
         },
         "-1", "255"},
        {[](const std::string &v) {
             NTPParam r;
             // 70000 - 65536 = 4464, the low 16 bits. A port above 65535 turns into another
             // valid-looking port without an error.
             readItem<NTPParamXml>("<R NTPPort=\"" + v + "\" />", r);
             return std::to_string(r.getNTPPort());
         },
         "70000", "4464"},
        {[](const std::string &v) {
             CMSRegisterServerParamV2 r;
             readItem<CMSRegisterServerParamV2Xml>("<R RegisterSrvPort=\"" + v + "\" />", r);
             return std::to_string(r.getRegisterSrvPort());
         },
         "-1", "65535"},
        {[](const std::string &v) {
             EtLongDeviceTime r;
             // The lowest 32-bit value comes back unchanged into the 64-bit field. Without sign
             // extension it would read as 2147483648.
             readItem<EtLongDeviceTimeXml>("<R Time=\"" + v + "\" />", r);
             return std::to_string(r.getTime());
         },
         "-2147483648", "-2147483648"},
        {[](const std::string &v) {
             EtLongDeviceTime r;
             readItem<EtLongDeviceTimeXml>("<R Time=\"" + v + "\" />", r);
             return std::to_string(r.getTime());
         },
         "-1", "-1"},
        {[](const std::string &v) {
             LineCross r;
             // The coordinate is a float in the record but is read as a whole number, so "12.5"
             // loses its fraction. The six zeros come from std::to_string, which prints floats
             // with six decimals.
             readItem<LineCrossXml>("<R LineCrossEndY=\"" + v + "\" />", r);
             return std::to_string(r.getLineCrossEndY());
         },
         "12.5", "12.000000"},
        {[](const std::string &v) {
             EtModuleInfo r;
             // The word is matched without regard to case, so "TRUE" counts as true.
             readItem<EtModuleInfoXml>("<R Enable=\"" + v + "\" />", r);
             return std::string(r.getEnable() ? "true" : "false");
         },
         "TRUE", "true"},
        {[](const std::string &v) {
             EtModuleInfo r;
             // Booleans are words on this wire. The digit 1 is not taken as true.
             readItem<EtModuleInfoXml>("<R Enable=\"" + v + "\" />", r);
             return std::string(r.getEnable() ? "true" : "false");
         },
         "1", "false"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.read(c.value), c.expected) << c.value;

    EtLongDeviceTime time;
    // The value is 2^32 + 5, so the low 32 bits are 5 and the upper part is lost in writing. A
    // time beyond 32 bits does not survive a round trip.
    time.setTime(4294967296LL + 5);
    EXPECT_EQ(itemText<EtLongDeviceTimeXml>(time, "T"), "<T Time=\"5\" />\n");
    EtRecordSegmentFirstTimeStampResp stamp;
    // The low half has just its top bit set. As a signed int that is -2147483648, which is why a
    // length half can appear negative in the text.
    stamp.setTimeStampLengthLow32(static_cast<int32_t>(0x80000000u));
    const std::string text = itemText<EtRecordSegmentFirstTimeStampRespXml>(stamp, "S");
    EXPECT_EQ(text, "<S TimeStampLengthHigh32=\"0\" TimeStampLengthLow32=\"-2147483648\" />\n");
    EtRecordSegmentFirstTimeStampResp back;
    readItem<EtRecordSegmentFirstTimeStampRespXml>(text, back);
    // Casting back to unsigned compares the bit pattern, which is what has to survive the round
    // trip. Code that joins the two halves needs the same cast, or the sign would spread into the
    // high half.
    EXPECT_EQ(static_cast<uint32_t>(back.getTimeStampLengthLow32()), 0x80000000u);
    LineCross line;
    // The writer cuts toward zero and does not round: 10.9 gives 10, -3.7 gives -3 (rounding down
    // would give -4) and 0.2 gives 0.
    line.setLineCrossStartX(10.9f);
    line.setLineCrossStartY(-3.7f);
    line.setLineCrossEndX(200.0f);
    line.setLineCrossEndY(0.2f);
    EXPECT_EQ(
        itemText<LineCrossXml>(line, "L"),
        "<L LineCrossStartX=\"10\" LineCrossStartY=\"-3\" LineCrossEndX=\"200\" LineCrossEndY=\"0\" />\n");
}

// Lists of plain values: items under their own name only, items without the attribute skipped,
// the field kept when no item is there and replaced (maybe emptied) otherwise.
TEST(DeviceValueListTest, ValueListsKeepOrReplaceAsTheirRuleSays)
{
    struct Case
    {
        const char *text;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    // What decides is whether an item with the right name exists, not whether it yields a value.
    // In the fourth row the right name is outside the list and the list holds a wrong name, so {1}
    // stays. In the last row two items match but neither has a Type attribute, so the field is
    // replaced by an empty list.
    const Case holdTypes[] = {
        {"<H><TypeList><Type Type=\"3\" /><Type Type=\"7\" /></TypeList></H>", {1}, {3, 7}},
        {"<H><TypeList /></H>", {1, 2}, {1, 2}},
        {"<H />", {1, 2}, {1, 2}},
        {"<H><Type Type=\"9\" /><TypeList><Other Type=\"4\" /></TypeList></H>", {1}, {1}},
        {"<H><TypeList><Type /><Type Kind=\"2\" /></TypeList></H>", {1, 2}, {}},
    };
    for (const Case &c : holdTypes) {
        EtHoldTypeList record;
        // The starting values make the two outcomes visible: a kept list and a list replaced by
        // nothing would look the same on a new record.
        record.setTypeList(c.before);
        readItem<EtHoldTypeListXml>(c.text, record);
        EXPECT_EQ(record.getTypeList(), c.after) << c.text;
    }
    // The same rule where item and attribute share one name. The middle item has no attribute and
    // is skipped without leaving a gap, so 1 and 3 end up next to each other. A lone item without
    // a value still clears the old {9}.
    const Case channels[] = {
        {"<D><RecordChannelIdList><RecordChannelId RecordChannelId=\"1\" /><RecordChannelId />"
         "<RecordChannelId RecordChannelId=\"3\" /></RecordChannelIdList></D>",
         {9},
         {1, 3}},
        {"<D><RecordChannelIdList><RecordChannelId /></RecordChannelIdList></D>", {9}, {}},
        {"<D />", {9}, {9}},
    };
    for (const Case &c : channels) {
        DiskReport record;
        record.setRecordChannelIdList(c.before);
        readItem<DiskReportXml>(c.text, record);
        EXPECT_EQ(record.getRecordChannelIdList(), c.after) << c.text;
    }
    RaidInfo raid;
    // The old 8 must disappear, and the 5 must not come in, since its element is named X even
    // though the attribute name fits.
    raid.setSpareDiskIDList({8});
    readItem<RaidInfoXml>(
        "<R RaidID=\"1\" Level=\"5\" ChunkSize=\"6\"><SpareDiskIDList><SpareDiskID SpareDiskID=\"3\" />"
        "<X SpareDiskID=\"5\" /><SpareDiskID SpareDiskID=\"4\" /></SpareDiskIDList></R>",
        raid);
    EXPECT_EQ(raid.getSpareDiskIDList(), (std::vector<int32_t>{3, 4}));
    // Lists of strings follow the rule as well: the item without an attribute is dropped instead
    // of adding an empty string, and the earlier "a" is replaced.
    Privilege privilege;
    privilege.setDeviceList({"a"});
    readItem<PrivilegeXml>("<P Privilege=\"p\" Desc=\"d\" HasDeviceFlag=\"true\" AllDeviceFlag=\"false\">"
                           "<DeviceList><Device /><Device Device=\"cam 2\" /></DeviceList></P>",
                           privilege);
    EXPECT_EQ(privilege.getDeviceList(), (std::vector<std::string>{"cam 2"}));
}

// Strict lines that go on, and strict readers that stop: fields read before the failure keep
// their new values.
TEST(DeviceReadStyleTest, StrictReadersStopAndGoOnReadersContinue)
{
    // This reader prints a line for each of the two missing attributes, goes on and still
    // succeeds. A missing ChunkSize is written as 0, so the earlier 64 does not remain.
    RaidInfo raid;
    raid.setChunkSize(64);
    EXPECT_EQ(readItem<RaidInfoXml>("<R RaidID=\"2\" />", raid),
              "RaidInfoXml::parseDomainXmlNode get Level failed \nRaidInfoXml::parseDomainXmlNode get "
              "ChunkSize failed \n");
    EXPECT_EQ(raid.getRaidID(), 2);
    EXPECT_EQ(raid.getChunkSize(), 0);

    // Here the first missing attribute ends the read with false. The support flag comes earlier
    // and is already stored; the UUID comes later, so the "u" in the text is not taken over.
    P2PParam p2p;
    p2p.setUUID("kept");
    EXPECT_EQ(readItem<P2PParamXml>("<P IsSupportP2P=\"true\" UUID=\"u\" />", p2p, false),
              "P2PParamXml::parseDomainXmlNode get bIsOpenP2P failed \n");
    EXPECT_TRUE(p2p.getIsSupportP2P());
    EXPECT_EQ(p2p.getUUID(), "kept");

    // A failed read leaves a partly filled record: the provider name is set although the call
    // returned false. Callers that need all or nothing must read into a spare record.
    DDNSProvider provider;
    EXPECT_EQ(readItem<DDNSProviderXml>("<P ProviderId=\"4\" ProviderName=\"n\" />", provider, false),
              "DDNSProviderXml::parseDomainXmlNode get HostName failed \n");
    EXPECT_EQ(provider.getProviderName(), "n");
    // An attribute that is present but empty satisfies the strict check. Only its absence stops
    // the read.
    EXPECT_EQ(readItem<DDNSProviderXml>("<P ProviderId=\"4\" ProviderName=\"n\" HostName=\"\" />", provider),
              "");
}

// Record defaults that a read does not restore, and presets that differ from them.
TEST(DeviceReadStyleTest, MissingAttributesReadAsTheirPresetsNotTheRecordDefaults)
{
    // A new record has version 1, but reading an element without the attribute gives 0. Writing a
    // default record and reading a bare element therefore do not lead to the same state.
    Client8021x client;
    EXPECT_EQ(client.getVersion(), 1);
    EXPECT_EQ(
        itemText<Client8021xXml>(client, "C"),
        "<C EnableFlag=\"false\" Version=\"1\" UserName=\"\" PassWord=\"\" NetworkCardName=\"eth0\" />\n");
    // The card name is moved away from its default first. Otherwise "eth0" after the read could
    // mean that the field had been left alone.
    client.setNetworkCardName("eth1");
    readItem<Client8021xXml>("<C />", client);
    EXPECT_EQ(client.getVersion(), 0);
    EXPECT_EQ(client.getNetworkCardName(), "eth0");

    // The operate type starts at -1 and reads as 0 when missing, so -1 cannot be relied on after a
    // read to mean that nothing was sent.
    UserDefinedPTZ ptz;
    EXPECT_EQ(ptz.getOperateType(), -1);
    readItem<UserDefinedPTZXml>("<U />", ptz);
    EXPECT_EQ(ptz.getOperateType(), 0);
    EXPECT_EQ(ptz.getOperateCmdID(), 0);
}

// A received element of a name the base records share becomes the base record, never the twin.
TEST(DeviceElementNameTest, ProtocolTwinsLoseSharedNamesToTheBaseRecords)
{
    struct Case
    {
        const char *name;
        int baseId;
        int twinId;
    };
    // The base ids are written as plain numbers, so a renumbered base record fails here. The
    // twins' ids come from their classes.
    const Case cases[] = {
        {"ImageFormat", 143, EtImageFormat::kTypeId},
        {"HostNetwork", 410, EtHostNetwork::kTypeId},
        {"DeviceSummaryInfo", 409, EtDeviceSummaryInfo::kTypeId},
    };
    for (const Case &c : cases) {
        // The factory hands back a raw pointer, and the unique_ptr takes ownership so that the
        // record is freed at the end of each pass.
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(c.name));
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->getTypeId(), c.baseId) << c.name;
        EXPECT_NE(record->getTypeId(), c.twinId);
        std::string name;
        // Names and ids do not map one to one: two ids give the same name, but the name leads back
        // to the base id alone. Creating a record from a twin's written name thus yields a
        // different type.
        ASSERT_TRUE(DomainFactory::getDomainName(c.twinId, name));
        EXPECT_EQ(name, c.name); // the twin still writes under the shared name
    }
    // The twin's own mapper reads what it is handed.
    EtHostNetwork twin;
    readItem<EtHostNetworkXml>("<HostNetwork NetId=\"3\" WorkingType=\"9\" DHCP=\"true\" />", twin);
    EXPECT_EQ(twin.getNetId(), 3);
    EXPECT_TRUE(twin.getDHCP());
}

// "XmlString" carries a whole XML document in one attribute, escaped on print and restored on
// reading, newlines included (our parser keeps them where xmllint would normalise them).
TEST(EtDeviceConfigurXmlStringXmlTest, AWholeDocumentSurvivesOneAttribute)
{
    EtDeviceConfigurXmlString record;
    // The sample holds both kinds of quote, newlines, raw angle brackets and text that is already
    // escaped. The inner "&amp;" has to be escaped once more on print, or reading would turn it
    // into a bare ampersand and change the document.
    const std::string document =
        "<?xml version=\"1.0\"?>\n<Config a='1' b=\"2\">x &amp; y > z &lt;</Config>\n";
    record.setXmlString(document);
    const std::string text = itemText<EtDeviceConfigurXmlStringXml>(record, "EtDeviceConfigurXmlString");
    // No raw opening tag of the inner document may appear, or the parser would see it as markup.
    // The outer element's name does not begin with "Config", so it cannot match by accident.
    EXPECT_EQ(text.find("<Config"), std::string::npos);
    EtDeviceConfigurXmlString back;
    readItem<EtDeviceConfigurXmlStringXml>(text, back);
    EXPECT_EQ(back.getXmlString(), document);
}

// A record holding a child of its own name, and two registration records that give the same
// child names to a record and to a list.
TEST(DeviceNestingTest, SameNamesHoldWhatTheirOwnerSays)
{
    // The outer record has no attributes of its own; the settings sit in the nested record of the
    // same name, which is written as a child element.
    ProtocolConfigParam param;
    param.getProtocolConfigParam().setProtocol("onvif");
    const std::string text = itemText<ProtocolConfigParamXml>(param, "ProtocolConfigParam");
    EXPECT_EQ(text, "<ProtocolConfigParam>\n\t<ProtocolConfigParam EnableFlag=\"false\" Protocol=\"onvif\" "
                    "ProtocolName=\"\" ProtocolVersion=\"\" />\n</ProtocolConfigParam>\n");
    ProtocolConfigParam kept;
    kept.getProtocolConfigParam().setProtocolVersion("2.0");
    // The Protocol attribute sits on the outer element, where the reader does not look. No child
    // is found, so the nested record keeps its "2.0".
    readItem<ProtocolConfigParamXml>("<ProtocolConfigParam Protocol=\"x\" />", kept);
    EXPECT_EQ(kept.getProtocolConfigParam().getProtocolVersion(), "2.0");
    // Once the child exists it is read in full: Protocol is taken and the missing version becomes
    // empty, replacing "2.0". The outer element's name plays no part.
    readItem<ProtocolConfigParamXml>("<P><ProtocolConfigParam Protocol=\"y\" /></P>", kept);
    EXPECT_EQ(kept.getProtocolConfigParam().getProtocol(), "y");
    EXPECT_EQ(kept.getProtocolConfigParam().getProtocolVersion(), "");

    // In this record the shared child name holds a list, whose items are taken under any name.
    // Item A uses attribute names ending in 1, which list items do not read, so its address stays
    // empty. Item B's port 70000 wraps to 4464.
    CMSRegisterInfoParam info;
    readItem<CMSRegisterInfoParamXml>(
        "<I><CMSRegisterServerParam><A RegisterSrvIP1=\"1.2.3.4\" RegisterSrvPort1=\"5\" />"
        "<B RegisterSrvName=\"n\" RegisterSrvIP=\"h\" RegisterSrvPort=\"70000\" />"
        "</CMSRegisterServerParam></I>",
        info);
    ASSERT_EQ(info.getCMSRegisterServerParam().size(), 2u);
    EXPECT_EQ(info.getCMSRegisterServerParam()[0].getRegisterSrvIP(), "");
    EXPECT_EQ(info.getCMSRegisterServerParam()[1].getRegisterSrvPort(), 4464);
    // In this record the same child name stands for a single record, and that one does use the
    // names ending in 1. Its child is absent and "kept" stays, while the sibling that is present
    // is read.
    CMSRegisterParam reg;
    reg.getCMSRegisterServerParam().setRegisterSrvIP1("kept");
    readItem<CMSRegisterParamXml>("<R><CMSDeviceRegisterInfoParam DeviceRegisterID=\"d\" /></R>", reg);
    EXPECT_EQ(reg.getCMSRegisterServerParam().getRegisterSrvIP1(), "kept");
    EXPECT_EQ(reg.getCMSDeviceRegisterInfoParam().getDeviceRegisterID(), "d");
}

// The 802.1X password travels verbatim but the body trace hides it.
TEST(DeviceRedactionTest, The8021xPasswordIsHiddenFromTheBodyTrace)
{
    Client8021x client;
    client.setUserName("dot1x");
    // The markup characters make the check cover escaping too: the value is searched for below in
    // its escaped form.
    client.setPassWord("s3cret&<x>");
    const std::string text = itemText<Client8021xXml>(client, "Client8021x");
    EXPECT_NE(text.find("PassWord=\"s3cret&amp;&lt;x&gt;\""), std::string::npos);
    // Redaction works on the finished text, not on the record, so the message that is sent keeps
    // the real password.
    const std::string traced = redactCredentials(text);
    EXPECT_EQ(traced.find("s3cret"), std::string::npos) << traced;
    // An attribute after the password must still be there, which shows that hiding the value does
    // not swallow the rest of the element.
    EXPECT_NE(traced.find("NetworkCardName=\"eth0\""), std::string::npos);
}

// Users and groups print one line per missing attribute (the lock time in the strict wording)
// and two for a missing privilege list, and still read.
TEST(PrivilegeUserXmlTest, MissingPartsPrintTheirLinesAndReadOn)
{
    struct Case
    {
        const char *text;
        const char *lines;
    };
    // In the second row LockTime is present but not a number, which gives 0 and no line. The empty
    // PrivilegeList element counts as present, so its two lines are missing as well.
    const Case users[] = {
        {"<PrivilegeUser />", "getProperty get UserName failed \n"
                              "getProperty get Password failed \n"
                              "getProperty get GroupName failed \n"
                              "getProperty get LockFlag failed \n"
                              "PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n"
                              "getProperty get MultiLoginFlag failed \n"
                              "getProperty get Desc failed \n"
                              "getConfigNode NODE_PRIVILEGE_LIST failed\n"
                              "parseDomainXmlNode objPrivilegeList failed\n"},
        {"<PrivilegeUser UserName=\"u\" Password=\"p\" GroupName=\"g\" LockFlag=\"true\" LockTime=\"x\" "
         "MultiLoginFlag=\"false\" Desc=\"d\"><PrivilegeList /></PrivilegeUser>",
         ""},
    };
    for (const Case &c : users) {
        PrivilegeUser user;
        Privilege held;
        // The list and the lock time start filled so that both rows prove a reset: the privileges
        // are emptied whether the list element is absent or empty, and 5 becomes 0 whether the
        // time is absent or unreadable.
        user.setPrivilegeList({held});
        user.setLockTime(5);
        EXPECT_EQ(readItem<PrivilegeUserXml>(c.text, user), c.lines) << c.text;
        EXPECT_TRUE(user.getPrivilegeList().empty());
        EXPECT_EQ(user.getLockTime(), 0);
    }
    // A group has its own set of attributes, and just the one left out, SupGroupName, is reported.
    PrivilegeGroup group;
    EXPECT_EQ(readItem<PrivilegeGroupXml>("<G GroupName=\"g\" Desc=\"d\"><PrivilegeList /></G>", group),
              "getProperty get SupGroupName failed \n");
    EXPECT_EQ(group.getGroupName(), "g");
    // The module's reader differs from the user's and the group's: missing attributes pass without
    // a line.
    PrivilegeModule module;
    EXPECT_EQ(readItem<PrivilegeModuleXml>("<M />", module), "");
    PrivilegeUser none;
    // Writing a user must print nothing. A text mismatch in the next check would put its failure
    // message into this capture, so the silence check would then fail too.
    testing::internal::CaptureStdout();
    EXPECT_EQ(itemText<PrivilegeUserXml>(none, "U"),
              "<U UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" LockTime=\"0\" "
              "MultiLoginFlag=\"false\" "
              "Desc=\"\">\n\t<PrivilegeList />\n</U>\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The hardware tree writes all 22 children in order and no attribute; an empty element read
// over a filled record empties its lists and keeps its nested records.
TEST(HardwareInfoXmlTest, DefaultTreeAndEmptyElementRead)
{
    // Lists without items and nested records with default values are written all the same, so a
    // reader of this text finds every child present.
    const HardwareInfo fresh;
    EXPECT_EQ(
        itemText<HardwareInfoXml>(fresh, "HardwareInfo"),
        "<HardwareInfo>\n"
        "\t<GPIOAlarmInList />\n"
        "\t<GPIOAlarmOutList />\n"
        "\t<GPIOLEDList />\n"
        "\t<PIRAlarmList />\n"
        "\t<GPIOABFList />\n"
        "\t<RS232List />\n"
        "\t<RS485List />\n"
        "\t<PTZParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
        "OSDSupportFlag=\"false\" "
        "CtrlType=\"0\">\n"
        "\t\t<PTZParamList />\n"
        "\t</PTZParam>\n"
        "\t<VirtualUARTList />\n"
        "\t<VirtualAlarmIn VirtualUARTId=\"0\">\n"
        "\t\t<GPIOSignalConfigItemList />\n"
        "\t</VirtualAlarmIn>\n"
        "\t<VirtualAlarmOut VirtualUARTId=\"0\">\n"
        "\t\t<GPIOSignalConfigItemList />\n"
        "\t</VirtualAlarmOut>\n"
        "\t<VirtualPTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
        "OSDSupportFlag=\"false\" "
        "VirtualPTZType=\"0\">\n"
        "\t\t<VirtualPTZParamList />\n"
        "\t</VirtualPTZ>\n"
        "\t<FisheyePTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
        "OSDSupportFlag=\"false\">\n"
        "\t\t<FisheyePTZParamList />\n"
        "\t</FisheyePTZ>\n"
        "\t<GPIOHMotorOriginCheckList />\n"
        "\t<GPIOVMotorOriginCheckList />\n"
        "\t<PTZControlDeviceList />\n"
        "\t<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
        "OSDSupportFlag=\"false\">\n"
        "\t\t<PTZControlDeviceParamList />\n"
        "\t</PTZControlDeviceParam>\n"
        "\t<AudioInterphoneConfigure SupportFlag=\"false\" ChannelId=\"0\" DoubleAudioFlag=\"false\" />\n"
        "\t<AudioInTypeAbility SupportFlag=\"false\">\n"
        "\t\t<AudioInTypeList />\n"
        "\t</AudioInTypeAbility>\n"
        "\t<AudioOutTypeAbility SupportFlag=\"false\">\n"
        "\t\t<AudioOutTypeList />\n"
        "\t</AudioOutTypeAbility>\n"
        "\t<DiskAbility>\n"
        "\t\t<FileSystemList />\n"
        "\t\t<DiskAttributeExList />\n"
        "\t\t<DiskSummaryInfoList />\n"
        "\t\t<RaidAbility SupportRaid=\"false\" SupportGlobalDisk=\"false\" MaxRaidNumber=\"0\" "
        "SupportDiskSleep=\"false\" AutoRebuild=\"false\">\n"
        "\t\t\t<RaidLevelList />\n"
        "\t\t</RaidAbility>\n"
        "\t</DiskAbility>\n"
        "\t<NetworkAbility NetworkCardNum=\"0\">\n"
        "\t\t<NetworkCardAbilityList />\n"
        "\t</NetworkAbility>\n"
        "</HardwareInfo>\n");

    // Two lists and three nested records get values that differ from the defaults, so emptied and
    // kept parts can be told apart after the read.
    HardwareInfo filled;
    filled.getGPIOAlarmInList().resize(2);
    filled.getRS485List().resize(1);
    filled.getPTZParam().setCtrlType(7);
    filled.getNetworkAbility().setNetworkCardNum(2);
    filled.getAudioInterphoneConfigure().setChannelId(4);
    // The unknown child is passed over without a line, and so are the absent ones.
    EXPECT_EQ(readItem<HardwareInfoXml>("<HardwareInfo><Other /></HardwareInfo>", filled), "");
    EXPECT_TRUE(filled.getGPIOAlarmInList().empty());
    EXPECT_TRUE(filled.getRS485List().empty());
    EXPECT_EQ(filled.getPTZParam().getCtrlType(), 7);
    EXPECT_EQ(filled.getNetworkAbility().getNetworkCardNum(), 2);
    EXPECT_EQ(filled.getAudioInterphoneConfigure().getChannelId(), 4);

    // "PTZParam" at two levels: the internal PTZ unit, and each item of its list.
    HardwareInfo tree;
    // The outer PTZParam is found by its name, while the items in its list are taken whatever they
    // are called. The element named Any therefore becomes the second item, with channel 6.
    readItem<HardwareInfoXml>(
        "<HardwareInfo><PTZParam CtrlType=\"3\"><PTZParamList><PTZParam ChannelId=\"5\" />"
        "<Any ChannelId=\"6\" /></PTZParamList></PTZParam></HardwareInfo>",
        tree);
    EXPECT_EQ(tree.getPTZParam().getCtrlType(), 3);
    ASSERT_EQ(tree.getPTZParam().getPTZParamList().size(), 2u);
    EXPECT_EQ(tree.getPTZParam().getPTZParamList()[1].getChannelId(), 6);
}

// A disk ability without its RAID child resets the RAID ability to a new record's values.
TEST(DiskAbilityXmlTest, AMissingRaidAbilityIsReset)
{
    // All three parts start filled. Unlike the hardware tree, which keeps a nested record whose
    // child is absent, this reader overwrites the RAID ability, so the 4 and the levels {0, 5}
    // must be gone.
    DiskAbility ability;
    ability.getRaidAbility().setMaxRaidNumber(4);
    ability.getRaidAbility().setRaidLevelList({0, 5});
    ability.getFileSystemList().resize(1);
    // Resetting a missing child is not reported: the read succeeds and prints nothing.
    EXPECT_EQ(readItem<DiskAbilityXml>("<DiskAbility />", ability), "");
    EXPECT_EQ(ability.getRaidAbility().getMaxRaidNumber(), 0);
    EXPECT_TRUE(ability.getRaidAbility().getRaidLevelList().empty());
    EXPECT_TRUE(ability.getFileSystemList().empty());
}
