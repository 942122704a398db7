// Rules of the snapshot, recording, alarm, network, management and ability-tree records: whole
// 64-bit times and sizes, one-byte and 16-bit fields at their top values, exact fractions, the
// non-zero defaults, the ordered text set, look-alike records keeping their own ids, and deep
// copies of the nested trees.
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/HardwareCapabilityRecords.h"
#include "domain/records/HardwareInfoRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"
#include "domain/records/WorkStateRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A value set on a fresh record, read back from a copy and from an assigned record (whose
// target held something else first); a disagreement between the two reads as a mismatch.
template <class T, class V> V throughCopies(V value, V (T::*get)() const, void (T::*set)(V))
{
    T source;
    (source.*set)(value);
    T assigned;
    (assigned.*set)(V(1));
    assigned = source;
    const V copied = (T(source).*get)();
    return copied == (assigned.*get)() ? copied : V(0);
}

struct WideCase
{
    const char *field;
    int64_t value;
    std::function<int64_t(int64_t)> roundTrip;
};

#define VM_WIDE(Class, Name, Type, Value)                                                                    \
    WideCase                                                                                                 \
    {                                                                                                        \
        #Class "." #Name, int64_t(Value), [](int64_t v) {                                                    \
            static_assert(std::is_same_v<decltype(Class().get##Name()), Type>, #Class "." #Name " is " #Type); \
            return int64_t(throughCopies<Class, Type>(Type(v), &Class::get##Name, &Class::set##Name));       \
        }                                                                                                    \
    }

TEST(DeviceTreeRecordRules, WholeNumbersKeepTheirWidth)
{
    const int64_t after2038 = 4102444800;   // 2100-01-01, beyond 32 bits
    const int64_t above4GiB = 5000000000;
    const std::vector<WideCase> cases = {
        VM_WIDE(SnapshotQueryCondition, QueryBeginTime, int64_t, after2038),
        VM_WIDE(SnapshotQueryCondition, QueryEndTime, int64_t, after2038),
        VM_WIDE(SnapshotQueryCondition, QueryEndTime, int64_t, INT64_MIN),
        VM_WIDE(SnapshotFile, SnapshotFileTime, int64_t, after2038),
        VM_WIDE(RecordDirSpaceInfo, TotalSpace, int64_t, above4GiB),
        VM_WIDE(RecordDirSpaceInfo, FreeSpace, int64_t, above4GiB),
        VM_WIDE(RecordDirSpaceInfo, ActualUseableSpace, int64_t, INT64_MAX),
        VM_WIDE(RecordDirSpaceInfo, RecordFileSize, int64_t, above4GiB),
        VM_WIDE(DeviceDateTime, DTSOpenFlag, uint8_t, 200),
        VM_WIDE(DeviceDateTime, DTSOpenFlag, uint8_t, 255),
        VM_WIDE(VideoDeviceAccessParam, DevicePort, uint16_t, 65535),
        VM_WIDE(VideoDeviceAccessParam, RouterMappingControlPort, uint16_t, 65535),
        VM_WIDE(VideoDeviceAccessParam, RouterMappingTCPAVPort, uint16_t, 65535),
        VM_WIDE(VideoDeviceAccessParam, RouterMappingRTSPPort, uint16_t, 65535),
        VM_WIDE(VideoDeviceAccessParam, RouterMappingRTPPort, uint16_t, 65535),
        VM_WIDE(VideoDeviceAccessParam, RouterMappingRTCPPort, uint16_t, 65535),
        VM_WIDE(ServerParameter, ClientBroadcastPort, uint16_t, 65535),
        VM_WIDE(ServerParameter, WebServicePort, uint16_t, 65535),
        VM_WIDE(ServerParameter, AlarmCenterPort, uint16_t, 65535),
        VM_WIDE(MulticastInfo, ControlPort, uint16_t, 65535),
        VM_WIDE(RegisterParam, RegisterServerPort, uint16_t, 65535),
        VM_WIDE(LoginSession, SessionId, uint16_t, 65535),
        VM_WIDE(BroadcastParam, BroadcastPort, uint16_t, 65535),
        VM_WIDE(CMSRegisterServerParam, RegisterSrvPort1, uint16_t, 65535),
        VM_WIDE(CMSRegisterServerParam, RegisterSrvPort2, uint16_t, 65535),
        VM_WIDE(CMSRegisterServerParam, RegisterSrvPort3, uint16_t, 65535),
        VM_WIDE(CMSRegisterServerParam, RegisterSrvPort4, uint16_t, 65535),
        VM_WIDE(AudioEncodeQuality, FormatTag, uint16_t, 65535),
        VM_WIDE(AudioEncodeQuality, Channels, uint16_t, 65535),
        VM_WIDE(AudioEncodeQuality, BlockAlign, uint16_t, 65535),
        VM_WIDE(AudioEncodeQuality, BitsPerSample, uint16_t, 65535),
        VM_WIDE(AudioEncodeQuality, CBSize, uint16_t, 65535),
    };
    for (const WideCase &c : cases)
        EXPECT_EQ(c.value, c.roundTrip(c.value)) << c.field;
}
#undef VM_WIDE

TEST(DeviceTreeRecordRules, WaveFormatFieldsKeepTheirOrderAndWidths)
{
    // The audio format header's fields sit in the header's own order and widths.
    AudioEncodeQuality q;
    static_assert(std::is_same_v<decltype(q.getSamplesPerSec()), int32_t>, "a rate is 32-bit");
    static_assert(std::is_same_v<decltype(q.getEncodeType()), int32_t>, "the encoder type is 32-bit");
    q.setFormatTag(0xFFFE);
    q.setChannels(2);
    q.setSamplesPerSec(48000);
    q.setAvgBytesPerSec(192000);
    q.setBlockAlign(4);
    q.setBitsPerSample(16);
    q.setCBSize(22);
    q.setEncodeType(7);
    AudioEncodeQuality target;
    target = q;
    EXPECT_EQ(0xFFFE, target.getFormatTag());
    EXPECT_EQ(2, target.getChannels());
    EXPECT_EQ(48000, target.getSamplesPerSec());
    EXPECT_EQ(192000, target.getAvgBytesPerSec());
    EXPECT_EQ(4, target.getBlockAlign());
    EXPECT_EQ(16, target.getBitsPerSample());
    EXPECT_EQ(22, target.getCBSize());
    EXPECT_EQ(7, target.getEncodeType());
}

TEST(DeviceTreeRecordRules, FractionsStayExactThroughCopies)
{
    for (float f : {0.5f, 12.25f, 1e-3f, 1234.5f})
        EXPECT_EQ(f, (throughCopies<AlarmOutDevice, float>(f, &AlarmOutDevice::getAlarmOutFrequency,
                                                           &AlarmOutDevice::setAlarmOutFrequency)));
    // A session time is a double: 0.1 and one third do not survive a float.
    for (double d : {0.1, 1.0 / 3.0, 1766000000.123456})
        EXPECT_EQ(d, (throughCopies<LoginSession, double>(d, &LoginSession::getTime, &LoginSession::setTime)));
    EXPECT_EQ(0.0f, AlarmOutDevice().getAlarmOutFrequency());
}

TEST(DeviceTreeRecordRules, NonZeroDefaults)
{
    const SecurityParam security;
    EXPECT_EQ(1, security.getPasswordLevel());
    EXPECT_EQ(0, security.getLoginMode());
    EXPECT_EQ(0, security.getWebMode());
    EXPECT_FALSE(security.getCommunicationEncryptFlag());
    EXPECT_EQ(0, security.getAccountsLockTime());
    EXPECT_EQ(0, security.getAccountsUnlockTime());
    EXPECT_EQ(0, security.getMaxSeriesLoginErrorCount());
    EXPECT_FALSE(security.getAccountsLockEnableFlag());
    EXPECT_EQ(0, security.getPasswordVerifyMode());
    EXPECT_EQ(0, security.getPasswordLeastLength());
    EXPECT_FALSE(security.getModifyPasswordFlag());

    const BlindAbility blind;
    EXPECT_EQ(1, blind.getBlindStreamID());
    EXPECT_EQ(0, blind.getMaxBlindAreaNum());
    EXPECT_EQ(0, blind.getBlindAreaRate());
    EXPECT_EQ(0, blind.getBlindDeviceType());
    EXPECT_TRUE(blind.getBlindTypeAbilityList().empty());

    const MotionDetectionAbility motion;
    EXPECT_EQ(1, motion.getMotionDetectionStreamID());
    const std::vector<int> zeros = {motion.getMaxSensitivity(),         motion.getMinSensitivity(),
                                    motion.getDefaultSensitivity(),     motion.getDefaultWidthCellNumber(),
                                    motion.getDefaultHighCellNumber(),  motion.getMaxWidthCellNumber(),
                                    motion.getMinWidthCellNumber(),     motion.getMaxHighCellNumber(),
                                    motion.getMinHighCellNumber()};
    EXPECT_EQ(std::vector<int>(9, 0), zeros);

    // A copy of a changed record carries the change, not the default.
    SecurityParam changed;
    changed.setPasswordLevel(3);
    EXPECT_EQ(3, SecurityParam(changed).getPasswordLevel());
}

TEST(DeviceTreeRecordRules, RecordDataIsAnOrderedSetOfTexts)
{
    using Texts = std::vector<std::string>;
    auto inserted = [](const Texts &texts) {
        DeviceRecordStatReport report;
        for (const std::string &t : texts)
            report.getRecordDataList().insert(t);
        return Texts(report.getRecordDataList().begin(), report.getRecordDataList().end());
    };
    // Any insertion order and any repetition give one set, in ascending byte order (a byte above
    // 0x7F sorts after ASCII, as unsigned).
    const Texts expected = {"2026-01-01", "a", "b", "\xE4\xB8\xAD"};
    for (const Texts &order : {Texts{"b", "a", "b", "\xE4\xB8\xAD", "2026-01-01"},
                               Texts{"\xE4\xB8\xAD", "2026-01-01", "a", "b"},
                               Texts{"a", "a", "a", "b", "2026-01-01", "\xE4\xB8\xAD", "b"}})
        EXPECT_EQ(expected, inserted(order));

    DeviceRecordStatReport source;
    source.getRecordDataList() = {"x", "y"};
    EXPECT_FALSE(source.getRecordDataList().insert("x").second);
    EXPECT_EQ(2u, source.getRecordDataList().size());
    DeviceRecordStatReport target;
    target.getRecordDataList() = {"a", "b", "c"};
    target = source;
    EXPECT_EQ((std::set<std::string>{"x", "y"}), target.getRecordDataList());
    target.setRecordDataList({});
    EXPECT_TRUE(target.getRecordDataList().empty());
    EXPECT_EQ(2u, source.getRecordDataList().size());
    EXPECT_EQ(113, target.getTypeId());
}

// Two classes with the same fields: each keeps its own id through copy and assignment, and the
// fields travel with it.
TEST(DeviceTreeRecordRules, LookAlikeRecordsKeepTheirOwnIds)
{
    RecordQualityParam record;
    record.setCameraId(4);
    record.getVideoEncodeQuality().setFrameRate(25.0);
    record.getAudioEncodeQuality().setFormatTag(1);
    EncodeQuality encode;
    encode.setCameraId(record.getCameraId());
    encode.setVideoEncodeQuality(record.getVideoEncodeQuality());
    encode.setAudioEncodeQuality(record.getAudioEncodeQuality());
    EncodeQuality encodeCopy(encode);
    RecordQualityParam recordAssigned;
    recordAssigned = record;
    EXPECT_EQ(279, recordAssigned.getTypeId());
    EXPECT_EQ(129, encodeCopy.getTypeId());
    EXPECT_EQ(375, encodeCopy.getVideoEncodeQuality().getTypeId());
    EXPECT_EQ(33, encodeCopy.getAudioEncodeQuality().getTypeId());
    EXPECT_EQ(25.0, encodeCopy.getVideoEncodeQuality().getFrameRate());
    EXPECT_EQ(1, recordAssigned.getAudioEncodeQuality().getFormatTag());

    RS485DeviceInfo rs485;
    rs485.setName("dome");
    rs485.setComId(2);
    RS232DeviceInfo rs232;
    rs232.setName(rs485.getName());
    rs232.setComId(rs485.getComId());
    RS485DeviceInfo rs485Assigned;
    rs485Assigned = rs485;
    EXPECT_EQ(299, rs485Assigned.getTypeId());
    EXPECT_EQ(296, RS232DeviceInfo(rs232).getTypeId());
    EXPECT_EQ("dome", RS232DeviceInfo(rs232).getName());

    AudioEncodeTypeParam enc;
    enc.setId(1);
    enc.setDescription("G.711");
    AudioDecodeTypeParam dec;
    dec.setId(enc.getId());
    dec.setDescription(enc.getDescription());
    AudioDecodeTypeParam decAssigned;
    decAssigned = dec;
    EXPECT_EQ(1854, AudioEncodeTypeParam(enc).getTypeId());
    EXPECT_EQ(1853, decAssigned.getTypeId());
    EXPECT_EQ("G.711", decAssigned.getDescription());

    // The two motion detection events differ only in the type of their detection parameters.
    static_assert(std::is_same_v<std::decay_t<decltype(MotionDetectionEvent().getMotionDetectionParam())>,
                                 MotionDetectionParam>);
    static_assert(std::is_same_v<std::decay_t<decltype(MotionDetectionEventV2().getMotionDetectionParam())>,
                                 MotionDetectionParamV2>);
    MotionDetectionEvent v1;
    v1.setCameraId(3);
    v1.getMotionDetectionParam().getDetectionAreaList().resize(2);
    v1.getAlarmOutActionList().resize(1);
    MotionDetectionEventV2 v2;
    v2.setCameraId(3);
    v2.getAlarmOutActionList().resize(1);
    const MotionDetectionEvent v1Copy(v1);
    MotionDetectionEventV2 v2Assigned;
    v2Assigned = v2;
    EXPECT_EQ(190, v1Copy.getTypeId());
    EXPECT_EQ(193, v1Copy.getMotionDetectionParam().getTypeId());
    EXPECT_EQ(2u, v1Copy.getMotionDetectionParam().getDetectionAreaList().size());
    EXPECT_EQ(191, v2Assigned.getTypeId());
    EXPECT_EQ(1u, v2Assigned.getAlarmOutActionList().size());
    EXPECT_EQ(3, v2Assigned.getCameraId());
}

// Nested by value, not derived: a query info record holds its QueryInfo as a field.
TEST(DeviceTreeRecordRules, QueryInfosNestTheirQuery)
{
    static_assert(!std::is_base_of_v<QueryInfo, RecordQueryInfo>);
    static_assert(!std::is_base_of_v<QueryInfo, LogQueryInfo>);
    static_assert(!std::is_base_of_v<QueryInfo, AlarmQueryInfo>);
    static_assert(!std::is_base_of_v<QueryInfo, SnapshotQueryInfo>);
    RecordQueryInfo record;
    record.getQueryInfo().setDeviceId("dev-1");
    record.setDeviceId("outer");
    RecordQueryInfo copy(record);
    copy.getQueryInfo().setDeviceId("changed");
    EXPECT_EQ("dev-1", record.getQueryInfo().getDeviceId());
    EXPECT_EQ("outer", copy.getDeviceId());
    EXPECT_EQ(1119, copy.getTypeId());
    EXPECT_EQ(1111, copy.getQueryInfo().getTypeId());

    AlarmQueryInfo alarm;
    alarm.getQueryInfo().setChannelId(9);
    alarm.setDeviceIP("10.0.0.1");
    alarm.setSourceId("s");
    alarm.setSourceName("door");
    AlarmQueryInfo alarmAssigned;
    alarmAssigned = alarm;
    EXPECT_EQ(9, alarmAssigned.getQueryInfo().getChannelId());
    EXPECT_EQ("10.0.0.1", alarmAssigned.getDeviceIP());
    EXPECT_EQ("door", alarmAssigned.getSourceName());
    EXPECT_EQ(1115, alarmAssigned.getTypeId());
}

// A monitor kind's own "TypeId" field does not hide the record's type id.
TEST(DeviceTreeRecordRules, MonitorKindFieldLeavesTheTypeIdAlone)
{
    MonitorType kind;
    kind.setMonitorTypeId(7);
    kind.setTypeName("VGA");
    MonitorType assigned;
    assigned = kind;
    EXPECT_EQ(186, MonitorType(kind).getTypeId());
    EXPECT_EQ(186, assigned.getTypeId());
    EXPECT_EQ(7, assigned.getMonitorTypeId());
    EXPECT_EQ("VGA", assigned.getTypeName());
}

TEST(DeviceTreeRecordRules, ProtocolConfigHoldsOneItemByValue)
{
    ProtocolConfigParam config;
    config.getProtocolConfigParam().setProtocolVersion("2.0");
    config.getProtocolConfigParam().setEnableFlag(true);
    ProtocolConfigParam copy(config);
    copy.getProtocolConfigParam().setProtocolVersion("3.0");
    EXPECT_EQ("2.0", config.getProtocolConfigParam().getProtocolVersion());
    EXPECT_TRUE(copy.getProtocolConfigParam().getEnableFlag());
    EXPECT_EQ(230, copy.getTypeId());
    EXPECT_EQ(231, copy.getProtocolConfigParam().getTypeId());
}

TEST(DeviceTreeRecordRules, HardwareTreeCopiesDeeply)
{
    HardwareInfo source;
    source.getGPIOAlarmInList().resize(3);
    for (int i = 0; i < 3; ++i) {
        source.getGPIOAlarmInList()[i].setId(10 + i);
        source.getGPIOAlarmInList()[i].setSignalSig("in" + std::to_string(i));
    }
    source.getDiskAbility().getFileSystemList().resize(2);
    source.getDiskAbility().getFileSystemList()[1].setFileSystemName("ext4");
    source.getVirtualAlarmIn().setVirtualUARTId(5);
    source.getVirtualAlarmIn().getGPIOSignalConfigItemList().resize(2);
    source.getPTZParam().getPTZParamList().resize(1);
    HardwareInfo target;
    target.getGPIOAlarmInList().resize(1);
    target.getRS485List().resize(2);
    target = source;
    ASSERT_EQ(3u, target.getGPIOAlarmInList().size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(10 + i, target.getGPIOAlarmInList()[i].getId());
        EXPECT_EQ("in" + std::to_string(i), target.getGPIOAlarmInList()[i].getSignalSig());
        EXPECT_EQ(1801, target.getGPIOAlarmInList()[i].getTypeId());
    }
    EXPECT_TRUE(target.getRS485List().empty());
    EXPECT_EQ(1800, target.getTypeId());
    EXPECT_EQ(1810, target.getVirtualAlarmIn().getTypeId());
    EXPECT_EQ(2u, target.getVirtualAlarmIn().getGPIOSignalConfigItemList().size());
    EXPECT_EQ(1u, target.getPTZParam().getPTZParamList().size());
    HardwareInfo copy(source);
    copy.getDiskAbility().getFileSystemList()[1].setFileSystemName("changed");
    copy.getGPIOAlarmInList()[0].setSignalSig("changed");
    EXPECT_EQ("ext4", source.getDiskAbility().getFileSystemList()[1].getFileSystemName());
    EXPECT_EQ("in0", source.getGPIOAlarmInList()[0].getSignalSig());

    // A default tree: every list empty.
    const HardwareInfo fresh;
    EXPECT_TRUE(fresh.getGPIOAlarmInList().empty() && fresh.getGPIOAlarmOutList().empty() &&
                fresh.getGPIOLEDList().empty() && fresh.getPIRAlarmList().empty() && fresh.getGPIOABFList().empty() &&
                fresh.getRS232List().empty() && fresh.getRS485List().empty() && fresh.getVirtualUARTList().empty() &&
                fresh.getGPIOHMotorOriginCheckList().empty() && fresh.getGPIOVMotorOriginCheckList().empty() &&
                fresh.getPTZControlDeviceList().empty());

    VirtualGPIOSignalItem item;
    item.getGPIOSignalConfigItemList().resize(3);
    for (int i = 0; i < 3; ++i)
        item.getGPIOSignalConfigItemList()[i].setSignalSig(std::string(1, char('a' + i)));
    const VirtualGPIOSignalItem itemCopy(item);
    item.getGPIOSignalConfigItemList()[0].setSignalSig("z");
    ASSERT_EQ(3u, itemCopy.getGPIOSignalConfigItemList().size());
    EXPECT_EQ("a", itemCopy.getGPIOSignalConfigItemList()[0].getSignalSig());
    EXPECT_EQ("c", itemCopy.getGPIOSignalConfigItemList()[2].getSignalSig());
    EXPECT_EQ(1810, itemCopy.getTypeId());
    EXPECT_EQ(1801, itemCopy.getGPIOSignalConfigItemList()[2].getTypeId());

    // The PTZ units begin with the same three flags.
    FisheyePTZParam fisheye;
    fisheye.setInternalFlag(true);
    fisheye.setOSDSupportFlag(true);
    FisheyePTZParam fisheyeTarget;
    fisheyeTarget.getFisheyePTZParamList().resize(2);
    fisheyeTarget = fisheye;
    EXPECT_TRUE(fisheyeTarget.getFisheyePTZParamList().empty());
    EXPECT_TRUE(fisheyeTarget.getInternalFlag() && fisheyeTarget.getOSDSupportFlag());
    EXPECT_FALSE(fisheyeTarget.getThreeDimensionalPositioningFlag());
}

TEST(DeviceTreeRecordRules, AbilityTreesCopyDeeply)
{
    AVAbility ability;
    ability.getUserVideoParam().getVideoCaptureParamList().resize(1);
    ability.getUserVideoParam().getStreamConfigureList().resize(2);
    ability.getUserVideoParam().getSnapShotConfig().setSnapShotStreamId(2);
    ability.getAudioEncodeTypeParamList().resize(1);
    AVAbility copy(ability);
    copy.getUserVideoParam().getVideoCaptureParamList().emplace_back();
    copy.getUserVideoParam().getStreamConfigureList()[0].setStreamName("changed");
    EXPECT_EQ(1u, ability.getUserVideoParam().getVideoCaptureParamList().size());
    EXPECT_EQ("", ability.getUserVideoParam().getStreamConfigureList()[0].getStreamName());
    EXPECT_EQ(2, copy.getUserVideoParam().getSnapShotConfig().getSnapShotStreamId());
    EXPECT_EQ(1851, copy.getTypeId());
    EXPECT_EQ(58, copy.getUserVideoParam().getTypeId());
    EXPECT_EQ(1854, copy.getAudioEncodeTypeParamList()[0].getTypeId());

    AVAbilityConfig config;
    config.getAVAbilityList().resize(2);
    AVAbilityConfig configCopy(config);
    configCopy.getAVAbilityList().pop_back();
    EXPECT_EQ(2u, config.getAVAbilityList().size());

    VideoAbilityParam video;
    video.getROIAbility().setMaxNum(4);
    video.getROIAbility().getROILevelQPList().resize(3);
    video.getBaseStreamList().resize(2);
    video.getBaseStreamList()[1].getVideoEncoderParamList().resize(1);
    video.getBaseStreamList()[1].getVideoEncoderParamList()[0].setEncodeLevelList({1, 2, 3});
    video.getSVCStreamAbilityList().resize(1);
    VideoAbilityParam videoTarget;
    videoTarget.getBaseStreamList().resize(5);
    videoTarget = video;
    EXPECT_EQ(4, videoTarget.getROIAbility().getMaxNum());
    EXPECT_EQ(3u, videoTarget.getROIAbility().getROILevelQPList().size());
    ASSERT_EQ(2u, videoTarget.getBaseStreamList().size());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}),
              videoTarget.getBaseStreamList()[1].getVideoEncoderParamList()[0].getEncodeLevelList());
    EXPECT_EQ(1u, videoTarget.getSVCStreamAbilityList().size());
    videoTarget.getROIAbility().getROILevelQPList().clear();
    EXPECT_EQ(3u, video.getROIAbility().getROILevelQPList().size());
    EXPECT_EQ(1874, videoTarget.getTypeId());

    VideoEncoderParam encoder;
    encoder.setEncodeLevelList({1, 2, 3});
    encoder.getVideoEncoderParamItem().resize(2);
    encoder.getVideoEncoderParamItem()[1].setHight(1080);
    encoder.getVideoEncoderParamItem()[1].setBitRateTypeList("CBR,VBR");
    VideoEncoderParam encoderTarget;
    encoderTarget.setEncodeLevelList({9, 8, 7, 6, 5});
    encoderTarget = encoder;
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), encoderTarget.getEncodeLevelList());
    ASSERT_EQ(2u, encoderTarget.getVideoEncoderParamItem().size());
    EXPECT_EQ(1080, encoderTarget.getVideoEncoderParamItem()[1].getHight());
    EXPECT_EQ("CBR,VBR", encoderTarget.getVideoEncoderParamItem()[1].getBitRateTypeList());
    EXPECT_EQ(1872, encoderTarget.getTypeId());
}

