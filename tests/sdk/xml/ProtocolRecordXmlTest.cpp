// The protocol records of the talk, stream, data channel, audio and network commands beyond
// the generic shape: 64-bit lengths, nested children kept when missing, silent reads, and whole
// message bodies of the live-view and talk commands compared with text worked out by hand.

#include "domain/DomainContainer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/SDKNormalXmlBodyParser.h"
#include "protocol/TraceRedaction.h"
#include "xml/EtAudioStreamReqXml.h"
#include "xml/EtDataLengthXml.h"
#include "xml/EtFileAccessXml.h"
#include "xml/EtMicrophoneReqXml.h"

#include <gtest/gtest.h>

#include "support/MapperText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
using vmtest::read;
using vmtest::write;

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

template <class T> SafePointer<BaseDomain> shared(const T &record)
{
    return SafePointer<BaseDomain>(new T(record));
}

std::string bodyOf(const DomainList &records)
{
    ByteBuffer out;
    EXPECT_TRUE(SDKNormalXmlBodyParser().createCommandBody(records, out));
    return std::string(reinterpret_cast<const char *>(out.getReadPtr()), out.getLength());
}

bool readBody(const std::string &text, DomainList &records)
{
    ByteBuffer payload;
    if (!payload.alloc(int(text.size()) + 1) || !payload.append(text.data(), unsigned(text.size())))
        return false;
    return SDKNormalXmlBodyParser().parseCommandBody(payload, records);
}

bool xmllintAccepts(const std::string &text)
{
    char path[] = "/tmp/protocolBodyXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    const int status = std::system((std::string("xmllint --noout ") + path).c_str());
    std::remove(path);
    return status == 0;
}

EtAudioStreamReq audioRequest()
{
    EtAudioStreamReq r; // the live video controller fills all but OldStreamId
    r.setCameraId(1);
    r.setStreamId(2);
    r.setConsumerId(7);
    r.setDataChannelId(5);
    return r;
}

EtIntelligenceAnalyseStreamReq analyseRequest(int type)
{
    EtIntelligenceAnalyseStreamReq r;
    r.setCameraId(1);
    r.setStreamId(2);
    r.setConsumerId(7);
    r.setType(type);
    return r;
}

EtMicrophoneReq microphoneRequest()
{
    EtMicrophoneReq r;
    r.setCameraId(3);
    r.setEncodeType(102);
    r.setStreamFormat(1);
    r.setDataChannelId(9);
    return r;
}

EtInterPhoneReq interPhoneRequest()
{
    EtInterPhoneReq r;
    r.setDecodeType(102);
    r.setDataChannelId(9);
    return r;
}
} // namespace

// The request bodies of 13008/13007 (audio on and off), 35048 (analysis stream on and off),
// 35034 (microphone) and 35033 (intercom), each worked out from the attribute tables.
TEST(ProtocolBodyTest, LiveViewAndTalkRequestsPrintAsWorkedOutByHand)
{
    struct Case
    {
        const char *command;
        DomainList records;
        const char *element;
    };
    const Case cases[] = {
        {"13008/13007",
         {shared(audioRequest())},
         "<AudioStreamReq CameraId=\"1\" StreamId=\"2\" OldStreamId=\"0\" ConsumerId=\"7\" "
         "DataChannelId=\"5\" />"},
        {"35048 on",
         {shared(analyseRequest(1))},
         "<IntelligenceAnalyseStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"7\" Type=\"1\" />"},
        {"35048 off",
         {shared(analyseRequest(2))},
         "<IntelligenceAnalyseStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"7\" Type=\"2\" />"},
        {"35034",
         {shared(microphoneRequest())},
         "<MicrophoneReq CameraId=\"3\" EncodeType=\"102\" StreamFormat=\"1\" DataChannelId=\"9\" />"},
        {"35033", {shared(interPhoneRequest())}, "<InterPhoneReq DecodeType=\"102\" DataChannelId=\"9\" />"},
    };
    for (const Case &c : cases) {
        const std::string expected =
            kDecl + "<Parameters Version=\"1\">\n\t" + c.element + "\n</Parameters>\n";
        const std::string body = bodyOf(c.records);
        EXPECT_EQ(body, expected) << c.command;
        EXPECT_TRUE(xmllintAccepts(body)) << c.command;
        DomainList back;
        ASSERT_TRUE(readBody(body, back)) << c.command;
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->getTypeId(), c.records[0]->getTypeId()) << c.command;
        EXPECT_EQ(bodyOf(back), expected) << c.command;
    }
}

