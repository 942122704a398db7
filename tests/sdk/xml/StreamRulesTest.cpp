// The rules of the stream, OSD, ability and device mappers that the generic catalogue suite does
// not reach: the shared "Enable" pair, comma-joined ints, sorted text sets, kept and emptied
// children, presets, low bits of narrow fields, odd names and the redaction of their secrets.

#include "domain/DomainXmlNode.h"

#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "protocol/TraceRedaction.h"
#include "xml/BlindBackupXml.h"
#include "xml/CameraChannelXml.h"
#include "xml/DeviceSettingXml.h"
#include "xml/DeviceVideoStatXml.h"
#include "xml/EnableOnlyXml.h"
#include "xml/MediaAbilityXml.h"
#include "xml/PTZAbilityItemXml.h"
#include "xml/RecorderChannelXml.h"
#include "xml/StreamResolutionXml.h"
#include "xml/SystemUserSVCXml.h"
#include "xml/UserUploadAbilityXml.h"
#include "xml/UserVideoAbilityXml.h"
#include "xml/VideoCapabilityConfigXml.h"
#include "xml/VideoDeviceInfoXml.h"
#include "xml/VideoEncoderAbilityXml.h"
#include "xml/VideoOutputOSDXml.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
using Node = SafePointer<DomainXmlNode>;

Node parsed(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

std::string printed(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// One record written by its mapper's item writer under `name`.
template <class M> std::string written(const typename M::Record &record, const char *name)
{
    M mapper;
    Node node(new DomainXmlNode(name));
    EXPECT_TRUE(mapper.createDomainXmlNode(record, node));
    return printed(node);
}

// One element read by the mapper's item reader into `record`; what it printed must be nothing.
template <class M> void read(const std::string &text, typename M::Record &record)
{
    M mapper;
    Node node = parsed(text);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mapper.parseDomainXmlNode(node, record)) << text;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << text;
}

// The flag an "Enable"-only element reads as, through the mapper's slot, for each of the seven
// mappers that share the pair.
template <class M> bool enableOf(const std::string &text)
{
    typename M::Record record;
    record.setEnable(true);
    M mapper;
    Node node = parsed(text);
    EXPECT_TRUE(mapper.parseDomainXmlNode(node, static_cast<BaseDomain &>(record))) << text;
    return record.getEnable();
}

template <class M> void expectEnablePair(const char *element)
{
    const std::string name = element;
    SCOPED_TRACE(name);
    struct Case
    {
        std::string attributes;
        bool enabled;
    };
    const Case cases[] = {
        {" Enable=\"true\"", true}, {" Enable=\"TRUE\"", true}, {" Enable=\"True\"", true},
        {" Enable=\"1\"", false},   {" Enable=\"yes\"", false}, {"", false},
        {" Enable=\"\"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(enableOf<M>("<" + name + c.attributes + " />"), c.enabled) << c.attributes;

    typename M::Record record;
    record.setEnable(true);
    EXPECT_EQ(written<M>(record, element), "<" + name + " Enable=\"true\" />\n");
    EXPECT_EQ(written<M>(typename M::Record(), element), "<" + name + " Enable=\"false\" />\n");
    // The shared functions are the mapper's item operations.
    Node node(new DomainXmlNode(element));
    EXPECT_TRUE(createEnableOnlyNode(record, node));
    EXPECT_EQ(printed(node), "<" + name + " Enable=\"true\" />\n");
    typename M::Record back;
    EXPECT_TRUE(parseEnableOnlyNode(node, back));
    EXPECT_TRUE(back.getEnable());
    Node empty;
    EXPECT_FALSE(parseEnableOnlyNode(empty, back));
}
} // namespace

TEST(EnableOnlyPairTest, SevenMappersReadTrueInAnyCaseAndAnythingElseAsFalse)
{
    expectEnablePair<BrushParamXml>("BrushParam");
    expectEnablePair<LightParamXml>("LightParam");
    expectEnablePair<GuardPosAbilityParamXml>("GuardPosAbilityParam");
    expectEnablePair<InfraredLampAbilityParamXml>("InfraredLampAbilityParam");
    expectEnablePair<DueNorthAbilityParamXml>("DueNorthAbilityParam");
    expectEnablePair<TimerAbilityParamXml>("TimerAbilityParam");
    expectEnablePair<ThreeDimensionalPositionAbilityParamXml>("ThreeDimensionalPositionAbilityParam");
}

TEST(EnableOnlyPairTest, ARecordOfTheTwinTypeIsRefused)
{
    // Guard position and timer abilities share their element form but not their type id.
    TimerAbilityParam timer;
    timer.setEnable(true);
    GuardPosAbilityParamXml guard;
    Node node(new DomainXmlNode("GuardPosAbilityParam"));
    EXPECT_FALSE(guard.createDomainXmlNode(static_cast<const BaseDomain &>(timer), node));
    EXPECT_EQ(printed(node), "<GuardPosAbilityParam />\n");
    Node full = parsed("<GuardPosAbilityParam Enable=\"false\" />");
    EXPECT_FALSE(guard.parseDomainXmlNode(full, static_cast<BaseDomain &>(timer)));
    EXPECT_TRUE(timer.getEnable());
    BrushParam brush;
    LightParamXml light;
    EXPECT_FALSE(light.createDomainXmlNode(static_cast<const BaseDomain &>(brush), node));
}

TEST(JoinedIntsTest, EncodeLevelsTravelAsOneCommaJoinedAttribute)
{
    struct Case
    {
        const char *attribute; // nullptr: missing
        std::vector<int32_t> levels;
    };
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}}, {"", {}},          {"4,,5", {4, 0, 5}}, {"4,", {4, 0}}, {"-2,x7", {-2, 0}},
        {",", {0, 0}},        {" 8, 9", {8, 9}}, {"12abc", {12}},     {"7", {7}},     {nullptr, {}},
    };
    for (const Case &c : cases) {
        const std::string attribute =
            c.attribute ? std::string(" EncodeLevelList=\"") + c.attribute + "\"" : "";
        VideoEncoderAbilityParam ability;
        ability.setEncodeLevelList({9, 9});
        read<VideoEncoderAbilityParamXml>("<VideoEncoderAbilityParam" + attribute + " />", ability);
        EXPECT_EQ(ability.getEncodeLevelList(), c.levels) << attribute;
        VideoEncoderParam encoder;
        encoder.setEncodeLevelList({9});
        read<VideoEncoderParamXml>("<VideoEncoderParam" + attribute + " />", encoder);
        EXPECT_EQ(encoder.getEncodeLevelList(), c.levels) << attribute;
    }

    const struct
    {
        std::vector<int32_t> levels;
        const char *text;
    } writes[] = {{{1, 2, 3}, "1,2,3"}, {{}, ""}, {{-5}, "-5"}, {{0, -2147483647 - 1}, "0,-2147483648"}};
    for (const auto &w : writes) {
        VideoEncoderParam encoder;
        encoder.setEncodeLevelList(w.levels);
        const std::string text = written<VideoEncoderParamXml>(encoder, "VideoEncoderParam");
        EXPECT_NE(text.find(std::string(" EncodeLevelList=\"") + w.text + "\""), std::string::npos) << text;
        VideoEncoderParam back;
        read<VideoEncoderParamXml>(text, back);
        EXPECT_EQ(back.getEncodeLevelList(), w.levels);
    }
}

