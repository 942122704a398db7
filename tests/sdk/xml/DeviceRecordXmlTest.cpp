// The device record mappers of the serial ports, network addresses, IP filter, languages,
// infrared power, host network, heartbeat, external interface, colour, cash register, streams
// and audio beyond the generic shape: 16-bit fields, unusual spellings, guarded children,
// replacing lists, lists of plain values and the optional volume ranges.

#include "domain/DomainContainer.h"

#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "xml/AudioInfoXml.h"
#include "xml/CashRegistersParamXml.h"
#include "xml/HostNetworkXml.h"
#include "xml/IPFilterParamXml.h"
#include "xml/RS232ParamXml.h"
#include "xml/RS485DeviceXml.h"

#include <gtest/gtest.h>

#include "support/MapperText.h"

#include <string>
#include <vector>

namespace {
using vmtest::read;
using vmtest::write;

template <class M, class R> RecordList<R> readList(const std::string &text)
{
    SafePointer<DomainXmlNode> node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    DomainVectorContainer<R> list;
    EXPECT_TRUE(M().parseDomainXmlNode(node, list)) << text;
    return list.m_objDomainVector;
}

template <class M, class R> std::string writeList(const RecordList<R> &items, const char *name)
{
    SafePointer<DomainXmlNode> node(new DomainXmlNode(name));
    DomainVectorContainer<R> list(items);
    EXPECT_TRUE(M().createDomainXmlNode(list, node));
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}
} // namespace

// Ports and the audio format fields are 16-bit unsigned: written 0 to 65535, read keeping the
// low 16 bits of the number read (held at the int range first).
TEST(SixteenBitFieldTest, WrittenUnsignedAndReadKeepingTheLowBits)
{
    struct Case
    {
        const char *text;
        uint16_t value;
    };
    const Case cases[] = {{"65535", 65535}, {"70000", 4464},        {"65536", 0},       {"-1", 65535},
                          {"abc", 0},       {"99999999999", 65535}, {"-99999999999", 0}};
    for (const Case &c : cases) {
        const std::string attr = std::string("=\"") + c.text + "\"";
        HeartbeatParam beat;
        ASSERT_TRUE(read<HeartbeatParamXml>("<H HeartbeatServerPort" + attr + " />", beat));
        EXPECT_EQ(beat.getHeartbeatServerPort(), c.value) << c.text;

        AudioInfo info;
        ASSERT_TRUE(
            read<AudioInfoXml>("<A FormatTag" + attr + " Channels" + attr + " CBSize" + attr + " />", info));
        EXPECT_EQ(info.getFormatTag(), c.value) << c.text;
        EXPECT_EQ(info.getChannels(), c.value) << c.text;
        EXPECT_EQ(info.getCBSize(), c.value) << c.text;

        AudioEncodeQuality quality;
        ASSERT_TRUE(
            read<AudioEncodeQualityXml>("<Q BlockAlign" + attr + " BitsPerSample" + attr + " />", quality));
        EXPECT_EQ(quality.getBlockAlign(), c.value) << c.text;
        EXPECT_EQ(quality.getBitsPerSample(), c.value) << c.text;
    }
    AudioInfo channels;
    ASSERT_TRUE(read<AudioInfoXml>("<AudioInfo Channels=\"-1\" />", channels));
    EXPECT_NE(write<AudioInfoXml>(channels, "AudioInfo").find(" Channels=\"65535\" "), std::string::npos);
}

TEST(AudioInfoXmlTest, AudioInfoAndAudioEncodeQualityReadTheSameAttributesAlike)
{
    const std::string attributes =
        " FormatTag=\"7\" Channels=\"2\" SamplesPerSec=\"16000\" AvgBytesPerSec=\"64000\" "
        "BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"3\" EncodeType=\"103\" />\n";
    AudioInfo info;
    ASSERT_TRUE(read<AudioInfoXml>("<AudioInfo" + attributes, info));
    AudioEncodeQuality quality;
    ASSERT_TRUE(read<AudioEncodeQualityXml>("<AudioEncodeQuality" + attributes, quality));
    EXPECT_EQ(write<AudioInfoXml>(info, "X"), "<X" + attributes);
    EXPECT_EQ(write<AudioEncodeQualityXml>(quality, "X"), "<X" + attributes);
}

