// The device records' own rules: kind defaults of the derived actions and sources, the non-zero
// defaults, UpdateSoftware's clamping, fixed texts, uint16 ports, exact fractions, text lists,
// the PTZ command bytes and deep copies of nested records and lists.
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The kind a default record reports, and the kinds of a copy and an assigned record whose
// source's kind (ActionType or SourceType, and ActionID) was changed.
struct KindCase
{
    const char *record;
    int type;
    int id;
    std::function<std::pair<int, int>()> fresh;
    std::function<std::pair<int, int>(int, int)> copiedWithKind;
};

template <class T> KindCase actionKind(const char *name, int type, int id)
{
    return {name, type, id, [] { return std::make_pair(T().getActionType(), T().getActionID()); },
            [](int newType, int newId) {
                T changed;
                changed.setActionType(newType);
                changed.setActionID(newId);
                const T copy(changed);
                T assigned;
                assigned = changed;
                if (copy.getActionType() != assigned.getActionType() || copy.getActionID() != assigned.getActionID())
                    return std::make_pair(-1, -1);
                return std::make_pair(copy.getActionType(), copy.getActionID());
            }};
}

TEST(DeviceRecordRules, KindDefaultsAndCopiesKeepAChangedKind)
{
    const std::vector<KindCase> cases = {
        actionKind<IOAlarmOutActionParam>("IOAlarmOutActionParam", 1, 0),
        actionKind<FTPParam>("FTPParam", 7, 1),
        actionKind<SMTPActionParam>("SMTPActionParam", 2, 0),
        actionKind<AlarmRecordAction>("AlarmRecordAction", 0, 0),
        {"RecordAlarmSourceParam", 0, 0,
         [] { return std::make_pair(RecordAlarmSourceParam().getSourceType(), RecordAlarmSourceParam().getSourceID()); },
         [](int type, int id) {
             RecordAlarmSourceParam changed;
             changed.setSourceType(type);
             changed.setSourceID(id);
             RecordAlarmSourceParam assigned;
             assigned = changed;
             const RecordAlarmSourceParam copy(changed);
             if (copy.getSourceType() != assigned.getSourceType())
                 return std::make_pair(-1, -1);
             return std::make_pair(copy.getSourceType(), copy.getSourceID());
         }},
    };
    for (const KindCase &c : cases) {
        EXPECT_EQ(std::make_pair(c.type, c.id), c.fresh()) << c.record;
        EXPECT_EQ(std::make_pair(77, 88), c.copiedWithKind(77, 88)) << c.record;
    }
    // A copy of a default keeps the default kind without re-applying it over a changed one.
    FTPParam zero;
    zero.setActionType(0);
    zero.setActionID(0);
    FTPParam target;
    target = zero;
    EXPECT_EQ(0, target.getActionType());
    EXPECT_EQ(0, target.getActionID());
    EXPECT_EQ(134, target.getTypeId());
}

TEST(DeviceRecordRules, NonZeroDefaults)
{
    const IOAlarmOutActionParam output;
    EXPECT_EQ(1, output.getAlarmOutSignal());
    EXPECT_EQ(0, output.getAlarmOutMode());
    EXPECT_EQ(0.0f, output.getAlarmOutFrequency());
    EXPECT_EQ(0, output.getAlarmTime());
    EXPECT_EQ(5059, output.getTypeId());
    EXPECT_EQ(-1, SNMPSecurityAbility().getSupportSecurityLevel());
    EXPECT_EQ("", SNMPSecurityAbility().getSupportSecurityLevelName());
    EXPECT_EQ(8, DiskParam().getFileSystemFormat());
    EXPECT_EQ(0, DiskParam().getUseableSpace());
    EXPECT_EQ(1, RecordPolicy().getRecordMode());
    EXPECT_EQ(1, DevicePortMappingParam().getMapMode());
    EXPECT_TRUE(DevicePortMappingParam().getPortMappingList().empty());
    const Client8021x client;
    EXPECT_EQ(1, client.getVersion());
    EXPECT_EQ("eth0", client.getNetworkCardName());
    EXPECT_FALSE(client.getEnableFlag());
    EXPECT_EQ("", client.getUserName());
    EXPECT_EQ(-1, DDNSParam().getDDNSProviderId());
    const SNMPParam snmp;
    EXPECT_EQ(161, snmp.getSNMPPort());
    EXPECT_EQ(162, snmp.getTrapPort());
    for (int level : {snmp.getReadSecurityLevel(), snmp.getReadEncryAlgorithm(), snmp.getReadAuthAlgorithm(),
                      snmp.getWriteSecurityLevel(), snmp.getWriteEncryAlgorithm(), snmp.getWriteAuthAlgorithm()})
        EXPECT_EQ(-1, level);
    EXPECT_FALSE(snmp.getSNMPEnableV1() || snmp.getSNMPEnableV2c() || snmp.getSNMPEnableV3());
    EXPECT_EQ("", snmp.getTrapCommunity());
    const FTPParam ftp;
    EXPECT_EQ("/", ftp.getFTPServerWorkPath());
    EXPECT_EQ(1, ftp.getIPProtoVer());
    EXPECT_EQ(2, ftp.getImageQuality());
    EXPECT_EQ(1, ftp.getImageNum());
    EXPECT_EQ(1, ftp.getImageInterval());
    EXPECT_EQ(0, ftp.getFTPServerPort());
    EXPECT_EQ("", ftp.getActionName());
    EXPECT_EQ(-1, ChannelIOAlarmEvent().getChannelID());
    EXPECT_TRUE(ChannelIOAlarmEvent().getIOAlarmEventList().empty());
}