// A broadcast reply as a device sends it: the children in either order, read into the
// network settings and the summary.
TEST(ProtocolBodyTest, ABroadcastReplyReadsItsTwoChildrenAndPrintsAsWorkedOutByHand)
{
    const std::string host =
        "<HostNetwork NetId=\"1\" WorkingType=\"2\" DHCP=\"true\" LocalIp=\"192.168.1.64\" "
        "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
        "SpareDNSIp=\"\" IPProtoVer=\"1\" />";
    const std::string summary =
        "<DeviceSummaryInfo DeviceId=\"ZQ01\" DeviceType=\"3\" DeviceName=\"Gate\" DeviceIP=\"192.168.1.64\" "
        "DevicePort=\"65535\" MACAddr=\"00:11:22:33:44:55\" ManufacturerName=\"\" ManufacturerId=\"\" "
        "ProductModel=\"IPC\" SN=\"\" SoftWareInfo=\"\" HardWareInfo=\"\" />";
    const std::string expected = kDecl + "<Parameters Version=\"1\">\n\t<BroadcastResp>\n\t\t" + host +
                                 "\n\t\t" + summary + "\n\t</BroadcastResp>\n</Parameters>\n";
    for (const std::string &children : {host + summary, summary + host}) {
        const std::string reply =
            kDecl + "<Parameters Version=\"1\"><BroadcastResp>" + children + "</BroadcastResp></Parameters>";
        EXPECT_TRUE(xmllintAccepts(reply));
        DomainList records;
        ASSERT_TRUE(readBody(reply, records));
        EtBroadcastResp resp;
        ASSERT_TRUE(findDomain(records, resp));
        EXPECT_EQ(resp.getHostNetwork().getLocalIp(), "192.168.1.64");
        EXPECT_TRUE(resp.getHostNetwork().getDHCP());
        EXPECT_EQ(resp.getHostNetwork().getIPProtoVer(), 1);
        EXPECT_EQ(resp.getDeviceSummaryInfo().getDeviceId(), "ZQ01");
        EXPECT_EQ(resp.getDeviceSummaryInfo().getDevicePort(), 65535);
        const std::string printed = bodyOf(records);
        EXPECT_EQ(printed, expected);
        EXPECT_TRUE(xmllintAccepts(printed));
    }
}

TEST(ProtocolBodyTest, PasswordChangeRequestsAreBlankedInTraces)
{
    EtChangePasswordReq request;
    request.setOldPassword("old-secret");
    request.setNewPassword("new-secret");
    const std::string body = bodyOf({shared(request)});
    // The wire form keeps both passwords as the record holds them.
    EXPECT_NE(body.find("<ChangePasswordReq OldPassword=\"old-secret\" NewPassword=\"new-secret\" />"),
              std::string::npos)
        << body;
    const std::string traced = redactCredentials(body);
    EXPECT_EQ(traced.find("secret"), std::string::npos) << traced;
    EXPECT_NE(traced.find("<ChangePasswordReq OldPassword=\"***\" NewPassword=\"***\" />"), std::string::npos)
        << traced;
}

TEST(EtDataLengthExXmlTest, SixtyFourBitLengthsTravelAsTheirLowThirtyTwoBits)
{
    struct Case
    {
        int64_t length;
        const char *text;
        int64_t readBack;
    };
    const Case cases[] = {
        {(int64_t(1) << 32) + 5, "5", 5},
        {int64_t(1) << 31, "-2147483648", int64_t(0xFFFFFFFF80000000ull)},
        {-1, "-1", -1},
        {0x7FFFFFFF, "2147483647", 0x7FFFFFFF},
    };
    for (const Case &c : cases) {
        EtDataLengthEx record;
        record.setDataLength(c.length);
        const std::string text = write<EtDataLengthExXml>(record, "DataLengthEx");
        EXPECT_EQ(text, std::string("<DataLengthEx DataLength=\"") + c.text + "\" />\n");
        EtDataLengthEx back;
        ASSERT_TRUE(read<EtDataLengthExXml>(text, back));
        EXPECT_EQ(back.getDataLength(), c.readBack) << c.text;
    }
    EtDataLength length;
    length.setLength(-1);
    EtDataLength lengthBack;
    ASSERT_TRUE(read<EtDataLengthXml>(write<EtDataLengthXml>(length, "DataLength"), lengthBack));
    EXPECT_EQ(lengthBack.getLength(), -1);
}