// A missing volume bound keeps the range the record held; every other missing attribute
// stores 0 or empty text.
TEST(AudioTypeXmlTest, AMissingVolumeRangeKeepsItsValues)
{
    AudioInType in;
    in.setAudioInTypeId(4);
    in.setAudioInTypeName("Mic");
    in.setAudioInVolMax(100);
    in.setAudioInVolMin(-20);
    ASSERT_TRUE(read<AudioInTypeXml>("<AudioInType AudioInVolMin=\"-5\" />", in));
    EXPECT_EQ(in.getAudioInTypeId(), 0);
    EXPECT_EQ(in.getAudioInTypeName(), "");
    EXPECT_EQ(in.getAudioInVolMax(), 100);
    EXPECT_EQ(in.getAudioInVolMin(), -5);

    AudioOutType out;
    out.setAudioOutTypeId(4);
    out.setAudioOutVolMax(90);
    out.setAudioOutVolMin(5);
    ASSERT_TRUE(read<AudioOutTypeXml>("<AudioOutType AudioOutTypeName=\"Horn\" />", out));
    EXPECT_EQ(out.getAudioOutTypeId(), 0);
    EXPECT_EQ(out.getAudioOutTypeName(), "Horn");
    EXPECT_EQ(out.getAudioOutVolMax(), 90);
    EXPECT_EQ(out.getAudioOutVolMin(), 5);
}

TEST(AudioExAbilityXmlTest, ListsAreAlwaysWrittenAndAMissingOneEmptiesItsList)
{
    EXPECT_EQ(write<AudioExAbilityXml>(AudioExAbility(), "AudioExAbility"),
              "<AudioExAbility InterPhoneFlag=\"false\" AudioInFlag=\"false\" AudioOutFlag=\"false\">\n"
              "\t<AudioInTypeList />\n\t<AudioOutTypeList />\n\t<AudioEncodeTypeList />\n"
              "\t<AudioDecodeTypeList />\n</AudioExAbility>\n");

    AudioExAbility ability;
    ability.getAudioOutTypeList().resize(2);
    ability.getAudioInTypeList().resize(1);
    ASSERT_TRUE(read<AudioExAbilityXml>("<AudioExAbility AudioOutFlag=\"TRUE\"><AudioInTypeList>"
                                        "<Other AudioInTypeId=\"3\" /><AudioInType AudioInTypeId=\"4\" />"
                                        "</AudioInTypeList></AudioExAbility>",
                                        ability));
    EXPECT_TRUE(ability.getAudioOutFlag());
    EXPECT_TRUE(ability.getAudioOutTypeList().empty());
    ASSERT_EQ(ability.getAudioInTypeList().size(), 2u); // items are read whatever their names
    EXPECT_EQ(ability.getAudioInTypeList()[0].getAudioInTypeId(), 3);
    EXPECT_EQ(ability.getAudioInTypeList()[1].getAudioInTypeId(), 4);
}

// AudioAbility's code lists: kept when the list child or its items are missing, items without
// the attribute skipped, items of other names ignored.
TEST(AudioAbilityXmlTest, CodeListsReadOnlyTheirNamedItems)
{
    struct Case
    {
        const char *children;
        std::vector<int32_t> encodeTypes;
    };
    const Case cases[] = {
        {"", {101, 102}},
        {"<AudioEncodeTypeList />", {101, 102}},
        {"<AudioEncodeTypeList><Other AudioEncodeType=\"9\" /></AudioEncodeTypeList>", {101, 102}},
        {"<AudioEncodeTypeList><AudioEncodeType AudioEncodeType=\"5\" /><AudioEncodeType />"
         "<Other AudioEncodeType=\"9\" /><AudioEncodeType AudioEncodeType=\"6\" /></AudioEncodeTypeList>",
         {5, 6}},
        {"<AudioEncodeTypeList><AudioEncodeType /></AudioEncodeTypeList>", {}},
    };
    for (const Case &c : cases) {
        AudioAbility ability;
        ability.setAudioEncodeTypeList({101, 102});
        ASSERT_TRUE(
            read<AudioAbilityXml>(std::string("<AudioAbility>") + c.children + "</AudioAbility>", ability));
        EXPECT_EQ(ability.getAudioEncodeTypeList(), c.encodeTypes) << c.children;
    }
    AudioAbility in;
    ASSERT_TRUE(read<AudioAbilityXml>("<AudioAbility><AudioInTypeList><AudioInType AudioInType=\"1\" />"
                                      "<AudioInType /><AudioInType AudioInType=\"3\" /></AudioInTypeList>"
                                      "</AudioAbility>",
                                      in));
    EXPECT_EQ(in.getAudioInTypeList(), (std::vector<int32_t>{1, 3}));
}

TEST(AVStreamParamXmlTest, AnEmptyStreamNameIsStillWrittenWithAllFourteenAttributes)
{
    const std::string text = write<AVStreamParamXml>(AVStreamParam(), "AVStreamParam");
    EXPECT_EQ(text,
              "<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" "
              "VideoWidth=\"0\" FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" "
              "IFrameInterval=\"0\" IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" "
              "AudioEncoderType=\"0\" />\n");
}