TEST(DeviceTreeRecordRules, PtzAbilityCopiesAllNineteenFields)
{
    PTZAbilityParam source;
    source.getMaxOpticalMagnificationParam().setMaxOpticalMagnification(30);
    source.getPTZOSDParamList().resize(2);
    source.getPTZOSDParamList()[1].setShowTime(7);
    source.getPTZSpeedParam().setPanStepPeriod(11);
    source.getTraceAbilityParam().setTraceMaxSecond(12);
    source.getTourAbilityParam().setTourMaxPresetNum(13);
    source.getScanAbilityParam().setMaxScanNum(14);
    source.getPTSpeedTable().setSpeedType(15);
    source.getTiltAngleDisplayParam().setMotorTiltMaxAngle(16);
    source.getVerticalMaxPositionParam().setVerticalMaxPositionMost(17);
    source.getPresetPosAbilityParam().setIDRangeTo(18);
    source.getGuardPosAbilityParam().setEnable(true);
    source.getInfraredLampAbilityParam().setEnable(true);
    source.getDueNorthAbilityParam().setEnable(true);
    source.getTimerAbilityParam().setEnable(true);
    source.getThreeDimensionalPositionAbilityParam().setEnable(true);
    source.setVerticalMaxPositionNum(19);
    source.getPTZProtocolList().resize(3);
    source.getPTZProtocolList()[2].setProtocolName("PELCO-D");
    source.getBrushParam().setEnable(true);
    source.getLightParam().setEnable(true);

    PTZAbilityParam target;
    target.getPTZOSDParamList().resize(4);
    target = source;
    EXPECT_EQ(30, target.getMaxOpticalMagnificationParam().getMaxOpticalMagnification());
    ASSERT_EQ(2u, target.getPTZOSDParamList().size());
    EXPECT_EQ(7, target.getPTZOSDParamList()[1].getShowTime());
    EXPECT_EQ(11, target.getPTZSpeedParam().getPanStepPeriod());
    EXPECT_EQ(12, target.getTraceAbilityParam().getTraceMaxSecond());
    EXPECT_EQ(13, target.getTourAbilityParam().getTourMaxPresetNum());
    EXPECT_EQ(14, target.getScanAbilityParam().getMaxScanNum());
    EXPECT_EQ(15, target.getPTSpeedTable().getSpeedType());
    EXPECT_EQ(16, target.getTiltAngleDisplayParam().getMotorTiltMaxAngle());
    EXPECT_EQ(17, target.getVerticalMaxPositionParam().getVerticalMaxPositionMost());
    EXPECT_EQ(18, target.getPresetPosAbilityParam().getIDRangeTo());
    EXPECT_TRUE(target.getGuardPosAbilityParam().getEnable());
    EXPECT_TRUE(target.getInfraredLampAbilityParam().getEnable());
    EXPECT_TRUE(target.getDueNorthAbilityParam().getEnable());
    EXPECT_TRUE(target.getTimerAbilityParam().getEnable());
    EXPECT_TRUE(target.getThreeDimensionalPositionAbilityParam().getEnable());
    EXPECT_EQ(19, target.getVerticalMaxPositionNum());
    ASSERT_EQ(3u, target.getPTZProtocolList().size());
    EXPECT_EQ("PELCO-D", target.getPTZProtocolList()[2].getProtocolName());
    EXPECT_TRUE(target.getBrushParam().getEnable());
    EXPECT_TRUE(target.getLightParam().getEnable());
    EXPECT_EQ(238, target.getTypeId());
}