TEST(TextSetTest, RecordDataIsWrittenSortedAndReadWithoutDuplicates)
{
    DeviceRecordStatReport report;
    report.setRecordDataList({"b", "a", "ab"});
    report.setUpdateTime(5);
    EXPECT_EQ(written<DeviceRecordStatReportXml>(report, "DeviceRecordStatReport"),
              "<DeviceRecordStatReport DeviceId=\"\" CameraId=\"0\" AvgDataSpeed=\"0\" EnoughSpace=\"false\" "
              "CycleWrite=\"false\" RecordLeftDays=\"0\" DeviceGroupId=\"0\" RecordSaveDays=\"0\" "
              "UpdateTime=\"5\">\n"
              "\t<RecordDataList>\n"
              "\t\t<RecordData RecordData=\"a\" />\n"
              "\t\t<RecordData RecordData=\"ab\" />\n"
              "\t\t<RecordData RecordData=\"b\" />\n"
              "\t</RecordDataList>\n"
              "</DeviceRecordStatReport>\n");

    struct Case
    {
        const char *children; // nullptr: no "RecordDataList"
        std::set<std::string> texts;
    };
    const Case cases[] = {
        {"<RecordData RecordData=\"x\" /><RecordData RecordData=\"x\" /><RecordData RecordData=\"y\" />",
         {"x", "y"}},
        {"<RecordData />", {""}},
        {"<Other RecordData=\"z\" /><RecordData RecordData=\"q\" />", {"q"}},
        {"", {}},
        // A missing list keeps what the record held.
        {nullptr, {"old"}},
    };
    for (const Case &c : cases) {
        DeviceRecordStatReport target;
        target.setRecordDataList({"old"});
        const std::string list =
            c.children ? std::string("<RecordDataList>") + c.children + "</RecordDataList>" : "";
        read<DeviceRecordStatReportXml>(
            "<DeviceRecordStatReport UpdateTime=\"3\">" + list + "</DeviceRecordStatReport>", target);
        EXPECT_EQ(target.getRecordDataList(), c.texts) << list;
        EXPECT_EQ(target.getUpdateTime(), 3);
    }
}