TEST(SerialPortXmlTest, DeviceInfosShareOneFormAndListsIgnoreItemNames)
{
    RS485DeviceInfo rs485;
    rs485.setName("dome");
    rs485.setComId(2);
    RS232DeviceInfo rs232;
    ASSERT_TRUE(read<RS232DeviceInfoXml>(write<RS485DeviceInfoXml>(rs485, "X"), rs232));
    EXPECT_EQ(rs232.getName(), "dome");
    EXPECT_EQ(rs232.getComId(), 2);
    EXPECT_EQ(rs232.getTypeId(), 296);
    RS485DeviceInfo again;
    ASSERT_TRUE(read<RS485DeviceInfoXml>(write<RS232DeviceInfoXml>(rs232, "Y"), again));
    EXPECT_EQ(again.getName(), "dome");

    const RecordList<RS485DeviceInfo> items = readList<RS485DeviceInfoXml, RS485DeviceInfo>(
        "<L><RS232DeviceInfo Name=\"a\" ComId=\"1\" /><RS485DeviceInfo Name=\"b\" ComId=\"2\" /></L>");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].getName(), "a");
    EXPECT_EQ(items[1].getComId(), 2);

    RecordList<RS232Param> ports(3);
    for (int i = 0; i < 3; ++i)
        ports[i].setComId(i + 1);
    EXPECT_EQ(writeList<RS232ParamXml>(ports, "RS232ParamList"),
              "<RS232ParamList>\n"
              "\t<RS232Param ComId=\"1\" Function=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
              "Parity=\"0\" />\n"
              "\t<RS232Param ComId=\"2\" Function=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
              "Parity=\"0\" />\n"
              "\t<RS232Param ComId=\"3\" Function=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
              "Parity=\"0\" />\n"
              "</RS232ParamList>\n");

    RS485Device device;
    device.setBaudRate(9600);
    ASSERT_TRUE(read<RS485DeviceXml>("<RS485Device ComId=\"2\" />", device));
    EXPECT_EQ(device.getComId(), 2);
    EXPECT_EQ(device.getComName(), "");
    EXPECT_EQ(device.getBaudRate(), 0);
}

// The replacing list children: always written, replaced by what is read, emptied when missing
// or misnamed ("IrPowerList", not "IRPowerItemList"), items read whatever their names.
TEST(ReplacingListXmlTest, ListChildrenAreReplacedAndMatchedByTheirExactNames)
{
    IPFilterParam filter;
    EXPECT_EQ(write<IPFilterParamXml>(filter, "IPFilterParam"),
              "<IPFilterParam EnableFlag=\"false\" FilterType=\"0\">\n\t<IPAddrList />\n</IPFilterParam>\n");
    filter.getIPAddrList().resize(3);
    ASSERT_TRUE(read<IPFilterParamXml>("<IPFilterParam EnableFlag=\"true\" FilterType=\"2\" />", filter));
    EXPECT_TRUE(filter.getIPAddrList().empty());
    EXPECT_TRUE(filter.getEnableFlag());
    EXPECT_EQ(filter.getFilterType(), 2);

    ASSERT_TRUE(
        read<IPFilterParamXml>("<F><IPAddrList><X IPProVer=\"2\" BeginIP=\"fe80::1\" /><Y IPProtoVer=\"1\" />"
                               "</IPAddrList></F>",
                               filter));
    ASSERT_EQ(filter.getIPAddrList().size(), 2u);
    EXPECT_EQ(filter.getIPAddrList()[0].getIPProVer(), 2);
    EXPECT_EQ(filter.getIPAddrList()[0].getBeginIP(), "fe80::1");
    EXPECT_EQ(filter.getIPAddrList()[1].getIPProVer(), 0); // "IPProtoVer" is not its name

    IRPowerParamV2 power;
    IRPowerItem row;
    row.setZoomUp(10);
    power.setIrPowerList({row});
    EXPECT_EQ(
        write<IRPowerParamV2Xml>(power, "IRPowerParamV2"),
        "<IRPowerParamV2>\n\t<IrPowerList>\n\t\t<IRPowerItem ZoomUp=\"10\" FarIrPower=\"0\" MidIrPower=\"0\" "
        "NearIrPower=\"0\" />\n\t</IrPowerList>\n</IRPowerParamV2>\n");
    ASSERT_TRUE(read<IRPowerParamV2Xml>(
        "<P><IRPowerItemList><IRPowerItem ZoomUp=\"3\" /></IRPowerItemList></P>", power));
    EXPECT_TRUE(power.getIrPowerList().empty());
    ASSERT_TRUE(read<IRPowerParamV2Xml>("<P><IrPowerList><Row ZoomUp=\"3\" /></IrPowerList></P>", power));
    ASSERT_EQ(power.getIrPowerList().size(), 1u);
    EXPECT_EQ(power.getIrPowerList()[0].getZoomUp(), 3);

    LanguageAbility languages;
    ASSERT_TRUE(read<LanguageAbilityXml>(
        "<A><LanguageTypeList><L LanguageID=\"1\" LanguageName=\"English\" />"
        "<LanguageType LanguageID=\"2\" LanguageName=\"中文\" /></LanguageTypeList></A>",
        languages));
    ASSERT_EQ(languages.getLanguageTypeList().size(), 2u);
    EXPECT_EQ(languages.getLanguageTypeList()[1].getLanguageName(), "中文");
}

