#include "api/AnalysisRuleConversion.h"

#include "api/StructText.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"

#include <vector>

namespace {
constexpr int kSchedules = 168;
constexpr int kActions = 10;
constexpr int kRegions = 32;
constexpr int kPoints = 10;
constexpr int kCellBytes = 20480;

// The head: source, schedule and the four action lists.
void eventToRecord(const IntelligentEventInfo &in, IntelligentEvent &r)
{
    r.setSourceType(in.SourceType);
    r.setSourceID(in.SourceID);
    r.setSourceName(structText(in.SourceName));
    r.setEnableFlag(in.EnableFlag != 0);
    r.setAlarmInterval(in.AlarmInterval);
    RecordList<ScheduleTime> schedule;
    for (int i = 0, n = clampCount(in.ScheduleCount, kSchedules); i < n; ++i) {
        ScheduleTime t;
        t.setWeekDay(in.ScheduleTimeList[i].WeekDay);
        t.setStartTime(in.ScheduleTimeList[i].StartTime);
        t.setEndTime(in.ScheduleTimeList[i].EndTime);
        schedule.push_back(t);
    }
    r.getScheduleTimeParam().setScheduleTimeList(schedule);
    RecordList<AlarmLinkageParam> linkages;
    for (int i = 0, n = clampCount(in.LinkageCount, kActions); i < n; ++i) {
        AlarmLinkageParam a;
        a.setActionType(in.AlarmLinkageParamList[i].ActionType);
        a.setActionID(in.AlarmLinkageParamList[i].ActionID);
        linkages.push_back(a);
    }
    r.setAlarmLinkageParamList(linkages);
    RecordList<PTZActionParam> ptz;
    for (int i = 0, n = clampCount(in.PTZActionCount, kActions); i < n; ++i) {
        PTZActionParam a;
        a.setPTZActionType(in.PTZActionParamList[i].PTZActionType);
        a.setPTZActionID(in.PTZActionParamList[i].PTZActionID);
        a.setPTZChannelID(in.PTZActionParamList[i].PTZChannelID);
        ptz.push_back(a);
    }
    r.setPTZActionParamList(ptz);
    RecordList<AlarmOutAction> outputs;
    for (int i = 0, n = clampCount(in.AlarmOutCount, kActions); i < n; ++i) {
        const AlarmOutActionInfo &s = in.AlarmOutActionList[i];
        AlarmOutAction a;
        a.setDeviceId(structText(s.DeviceId));
        a.setAlarmOutId(s.AlarmOutId);
        a.setAlarmOutFlag(s.AlarmOutFlag);
        a.setEventTypeId(s.EventTypeId);
        a.setAlarmTime(s.AlarmTime);
        outputs.push_back(a);
    }
    r.setAlarmOutActionList(outputs);
    RecordList<RecordActionParam> records;
    for (int i = 0, n = clampCount(in.RecordActionCount, kActions); i < n; ++i) {
        RecordActionParam a;
        a.setPreRecordFlag(in.RecordActionParamList[i].PreRecordFlag != 0);
        a.setDelayRecordTime(in.RecordActionParamList[i].DelayRecordTime);
        records.push_back(a);
    }
    r.setRecordActionParamList(records);
}

void recordToEvent(const IntelligentEvent &r, IntelligentEventInfo &out)
{
    out.SourceType = r.getSourceType();
    out.SourceID = r.getSourceID();
    copyStructText(out.SourceName, r.getSourceName());
    out.EnableFlag = r.getEnableFlag() ? 1 : 0;
    out.AlarmInterval = r.getAlarmInterval();
    const auto &schedule = r.getScheduleTimeParam().getScheduleTimeList();
    out.ScheduleCount = clampCount(static_cast<long long>(schedule.size()), kSchedules);
    for (int i = 0; i < out.ScheduleCount; ++i) {
        out.ScheduleTimeList[i].WeekDay = schedule[i].getWeekDay();
        out.ScheduleTimeList[i].StartTime = schedule[i].getStartTime();
        out.ScheduleTimeList[i].EndTime = schedule[i].getEndTime();
    }
    const auto &linkages = r.getAlarmLinkageParamList();
    out.LinkageCount = clampCount(static_cast<long long>(linkages.size()), kActions);
    for (int i = 0; i < out.LinkageCount; ++i) {
        out.AlarmLinkageParamList[i].ActionType = linkages[i].getActionType();
        out.AlarmLinkageParamList[i].ActionID = linkages[i].getActionID();
    }
    const auto &ptz = r.getPTZActionParamList();
    out.PTZActionCount = clampCount(static_cast<long long>(ptz.size()), kActions);
    for (int i = 0; i < out.PTZActionCount; ++i) {
        out.PTZActionParamList[i].PTZActionType = ptz[i].getPTZActionType();
        out.PTZActionParamList[i].PTZActionID = ptz[i].getPTZActionID();
        out.PTZActionParamList[i].PTZChannelID = ptz[i].getPTZChannelID();
    }
    const auto &outputs = r.getAlarmOutActionList();
    out.AlarmOutCount = clampCount(static_cast<long long>(outputs.size()), kActions);
    for (int i = 0; i < out.AlarmOutCount; ++i) {
        AlarmOutActionInfo &s = out.AlarmOutActionList[i];
        copyStructText(s.DeviceId, outputs[i].getDeviceId());
        s.AlarmOutId = outputs[i].getAlarmOutId();
        s.AlarmOutFlag = outputs[i].getAlarmOutFlag();
        s.EventTypeId = outputs[i].getEventTypeId();
        s.AlarmTime = outputs[i].getAlarmTime();
    }
    const auto &records = r.getRecordActionParamList();
    out.RecordActionCount = clampCount(static_cast<long long>(records.size()), kActions);
    for (int i = 0; i < out.RecordActionCount; ++i) {
        out.RecordActionParamList[i].PreRecordFlag = records[i].getPreRecordFlag() ? 1 : 0;
        out.RecordActionParamList[i].DelayRecordTime = records[i].getDelayRecordTime();
    }
}

void toRecord(const PolygonAreaInfo &in, PolygonArea &r)
{
    std::vector<ZQPoint> points;
    for (int i = 0, n = clampCount(in.PointCount, kPoints); i < n; ++i)
        points.emplace_back(in.Points[i].Xval, in.Points[i].Yval);
    r.setPointList(points);
}

void toStruct(const PolygonArea &r, PolygonAreaInfo &out)
{
    const auto &points = r.getPointList();
    out.PointCount = clampCount(static_cast<long long>(points.size()), kPoints);
    for (int i = 0; i < out.PointCount; ++i) {
        out.Points[i].Xval = points[i].getXval();
        out.Points[i].Yval = points[i].getYval();
    }
}

void toRecord(const LineCrossInfo &in, LineCross &r)
{
    r.setLineCrossStartX(in.LineCrossStartX);
    r.setLineCrossStartY(in.LineCrossStartY);
    r.setLineCrossEndX(in.LineCrossEndX);
    r.setLineCrossEndY(in.LineCrossEndY);
}

void toStruct(const LineCross &r, LineCrossInfo &out)
{
    out.LineCrossStartX = r.getLineCrossStartX();
    out.LineCrossStartY = r.getLineCrossStartY();
    out.LineCrossEndX = r.getLineCrossEndX();
    out.LineCrossEndY = r.getLineCrossEndY();
}

// The target constraints most region kinds share.
template <class Info, class Record> void targetsToRecord(const Info &in, Record &r)
{
    r.setTargetTypeConstrain(in.TargetTypeConstrain != 0);
    r.setTargetType(in.TargetType);
    r.setTargetSizeConstrain(in.TargetSizeConstrain != 0);
    r.setMinTargetSize(in.MinTargetSize);
    r.setMaxTargetSize(in.MaxTargetSize);
}

template <class Record, class Info> void targetsToStruct(const Record &r, Info &out)
{
    out.TargetTypeConstrain = r.getTargetTypeConstrain() ? 1 : 0;
    out.TargetType = r.getTargetType();
    out.TargetSizeConstrain = r.getTargetSizeConstrain() ? 1 : 0;
    out.MinTargetSize = r.getMinTargetSize();
    out.MaxTargetSize = r.getMaxTargetSize();
}

void toRecord(const PerimeterRegionInfo &in, PerimeterRegionParam &r)
{
    r.setSensitivity(in.Sensitivity);
    targetsToRecord(in, r);
    toRecord(in.Region, r.getRegion());
    DetectionAreaV2 &cells = r.getDetectionAreaV2();
    cells.setWidthCellNumber(in.DetectionAreaV2.WidthCellNumber);
    cells.setHighCellNumber(in.DetectionAreaV2.HighCellNumber);
    const int length = clampCount(in.DetectionAreaV2.DataLength, kCellBytes);
    if (length > 0)
        cells.setData(reinterpret_cast<const uint8_t *>(in.DetectionAreaV2.Data), length);
}

void toStruct(const PerimeterRegionParam &r, PerimeterRegionInfo &out)
{
    out.Sensitivity = r.getSensitivity();
    targetsToStruct(r, out);
    toStruct(r.getRegion(), out.Region);
    const DetectionAreaV2 &cells = r.getDetectionAreaV2();
    out.DetectionAreaV2.WidthCellNumber = cells.getWidthCellNumber();
    out.DetectionAreaV2.HighCellNumber = cells.getHighCellNumber();
    const int length = cells.getData() ? clampCount(cells.getDataLength(), kCellBytes) : 0;
    if (length > 0)
        std::memcpy(out.DetectionAreaV2.Data, cells.getData(), static_cast<size_t>(length));
    out.DetectionAreaV2.DataLength = length;
}

void toRecord(const TripWireRegionInfo &in, TripWireRegionParam &r)
{
    targetsToRecord(in, r);
    r.setIsBidirection(in.IsBidirection != 0);
    r.setTriggerDirection(in.TriggerDirection);
    toRecord(in.TripWireLine, r.getTripWireLine());
}

void toStruct(const TripWireRegionParam &r, TripWireRegionInfo &out)
{
    targetsToStruct(r, out);
    out.IsBidirection = r.getIsBidirection() ? 1 : 0;
    out.TriggerDirection = r.getTriggerDirection();
    toStruct(r.getTripWireLine(), out.TripWireLine);
}

void toRecord(const MultiTripWireRegionInfo &in, MultiTripWireRegionParam &r)
{
    targetsToRecord(in, r);
    r.setTimeInterval(in.TimeInterval);
    r.setTriggerDirection1(in.TriggerDirection1);
    r.setTriggerDirection2(in.TriggerDirection2);
    toRecord(in.LineCross1, r.getLineCross1());
    toRecord(in.LineCross2, r.getLineCross2());
}

void toStruct(const MultiTripWireRegionParam &r, MultiTripWireRegionInfo &out)
{
    targetsToStruct(r, out);
    out.TimeInterval = r.getTimeInterval();
    out.TriggerDirection1 = r.getTriggerDirection1();
    out.TriggerDirection2 = r.getTriggerDirection2();
    toStruct(r.getLineCross1(), out.LineCross1);
    toStruct(r.getLineCross2(), out.LineCross2);
}

void toRecord(const LoiterRegionInfo &in, LoiterRegionParam &r)
{
    targetsToRecord(in, r);
    r.setMinTime(in.MinTime);
    r.setIsAnalysisPath(in.IsAnalysisPath != 0);
    toRecord(in.Region, r.getRegion());
}

void toStruct(const LoiterRegionParam &r, LoiterRegionInfo &out)
{
    targetsToStruct(r, out);
    out.MinTime = r.getMinTime();
    out.IsAnalysisPath = r.getIsAnalysisPath() ? 1 : 0;
    toStruct(r.getRegion(), out.Region);
}

void toRecord(const MultiLoiterRegionInfo &in, MultiLoiterRegionParam &r)
{
    r.setTargetSizeConstrain(in.TargetSizeConstrain != 0);
    r.setMinTargetSize(in.MinTargetSize);
    r.setMaxTargetSize(in.MaxTargetSize);
    r.setMinTime(in.MinTime);
    r.setAnalysisPath(in.AnalysisPath != 0);
    r.setForbiddenType(in.ForbiddenType != 0);
    r.setMinimum(in.Minimum);
    r.setMaximum(in.Maximum);
    toRecord(in.Region, r.getRegion());
}

void toStruct(const MultiLoiterRegionParam &r, MultiLoiterRegionInfo &out)
{
    out.TargetSizeConstrain = r.getTargetSizeConstrain() ? 1 : 0;
    out.MinTargetSize = r.getMinTargetSize();
    out.MaxTargetSize = r.getMaxTargetSize();
    out.MinTime = r.getMinTime();
    out.AnalysisPath = r.getAnalysisPath() ? 1 : 0;
    out.ForbiddenType = r.getForbiddenType() ? 1 : 0;
    out.Minimum = r.getMinimum();
    out.Maximum = r.getMaximum();
    toStruct(r.getRegion(), out.Region);
}

// Left objects, moved objects and no parking share one region layout.
template <class Record> void objectToRecord(const ObjLeftRegionInfo &in, Record &r)
{
    r.setMinTargetSize(in.MinTargetSize);
    r.setMaxTargetSize(in.MaxTargetSize);
    r.setMinTime(in.MinTime);
    toRecord(in.Region, r.getRegion());
}

template <class Record> void objectToStruct(const Record &r, ObjLeftRegionInfo &out)
{
    out.MinTargetSize = r.getMinTargetSize();
    out.MaxTargetSize = r.getMaxTargetSize();
    out.MinTime = r.getMinTime();
    toStruct(r.getRegion(), out.Region);
}

void toRecord(const ObjLeftRegionInfo &in, ObjLeftRegionParam &r) { objectToRecord(in, r); }
void toRecord(const ObjLeftRegionInfo &in, ObjMovedRegionParam &r) { objectToRecord(in, r); }
void toRecord(const ObjLeftRegionInfo &in, NoParkingRegionParam &r) { objectToRecord(in, r); }
void toStruct(const ObjLeftRegionParam &r, ObjLeftRegionInfo &out) { objectToStruct(r, out); }
void toStruct(const ObjMovedRegionParam &r, ObjLeftRegionInfo &out) { objectToStruct(r, out); }
void toStruct(const NoParkingRegionParam &r, ObjLeftRegionInfo &out) { objectToStruct(r, out); }

void toRecord(const AbnormalSpeedRegionInfo &in, AbnormalSpeedRegionParam &r)
{
    targetsToRecord(in, r);
    r.setRateLimitingType(in.RateLimitingType);
    r.setMinRate(in.MinRate);
    r.setMaxRate(in.MaxRate);
    toRecord(in.Region, r.getRegion());
}

void toStruct(const AbnormalSpeedRegionParam &r, AbnormalSpeedRegionInfo &out)
{
    targetsToStruct(r, out);
    out.RateLimitingType = r.getRateLimitingType();
    out.MinRate = r.getMinRate();
    out.MaxRate = r.getMaxRate();
    toStruct(r.getRegion(), out.Region);
}

void toRecord(const ConverseRegionInfo &in, ConverseRegionParam &r)
{
    targetsToRecord(in, r);
    r.setConverseAngle(in.ConverseAngle);
    toRecord(in.Region, r.getRegion());
}

void toStruct(const ConverseRegionParam &r, ConverseRegionInfo &out)
{
    targetsToStruct(r, out);
    out.ConverseAngle = r.getConverseAngle();
    toStruct(r.getRegion(), out.Region);
}

void toRecord(const HCNTRegionInfo &in, HCNTRegionParam &r)
{
    r.setTriggerDirection(in.TriggerDirection);
    toRecord(in.TripWireLine, r.getTripWireLine());
}

template <class RegionRecord, class RegionInfo>
RecordList<RegionRecord> regionsToRecords(const RegionInfo *regions, int count)
{
    RecordList<RegionRecord> list;
    for (int i = 0, n = clampCount(count, kRegions); i < n; ++i) {
        RegionRecord item;
        toRecord(regions[i], item);
        list.push_back(item);
    }
    return list;
}

template <class RegionRecord, class RegionInfo>
int recordsToRegions(const RecordList<RegionRecord> &list, RegionInfo *regions)
{
    const int count = clampCount(static_cast<long long>(list.size()), kRegions);
    for (int i = 0; i < count; ++i)
        toStruct(list[i], regions[i]);
    return count;
}
} // namespace