TEST(NarrowFieldTest, UnsignedFieldsKeepTheLowBitsOfWhatIsRead)
{
    struct Case
    {
        const char *text;
        int value;
    };
    const Case ports[] = {{"65535", 65535}, {"65536", 0}, {"-1", 65535}, {"8000", 8000}, {"65537", 1}};
    for (const Case &c : ports) {
        ChannelAccessParam access;
        read<ChannelAccessParamXml>(std::string("<ChannelAccessParam Port=\"") + c.text + "\" />", access);
        EXPECT_EQ(access.getPort(), c.value) << c.text;
        VideoDeviceAccessParam device;
        read<VideoDeviceAccessParamXml>(
            std::string("<VideoDeviceAccessParam DevicePort=\"") + c.text + "\" />", device);
        EXPECT_EQ(device.getDevicePort(), c.value) << c.text;
        VideoInfo info;
        read<VideoInfoXml>(std::string("<VideoInfo Planes=\"") + c.text + "\" />", info);
        EXPECT_EQ(info.getPlanes(), c.value) << c.text;
        User user;
        read<UserXml>(std::string("<User Port=\"") + c.text + "\" />", user);
        EXPECT_EQ(user.getPort(), c.value) << c.text;
        BroadcastParam broadcast;
        read<BroadcastParamXml>(std::string("<BroadcastParam BroadcastPort=\"") + c.text + "\" />",
                                broadcast);
        EXPECT_EQ(broadcast.getBroadcastPort(), c.value) << c.text;
    }
    const Case statuses[] = {{"300", 44}, {"-1", 255}, {"255", 255}, {"256", 0}};
    for (const Case &c : statuses) {
        VideoChannelStatistic statistic;
        read<VideoChannelStatisticXml>(
            std::string("<VideoChannelStatistic RecordStatus=\"") + c.text + "\" />", statistic);
        EXPECT_EQ(statistic.getRecordStatus(), c.value) << c.text;
        EXPECT_NE(written<VideoChannelStatisticXml>(statistic, "S")
                      .find(" RecordStatus=\"" + std::to_string(c.value) + "\""),
                  std::string::npos);
    }
    ChannelAccessParam access;
    access.setPort(65535);
    EXPECT_NE(written<ChannelAccessParamXml>(access, "A").find(" Port=\"65535\" "), std::string::npos);
}

TEST(WireFormTest, BoolsInAnyCaseFloatsWithSixDecimalsAndPasswordsVerbatim)
{
    const struct
    {
        const char *text;
        bool value;
    } flags[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"1", false}, {"on", false}, {"Yes", false}};
    for (const auto &f : flags) {
        SystemServiceInfo service;
        service.setFTPEnableFlag(!f.value);
        read<SystemServiceInfoXml>(std::string("<SystemServiceInfo FTPEnableFlag=\"") + f.text + "\" />",
                                   service);
        EXPECT_EQ(service.getFTPEnableFlag(), f.value) << f.text;
        VideoEncoderAbilityConfig config;
        read<VideoEncoderAbilityConfigXml>(std::string("<C ResetFlag=\"") + f.text + "\" />", config);
        EXPECT_EQ(config.getResetFlag(), f.value) << f.text;
    }

    SpacePolicy policy;
    policy.setScheduleRecordDiskSizePercent(12.5f);
    EXPECT_NE(
        written<SpacePolicyXml>(policy, "SpacePolicy").find(" ScheduleRecordDiskSizePercent=\"12.500000\""),
        std::string::npos);
    StreamConfigure stream;
    stream.setFrameRate(25);
    EXPECT_NE(written<StreamConfigureXml>(stream, "StreamConfigure").find(" FrameRate=\"25.000000\""),
              std::string::npos);
    StreamConfigure back;
    back.setFrameRate(9);
    back.setStreamName("old");
    read<StreamConfigureXml>("<StreamConfigure />", back);
    EXPECT_EQ(back.getFrameRate(), 0.0);
    EXPECT_EQ(back.getStreamName(), "");

    // Passwords travel as the record holds them: no encoding, no trimming.
    const std::string secret = " p&<w>\"d ";
    SystemUserParam change;
    change.getSystemUser().setPassword(secret);
    change.setNewPassword(secret);
    SystemUserParam changed;
    read<SystemUserParamXml>(written<SystemUserParamXml>(change, "SystemUserParam"), changed);
    EXPECT_EQ(changed.getSystemUser().getPassword(), secret);
    EXPECT_EQ(changed.getNewPassword(), secret);
}

