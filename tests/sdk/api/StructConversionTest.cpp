// The device control, PTZ list, analysis rule, ability, library, advanced and people-counting
// struct conversions: every list count held to its array both ways (negative caller counts read
// nothing), device texts cut to their fields, struct texts read only within their fields, cell
// data copied as bytes. Each struct lies between guard bytes that must stay untouched, and the
// entries beyond a written count keep the caller's bytes.
#include "api/AnalysisAbilityConversion.h"
#include "api/AnalysisRuleConversion.h"
#include "api/DeviceStructConversion.h"
#include "api/PTZStructConversion.h"
#include "api/Morvane.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr unsigned char kFill = 0xA5;

// A struct between two guard blocks, every byte set to kFill first.
template <class T> class Guarded
{
public:
    static constexpr size_t kGuard = 64;
    Guarded() : m_bytes(sizeof(T) + 2 * kGuard, kFill) {}
    T *get() { return reinterpret_cast<T *>(m_bytes.data() + kGuard); }
    T *operator->() { return get(); }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < kGuard; ++i)
            if (m_bytes[i] != kFill || m_bytes[kGuard + sizeof(T) + i] != kFill)
                return false;
        return true;
    }

private:
    std::vector<unsigned char> m_bytes;
};

template <class T> bool untouched(const T &part)
{
    const auto *p = reinterpret_cast<const unsigned char *>(&part);
    for (size_t i = 0; i < sizeof(T); ++i)
        if (p[i] != kFill)
            return false;
    return true;
}

template <class T> RecordList<T> items(int n)
{
    return RecordList<T>(static_cast<size_t>(n));
}

std::vector<ZQPoint> points(int n)
{
    std::vector<ZQPoint> list;
    for (int i = 0; i < n; ++i)
        list.emplace_back(float(i), float(-i));
    return list;
}

// A zeroed struct on the heap, for the struct to record direction.
template <class T> std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    std::memset(p.get(), 0, sizeof(T));
    return p;
}

struct Case
{
    const char *name;
    std::function<void()> run;
};

