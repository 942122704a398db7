#pragma once

// Video-analysis rule base, shapes, scene settings and library information.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A point of a region: a plain value, not a record (no type id, no place in the factories).
class ZQPoint
{
public:
    ZQPoint() = default;
    ZQPoint(float x, float y) : m_Xval(x), m_Yval(y) {}

    float getXval() const { return m_Xval; }
    void setXval(float value) { m_Xval = value; }
    float getYval() const { return m_Yval; }
    void setYval(float value) { m_Yval = value; }
    bool operator==(const ZQPoint &other) const { return m_Xval == other.m_Xval && m_Yval == other.m_Yval; }

private:
    float m_Xval = 0;
    float m_Yval = 0;
};

// A region as a closed polygon: the corners in order.
class PolygonArea : public DomainRecord<2036>
{
    VM_RECORD(PolygonArea)
    VM_VALUE(std::vector<ZQPoint>, PointList)

    // Append a corner at the end.
    void addPoint(float x, float y) { m_PointList.emplace_back(x, y); }
    void addPoint(const ZQPoint &point) { m_PointList.push_back(point); }
};

// The shared part of every analysis rule.
class IntelligentEvent : public DomainRecord<2000>
{
    VM_RECORD(IntelligentEvent)
    VM_FIELD(int32_t, SourceType)
    VM_FIELD(int32_t, SourceID)
    VM_TEXT(SourceName)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, AlarmInterval)
    VM_VALUE(ScheduleTimeParam, ScheduleTimeParam)
    VM_VALUE(RecordList<AlarmLinkageParam>, AlarmLinkageParamList)
    VM_VALUE(RecordList<PTZActionParam>, PTZActionParamList)
    VM_VALUE(RecordList<AlarmOutAction>, AlarmOutActionList)
    VM_VALUE(RecordList<RecordActionParam>, RecordActionParamList)
};

// A line segment of the picture.
class LineCross : public DomainRecord<165>
{
    VM_RECORD(LineCross)
    VM_FIELD(float, LineCrossStartX)
    VM_FIELD(float, LineCrossStartY)
    VM_FIELD(float, LineCrossEndX)
    VM_FIELD(float, LineCrossEndY)
};

// A calibration of picture size to real size.
class PixelToRealSize : public DomainRecord<2035>
{
    VM_RECORD(PixelToRealSize)
    VM_FIELD(int32_t, RealSize)
    VM_FIELD(int32_t, SegmentLayType)
    VM_VALUE(LineCross, Segment)
};

// The scene settings of the analysis.
class AdvancedParam : public DomainRecord<2005>
{
    VM_RECORD(AdvancedParam)
    VM_FIELD(int32_t, Scene)
    VM_FIELD(int32_t, Hight)
    VM_FIELD(float, Angle)
    VM_FIELD(float, FOV)
    VM_FIELD(int32_t, CameraShake)
    VM_FIELD(int32_t, HighNoise)
    VM_FIELD(int32_t, LowContrast)
    VM_FIELD(int32_t, PeriodMotion)
    VM_FIELD(int32_t, PeriodMotionTime)
    VM_VALUE(RecordList<PixelToRealSize>, PixelToRealSizeList)
};

// One analysis library of a stream.
class LibCommonAbility : public DomainRecord<2037>
{
    VM_RECORD(LibCommonAbility)
    VM_FIELD(int32_t, ID)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, videoWidth)
    VM_FIELD(int32_t, videoHeight)
    VM_FIELD(int32_t, totalAnalyseRegionNum)
    VM_FIELD(int32_t, MaxEnableFunsNum)
};

class IntelligenceLibInfo : public DomainRecord<145>
{
    VM_RECORD(IntelligenceLibInfo)
    VM_FIELD(int32_t, Version)
    VM_FIELD(int32_t, StreamID, 1)
    VM_VALUE(RecordList<LibCommonAbility>, LibCommonAbilityList)
};

// The capabilities of the scene settings.
class AdvancedAbility : public DomainRecord<2004>
{
    VM_RECORD(AdvancedAbility)
    VM_FIELD(bool, enable)
    VM_FIELD(int32_t, LibId)
    VM_FIELD(bool, SceneEnable)
    VM_FIELD(int32_t, SceneMin)
    VM_FIELD(int32_t, SceneMax)
    VM_FIELD(bool, HightEnable)
    VM_FIELD(bool, AngleEnable)
    VM_FIELD(bool, FOVEnable)
    VM_FIELD(bool, PixelToRealSizeEnable)
    VM_FIELD(bool, RealSizeEnable)
    VM_FIELD(bool, SegmentLayTypeEnable)
    VM_FIELD(bool, SegmentEnable)
    VM_FIELD(bool, CameraShakeEnable)
    VM_FIELD(int32_t, CameraShakeMin)
    VM_FIELD(int32_t, CameraShakeMax)
    VM_FIELD(bool, HighNoiseEnable)
    VM_FIELD(int32_t, HighNoiseMin)
    VM_FIELD(int32_t, HighNoiseMax)
    VM_FIELD(bool, LowContrastEnable)
    VM_FIELD(int32_t, LowContrastMin)
    VM_FIELD(int32_t, LowContrastMax)
    VM_FIELD(bool, PeriodMotionEnable)
    VM_FIELD(int32_t, PeriodMotionMin)
    VM_FIELD(int32_t, PeriodMotionMax)
    VM_FIELD(bool, PeriodMotionTimeEnable)
    VM_FIELD(int32_t, PeriodMotionTimeMin)
    VM_FIELD(int32_t, PeriodMotionTimeMax)
    VM_FIXED_TEXT(11, SceneUnit)
    VM_FIXED_TEXT(11, HightUnit)
    VM_FIXED_TEXT(11, AngleUnit)
    VM_FIXED_TEXT(11, FOVUnit)
    VM_FIXED_TEXT(11, RealSizeUnit)
    VM_FIXED_TEXT(11, PeriodMotionTimeUnit)
};