TEST(WireFormTest, SecretsOfTheseRecordsNeverReachTheTrace)
{
    const std::string secret = "S3cr3t";
    ChannelAccessParam access;
    access.setPasswd(secret);
    access.setUserId("operator");
    User user;
    user.setPassword(secret);
    SystemUserParam change;
    change.getSystemUser().setPassword(secret);
    change.setNewPassword(secret);
    VideoDeviceAccessParam device;
    device.setPassword(secret);
    const std::string bodies[] = {
        written<ChannelAccessParamXml>(access, "ChannelAccessParam"),
        written<UserXml>(user, "User"),
        written<SystemUserParamXml>(change, "SystemUserParam"),
        written<VideoDeviceAccessParamXml>(device, "VideoDeviceAccessParam"),
        // A backup task's "PassWord", as the device names it.
        "<BackupTask TaskId=\"1\" UserName=\"u\" PassWord=\"" + secret + "\" DeviceId=\"d\" />\n",
    };
    for (const std::string &body : bodies) {
        ASSERT_NE(body.find(secret), std::string::npos) << body;
        const std::string trace = redactCredentials(body);
        EXPECT_EQ(trace.find(secret), std::string::npos) << trace;
        EXPECT_NE(trace.find("***"), std::string::npos) << trace;
    }
    EXPECT_NE(redactCredentials(bodies[0]).find("DeviceId=\"\""), std::string::npos);
}

TEST(PresetTest, MissingAttributesReadTheirPresetNotTheRecordDefault)
{
    BlindTypeAbility type; // a new record holds -1
    read<BlindTypeAbilityXml>("<BlindTypeAbility />", type);
    EXPECT_EQ(type.getBlindType(), 0);
    EXPECT_EQ(written<BlindTypeAbilityXml>(BlindTypeAbility(), "BlindTypeAbility"),
              "<BlindTypeAbility BlindType=\"-1\">\n\t<RGBColorList />\n</BlindTypeAbility>\n");

    const struct
    {
        const char *attributes;
        int streamId;
    } blind[] = {
        {"", 1}, {" BlindStreamID=\"0\"", 0}, {" BlindStreamID=\"x\"", 0}, {" BlindStreamID=\"4\"", 4}};
    for (const auto &c : blind) {
        BlindAbility ability;
        ability.setBlindStreamID(9);
        ability.setMaxBlindAreaNum(9);
        read<BlindAbilityXml>(std::string("<BlindAbility") + c.attributes + " />", ability);
        EXPECT_EQ(ability.getBlindStreamID(), c.streamId) << c.attributes;
        EXPECT_EQ(ability.getMaxBlindAreaNum(), 0);
    }
    MotionDetectionAbility motion;
    motion.setMotionDetectionStreamID(7);
    motion.setMaxSensitivity(7);
    read<MotionDetectionAbilityXml>("<MotionDetectionAbility />", motion);
    EXPECT_EQ(motion.getMotionDetectionStreamID(), 1);
    EXPECT_EQ(motion.getMaxSensitivity(), 0);
}