#define VM_REGION_RULE(Info, Record, Region)                                                                 \
    void structToRecord(const Info *in, Record *r)                                                           \
    {                                                                                                        \
        if (in == nullptr || r == nullptr)                                                                   \
            return;                                                                                          \
        eventToRecord(in->Event, *r);                                                                        \
        r->setIsGetDetail(in->IsGetDetail != 0);                                                             \
        r->set##Region##List(regionsToRecords<Region>(in->Regions, in->RegionCount));                        \
    }                                                                                                        \
    void recordToStruct(const Record *r, Info *out)                                                          \
    {                                                                                                        \
        if (r == nullptr || out == nullptr)                                                                  \
            return;                                                                                          \
        recordToEvent(*r, out->Event);                                                                       \
        out->IsGetDetail = r->getIsGetDetail() ? 1 : 0;                                                      \
        out->RegionCount = recordsToRegions(r->get##Region##List(), out->Regions);                           \
    }
VM_REGION_RULE(PerimeterParamInfo, PerimeterParam, PerimeterRegionParam)
VM_REGION_RULE(TripWireParamInfo, TripWireParam, TripWireRegionParam)
VM_REGION_RULE(MultiTripWireParamInfo, MultiTripWireParam, MultiTripWireRegionParam)
VM_REGION_RULE(LoiterParamInfo, LoiterParam, LoiterRegionParam)
VM_REGION_RULE(MultiLoiterParamInfo, MultiLoiterParam, MultiLoiterRegionParam)
VM_REGION_RULE(ObjLeftParamInfo, ObjLeftParam, ObjLeftRegionParam)
VM_REGION_RULE(ObjMovedParamInfo, ObjMovedParam, ObjMovedRegionParam)
VM_REGION_RULE(AbnormalSpeedParamInfo, AbnormalSpeedParam, AbnormalSpeedRegionParam)
VM_REGION_RULE(ConverseParamInfo, ConverseParam, ConverseRegionParam)
VM_REGION_RULE(NoParkingParamInfo, NoParkingParam, NoParkingRegionParam)
#undef VM_REGION_RULE

void structToRecord(const SignalBadParamInfo *in, SignalBadParam *r)
{
    if (in == nullptr || r == nullptr)
        return;
    eventToRecord(in->Event, *r);
    r->setIsGetDetail(in->IsGetDetail != 0);
}

void recordToStruct(const SignalBadParam *r, SignalBadParamInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    recordToEvent(*r, out->Event);
    out->IsGetDetail = r->getIsGetDetail() ? 1 : 0;
}

void structToRecord(const CameraTamperParamInfo *in, CameraTamperParam *r)
{
    if (in == nullptr || r == nullptr)
        return;
    eventToRecord(in->Event, *r);
    r->setMinTime(in->MinTime);
}

void recordToStruct(const CameraTamperParam *r, CameraTamperParamInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    recordToEvent(*r, out->Event);
    out->MinTime = r->getMinTime();
}

void structToRecord(const HCNTParamInfo *in, HCNTParam *r)
{
    if (in == nullptr || r == nullptr)
        return;
    eventToRecord(in->Event, *r);
    r->setSaveInterval(in->SaveInterval);
    r->setMAXHCount(in->MAXHCount);
    r->setIsGetDetail(in->IsGetDetail != 0);
    r->setHCNTRegionParamList(regionsToRecords<HCNTRegionParam>(in->Regions, in->RegionCount));
}
