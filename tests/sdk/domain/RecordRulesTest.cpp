// The records' own rules: kind defaults and copies keeping a changed kind, non-zero defaults,
// fixed texts, exact wide values, the thermal linkage rule, the owned cell mask, copy-returning
// getters, the attribute map's order, polygons and deep copies of nested lists.
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A kind default: the kind of a default record, and of a copy of one whose kind was changed.
struct KindCase
{
    const char *record;
    int expected;
    std::function<int()> fresh;
    std::function<int(int)> copiedWithKind;
};

template <class T> KindCase sourceKind(const char *name, int expected)
{
    return {name, expected, [] { return T().getSourceType(); },
            [](int kind) {
                T changed;
                changed.setSourceType(kind);
                const T copy(changed);
                T assigned;
                assigned = changed;
                return copy.getSourceType() == assigned.getSourceType() ? copy.getSourceType() : -12345;
            }};
}

TEST(RecordRules, KindDefaultsAndCopiesKeepAChangedKind)
{
    const std::vector<KindCase> cases = {
        {"RecordActionParam", 4, [] { return RecordActionParam().getActionType(); },
         [](int kind) {
             RecordActionParam changed;
             changed.setActionType(kind);
             return RecordActionParam(changed).getActionType();
         }},
        {"AlarmOutAction", 0, [] { return AlarmOutAction().getActionType(); },
         [](int kind) {
             AlarmOutAction changed;
             changed.setActionType(kind);
             return AlarmOutAction(changed).getActionType();
         }},
        sourceKind<IntelligentEvent>("IntelligentEvent", 0),
        sourceKind<PerimeterParam>("PerimeterParam", 8),
        sourceKind<TripWireParam>("TripWireParam", 9),
        sourceKind<MultiTripWireParam>("MultiTripWireParam", 10),
        sourceKind<LoiterParam>("LoiterParam", 11),
        sourceKind<MultiLoiterParam>("MultiLoiterParam", 12),
        sourceKind<ObjLeftParam>("ObjLeftParam", 13),
        sourceKind<ObjMovedParam>("ObjMovedParam", 14),
        sourceKind<AbnormalSpeedParam>("AbnormalSpeedParam", 15),
        sourceKind<ConverseParam>("ConverseParam", 16),
        sourceKind<NoParkingParam>("NoParkingParam", 17),
        sourceKind<SignalBadParam>("SignalBadParam", 18),
        sourceKind<CameraTamperParam>("CameraTamperParam", 19),
        sourceKind<HCNTParam>("HCNTParam", 20),
        sourceKind<AlarmSourceParam>("AlarmSourceParam", 0),
        sourceKind<IOAlarmInSourceParam>("IOAlarmInSourceParam", 1),
        sourceKind<MotionDetectSourceParam>("MotionDetectSourceParam", 2),
        sourceKind<DiskAlarmSourceParam>("DiskAlarmSourceParam", 3),
        sourceKind<NetworkAlarmSourceParam>("NetworkAlarmSourceParam", 5),
        sourceKind<PIRAlarmSourceParam>("PIRAlarmSourceParam", 22),
        sourceKind<VideoLostAlarmParam>("VideoLostAlarmParam", 0),
        sourceKind<NVRIntelligenceAlarm>("NVRIntelligenceAlarm", 0),
        sourceKind<NVRThermalAlarmLinkage>("NVRThermalAlarmLinkage", 0),
    };
    for (const KindCase &c : cases) {
        EXPECT_EQ(c.expected, c.fresh()) << c.record;
        EXPECT_EQ(77, c.copiedWithKind(77)) << c.record;
    }
}