TEST(ChildPolicyTest, ChannelStreamListsAreKeptWhenMissingWhileOtherListsEmpty)
{
    ChannelStreamParam streams;
    streams.getAVStreamParamVec().resize(2);
    streams.getSVCStreamParamVec().resize(1);
    read<ChannelStreamParamXml>("<ChannelStreamParam ChannelID=\"3\" />", streams);
    EXPECT_EQ(streams.getChannelID(), 3);
    EXPECT_EQ(streams.getAVStreamParamVec().size(), 2u);
    EXPECT_EQ(streams.getSVCStreamParamVec().size(), 1u);
    read<ChannelStreamParamXml>("<ChannelStreamParam><SVCStreamParamVec><A /><B /></SVCStreamParamVec>"
                                "</ChannelStreamParam>",
                                streams);
    EXPECT_EQ(streams.getAVStreamParamVec().size(), 2u);
    EXPECT_EQ(streams.getSVCStreamParamVec().size(), 2u);
    ChannelStreamParam two;
    two.getAVStreamParamVec().resize(2);
    const std::string text = written<ChannelStreamParamXml>(two, "ChannelStreamParam");
    EXPECT_NE(text.find("\t<SVCStreamParamVec />\n"), std::string::npos) << text;

    DeviceDetectSearchParam search;
    search.getDeviceSearchParamList().resize(2);
    read<DeviceDetectSearchParamXml>("<DeviceDetectSearchParam />", search);
    EXPECT_TRUE(search.getDeviceSearchParamList().empty());
    UserDefineParam user;
    user.getParamItemList().resize(2);
    read<UserDefineParamXml>("<UserDefineParam ParamType=\"t\" />", user);
    EXPECT_TRUE(user.getParamItemList().empty());
    StreamEncodeAbility encode;
    encode.getStreamEncodeAbilityItemList().resize(3);
    read<StreamEncodeAbilityXml>("<StreamEncodeAbility />", encode);
    EXPECT_TRUE(encode.getStreamEncodeAbilityItemList().empty());

    // A missing single child keeps the nested record; a present one replaces it whole.
    SystemUserParam change;
    change.getSystemUser().setUserName("kept");
    change.getSystemUser().setPassword("pw");
    change.setNewPassword("old");
    read<SystemUserParamXml>("<SystemUserParam />", change);
    EXPECT_EQ(change.getSystemUser().getUserName(), "kept");
    EXPECT_EQ(change.getNewPassword(), "");
    read<SystemUserParamXml>("<SystemUserParam><SystemUser UserName=\"new\" /></SystemUserParam>", change);
    EXPECT_EQ(change.getSystemUser().getUserName(), "new");
    EXPECT_EQ(change.getSystemUser().getPassword(), "");
}