TEST(DeviceRecordRules, FaceDetectDefaultsFieldByField)
{
    const FaceDetectParam face;
    const struct
    {
        const char *field;
        int value;
        int expected;
    } cases[] = {
        {"Reserved", face.getReserved(), 0},
        {"Offset", face.getOffset(), 0},
        {"Scales", face.getScales(), 0},
        {"Enable", face.getEnable(), false},
        {"ShowObjectEnable", face.getShowObjectEnable(), true},
        {"FaceEnable", face.getFaceEnable(), false},
        {"UpBodyEnable", face.getUpBodyEnable(), false},
        {"FullBodyEnable", face.getFullBodyEnable(), false},
        {"SoftwareCalculateEnable", face.getSoftwareCalculateEnable(), false},
        {"Sensitivity", face.getSensitivity(), 6},
        {"FtpUploadEnable", face.getFtpUploadEnable(), false},
        {"FtpUploadFullViewEnable", face.getFtpUploadFullViewEnable(), false},
        {"MinPixelWidth", face.getMinPixelWidth(), 60},
        {"TrackEnable", face.getTrackEnable(), true},
        {"PictureQuality", face.getPictureQuality(), 60},
        {"Region points", static_cast<int>(face.getRegion().getPointList().size()), 0},
        {"ScheduleTimeParam windows", static_cast<int>(face.getScheduleTimeParam().getScheduleTimeList().size()), 0},
        {"UploadInterval", face.getUploadInterval(), 10},
        {"DegreeOffset", face.getDegreeOffset(), 30},
        {"YawDegree", face.getYawDegree(), 30},
        {"TiltDegree", face.getTiltDegree(), 30},
        {"SnapPictureMode", face.getSnapPictureMode(), 0},
        {"SnapPictureNum", face.getSnapPictureNum(), 1},
        {"ConsumePictrueMode", face.getConsumePictrueMode(), 3},
        {"MotionFilterEnable", face.getMotionFilterEnable(), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, c.value) << c.field;

    // Reserved, the region and the schedule travel with a copy though no XML carries Reserved.
    FaceDetectParam changed;
    changed.setReserved(42);
    changed.setShowObjectEnable(false);
    changed.getRegion().addPoint(0.25f, 0.75f);
    changed.getScheduleTimeParam().getScheduleTimeList().resize(2);
    FaceDetectParam copy(changed);
    FaceDetectParam assigned;
    assigned = changed;
    for (const FaceDetectParam *f : {&copy, &assigned}) {
        EXPECT_EQ(42, f->getReserved());
        EXPECT_FALSE(f->getShowObjectEnable());
        ASSERT_EQ(1u, f->getRegion().getPointList().size());
        EXPECT_EQ(ZQPoint(0.25f, 0.75f), f->getRegion().getPointList()[0]);
        EXPECT_EQ(2u, f->getScheduleTimeParam().getScheduleTimeList().size());
        EXPECT_EQ(2050, f->getTypeId());
    }
}

TEST(DeviceRecordRules, UpdateSoftwareKeepsPercentAndFlagInRange)
{
    const struct
    {
        int given;
        int percent;
        int flag;
    } cases[] = {
        {-5, 0, 0},   {0, 0, 0},     {1, 1, 1},     {4, 4, 4},   {5, 5, 0},
        {37, 37, 0},  {99, 99, 0},   {100, 100, 0}, {250, 100, 0},
        {INT32_MIN, 0, 0}, {INT32_MAX, 100, 0},
    };
    for (const auto &c : cases) {
        UpdateSoftware update;
        update.setPercent(c.given);
        update.setFlag(c.given);
        update.setStatus(c.given);
        UpdateSoftware copy(update);
        UpdateSoftware assigned;
        assigned.setPercent(50);
        assigned.setFlag(3);
        assigned = update;
        for (const UpdateSoftware *u : {&update, &copy, &assigned}) {
            EXPECT_EQ(c.percent, u->getPercent()) << c.given;
            EXPECT_EQ(c.flag, u->getFlag()) << c.given;
            EXPECT_EQ(c.given, u->getStatus()) << "Status is stored unchecked";
            EXPECT_EQ(5152, u->getTypeId());
        }
    }
    for (int flag : {1, 2, 3, 4}) {
        UpdateSoftware update;
        update.setFlag(flag);
        EXPECT_EQ(flag, UpdateSoftware(update).getFlag());
    }

    // FilePath is handed out as a copy: changing it leaves the record's path alone.
    UpdateSoftware update;
    update.setFilePath("/mnt/usb/fw.bin");
    std::string path = update.getFilePath();
    path += ".old";
    EXPECT_EQ("/mnt/usb/fw.bin", update.getFilePath());
    static_assert(std::is_same_v<decltype(update.getFilePath()), std::string>, "FilePath comes as a copy");
    UpdateSoftware assigned;
    assigned = update;
    EXPECT_EQ("/mnt/usb/fw.bin", assigned.getFilePath());
    const UpdateSoftware &alias = assigned;
    assigned = alias;
    EXPECT_EQ("/mnt/usb/fw.bin", assigned.getFilePath());
}

// A fixed text of `bytes` bytes: bytes-1 characters are taken, bytes and null refused with the
// old text kept, the empty text taken; copies carry the text.
struct FixedTextCase
{
    const char *field;
    std::size_t bytes;
    std::function<bool(const char *)> set;
    std::function<std::string()> get;
    std::function<std::string()> copied;
};

TEST(DeviceRecordRules, FixedTextsRefuseNullAndOverLongTexts)
{
    NVRManufacturer maker;
    VarnekDDNSAbility ability;
    VarnekDDNSParam ddns;
    FisheyePTZPreset preset;
#define VM_FIXED_CASE(Class, record, Field, bytes)                                                           \
    FixedTextCase                                                                                            \
    {                                                                                                        \
        #Class "." #Field, bytes, [&](const char *t) { return record.set##Field(t); },                       \
            [&] { return std::string(record.get##Field()); }, [&] {                                          \
                Class assigned;                                                                              \
                assigned = record;                                                                           \
                return Class(record).get##Field() == std::string(assigned.get##Field())                      \
                           ? std::string(assigned.get##Field())                                              \
                           : std::string("copy and assignment differ");                                      \
            }                                                                                                \
    }
    const std::vector<FixedTextCase> cases = {
        VM_FIXED_CASE(NVRManufacturer, maker, ManufacturerName, 33),
        VM_FIXED_CASE(VarnekDDNSAbility, ability, VarnekDDNSHostName, 65),
        VM_FIXED_CASE(VarnekDDNSParam, ddns, DDNSDomainName, 65),
        VM_FIXED_CASE(VarnekDDNSParam, ddns, NetWorkCardName, 33),
        VM_FIXED_CASE(FisheyePTZPreset, preset, PresetName, 34),
    };
#undef VM_FIXED_CASE
    for (const FixedTextCase &c : cases) {
        EXPECT_EQ("", c.get()) << c.field;
        const std::string longest(c.bytes - 1, 'x');
        EXPECT_TRUE(c.set("old")) << c.field;
        EXPECT_FALSE(c.set(std::string(c.bytes, 'y').c_str())) << c.field;
        EXPECT_FALSE(c.set(nullptr)) << c.field;
        EXPECT_EQ("old", c.get()) << c.field;
        EXPECT_TRUE(c.set(longest.c_str())) << c.field;
        EXPECT_EQ(longest, c.get()) << c.field;
        EXPECT_EQ(longest, c.copied()) << c.field;
        EXPECT_TRUE(c.set("")) << c.field;
        EXPECT_EQ("", c.get()) << c.field;
    }
    // A refused name leaves the record's other fixed text alone.
    ASSERT_TRUE(ddns.setNetWorkCardName("eth1"));
    EXPECT_FALSE(ddns.setDDNSDomainName(std::string(65, 'z').c_str()));
    EXPECT_EQ(std::string("eth1"), ddns.getNetWorkCardName());
    // A new preset's name is all zero bytes.
    const FisheyePTZPreset fresh;
    const char zeros[34] = {};
    EXPECT_EQ(0, std::memcmp(zeros, fresh.getPresetName(), sizeof zeros));
}

// A uint16 port set to 65535 reads back 65535 through the setter, a copy and an assignment.
struct PortCase
{
    const char *field;
    std::function<int()> roundTrip;
};

template <class T, class Set, class Get> PortCase port(const char *field, Set set, Get get)
{
    static_assert(std::is_same_v<decltype((std::declval<const T &>().*get)()), uint16_t>, "a port is a uint16");
    return {field, [set, get] {
                T record;
                (record.*set)(65535);
                const T copy(record);
                T assigned;
                assigned = copy;
                const int direct = (record.*get)(), copied = (copy.*get)(), taken = (assigned.*get)();
                return direct == copied && copied == taken ? taken : -1;
            }};
}

#define VM_PORT(Class, Field) port<Class>(#Class "." #Field, &Class::set##Field, &Class::get##Field)

TEST(DeviceRecordRules, EveryPortHolds65535)
{
    const std::vector<PortCase> cases = {
        VM_PORT(MulticastParam, MulticastPort),
        VM_PORT(ChannelAccessParam, Port),
        VM_PORT(NTPParam, NTPPort),
        VM_PORT(DevicePort, ControlPort),
        VM_PORT(DevicePort, TCPAVPort),
        VM_PORT(DevicePort, RTSPPort),
        VM_PORT(DevicePort, RTPPort),
        VM_PORT(DevicePort, RTCPPort),
        VM_PORT(DevicePort, RegisterPort),
        VM_PORT(DevicePort, HttpPort),
        VM_PORT(DevicePort, ReservePort1),
        VM_PORT(DevicePort, ReservePort2),
        VM_PORT(DevicePort, ReservePort3),
        VM_PORT(DevicePort, ReservePort4),
        VM_PORT(AlarmServiceParam, AlarmCenterServerPort),
        VM_PORT(SNMPParam, SNMPPort),
        VM_PORT(SNMPParam, TrapPort),
        VM_PORT(FTPParam, FTPServerPort),
        VM_PORT(SMTPActionParam, SMTPServerPort),
        VM_PORT(BackupTask, DevicePort),
        VM_PORT(UploadPolicy, UploadServerPort),
        VM_PORT(UpdateParam, UpdateServerPort),
    };
    for (const PortCase &c : cases)
        EXPECT_EQ(65535, c.roundTrip()) << c.field;
}
#undef VM_PORT

template <class T, class V> V throughCopies(const T &source, V (T::*get)() const)
{
    T assigned;
    assigned = source;
    const V copied = (T(source).*get)();
    return copied == (assigned.*get)() ? copied : V(-1);
}

TEST(DeviceRecordRules, FractionsStayExactThroughCopies)
{
    IOAlarmOutActionParam output;
    output.setAlarmOutFrequency(2.5f);
    EXPECT_EQ(2.5f, throughCopies(output, &IOAlarmOutActionParam::getAlarmOutFrequency));
    RecordChannelPlayback channels;
    channels.setRate(0.5f);
    EXPECT_EQ(0.5f, throughCopies(channels, &RecordChannelPlayback::getRate));
    RecordPlaybackParam playback;
    playback.setRate(0.125f);
    EXPECT_EQ(0.125f, throughCopies(playback, &RecordPlaybackParam::getRate));
    static_assert(std::is_integral_v<decltype(LiveVideoPlayerParam().getRate())>, "a live view rate is whole");
    SpacePolicy space;
    space.setScheduleRecordDiskSizePercent(12.5f);
    space.setAlarmRecordDiskSizePercent(87.5f);
    EXPECT_EQ(12.5f, throughCopies(space, &SpacePolicy::getScheduleRecordDiskSizePercent));
    EXPECT_EQ(87.5f, throughCopies(space, &SpacePolicy::getAlarmRecordDiskSizePercent));

    // Doubles: 0.1 and friends are not floats; a float member would round them.
    StreamConfigure stream;
    stream.setFrameRate(12.5);
    EXPECT_EQ(12.5, throughCopies(stream, &StreamConfigure::getFrameRate));
    stream.setFrameRate(29.97);
    EXPECT_EQ(29.97, throughCopies(stream, &StreamConfigure::getFrameRate));
    VideoEncodeQuality quality;
    quality.setFrameRate(12.5);
    EXPECT_EQ(12.5, throughCopies(quality, &VideoEncodeQuality::getFrameRate));
    CLBRParam calibration;
    calibration.setPos(ZQPoint(0.25f, 1.5f));
    calibration.setArea(0.1);
    calibration.setRatio(1.0 / 3.0);
    calibration.setWidth(1e-9);
    calibration.setHeight(123456789.123);
    EXPECT_EQ(0.1, throughCopies(calibration, &CLBRParam::getArea));
    EXPECT_EQ(1.0 / 3.0, throughCopies(calibration, &CLBRParam::getRatio));
    EXPECT_EQ(1e-9, throughCopies(calibration, &CLBRParam::getWidth));
    EXPECT_EQ(123456789.123, throughCopies(calibration, &CLBRParam::getHeight));
    CLBRParam assigned;
    assigned = calibration;
    EXPECT_EQ(ZQPoint(0.25f, 1.5f), assigned.getPos());
    EXPECT_EQ(ZQPoint(0, 0), CLBRParam().getPos());
}

TEST(DeviceRecordRules, TextListsStayTexts)
{
    ExternUARTAbility uart;
    uart.setBaudRateList({9600, 115200});
    uart.setDataBitsList({7, 8});
    uart.setStopBitsList({"1", "1.5", "2"});
    uart.setParityList({"None", "Even", "Odd"});
    uart.getExternComInfoList().resize(2);
    ExternUARTAbility assigned;
    assigned.setStopBitsList({"x", "y", "z", "w"});
    assigned = uart;
    EXPECT_EQ((std::vector<std::string>{"1", "1.5", "2"}), assigned.getStopBitsList());
    EXPECT_EQ((std::vector<std::string>{"None", "Even", "Odd"}), assigned.getParityList());
    EXPECT_EQ((std::vector<int32_t>{9600, 115200}), assigned.getBaudRateList());
    EXPECT_EQ((std::vector<int32_t>{7, 8}), assigned.getDataBitsList());
    EXPECT_EQ(2u, assigned.getExternComInfoList().size());

    SMTPActionParam mail;
    mail.setRecipientEmailAddressList({"a@example.org", "b@example.org"});
    SMTPActionParam mailAssigned;
    mailAssigned.setRecipientEmailAddressList({"x@example.org", "y@example.org", "z@example.org"});
    mailAssigned = mail;
    EXPECT_EQ((std::vector<std::string>{"a@example.org", "b@example.org"}), mailAssigned.getRecipientEmailAddressList());
}

TEST(DeviceRecordRules, PtzCommandKeepsBytesAfterAZeroByte)
{
    const std::string command("\xA0\x00\x01\x00\x00\xAF", 6);
    AlarmPTZAction action;
    action.setPtzOperationCmd(command);
    action.setPtzOperationCmdLen(6);
    AlarmPTZAction copy(action);
    AlarmPTZAction assigned;
    assigned.setPtzOperationCmd("longer previous command");
    assigned = action;
    for (const AlarmPTZAction *a : {&action, &copy, &assigned}) {
        EXPECT_EQ(6u, a->getPtzOperationCmd().size());
        EXPECT_EQ(command, a->getPtzOperationCmd());
        EXPECT_EQ(6, a->getPtzOperationCmdLen());
    }
}

// List nesting: assigning a source with fewer items leaves exactly the source's, in order, and
// a change to the copy's items leaves the source alone.
TEST(DeviceRecordRules, ListsOfRecordsCopyDeeply)
{
    PTZTimer timer;
    timer.setTimeSegmentList(RecordList<PTZTimerTimeSegment>(3));
    for (int i = 0; i < 3; ++i)
        timer.getTimeSegmentList()[i].setBeginTime(100 + i);
    timer.getTimerDate().setYear(2026);
    PTZTimer timerTarget;
    timerTarget.setTimeSegmentList(RecordList<PTZTimerTimeSegment>(5));
    timerTarget = timer;
    ASSERT_EQ(3u, timerTarget.getTimeSegmentList().size());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(100 + i, timerTarget.getTimeSegmentList()[i].getBeginTime());
    EXPECT_EQ(2026, timerTarget.getTimerDate().getYear());
    timerTarget.getTimeSegmentList()[0].setBeginTime(9);
    EXPECT_EQ(100, timer.getTimeSegmentList()[0].getBeginTime());
    EXPECT_EQ(256, timerTarget.getTypeId());

    NVRDeviceAbility ability;
    ability.setMonitorAbilityList(RecordList<MonitorAbility>(2));
    ability.setFileSystemAbilityList(RecordList<FileSystemAbility>(3));
    ability.getNetworkAbility().setNetworkCardNum(2);
    ability.getNetworkAbility().getNetworkCardAbilityList().resize(2);
    ability.setPlaybackSpeed("1/4,1/2,1,2,4");
    NVRDeviceAbility abilityTarget;
    abilityTarget = ability;
    EXPECT_EQ(2u, abilityTarget.getMonitorAbilityList().size());
    EXPECT_EQ(3u, abilityTarget.getFileSystemAbilityList().size());
    EXPECT_EQ("1/4,1/2,1,2,4", abilityTarget.getPlaybackSpeed());
    abilityTarget.getNetworkAbility().getNetworkCardAbilityList().clear();
    EXPECT_EQ(2u, ability.getNetworkAbility().getNetworkCardAbilityList().size());
    EXPECT_EQ(208, abilityTarget.getTypeId());
    const NVRDeviceAbility fresh;
    EXPECT_EQ(0, fresh.getMaxChannelNumber());
    EXPECT_FALSE(fresh.getInterPhoneFlag() || fresh.getDoubleVOFlag());
    EXPECT_TRUE(fresh.getMonitorTypeAbility().empty());

    // The recorder alarm events: an alarm and five action lists.
    VideoLostAlarmEvent lost;
    lost.getVideoLostAlarmParam().setSourceID(4);
    SMTPActionParam mail;
    mail.setSMTPServerAddr("smtp.example.org");
    lost.setSMTPActionParamList({mail});
    lost.setPTZActionParamList(RecordList<PTZActionParam>(2));
    lost.getPTZActionParamList()[1].setPTZChannelID(7);
    VideoLostAlarmEvent lostTarget;
    lostTarget.setPTZActionParamList(RecordList<PTZActionParam>(4));
    lostTarget = lost;
    ASSERT_EQ(2u, lostTarget.getPTZActionParamList().size());
    EXPECT_EQ(7, lostTarget.getPTZActionParamList()[1].getPTZChannelID());
    ASSERT_EQ(1u, lostTarget.getSMTPActionParamList().size());
    EXPECT_EQ(2, lostTarget.getSMTPActionParamList()[0].getActionType());
    EXPECT_EQ(4, lostTarget.getVideoLostAlarmParam().getSourceID());
    EXPECT_TRUE(lostTarget.getAlarmOutActionList().empty());
    EXPECT_EQ(5097, lostTarget.getTypeId());

    NVRIntelligenceAlarmEvent intelligence;
    intelligence.setRecordActionParamList(RecordList<RecordActionParam>(1));
    intelligence.setSMTPActionParamList({mail});
    NVRIntelligenceAlarmEvent intelligenceCopy(intelligence);
    intelligenceCopy.getSMTPActionParamList()[0].setSMTPServerAddr("changed");
    intelligenceCopy.getRecordActionParamList()[0].setDelayRecordTime(30);
    EXPECT_EQ("smtp.example.org", intelligence.getSMTPActionParamList()[0].getSMTPServerAddr());
    EXPECT_EQ(0, intelligence.getRecordActionParamList()[0].getDelayRecordTime());
    EXPECT_EQ(4, intelligenceCopy.getRecordActionParamList()[0].getActionType());

    AlarmAction alarm;
    alarm.setAlarmPTZList(RecordList<AlarmPTZActionEx>(2));
    alarm.setAlarmOutList({3, 1, 2});
    alarm.getSendMailAction().setCameraId(5);
    AlarmAction alarmTarget;
    alarmTarget.setAlarmPTZList(RecordList<AlarmPTZActionEx>(5));
    alarmTarget = alarm;
    EXPECT_EQ(2u, alarmTarget.getAlarmPTZList().size());
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), alarmTarget.getAlarmOutList());
    EXPECT_EQ(5, alarmTarget.getSendMailAction().getCameraId());
    EXPECT_EQ(1, alarmTarget.getTypeId());
}

// Lists of numbers: an empty source list empties the target's.
TEST(DeviceRecordRules, ListsOfNumbersCopyDeeply)
{
    HeterlogousOutputParam output;
    output.setMajorMonitorList({1, 2});
    output.getMajorResolution().setVideoWidth(1920);
    output.getMinorResolution().setVideoWidth(1280);
    HeterlogousOutputParam target;
    target.setMinorMonitorList({5, 6, 7});
    target = output;
    EXPECT_EQ((std::vector<int32_t>{1, 2}), target.getMajorMonitorList());
    EXPECT_TRUE(target.getMinorMonitorList().empty());
    EXPECT_EQ(1920, target.getMajorResolution().getVideoWidth());
    EXPECT_EQ(1280, target.getMinorResolution().getVideoWidth());
    target.getMajorMonitorList().push_back(3);
    EXPECT_EQ(2u, output.getMajorMonitorList().size());

    RaidInfo raid;
    raid.setSpareDiskIDList({8, 9});
    raid.setDiskIDList({1, 2, 3, 4});
    RaidInfo raidTarget;
    raidTarget = raid;
    EXPECT_EQ((std::vector<int32_t>{8, 9}), raidTarget.getSpareDiskIDList());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), raidTarget.getDiskIDList());
    EXPECT_EQ(426, raidTarget.getTypeId());
}