TEST(EtInterPhoneRespXmlTest, ChildrenAreAlwaysWrittenAndKeptWhenMissingOrMisnamed)
{
    EXPECT_EQ(write<EtInterPhoneRespXml>(EtInterPhoneResp(), "InterPhoneResp"),
              "<InterPhoneResp RTPAddrLen=\"0\" AudioInfoLen=\"0\">\n"
              "\t<RTPAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
              "\t<AudioInfo FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
              "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
              "</InterPhoneResp>\n");

    EtInterPhoneResp held;
    held.getRTPAddr().setIP("10.0.0.7");
    held.getAudioInfo().setFormatTag(6);
    const char *texts[] = {
        "<InterPhoneResp RTPAddrLen=\"16\" AudioInfoLen=\"18\" />",
        "<InterPhoneResp RTPAddrLen=\"16\" AudioInfoLen=\"18\"><rtpaddr IP=\"1.2.3.4\" />"
        "<AUDIOINFO FormatTag=\"1\" /></InterPhoneResp>",
    };
    for (const char *text : texts) {
        EtInterPhoneResp resp(held);
        ASSERT_TRUE(read<EtInterPhoneRespXml>(text, resp)) << text;
        EXPECT_EQ(resp.getRTPAddrLen(), 16);
        EXPECT_EQ(resp.getAudioInfoLen(), 18);
        EXPECT_EQ(resp.getRTPAddr().getIP(), "10.0.0.7") << text;
        EXPECT_EQ(resp.getAudioInfo().getFormatTag(), 6) << text;
    }
}

TEST(EtLogReqXmlTest, TheFirstLogRequestChildIsReadAndAMissingOneKeepsTheRequest)
{
    EtLogReq held;
    held.getLogRequestParam().setCameraId(4);
    EtLogReq none(held);
    ASSERT_TRUE(read<EtLogReqXml>("<LogReq />", none));
    EXPECT_EQ(none.getLogRequestParam().getCameraId(), 4);

    EtLogReq two(held);
    ASSERT_TRUE(
        read<EtLogReqXml>("<LogReq><LogRequestParam CameraId=\"7\" /><LogRequestParam CameraId=\"8\" />"
                          "</LogReq>",
                          two));
    EXPECT_EQ(two.getLogRequestParam().getCameraId(), 7);

    DomainVectorContainer<EtLogReq> list;
    SafePointer<DomainXmlNode> node;
    ASSERT_TRUE(DomainXmlNode::parse("<LogReqList><EtLogReq /><EtLogReq /></LogReqList>", node));
    ASSERT_TRUE(EtLogReqXml().parseDomainXmlNode(node, list));
    ASSERT_EQ(list.m_objDomainVector.size(), 2u);
    EXPECT_EQ(list.m_objDomainVector[1].getLogRequestParam().getCameraId(), 0);
}

TEST(EtBroadcastRespXmlTest, ChildrenAreLookedUpByNameAndAMissingOneKeepsItsRecord)
{
    EtBroadcastResp held;
    held.getHostNetwork().setLocalIp("10.0.0.5");
    held.getDeviceSummaryInfo().setDeviceId("old");

    EtBroadcastResp noHost(held);
    ASSERT_TRUE(read<EtBroadcastRespXml>(
        "<BroadcastResp><DeviceSummaryInfo DeviceId=\"D2\" /></BroadcastResp>", noHost));
    EXPECT_EQ(noHost.getHostNetwork().getLocalIp(), "10.0.0.5");
    EXPECT_EQ(noHost.getDeviceSummaryInfo().getDeviceId(), "D2");

    EtBroadcastResp twoHosts(held);
    ASSERT_TRUE(read<EtBroadcastRespXml>("<BroadcastResp><HostNetwork LocalIp=\"1.1.1.1\" />"
                                         "<HostNetwork LocalIp=\"2.2.2.2\" /></BroadcastResp>",
                                         twoHosts));
    EXPECT_EQ(twoHosts.getHostNetwork().getLocalIp(), "1.1.1.1");
    EXPECT_EQ(twoHosts.getDeviceSummaryInfo().getDeviceId(), "old");
}