TEST(RecordRules, NonZeroDefaults)
{
    const ThermalImagerConfigureParam imager;
    EXPECT_EQ(1, imager.getDisplayMode());
    EXPECT_EQ(25.0f, imager.getEnvironmentTemperature());
    const TemperatureAreaAndAlarmParam area;
    EXPECT_EQ(1, area.getAlarmType());
    EXPECT_EQ(48.0f, area.getWarningAlarmValue());
    EXPECT_EQ(50.0f, area.getAlarmValue());
    EXPECT_EQ(0.95f, area.getEmissivity());
    EXPECT_EQ(5.0f, area.getTargetSpace());
    EXPECT_TRUE(area.getPointCoordinateList().empty());
    EXPECT_EQ(3, PTZActionParam().getPTZActionID());
    EXPECT_EQ(3, PTZActionParam(PTZActionParam()).getPTZActionID());
    EXPECT_EQ(1, IntelligenceLibInfo().getStreamID());
    EXPECT_EQ(1, BlindAreaParam().getType());
    EXPECT_EQ(79, BlindAreaParam().getColor().getTypeId());
    EXPECT_EQ(-1, BlindTypeAbility().getBlindType());
    EXPECT_EQ(-1, BlindTypeAbility(BlindTypeAbility()).getBlindType());
}

// A fixed text of `bytes` bytes: bytes-1 characters are taken, bytes and null refused, the old
// text kept.
struct FixedTextCase
{
    const char *field;
    std::size_t bytes;
    std::function<bool(const char *)> set;
    std::function<std::string()> get;
};