const Case kCases[] = {
    {"20 blind areas give 16",
     [] {
         RecordList<BlindAreaParam> areas = items<BlindAreaParam>(20);
         areas[15].setAreaId(15);
         Guarded<BlindAreaListInfo> out;
         recordToStruct(&areas, out.get());
         EXPECT_EQ(16, out->Count);
         EXPECT_EQ(15, out->Areas[15].AreaId);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"3 blind areas leave the entries beyond the count alone",
     [] {
         RecordList<BlindAreaParam> areas = items<BlindAreaParam>(3);
         Guarded<BlindAreaListInfo> out;
         recordToStruct(&areas, out.get());
         EXPECT_EQ(3, out->Count);
         EXPECT_TRUE(untouched(out->Areas[3]));
     }},
    {"blind list counts out of range read at most 16, none when negative",
     [] {
         auto in = zeroed<BlindAreaListInfo>();
         RecordList<BlindAreaParam> records;
         in->Count = 1000;
         structToRecord(in.get(), &records);
         EXPECT_EQ(16u, records.size());
         records.clear();
         in->Count = -1;
         structToRecord(in.get(), &records);
         EXPECT_TRUE(records.empty());
     }},
    {"flag byte 5 sets the record's flag; a long area name is cut, the field after it kept",
     [] {
         auto in = zeroed<BlindAreaParamInfo>();
         in->EnableFlag = 5;
         std::memset(in->AreaName, 'x', sizeof in->AreaName); // no zero byte in the field
         in->MirrorValue = 7;
         BlindAreaParam record;
         structToRecord(in.get(), &record);
         EXPECT_TRUE(record.getEnableFlag());
         EXPECT_EQ(std::string(32, 'x'), record.getAreaName());
         record.setAreaName(std::string(40, 'y'));
         Guarded<BlindAreaParamInfo> out;
         out->MirrorValue = 0;
         recordToStruct(&record, out.get());
         EXPECT_EQ(std::string(31, 'y'), std::string(out->AreaName));
         EXPECT_EQ(7, out->MirrorValue);
         EXPECT_EQ(1, out->EnableFlag);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"ROI lists: 12 regions give 10, a caller count of 11 reads 10, a long name is cut",
     [] {
         RecordList<ROIInfoParam> regions = items<ROIInfoParam>(12);
         regions[9].setName(std::string(50, 'n'));
         regions[9].getAreaParam().setHeight(9);
         Guarded<ROIInfoListInfo> out;
         recordToStruct(&regions, out.get());
         EXPECT_EQ(10, out->Count);
         EXPECT_EQ(std::string(31, 'n'), std::string(out->Regions[9].Name));
         EXPECT_EQ(9, out->Regions[9].Height);
         EXPECT_TRUE(out.guardsIntact());
         auto in = zeroed<ROIInfoListInfo>();
         in->Count = 11;
         RecordList<ROIInfoParam> sent;
         structToRecord(in.get(), &sent);
         EXPECT_EQ(10u, sent.size());
     }},
    {"log and alarm items: texts cut to their fields, the last one against the guard",
     [] {
         LogInfo log;
         log.setNewParamInfo(std::string(300, 'p'));
         log.setUserName(std::string(80, 'u'));
         log.setMajorType(4);
         Guarded<LogInfoData> logOut;
         recordToStruct(&log, logOut.get());
         EXPECT_EQ(std::string(128, 'p'), std::string(logOut->NewParamInfo));
         EXPECT_EQ(std::string(35, 'u'), std::string(logOut->UserName));
         EXPECT_EQ(4, logOut->MajorType);
         EXPECT_TRUE(logOut.guardsIntact());
         AlarmInfoRecordSet alarm;
         alarm.setDescription(std::string(200, 'd'));
         alarm.setDeviceIP(std::string(60, '1'));
         alarm.getAlarmBeginTime().setYear(2024);
         Guarded<AlarmInfoData> alarmOut;
         recordToStruct(&alarm, alarmOut.get());
         EXPECT_EQ(std::string(131, 'd'), std::string(alarmOut->Description));
         EXPECT_EQ(std::string(50, '1'), std::string(alarmOut->DeviceIP));
         EXPECT_EQ(2024, alarmOut->AlarmBeginTime.Year);
         EXPECT_TRUE(alarmOut.guardsIntact());
     }},
    {"200 schedule entries give 168, 12 linkages 10, 40 regions 32, 15 points 10",
     [] {
         PerimeterParam rule;
         rule.getScheduleTimeParam().setScheduleTimeList(items<ScheduleTime>(200));
         rule.getScheduleTimeParam().getScheduleTimeList()[167].setWeekDay(6);
         rule.setAlarmLinkageParamList(items<AlarmLinkageParam>(12));
         rule.setPTZActionParamList(items<PTZActionParam>(11));
         rule.setAlarmOutActionList(items<AlarmOutAction>(13));
         rule.setRecordActionParamList(items<RecordActionParam>(14));
         rule.setPerimeterRegionParamList(items<PerimeterRegionParam>(40));
         rule.getPerimeterRegionParamList()[31].getRegion().setPointList(points(15));
         rule.setSourceName(std::string(70, 's'));
         rule.getAlarmOutActionList()[9].setDeviceId(std::string(33, 'i'));
         Guarded<PerimeterParamInfo> out;
         recordToStruct(&rule, out.get());
         EXPECT_EQ(168, out->Event.ScheduleCount);
         EXPECT_EQ(6, out->Event.ScheduleTimeList[167].WeekDay);
         EXPECT_EQ(10, out->Event.LinkageCount);
         EXPECT_EQ(10, out->Event.PTZActionCount);
         EXPECT_EQ(10, out->Event.AlarmOutCount);
         EXPECT_EQ(10, out->Event.RecordActionCount);
         EXPECT_EQ(32, out->RegionCount);
         EXPECT_EQ(10, out->Regions[31].Region.PointCount);
         EXPECT_EQ(9.0f, out->Regions[31].Region.Points[9].Xval);
         EXPECT_EQ(std::string(31, 's'), std::string(out->Event.SourceName));
         EXPECT_EQ(std::string(31, 'i'), std::string(out->Event.AlarmOutActionList[9].DeviceId));
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"caller counts beyond the arrays read the arrays only; negative counts read nothing",
     [] {
         auto in = zeroed<LoiterParamInfo>();
         in->Event.ScheduleCount = 1000;
         in->Event.LinkageCount = 11;
         in->Event.PTZActionCount = -3;
         in->Event.AlarmOutCount = 1 << 30;
         in->Event.RecordActionCount = -1;
         in->RegionCount = 33;
         in->Regions[0].Region.PointCount = 50;
         LoiterParam rule;
         structToRecord(in.get(), &rule);
         EXPECT_EQ(168u, rule.getScheduleTimeParam().getScheduleTimeList().size());
         EXPECT_EQ(10u, rule.getAlarmLinkageParamList().size());
         EXPECT_TRUE(rule.getPTZActionParamList().empty());
         EXPECT_EQ(10u, rule.getAlarmOutActionList().size());
         EXPECT_TRUE(rule.getRecordActionParamList().empty());
         ASSERT_EQ(32u, rule.getLoiterRegionParamList().size());
         EXPECT_EQ(10u, rule.getLoiterRegionParamList()[0].getRegion().getPointList().size());
         auto hcnt = zeroed<HCNTParamInfo>();
         hcnt->RegionCount = 40;
         HCNTParam counting;
         structToRecord(hcnt.get(), &counting);
         EXPECT_EQ(32u, counting.getHCNTRegionParamList().size());
     }},
    {"flag byte 2 of a rule sets the flag; a get gives the flag back as 1",
     [] {
         auto in = zeroed<SignalBadParamInfo>();
         in->Event.EnableFlag = 2;
         in->IsGetDetail = 2;
         SignalBadParam rule;
         structToRecord(in.get(), &rule);
         EXPECT_TRUE(rule.getEnableFlag());
         EXPECT_TRUE(rule.getIsGetDetail());
         Guarded<SignalBadParamInfo> out;
         recordToStruct(&rule, out.get());
         EXPECT_EQ(1, out->Event.EnableFlag);
         EXPECT_EQ(1, out->IsGetDetail);
         EXPECT_EQ(0, out->Event.ScheduleCount);
         EXPECT_TRUE(untouched(out->Event.ScheduleTimeList[0]));
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"cell data: zero bytes copied, DataLength held to 20480, 0 and negative send no data",
     [] {
         auto in = zeroed<PerimeterParamInfo>();
         in->RegionCount = 3;
         in->Regions[0].DetectionAreaV2.DataLength = 4;
         std::memcpy(in->Regions[0].DetectionAreaV2.Data, "a\0b\0", 4);
         in->Regions[1].DetectionAreaV2.DataLength = 99999;
         in->Regions[2].DetectionAreaV2.DataLength = -1;
         PerimeterParam rule;
         structToRecord(in.get(), &rule);
         const auto &regions = rule.getPerimeterRegionParamList();
         ASSERT_EQ(3u, regions.size());
         ASSERT_EQ(4, regions[0].getDetectionAreaV2().getDataLength());
         EXPECT_EQ(0, std::memcmp("a\0b\0", regions[0].getDetectionAreaV2().getData(), 4));
         EXPECT_EQ(20480, regions[1].getDetectionAreaV2().getDataLength());
         EXPECT_EQ(nullptr, regions[2].getDetectionAreaV2().getData());

         PerimeterParam big;
         big.setPerimeterRegionParamList(items<PerimeterRegionParam>(2));
         std::vector<uint8_t> cells(30000, 0);
         cells[20479] = 7;
         big.getPerimeterRegionParamList()[0].getDetectionAreaV2().setData(cells.data(), 30000);
         Guarded<PerimeterParamInfo> out;
         recordToStruct(&big, out.get());
         EXPECT_EQ(20480, out->Regions[0].DetectionAreaV2.DataLength);
         EXPECT_EQ(7, out->Regions[0].DetectionAreaV2.Data[20479]);
         EXPECT_EQ(0, out->Regions[1].DetectionAreaV2.DataLength);
         EXPECT_EQ(char(kFill), out->Regions[1].DetectionAreaV2.Data[0]); // no data: bytes kept
         EXPECT_TRUE(untouched(out->Regions[2]));
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"40 LIB elements give 32",
     [] {
         IntelligenceLibInfo lib;
         lib.setVersion(3);
         lib.setLibCommonAbilityList(items<LibCommonAbility>(40));
         lib.getLibCommonAbilityList()[31].setvideoWidth(1920);
         Guarded<IntelligenceLibInfoData> out;
         recordToStruct(&lib, out.get());
         EXPECT_EQ(3, out->Version);
         EXPECT_EQ(32, out->LibCount);
         EXPECT_EQ(1920, out->Libs[31].videoWidth);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"50 people-count periods give 32, item texts cut",
     [] {
         HCNTQueryResult result;
         result.setHCNTItemList(items<HCNTItem>(50));
         result.getHCNTItemList()[31].setDeviceIp(std::string(48, '9').c_str());
         result.getHCNTItemList()[31].setCameraId(5);
         Guarded<HCNTQueryResultInfo> out;
         recordToStruct(&result, out.get());
         EXPECT_EQ(32, out->ItemCount);
         EXPECT_EQ(std::string(48, '9'), std::string(out->Items[31].DeviceIp));
         EXPECT_EQ(5, out->Items[31].CameraId);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"25 calibrations send 10 and read back 10",
     [] {
         auto in = zeroed<AdvancedParamInfo>();
         in->CalibrationCount = 25;
         in->PixelToRealSizeList[9].Segment.LineCrossEndY = 2.5f;
         AdvancedParam param;
         structToRecord(in.get(), &param);
         ASSERT_EQ(10u, param.getPixelToRealSizeList().size());
         EXPECT_EQ(2.5f, param.getPixelToRealSizeList()[9].getSegment().getLineCrossEndY());
         param.setPixelToRealSizeList(items<PixelToRealSize>(25));
         Guarded<AdvancedParamInfo> out;
         recordToStruct(&param, out.get());
         EXPECT_EQ(10, out->CalibrationCount);
         EXPECT_TRUE(out.guardsIntact());
         in->CalibrationCount = -2;
         structToRecord(in.get(), &param);
         EXPECT_TRUE(param.getPixelToRealSizeList().empty());
     }},
    {"empty unit texts give a single zero byte; a 10-character unit is cut to 9",
     [] {
         PerimeterAbility ability;
         ability.setSensitivityMin(1);
         ability.setSensitivityMax(100);
         ability.setTargetTypeUnit("abcdefghij");
         Guarded<PerimeterAbilityInfo> out;
         recordToStruct(&ability, out.get());
         EXPECT_EQ(1, out->SensitivityMin);
         EXPECT_EQ(100, out->SensitivityMax);
         EXPECT_EQ('\0', out->MaxTargetSizeUnit[0]);
         EXPECT_EQ(char(kFill), out->MaxTargetSizeUnit[1]);
         EXPECT_EQ("abcdefghi", std::string(out->TargetTypeUnit));
         EXPECT_TRUE(out.guardsIntact());
         CameraTamperAbility tamper;
         tamper.setMinTimeUnit("0123456789");
         Guarded<CameraTamperAbilityInfo> tamperOut;
         recordToStruct(&tamper, tamperOut.get());
         EXPECT_EQ("012345678", std::string(tamperOut->MinTimeUnit));
         EXPECT_TRUE(tamperOut.guardsIntact());
     }},
    {"a query condition id without a zero byte in its field leaves the record's text empty",
     [] {
         auto in = zeroed<HCNTQueryConditionInfo>();
         std::memset(in->DeviceId, 'q', sizeof in->DeviceId);
         std::strcpy(in->DeviceIp, "10.0.0.9");
         in->BeginTime = int64_t(1) << 40;
         HCNTQueryCondition condition;
         structToRecord(in.get(), &condition);
         EXPECT_STREQ("", condition.getDeviceId());
         EXPECT_STREQ("10.0.0.9", condition.getDeviceIp());
         EXPECT_EQ(int64_t(1) << 40, condition.getBeginTime());
     }},
};

TEST(StructConversionTest, EdgeCases)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

// A set followed by a get through the records gives back the struct that was set, for each
// region kind (the fields a rule carries both ways).
template <class Info, class Record> void roundTrip(void (*fill)(Info &))
{
    auto in = zeroed<Info>();
    fill(*in);
    Record record;
    structToRecord(in.get(), &record);
    auto out = zeroed<Info>();
    recordToStruct(&record, out.get());
    EXPECT_EQ(0, std::memcmp(in.get(), out.get(), sizeof(Info)));
}

template <class Info> void fillHead(Info &s)
{
    s.Event.SourceType = 1;
    s.Event.SourceID = 2;
    std::strcpy(s.Event.SourceName, "gate");
    s.Event.EnableFlag = 1;
    s.Event.AlarmInterval = 30;
    s.Event.ScheduleCount = 2;
    s.Event.ScheduleTimeList[1] = {3, 60, 120};
    s.Event.LinkageCount = 1;
    s.Event.AlarmLinkageParamList[0] = {4, 5};
    s.Event.PTZActionCount = 1;
    s.Event.PTZActionParamList[0] = {1, 2, 3};
    s.Event.AlarmOutCount = 1;
    std::strcpy(s.Event.AlarmOutActionList[0].DeviceId, "D1");
    s.Event.AlarmOutActionList[0].AlarmTime = 9;
    s.Event.RecordActionCount = 1;
    s.Event.RecordActionParamList[0].PreRecordFlag = 1;
    s.Event.RecordActionParamList[0].DelayRecordTime = 10;
}

void fillPolygon(PolygonAreaInfo &p)
{
    p.PointCount = 3;
    p.Points[2] = {0.5f, 0.25f};
}

TEST(StructConversionTest, RulesComeBackAsSet)
{
    roundTrip<PerimeterParamInfo, PerimeterParam>([](PerimeterParamInfo &s) {
        fillHead(s);
        s.IsGetDetail = 1;
        s.RegionCount = 2;
        s.Regions[1].Sensitivity = 80;
        s.Regions[1].TargetTypeConstrain = 1;
        fillPolygon(s.Regions[1].Region);
        s.Regions[1].DetectionAreaV2.WidthCellNumber = 22;
        s.Regions[1].DetectionAreaV2.DataLength = 3;
        std::memcpy(s.Regions[1].DetectionAreaV2.Data, "\x01\x00\x02", 3);
    });
    roundTrip<TripWireParamInfo, TripWireParam>([](TripWireParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].IsBidirection = 1;
        s.Regions[0].TriggerDirection = 2;
        s.Regions[0].TripWireLine = {0.1f, 0.2f, 0.3f, 0.4f};
    });
    roundTrip<MultiTripWireParamInfo, MultiTripWireParam>([](MultiTripWireParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].TimeInterval = 5;
        s.Regions[0].LineCross2 = {1, 2, 3, 4};
    });
    roundTrip<MultiLoiterParamInfo, MultiLoiterParam>([](MultiLoiterParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].ForbiddenType = 1;
        s.Regions[0].Maximum = 9;
        fillPolygon(s.Regions[0].Region);
    });
    roundTrip<NoParkingParamInfo, NoParkingParam>([](NoParkingParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].MinTime = 7;
        fillPolygon(s.Regions[0].Region);
    });
    roundTrip<AbnormalSpeedParamInfo, AbnormalSpeedParam>([](AbnormalSpeedParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].MaxRate = 90;
        fillPolygon(s.Regions[0].Region);
    });
    roundTrip<ConverseParamInfo, ConverseParam>([](ConverseParamInfo &s) {
        fillHead(s);
        s.RegionCount = 1;
        s.Regions[0].ConverseAngle = 45.5f;
        fillPolygon(s.Regions[0].Region);
    });
    roundTrip<CameraTamperParamInfo, CameraTamperParam>([](CameraTamperParamInfo &s) {
        fillHead(s);
        s.MinTime = 12;
    });
}

TEST(StructConversionTest, NullPointersConvertNothing)
{
    Guarded<BlindAreaListInfo> blind;
    recordToStruct(static_cast<const RecordList<BlindAreaParam> *>(nullptr), blind.get());
    EXPECT_TRUE(untouched(*blind.get()));
    Guarded<PerimeterParamInfo> rule;
    recordToStruct(static_cast<const PerimeterParam *>(nullptr), rule.get());
    EXPECT_EQ(kFill, reinterpret_cast<unsigned char *>(rule.get())[0]);
    PerimeterParam record;
    record.setAlarmInterval(3);
    structToRecord(static_cast<const PerimeterParamInfo *>(nullptr), &record);
    EXPECT_EQ(3, record.getAlarmInterval());
}

// Presets numbered from 0 by id; a scan's or a track's nested list of the same length.
RecordList<PTZPreset> presets(int n)
{
    RecordList<PTZPreset> list = items<PTZPreset>(n);
    for (int i = 0; i < n; ++i)
        list[size_t(i)].setPresetId(i);
    return list;
}

RecordList<PTZTour> tours(int count, int pointsEach)
{
    RecordList<PTZTour> list = items<PTZTour>(count);
    for (int t = 0; t < count; ++t) {
        RecordList<PTZTourPoint> points = items<PTZTourPoint>(pointsEach);
        for (int k = 0; k < pointsEach; ++k)
            points[size_t(k)].setPresetId(k);
        list[size_t(t)].setTourId(t);
        list[size_t(t)].setPTZTourPointV2List(points);
    }
    return list;
}

const Case kPTZCases[] = {
    {"300 presets give 255",
     [] {
         const RecordList<PTZPreset> in = presets(300);
         Guarded<PTZPresetListInfo> out;
         recordToStruct(&in, out.get());
         EXPECT_EQ(255, out->Count);
         EXPECT_EQ(254, out->Presets[254].PresetId);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"13 scans of 13 presets give 12 scans of 12",
     [] {
         RecordList<PTZScan> in = items<PTZScan>(13);
         for (size_t s = 0; s < in.size(); ++s)
             in[s].setPTZPresetV2List(presets(13));
         Guarded<PTZScanListInfo> out;
         recordToStruct(&in, out.get());
         ASSERT_EQ(12, out->Count);
         for (int s = 0; s < 12; ++s)
             EXPECT_EQ(12, out->Scans[s].PresetCount) << s;
         EXPECT_EQ(11, out->Scans[11].Presets[11].PresetId);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"7 tracks of 7 commands give 6 tracks of 5",
     [] {
         RecordList<PTZTrack> in = items<PTZTrack>(7);
         for (size_t t = 0; t < in.size(); ++t) {
             RecordList<PTZTraceCmdItem> commands = items<PTZTraceCmdItem>(7);
             for (int k = 0; k < 7; ++k)
                 commands[size_t(k)].setCmdID(k);
             in[t].setCmdItemList(commands);
         }
         Guarded<PTZTrackListInfo> out;
         recordToStruct(&in, out.get());
         ASSERT_EQ(6, out->Count);
         for (int t = 0; t < 6; ++t)
             EXPECT_EQ(5, out->Tracks[t].CommandCount) << t;
         EXPECT_EQ(4, out->Tracks[5].Commands[4].CmdID);
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"a tour of 15 points writes 12, the next tour and the guards untouched",
     [] {
         const RecordList<PTZTour> in = tours(1, 15);
         Guarded<PTZTourListInfo> out;
         recordToStruct(&in, out.get());
         EXPECT_EQ(1, out->Count);
         EXPECT_EQ(11, out->Tours[0].Points[11].PresetId);
         EXPECT_TRUE(untouched(out->Tours[1]));
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"a tour of 3 points leaves its other point entries alone; 13 tours give 12",
     [] {
         const RecordList<PTZTour> in = tours(13, 3);
         Guarded<PTZTourListInfo> out;
         recordToStruct(&in, out.get());
         EXPECT_EQ(12, out->Count);
         EXPECT_EQ(2, out->Tours[11].Points[2].PresetId);
         for (int k = 3; k < 12; ++k)
             EXPECT_TRUE(untouched(out->Tours[11].Points[k])) << k;
         EXPECT_TRUE(out.guardsIntact());
     }},
    {"empty lists write count 0 and no entry",
     [] {
         const RecordList<PTZPreset> noPresets;
         Guarded<PTZPresetListInfo> p;
         recordToStruct(&noPresets, p.get());
         EXPECT_EQ(0, p->Count);
         EXPECT_TRUE(untouched(p->Presets));
         const RecordList<PTZScan> noScans;
         Guarded<PTZScanListInfo> s;
         recordToStruct(&noScans, s.get());
         EXPECT_EQ(0, s->Count);
         EXPECT_TRUE(untouched(s->Scans));
         const RecordList<PTZTrack> noTracks;
         Guarded<PTZTrackListInfo> t;
         recordToStruct(&noTracks, t.get());
         EXPECT_EQ(0, t->Count);
         EXPECT_TRUE(untouched(t->Tracks));
         const RecordList<PTZTour> noTours;
         Guarded<PTZTourListInfo> o;
         recordToStruct(&noTours, o.get());
         EXPECT_EQ(0, o->Count);
         EXPECT_TRUE(untouched(o->Tours));
     }},
};

TEST(StructConversionTest, PTZListsAreHeldToTheirArrays)
{
    for (const Case &c : kPTZCases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}
} // namespace