TEST(NameRuleTest, AttributesKeepTheirDeviceSpellingAndOrder)
{
    ToneArmParam tone;
    tone.setChannelId(1);
    tone.setToneArmEnableFlag(true);
    tone.setToneArmType(3);
    tone.setVolume(4);
    tone.setInGainFlag(true);
    EXPECT_EQ(
        written<ToneArmParamXml>(tone, "ToneArmParam"),
        "<ToneArmParam ChannelId=\"1\" ToneArmEnableFlag=\"true\" InGainFlag=\"true\" ToneArmType=\"3\" "
        "Volume=\"4\" />\n");
    ToneArmParam reordered;
    read<ToneArmParamXml>("<ToneArmParam Volume=\"4\" ToneArmType=\"3\" InGainFlag=\"true\" ChannelId=\"1\" "
                          "ToneArmEnableFlag=\"true\" />",
                          reordered);
    EXPECT_EQ(written<ToneArmParamXml>(reordered, "ToneArmParam"),
              written<ToneArmParamXml>(tone, "ToneArmParam"));

    // "Hight" in encoder items, "Height" in resolution items.
    VideoEncoderParamItem item;
    read<VideoEncoderParamItemXml>("<VideoEncoderParamItem Height=\"9\" />", item);
    EXPECT_EQ(item.getHight(), 0);
    read<VideoEncoderParamItemXml>("<VideoEncoderParamItem Hight=\"9\" BitRateTypeList=\"1,2,3\" />", item);
    EXPECT_EQ(item.getHight(), 9);
    EXPECT_EQ(item.getBitRateTypeList(), "1,2,3");
    VideoResolutionAbilityParamItem resolution;
    read<VideoResolutionAbilityParamItemXml>("<VideoResolutionAbilityParamItem Hight=\"9\" />", resolution);
    EXPECT_EQ(resolution.getHeight(), 0);

    // The encoder's item list is named like its items.
    VideoEncoderParam encoder;
    encoder.getVideoEncoderParamItem().resize(2);
    const std::string text = written<VideoEncoderParamXml>(encoder, "VideoEncoderParam");
    EXPECT_NE(text.find("\t<VideoEncoderParamItem>\n\t\t<VideoEncoderParamItem "), std::string::npos) << text;
    read<VideoEncoderParamXml>(
        "<VideoEncoderParam><VideoEncoderParamItemList><I /></VideoEncoderParamItemList>"
        "</VideoEncoderParam>",
        encoder);
    EXPECT_TRUE(encoder.getVideoEncoderParamItem().empty());
    VideoEncoderAbilityParam ability;
    read<VideoEncoderAbilityParamXml>("<A><VideoEncoderParamItem><I /></VideoEncoderParamItem></A>", ability);
    EXPECT_TRUE(ability.getVideoEncoderParamItemList().empty());

    // "ResolutionId" is an int in a capture input and a text in an encode ability item.
    VideoCaptureParam capture;
    read<VideoCaptureParamXml>("<VideoCaptureParam ResolutionId=\"720P\" />", capture);
    EXPECT_EQ(capture.getResolutionId(), 720);
    StreamEncodeAbilityItem encodeItem;
    read<StreamEncodeAbilityItemXml>("<StreamEncodeAbilityItem ResolutionId=\"720P\" />", encodeItem);
    EXPECT_EQ(encodeItem.getResolutionId(), "720P");

    // "VideoOSDFont" spells "CameraID"; a "CameraId" is not read.
    VideoOSDFont font;
    font.setCameraID(5);
    read<VideoOSDFontXml>("<VideoOSDFont CameraId=\"3\" StreamID=\"2\" />", font);
    EXPECT_EQ(font.getCameraID(), 0);
    EXPECT_EQ(font.getStreamID(), 2);

    // The audio encoder type reader takes decoder type elements as they are.
    AudioEncodeTypeParam audio;
    read<AudioEncodeTypeParamXml>("<AudioDecodeTypeParam Id=\"1\" Type=\"2\" Mode=\"3\" Description=\"d\" />",
                                  audio);
    EXPECT_EQ(audio.getId(), 1);
    EXPECT_EQ(audio.getMode(), 3);
    EXPECT_EQ(audio.getDescription(), "d");
}

TEST(VideoInfoTest, SpsPpsDataReachesTheAttributeUpToItsFirstZeroByte)
{
    VideoInfo info;
    info.setSPS_PPSData(std::string("\x67\x42\0\x68", 4));
    info.setSPS_PPSDataLen(32);
    const std::string text = written<VideoInfoXml>(info, "VideoInfo");
    EXPECT_NE(text.find(" SPS_PPSData=\"gB\" SPS_PPSDataLen=\"32\""), std::string::npos) << text;
    // The record keeps every byte.
    EXPECT_EQ(info.getSPS_PPSData().size(), 4u);
    VideoInfo back;
    read<VideoInfoXml>(text, back);
    EXPECT_EQ(back.getSPS_PPSData(), "gB");
    EXPECT_EQ(back.getSPS_PPSDataLen(), 32);
    // The length is not tied to the data.
    VideoInfo empty;
    empty.setSPS_PPSDataLen(32);
    VideoInfo again;
    read<VideoInfoXml>(written<VideoInfoXml>(empty, "VideoInfo"), again);
    EXPECT_EQ(again.getSPS_PPSDataLen(), 32);
    EXPECT_EQ(again.getSPS_PPSData(), "");
}

TEST(VersionXmlTest, RefusesAListOfPasswordLevels)
{
    VersionXml mapper;
    DomainVectorContainer<Version> versions;
    versions.m_objDomainVector.resize(2);
    Node node(new DomainXmlNode("VersionList"));
    EXPECT_TRUE(mapper.createDomainXmlNode(versions, node));
    EXPECT_EQ(printed(node), "<VersionList>\n\t<Version HardwareVer=\"\" SoftwareVer=\"\" />\n"
                             "\t<Version HardwareVer=\"\" SoftwareVer=\"\" />\n</VersionList>\n");
    DomainVectorContainer<UserPasswordLevel> levels;
    levels.m_objDomainVector.resize(1);
    Node other(new DomainXmlNode("L"));
    EXPECT_FALSE(mapper.createDomainXmlNode(levels, other));
    EXPECT_FALSE(mapper.parseDomainXmlNode(node, levels));
    EXPECT_EQ(levels.m_objDomainVector.size(), 1u);
}