// Nested records: a copy owns its nested record; changing it leaves the source's.
TEST(DeviceRecordRules, NestedRecordsCopyDeeply)
{
    I3GPolicyParam policy;
    policy.getI3GMessageConnectPolicyParam().setConnectMessagePhoneNO("123");
    policy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().resize(1);
    I3GPolicyParam policyCopy(policy);
    policyCopy.getI3GMessageConnectPolicyParam().setConnectMessagePhoneNO("456");
    policyCopy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().clear();
    EXPECT_EQ("123", policy.getI3GMessageConnectPolicyParam().getConnectMessagePhoneNO());
    EXPECT_EQ(1u, policy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().size());

    VideoStreamResponseInfo response;
    response.getInetAddr().setIP("192.0.2.1");
    response.getAVStreamParam().setStreamName("main");
    VideoStreamResponseInfo responseCopy(response);
    responseCopy.getInetAddr().setIP("192.0.2.2");
    responseCopy.getAVStreamParam().setStreamName("sub");
    EXPECT_EQ("192.0.2.1", response.getInetAddr().getIP());
    EXPECT_EQ("main", response.getAVStreamParam().getStreamName());
    EXPECT_EQ(389, responseCopy.getTypeId());

    DeviceInfo device;
    device.getDeviceAddr().setIP("198.51.100.7");
    device.getDeviceAddr().setPORT(65535);
    DeviceInfo deviceCopy(device);
    deviceCopy.getDeviceAddr().setIP("changed");
    EXPECT_EQ("198.51.100.7", device.getDeviceAddr().getIP());
    EXPECT_EQ(65535, deviceCopy.getDeviceAddr().getPORT());
    EXPECT_EQ(105, deviceCopy.getTypeId());
    EXPECT_EQ(144, deviceCopy.getDeviceAddr().getTypeId());

    RecordAlarmSourceParam source;
    source.setDiskID(3);
    source.setSourceName("disk 3");
    source.getAlarmTime().getScheduleTimeList().resize(2);
    RecordAlarmSourceParam sourceTarget;
    sourceTarget = source;
    EXPECT_EQ(3, sourceTarget.getDiskID());
    EXPECT_EQ("disk 3", sourceTarget.getSourceName());
    EXPECT_EQ(2u, sourceTarget.getAlarmTime().getScheduleTimeList().size());
    EXPECT_EQ(5088, sourceTarget.getTypeId());
}

} // namespace