TEST(RecordRules, FixedTextsRefuseNullAndOverLongTexts)
{
    TemperatureAreaAndAlarmParam area;
    AdvancedAbility advanced;
    TripWireAbility tripWire;
    CameraTamperAbility tamper;
    HCNTQueryCondition condition;
    HCNTItem item;
    SearchDeviceInfoEx found;
#define VM_FIXED_CASE(record, Field, bytes)                                                                  \
    FixedTextCase                                                                                            \
    {                                                                                                        \
        #record "." #Field, bytes, [&](const char *t) { return record.set##Field(t); },                      \
            [&] { return std::string(record.get##Field()); }                                                 \
    }
    const std::vector<FixedTextCase> cases = {
        VM_FIXED_CASE(area, AreaName, 34),           VM_FIXED_CASE(advanced, SceneUnit, 11),
        VM_FIXED_CASE(advanced, PeriodMotionTimeUnit, 11), VM_FIXED_CASE(tripWire, TargetTypeUnit, 11),
        VM_FIXED_CASE(tamper, MinTimeUnit, 11),      VM_FIXED_CASE(condition, DeviceId, 33),
        VM_FIXED_CASE(condition, DeviceIp, 49),      VM_FIXED_CASE(item, DeviceId, 33),
        VM_FIXED_CASE(item, DeviceIp, 49),           VM_FIXED_CASE(found, MACAddress, 21),
        VM_FIXED_CASE(found, DeviceId, 129),         VM_FIXED_CASE(found, DeviceName, 33),
        VM_FIXED_CASE(found, DeviceIP, 49),          VM_FIXED_CASE(found, RouteNetWorkCardName, 33),
    };
#undef VM_FIXED_CASE
    for (const FixedTextCase &c : cases) {
        const std::string longest(c.bytes - 1, 'x');
        EXPECT_TRUE(c.set("old")) << c.field;
        EXPECT_FALSE(c.set(std::string(c.bytes, 'y').c_str())) << c.field;
        EXPECT_FALSE(c.set(nullptr)) << c.field;
        EXPECT_EQ("old", c.get()) << c.field;
        EXPECT_TRUE(c.set(longest.c_str())) << c.field;
        EXPECT_EQ(longest, c.get()) << c.field;
    }
    // A refused text leaves the record's other fixed text alone too.
    ASSERT_TRUE(condition.setDeviceIp("10.0.0.1"));
    EXPECT_FALSE(condition.setDeviceId(std::string(33, 'z').c_str()));
    EXPECT_EQ(std::string("10.0.0.1"), condition.getDeviceIp());
    // Copies carry fixed texts.
    EXPECT_EQ(std::string(found.getDeviceId()), SearchDeviceInfoEx(found).getDeviceId());
}

TEST(RecordRules, WideAndFractionalValuesStayExactThroughCopies)
{
    HCNTQueryCondition condition;
    condition.setBeginTime(4102444800LL);
    condition.setEndTime(-5000000000LL);
    HCNTQueryCondition assigned;
    assigned = condition;
    EXPECT_EQ(4102444800LL, HCNTQueryCondition(condition).getBeginTime());
    EXPECT_EQ(-5000000000LL, assigned.getEndTime());
    HCNTItem item;
    item.setTime(1LL << 40);
    EXPECT_EQ(1LL << 40, HCNTItem(item).getTime());

    VideoRect rect;
    rect.setstartX(0.125);
    rect.setwidth(0.1);
    VideoRect rectAssigned;
    rectAssigned = rect;
    EXPECT_EQ(0.125, VideoRect(rect).getstartX());
    EXPECT_EQ(0.1, rectAssigned.getwidth());

    ConverseRegionParam converse;
    converse.setConverseAngle(37.5f);
    ConverseRegionParam converseAssigned;
    converseAssigned = converse;
    EXPECT_EQ(37.5f, ConverseRegionParam(converse).getConverseAngle());
    EXPECT_EQ(37.5f, converseAssigned.getConverseAngle());
    ConverseAbility ability;
    ability.setConverseAngleMax(179.25f);
    EXPECT_EQ(179.25f, ConverseAbility(ability).getConverseAngleMax());
    LineCross line;
    line.setLineCrossEndY(0.3f);
    EXPECT_EQ(0.3f, LineCross(line).getLineCrossEndY());
    AdvancedParam advanced;
    advanced.setAngle(12.75f);
    advanced.setFOV(0.1f);
    EXPECT_EQ(0.1f, AdvancedParam(advanced).getFOV());
    EXPECT_EQ(12.75f, AdvancedParam(advanced).getAngle());
    AreaFeatureTemperature temperature;
    temperature.setAreaAveTemperature(36.6f);
    EXPECT_EQ(36.6f, AreaFeatureTemperature(temperature).getAreaAveTemperature());

    SearchDeviceInfoEx found;
    found.setDevicePort(65535);
    found.setCameraNum(65535);
    SearchDeviceInfoEx foundAssigned;
    foundAssigned = found;
    EXPECT_EQ(65535, SearchDeviceInfoEx(found).getDevicePort());
    EXPECT_EQ(65535, foundAssigned.getCameraNum());
    CMSRegisterServerParamV2 server;
    server.setRegisterSrvPort(65535);
    EXPECT_EQ(65535, CMSRegisterServerParamV2(server).getRegisterSrvPort());
}

AlarmOutAction output(int type, int id, int flag)
{
    AlarmOutAction action;
    action.setActionType(type);
    action.setActionID(id);
    action.setAlarmOutFlag(flag);
    return action;
}

std::vector<std::pair<int, int>> linkage(const RecordList<AlarmLinkageParam> &list)
{
    std::vector<std::pair<int, int>> pairs;
    for (const AlarmLinkageParam &entry : list)
        pairs.emplace_back(entry.getActionType(), entry.getActionID());
    return pairs;
}

template <class T> void checkLinkageRule()
{
    using Pairs = std::vector<std::pair<int, int>>;
    T record;
    record.setAlarmOutActionList({output(1, 3, 1), output(1, 3, 1)});
    EXPECT_EQ((Pairs{{1, 3}}), linkage(record.getAlarmLinkageParamList()));
    AlarmLinkageParam existing;
    existing.setActionType(1);
    existing.setActionID(4);
    record.setAlarmLinkageParamList({existing});
    record.setAlarmOutActionList({output(1, 4, 1), output(2, 5, 0)});
    EXPECT_EQ((Pairs{{1, 4}}), linkage(record.getAlarmLinkageParamList()));
    EXPECT_EQ(2u, record.getAlarmOutActionList().size());
    // An empty list empties the actions and leaves the linkage alone.
    record.setAlarmOutActionList({});
    EXPECT_TRUE(record.getAlarmOutActionList().empty());
    EXPECT_EQ((Pairs{{1, 4}}), linkage(record.getAlarmLinkageParamList()));
    // Copy and assignment take the linkage first, then the actions through the rule.
    record.getAlarmOutActionList().push_back(output(3, 9, 1));
    const T copy(record);
    EXPECT_EQ((Pairs{{1, 4}, {3, 9}}), linkage(copy.getAlarmLinkageParamList()));
    T assigned;
    assigned.setAlarmLinkageParamList({existing, existing});
    assigned = record;
    EXPECT_EQ((Pairs{{1, 4}, {3, 9}}), linkage(assigned.getAlarmLinkageParamList()));
    EXPECT_EQ(T::kTypeId, assigned.getTypeId());
}

TEST(RecordRules, ThermalAlarmOutputsAreLinkedAndNothingIsRemoved)
{
    checkLinkageRule<TemperatureAlarmDeployment>();
    checkLinkageRule<NVRThermalAlarmLinkage>();
}

std::vector<uint8_t> bytesOf(const DetectionAreaV2 &area)
{
    return area.getData() ? std::vector<uint8_t>(area.getData(), area.getData() + area.getDataLength())
                          : std::vector<uint8_t>();
}

TEST(RecordRules, DetectionAreaOwnsItsMask)
{
    DetectionAreaV2 area;
    EXPECT_EQ(nullptr, area.getData());
    EXPECT_EQ(0, area.getDataLength());
    const std::vector<uint8_t> first(396, 0xA5), second(396, 0x5A), small(100, 7);
    ASSERT_EQ(0, area.setData(first.data(), 396));
    const uint8_t *block = area.getData();
    ASSERT_EQ(0, area.setData(second.data(), 396));
    EXPECT_EQ(block, area.getData()) << "the same length reuses the block";
    EXPECT_EQ(second, bytesOf(area));
    ASSERT_EQ(0, area.setData(small.data(), 100));
    EXPECT_EQ(100, area.getDataLength());
    EXPECT_EQ(small, bytesOf(area));
    // Refused: no bytes, a negative length; nothing changes.
    EXPECT_EQ(-4, area.setData(nullptr, 10));
    EXPECT_EQ(-4, area.setData(small.data(), -1));
    EXPECT_EQ(100, area.getDataLength());
    EXPECT_EQ(small, bytesOf(area));
    // Length 0 is taken: a block of no bytes.
    DetectionAreaV2 empty;
    EXPECT_EQ(0, empty.setData(small.data(), 0));
    EXPECT_EQ(0, empty.getDataLength());
    // Copies own their blocks.
    area.setWidthCellNumber(22);
    DetectionAreaV2 copy(area);
    copy.setData(first.data(), 100);
    EXPECT_EQ(small, bytesOf(area));
    EXPECT_EQ(22, copy.getWidthCellNumber());
    // A source without a block leaves the target without one, and so with length 0.
    DetectionAreaV2 withBlock;
    withBlock.setData(first.data(), 50);
    withBlock = DetectionAreaV2();
    EXPECT_EQ(nullptr, withBlock.getData());
    EXPECT_EQ(0, withBlock.getDataLength());
    withBlock = withBlock;
    EXPECT_EQ(0, withBlock.getDataLength());
}

TEST(RecordRules, CopyReturningGettersHandOutCopies)
{
    AreaFeatureTemperature temperature;
    ZQPointCoordinate point;
    point.setPointX(5);
    temperature.setAreaMaxTemperaturePoint(point);
    ZQPointCoordinate got = temperature.getAreaMaxTemperaturePoint();
    got.setPointX(9);
    EXPECT_EQ(5, temperature.getAreaMaxTemperaturePoint().getPointX());
    EXPECT_EQ(6408, got.getTypeId());

    TemperatureAreaAndAlarmParam area;
    area.setPointCoordinateList({point});
    RecordList<ZQPointCoordinate> points = area.getPointCoordinateList();
    points.clear();
    EXPECT_EQ(1u, area.getPointCoordinateList().size());

    ThermalAreaOperationConfig config;
    config.setAreaIdList({1, 2});
    std::vector<int32_t> ids = config.getAreaIdList();
    ids.push_back(3);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), config.getAreaIdList());
}

