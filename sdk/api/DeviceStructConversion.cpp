#include "api/DeviceStructConversion.h"

#include "api/PlaybackStructConversion.h"
#include "api/StructText.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryResultRecords.h"

namespace {
constexpr int kBlindAreas = 16;
constexpr int kRegions = 10;
} // namespace

void structToRecord(const BlindAreaParamInfo *in, BlindAreaParam *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setChannelId(in->ChannelId);
    r->setAreaId(in->AreaId);
    r->setEnableFlag(in->EnableFlag != 0);
    ColorParam &color = r->getColor();
    color.setRed(in->Red);
    color.setGreen(in->Green);
    color.setBlue(in->Blue);
    color.setAlpha(in->Alpha);
    AreaParam &area = r->getAreaParam();
    area.setTopX(in->TopX);
    area.setTopY(in->TopY);
    area.setWidth(in->Width);
    area.setHeight(in->Height);
    r->setAreaName(structText(in->AreaName));
    r->setMirrorValue(in->MirrorValue);
    r->setType(in->Type);
}

void recordToStruct(const BlindAreaParam *r, BlindAreaParamInfo *out)
{
    if (r == nullptr || out == nullptr)
        return;
    out->ChannelId = r->getChannelId();
    out->AreaId = r->getAreaId();
    out->EnableFlag = r->getEnableFlag() ? 1 : 0;
    const ColorParam &color = r->getColor();
    out->Red = color.getRed();
    out->Green = color.getGreen();
    out->Blue = color.getBlue();
    out->Alpha = color.getAlpha();
    const AreaParam &area = r->getAreaParam();
    out->TopX = area.getTopX();
    out->TopY = area.getTopY();
    out->Width = area.getWidth();
    out->Height = area.getHeight();
    copyStructText(out->AreaName, r->getAreaName());
    out->MirrorValue = r->getMirrorValue();
    out->Type = r->getType();
}

void structToRecord(const BlindAreaListInfo *in, RecordList<BlindAreaParam> *records)
{
    if (in == nullptr || records == nullptr)
        return;
    const int count = clampCount(in->Count, kBlindAreas);
    for (int i = 0; i < count; ++i) {
        BlindAreaParam item;
        structToRecord(&in->Areas[i], &item);
        records->push_back(item);
    }
}

void recordToStruct(const RecordList<BlindAreaParam> *records, BlindAreaListInfo *out)
{
    if (records == nullptr || out == nullptr)
        return;
    const int count = clampCount(static_cast<long long>(records->size()), kBlindAreas);
    out->Count = count;
    for (int i = 0; i < count; ++i)
        recordToStruct(&(*records)[i], &out->Areas[i]);
}

void structToRecord(const RecordCtrlInfo *in, RecordInfo *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setDeviceId(structText(in->DeviceId));
    r->setDeviceIp(structText(in->DeviceIp));
    r->setChannelId(in->ChannelId);
    r->setRecordBeginTime(in->RecordBeginTime);
    structToRecord(&in->RecordBeginTimeStruct, &r->getRecordBeginTimeStruct());
    r->setRecordEndTime(in->RecordEndTime);
    structToRecord(&in->RecordEndTimeStruct, &r->getRecordEndTimeStruct());
    r->setLockFile(in->LockFile != 0);
    r->setAlarm(in->Alarm != 0);
}

void structToRecord(const ROIInfoListInfo *in, RecordList<ROIInfoParam> *records)
{
    if (in == nullptr || records == nullptr)
        return;
    const int count = clampCount(in->Count, kRegions);
    for (int i = 0; i < count; ++i) {
        const ROIInfoParamInfo &s = in->Regions[i];
        ROIInfoParam item;
        item.setEnableFlag(s.EnableFlag != 0);
        item.setName(structText(s.Name));
        item.setStreamID(s.StreamID);
        item.setIndexID(s.IndexID);
        item.setROILevel(s.ROILevel);
        AreaParam &area = item.getAreaParam();
        area.setTopX(s.TopX);
        area.setTopY(s.TopY);
        area.setWidth(s.Width);
        area.setHeight(s.Height);
        records->push_back(item);
    }
}

void recordToStruct(const RecordList<ROIInfoParam> *records, ROIInfoListInfo *out)
{
    if (records == nullptr || out == nullptr)
        return;
    const int count = clampCount(static_cast<long long>(records->size()), kRegions);
    out->Count = count;
    for (int i = 0; i < count; ++i) {
        const ROIInfoParam &item = (*records)[i];
        ROIInfoParamInfo &s = out->Regions[i];
        copyStructText(s.Name, item.getName());
        s.StreamID = item.getStreamID();
        s.IndexID = item.getIndexID();
        s.EnableFlag = item.getEnableFlag() ? 1 : 0;
        s.ROILevel = item.getROILevel();
        const AreaParam &area = item.getAreaParam();
        s.TopX = area.getTopX();
        s.TopY = area.getTopY();
        s.Width = area.getWidth();
        s.Height = area.getHeight();
    }
}

void recordToStruct(const AlarmInfoRecordSet *r, AlarmInfoData *out)
{
    if (r == nullptr || out == nullptr)
        return;
    copyStructText(out->DeviceId, r->getDeviceId());
    copyStructText(out->DeviceIP, r->getDeviceIP());
    out->DeviceType = r->getDeviceType();
    out->SourceType = r->getSourceType();
    out->SourceId = r->getSourceId();
    out->MajorType = r->getMajorType();
    out->MinorType = r->getMinorType();
    copyStructText(out->Description, r->getDescription());
    recordToStruct(&r->getAlarmBeginTime(), &out->AlarmBeginTime);
    recordToStruct(&r->getAlarmEndTime(), &out->AlarmEndTime);
}

void recordToStruct(const LogInfo *r, LogInfoData *out)
{
    if (r == nullptr || out == nullptr)
        return;
    copyStructText(out->DeviceId, r->getDeviceId());
    copyStructText(out->DeviceIp, r->getDeviceIp());
    out->CameraId = r->getCameraId();
    copyStructText(out->UserName, r->getUserName());
    out->MajorType = r->getMajorType();
    out->MinorType = r->getMinorType();
    recordToStruct(&r->getLogTime(), &out->LogTime);
    copyStructText(out->LogData, r->getLogData());
    copyStructText(out->OldParamInfo, r->getOldParamInfo());
    copyStructText(out->NewParamInfo, r->getNewParamInfo());
}

void structToRecord(const QueryConditionInfo *in, QueryInfo *r)
{
    if (in == nullptr || r == nullptr)
        return;
    r->setDeviceId(structText(in->DeviceId));
    r->setChannelId(in->ChannelId);
    r->setRecordMode(in->RecordMode);
    r->setSelectMode(in->SelectMode);
    r->setMajorType(in->MajorType);
    r->setMinorType(in->MinorType);
    r->setPrecision(in->Precision);
    structToRecord(&in->BeginTime, &r->getBeginTime());
    structToRecord(&in->EndTime, &r->getEndTime());
}