// Silent reads: a missing attribute stores 0 or empty text, also over a value the record held;
// numbers read their leading digits after blanks and a sign; names match letter for letter.
TEST(ProtocolRecordXmlTest, SilentReadsTakeLeadingDigitsAndMatchNamesExactly)
{
    EtAudioStreamReq audio = audioRequest();
    ASSERT_TRUE(read<EtAudioStreamReqXml>("<AudioStreamReq StreamId=\"2\" />", audio));
    EXPECT_EQ(write<EtAudioStreamReqXml>(audio, "A"),
              "<A CameraId=\"0\" StreamId=\"2\" OldStreamId=\"0\" ConsumerId=\"0\" DataChannelId=\"0\" />\n");

    EtChangePasswordReq password;
    password.setNewPassword("held");
    ASSERT_TRUE(read<EtChangePasswordReqXml>("<ChangePasswordReq OldPassword=\"a\" />", password));
    EXPECT_EQ(password.getOldPassword(), "a");
    EXPECT_EQ(password.getNewPassword(), "");

    EtIntelligenceAnalyseStreamReq analyse = analyseRequest(1);
    ASSERT_TRUE(read<EtIntelligenceAnalyseStreamReqXml>("<R CameraId=\"1\" />", analyse));
    EXPECT_EQ(analyse.getType(), 0);

    EtAdapterType adapter;
    adapter.setType(5);
    ASSERT_TRUE(read<EtAdapterTypeXml>("<AdapterType Type=\"abc\" />", adapter));
    EXPECT_EQ(adapter.getType(), 0);

    EtCOMCloseReq close;
    ASSERT_TRUE(read<EtCOMCloseReqXml>("<COMCloseReq ComType=\" -3\" />", close));
    EXPECT_EQ(close.getComType(), -3);

    EtDataChannelReq channel;
    channel.setChannelID(4);
    ASSERT_TRUE(read<EtDataChannelReqXml>("<DataChannelReq ChannelId=\"9\" LinkMode=\"1\" />", channel));
    EXPECT_EQ(channel.getChannelID(), 0);
    EXPECT_EQ(channel.getLinkMode(), 1);
}

// The extended disk format request carries what the disk load request does: the same values give
// the same attributes, and each reads the other's element (the catalogue rows give their names and list item
// names).
TEST(EtDiskFormatExReqXmlTest, WritesAndReadsWhatTheDiskLoadRequestDoes)
{
    struct Case
    {
        const char *diskName;
        int32_t fileSystemType;
    };
    const Case cases[] = {
        {"sda1", 2},
        {"", 0},
        {"disk \"2\" & <usb>", -1},
        {"\xe7\xa3\x81\xe7\x9b\x98", 2147483647},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.diskName);
        EtDiskLoadReq load;
        load.setDiskName(c.diskName);
        load.setFileSystemType(c.fileSystemType);
        EtDiskFormatExReq format;
        format.setDiskName(c.diskName);
        format.setFileSystemType(c.fileSystemType);
        const std::string loadText = write<EtDiskLoadReqXml>(load, "Disk");
        EXPECT_EQ(write<EtDiskFormatExReqXml>(format, "Disk"), loadText);
        EXPECT_NE(loadText, "<Disk />\n");

        EtDiskFormatExReq readBack;
        readBack.setFileSystemType(99);
        ASSERT_TRUE(read<EtDiskFormatExReqXml>(loadText, readBack));
        EXPECT_EQ(readBack.getDiskName(), c.diskName);
        EXPECT_EQ(readBack.getFileSystemType(), c.fileSystemType);
    }

    // Absent attributes read as empty text and 0, over what the record held.
    EtDiskFormatExReq held;
    held.setDiskName("old");
    held.setFileSystemType(3);
    ASSERT_TRUE(read<EtDiskFormatExReqXml>("<DiskFormatExReq />", held));
    EXPECT_EQ(held.getDiskName(), "");
    EXPECT_EQ(held.getFileSystemType(), 0);
}