TEST(DeviceTreeRecordRules, SessionsAndRegistrationsCopyDeeply)
{
    LoginSession session;
    session.setSessionId(65535);
    session.setPrivilegesList({"live", "playback", "ptz"});
    session.setTime(0.25);
    session.getLoginUser().setUserName("admin");
    session.getLoginUser().setPassword("secret");
    session.setFromIP("192.168.1.9");
    LoginSession target;
    target.setPrivilegesList({"a", "b", "c", "d"});
    target = session;
    EXPECT_EQ((std::vector<std::string>{"live", "playback", "ptz"}), target.getPrivilegesList());
    EXPECT_EQ(0.25, target.getTime());
    EXPECT_EQ("admin", target.getLoginUser().getUserName());
    EXPECT_EQ("secret", target.getLoginUser().getPassword());
    EXPECT_EQ("192.168.1.9", target.getFromIP());
    EXPECT_EQ(170, target.getTypeId());
    target.getLoginUser().setUserName("other");
    EXPECT_EQ("admin", session.getLoginUser().getUserName());

    CMSRegisterParam cms;
    cms.getCMSDeviceRegisterInfoParam().setDeviceRegisterID("dev");
    cms.getCMSExternConfigParam().setExternConfig3("x3");
    cms.getCMSRegisterServerParam().setRegisterSrvIP4("10.0.0.4");
    cms.getCMSRegisterServerParam().setRegisterSrvPort4(65535);
    cms.getCMSCameraRegisterInfoParamList().resize(2);
    cms.getCMSCameraRegisterInfoParamList()[1].setCameraRegisterID("cam2");
    CMSRegisterParam cmsTarget;
    cmsTarget = cms;
    EXPECT_EQ(75, cmsTarget.getTypeId());
    EXPECT_EQ(76, cmsTarget.getCMSRegisterServerParam().getTypeId());
    EXPECT_EQ(71, cmsTarget.getCMSExternConfigParam().getTypeId());
    EXPECT_EQ("dev", cmsTarget.getCMSDeviceRegisterInfoParam().getDeviceRegisterID());
    EXPECT_EQ("x3", cmsTarget.getCMSExternConfigParam().getExternConfig3());
    EXPECT_EQ("10.0.0.4", cmsTarget.getCMSRegisterServerParam().getRegisterSrvIP4());
    EXPECT_EQ(65535, cmsTarget.getCMSRegisterServerParam().getRegisterSrvPort4());
    ASSERT_EQ(2u, cmsTarget.getCMSCameraRegisterInfoParamList().size());
    EXPECT_EQ("cam2", cmsTarget.getCMSCameraRegisterInfoParamList()[1].getCameraRegisterID());
    cmsTarget.getCMSExternConfigParam().setExternConfig3("changed");
    EXPECT_EQ("x3", cms.getCMSExternConfigParam().getExternConfig3());
}