TEST(RecordRules, AttributeListIsOrderedByName)
{
    ZQAttributeList source;
    source.getAttributeSequence()["b"] = "2";
    source.getAttributeSequence()["a"] = "1";
    source.getAttributeSequence()["B"] = "0";
    ZQAttributeList target;
    target.getAttributeSequence()["zz"] = "old";
    target = source;
    std::vector<std::string> names;
    for (const auto &entry : target.getAttributeSequence())
        names.push_back(entry.first);
    EXPECT_EQ((std::vector<std::string>{"B", "a", "b"}), names);
}

TEST(RecordRules, PolygonCornersAppendInOrder)
{
    PolygonArea polygon;
    polygon.addPoint(1.5f, 2.5f);
    polygon.addPoint(ZQPoint());
    ASSERT_EQ(2u, polygon.getPointList().size());
    EXPECT_EQ(ZQPoint(1.5f, 2.5f), polygon.getPointList()[0]);
    EXPECT_EQ(ZQPoint(0, 0), polygon.getPointList()[1]);
    const PolygonArea empty;
    PolygonArea assigned(polygon);
    assigned = empty;
    EXPECT_TRUE(assigned.getPointList().empty());
    EXPECT_EQ(2036, assigned.getTypeId());
}

TEST(RecordRules, NestedListsAndRecordsCopyDeeply)
{
    // Two levels of lists.
    PTSpeedTable table;
    MagnifyPTSpeedParam magnify;
    PTZStageToSpeedParam stage;
    stage.setStage(1);
    magnify.setPTZStageToSpeedParamList({stage, stage});
    table.setMagnifyPTSpeedParamList({magnify, magnify});
    PTSpeedTable copy;
    copy = table;
    copy.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList()[1].setStage(9);
    EXPECT_EQ(1, table.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList()[1].getStage());
    EXPECT_EQ(2u, copy.getMagnifyPTSpeedParamList()[1].getPTZStageToSpeedParamList().size());

    // A rule's action lists.
    TripWireParam rule;
    rule.setAlarmOutActionList({output(1, 1, 1), output(1, 2, 1), output(1, 3, 1)});
    TripWireParam ruleCopy;
    ruleCopy = rule;
    ruleCopy.getAlarmOutActionList()[2].setActionID(30);
    EXPECT_EQ(3, rule.getAlarmOutActionList()[2].getActionID());
    EXPECT_EQ(3u, ruleCopy.getAlarmOutActionList().size());

    // A region's polygon and cell mask.
    PerimeterRegionParam region;
    region.getRegion().addPoint(1, 1);
    const uint8_t mask[4] = {1, 2, 3, 4};
    region.getDetectionAreaV2().setData(mask, 4);
    PerimeterParam perimeter;
    perimeter.setPerimeterRegionParamList({region});
    PerimeterParam perimeterCopy(perimeter);
    PerimeterRegionParam &copied = perimeterCopy.getPerimeterRegionParamList()[0];
    copied.getRegion().getPointList()[0].setXval(7);
    const uint8_t other[4] = {9, 9, 9, 9};
    copied.getDetectionAreaV2().setData(other, 4);
    const PerimeterRegionParam &original = perimeter.getPerimeterRegionParamList()[0];
    EXPECT_EQ(1.0f, original.getRegion().getPointList()[0].getXval());
    EXPECT_EQ(0, std::memcmp(mask, original.getDetectionAreaV2().getData(), 4));

    // A source's motion detection area.
    MotionDetectSourceParam motion;
    motion.getMotionDetectionParam().getDetectionArea().setData(mask, 4);
    MotionDetectSourceParam motionCopy;
    motionCopy = motion;
    motionCopy.getMotionDetectionParam().getDetectionArea().setData(other, 4);
    EXPECT_EQ(0, std::memcmp(mask, motion.getMotionDetectionParam().getDetectionArea().getData(), 4));

    // Two lines side by side stay independent.
    MultiTripWireRegionParam lines;
    LineCross second;
    second.setLineCrossStartX(3);
    lines.setLineCross2(second);
    EXPECT_EQ(0.0f, lines.getLineCross1().getLineCrossStartX());
    EXPECT_EQ(3.0f, lines.getLineCross2().getLineCrossStartX());
}

} // namespace