TEST(FlagXmlTest, FlagsReadTrueOnlyForTrueInAnyCase)
{
    struct Case
    {
        const char *text;
        bool value;
    };
    const Case cases[] = {{"true", true}, {"TRUE", true}, {"True", true},
                          {"1", false},   {"yes", false}, {"", false}};
    for (const Case &c : cases) {
        IPFilterParam filter;
        ASSERT_TRUE(read<IPFilterParamXml>(std::string("<F EnableFlag=\"") + c.text + "\" />", filter));
        EXPECT_EQ(filter.getEnableFlag(), c.value) << c.text;
        CashRegistersParam cash;
        ASSERT_TRUE(read<CashRegistersParamXml>(std::string("<C EnableFlag=\"") + c.text + "\" />", cash));
        EXPECT_EQ(cash.getEnableFlag(), c.value) << c.text;
    }
}

TEST(HostNetworkXmlTest, AnEmptyElementReadsZerosAndTheExternInterfaceIsGuarded)
{
    HostNetwork host;
    host.setNetId(3);
    host.setDHCP(true);
    host.setLocalIp("10.0.0.5");
    ASSERT_TRUE(read<HostNetworkXml>("<HostNetwork />", host));
    EXPECT_EQ(write<HostNetworkXml>(host, "HostNetwork"),
              "<HostNetwork NetId=\"0\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"\" LocalSubnetMask=\"\" "
              "Gateway=\"\" "
              "PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"0\" />\n");

    ExternInterface held;
    held.getRS485Device().setComName("COM3");
    EXPECT_EQ(write<ExternInterfaceXml>(ExternInterface(), "ExternInterface"),
              "<ExternInterface InterfaceType=\"0\">\n\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" "
              "DataBits=\"0\" StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n</ExternInterface>\n");
    ExternInterface read1(held);
    ASSERT_TRUE(read<ExternInterfaceXml>("<ExternInterface InterfaceType=\"2\" />", read1));
    EXPECT_EQ(read1.getInterfaceType(), 2);
    EXPECT_EQ(read1.getRS485Device().getComName(), "COM3");
    const RecordList<ExternInterface> listed =
        readList<ExternInterfaceXml, ExternInterface>("<L><ExternInterface InterfaceType=\"2\" /></L>");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].getRS485Device().getComName(), "");
}

TEST(CashRegistersParamXmlTest, CameraListAndExternInterfaceAreGuardedChildren)
{
    CashRegistersParam cash;
    cash.setOSDCameraList({2, 5});
    EXPECT_EQ(
        write<CashRegistersParamXml>(cash, "CashRegistersParam"),
        "<CashRegistersParam EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" OSDLanguage=\"0\" "
        "Model=\"0\">\n"
        "\t<OSDCameraList>\n\t\t<OSDCamera OSDCamera=\"2\" />\n\t\t<OSDCamera OSDCamera=\"5\" />\n"
        "\t</OSDCameraList>\n"
        "\t<ExternInterface InterfaceType=\"0\">\n\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" "
        "DataBits=\"0\" StopBits=\"0\" Parity=\"0\" FlowControl=\"0\" />\n\t</ExternInterface>\n"
        "</CashRegistersParam>\n");

    struct Case
    {
        const char *children;
        std::vector<int32_t> cameras;
    };
    const Case cases[] = {
        {"<OSDCameraList><OSDCamera OSDCamera=\"1\" /><OSDCamera OSDCamera=\"4\" /><OSDCamera />"
         "<Camera OSDCamera=\"9\" /></OSDCameraList>",
         {1, 4}},
        {"<OSDCameraList />", {2, 5}},
        {"", {2, 5}},
    };
    for (const Case &c : cases) {
        CashRegistersParam target(cash);
        target.getExternInterface().setInterfaceType(7);
        ASSERT_TRUE(read<CashRegistersParamXml>(std::string("<C>") + c.children + "</C>", target));
        EXPECT_EQ(target.getOSDCameraList(), c.cameras) << c.children;
        EXPECT_EQ(target.getExternInterface().getInterfaceType(), 7) << c.children;
    }
    ColorParam colour;
    colour.setRed(255);
    colour.setAlpha(9);
    ASSERT_TRUE(read<ColorParamXml>("<ColorParam />", colour));
    EXPECT_EQ(write<ColorParamXml>(colour, "ColorParam"),
              "<ColorParam Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n");
}