TEST(DeviceTreeRecordRules, EventListsReplaceTheTargetsWhole)
{
    AlarmIOEvent io;
    io.getAlarmOutActionList().resize(2);
    io.getAlarmPTZActionList().resize(1);
    io.getAlarmPTZActionList()[0].setPtzId(6);
    io.getScheduleTimeParam().setScheduleTimeList(RecordList<ScheduleTime>(2));
    AlarmIOEvent ioTarget;
    ioTarget.getAlarmRecordActionList().resize(3);
    ioTarget = io;
    EXPECT_EQ(2u, ioTarget.getAlarmOutActionList().size());
    ASSERT_EQ(1u, ioTarget.getAlarmPTZActionList().size());
    EXPECT_EQ(6, ioTarget.getAlarmPTZActionList()[0].getPtzId());
    EXPECT_TRUE(ioTarget.getAlarmRecordActionList().empty());
    EXPECT_EQ(2u, ioTarget.getScheduleTimeParam().getScheduleTimeList().size());
    EXPECT_EQ(12, ioTarget.getTypeId());

    // The masking event names its lists after their items.
    CameraMaskEvent mask;
    EXPECT_TRUE(mask.getAlarmOutAction().empty() && mask.getAlarmRecordAction().empty() &&
                mask.getAlarmPTZAction().empty() && mask.getAlarmOverlayAction().empty());
    mask.getAlarmOverlayAction().resize(2);
    CameraMaskEvent maskCopy(mask);
    maskCopy.getAlarmOverlayAction().pop_back();
    EXPECT_EQ(2u, mask.getAlarmOverlayAction().size());
    EXPECT_EQ(64, maskCopy.getTypeId());

    // Numbers lists are copied number by number.
    SnapshotTriggerParameter trigger;
    trigger.setAlarmInIdList({1, 3});
    SnapshotTriggerParameter triggerTarget;
    triggerTarget.setAlarmInIdList({2, 4, 5});
    triggerTarget = trigger;
    EXPECT_EQ((std::vector<int32_t>{1, 3}), triggerTarget.getAlarmInIdList());
    EXPECT_EQ(330, triggerTarget.getTypeId());
}

} // namespace
