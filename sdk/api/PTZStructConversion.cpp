#include "api/PTZStructConversion.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
template <size_t N> void copyText(char (&field)[N], const std::string &text)
{
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

void presetToStruct(const PTZPreset &p, PTZPresetInfo &out)
{
    out.PresetId = p.getPresetId();
    copyText(out.PresetName, p.getPresetName());
    out.DNMode = p.getDNMode();
    const PTZOperationInfo &op = p.getPTZOperationInfo();
    out.CommonID = op.getCommonID();
    out.PanSpeed = op.getPanSpeed();
    out.TiltSpeed = op.getTiltSpeed();
    out.ZoomSpeedValue = op.getZoomSpeedValue();
    out.FocusSpeedValue = op.getFocusSpeedValue();
    out.DirectionValue = op.getDirectionValue();
    out.StopTime = op.getStopTime();
    out.Type = op.getType();
    const PTZPointParam &point = op.getPTZPointParamV2();
    out.PanPosion = point.getPanPosion();
    out.TiltPosion = point.getTiltPosion();
    out.ZoomValue = point.getZoomValue();
    out.DZoomValue = point.getDZoomValue();
    out.DayFocusValue = point.getDayFocusValue();
    out.NightFocusValue = point.getNightFocusValue();
    op.getAlarmIOState(out.AlarmIOState, int(sizeof out.AlarmIOState));
    copyText(out.PTZVersion, op.getPTZVersion());
    out.MCUTemperature = op.getMCUTemperature();
    out.VerticalMaxPosition = op.getVerticalMaxPosition();
}

template <class T> int limited(const RecordList<T> &items, int limit)
{
    return int(std::min(items.size(), size_t(limit)));
}
} // namespace

void structToRecord(const InfraredParamInfo *in, EtInfraredParam *out)
{
    if (!in || !out)
        return;
    out->setMode(in->Mode);
    out->setNear(in->Near);
    out->setMiddle(in->Middle);
    out->setFar(in->Far);
    out->setBrightnessMode(in->BrightnessMode);
}

void recordToStruct(const EtInfraredParam *in, InfraredParamInfo *out)
{
    if (!in || !out)
        return;
    out->Mode = in->getMode();
    out->Near = in->getNear();
    out->Middle = in->getMiddle();
    out->Far = in->getFar();
    out->BrightnessMode = in->getBrightnessMode();
}

void recordToStruct(const PTZKeeper *in, PTZKeeperInfo *out)
{
    if (!in || !out)
        return;
    out->StatusId = in->getStatusId();
    out->KeeperType = in->getKeeperType();
    out->KeeperIdFromType = in->getKeeperIdFromType();
    out->WaitTime = in->getWaitTime();
}

void recordToStruct(const RecordList<PTZPreset> *in, PTZPresetListInfo *out)
{
    if (!in || !out)
        return;
    out->Count = limited(*in, PTZ_MAX_PRESETS);
    for (int i = 0; i < out->Count; ++i)
        presetToStruct((*in)[size_t(i)], out->Presets[i]);
}

void recordToStruct(const RecordList<PTZScan> *in, PTZScanListInfo *out)
{
    if (!in || !out)
        return;
    out->Count = limited(*in, PTZ_MAX_SCANS);
    for (int i = 0; i < out->Count; ++i) {
        const PTZScan &scan = (*in)[size_t(i)];
        PTZScanInfo &entry = out->Scans[i];
        entry.ScanId = scan.getScanId();
        copyText(entry.ScanName, scan.getScanName());
        const RecordList<PTZPreset> &presets = scan.getPTZPresetV2List();
        entry.PresetCount = limited(presets, PTZ_MAX_SCAN_PRESETS);
        for (int k = 0; k < entry.PresetCount; ++k)
            presetToStruct(presets[size_t(k)], entry.Presets[k]);
    }
}

void recordToStruct(const RecordList<PTZTrack> *in, PTZTrackListInfo *out)
{
    if (!in || !out)
        return;
    out->Count = limited(*in, PTZ_MAX_TRACKS);
    for (int i = 0; i < out->Count; ++i) {
        const PTZTrack &track = (*in)[size_t(i)];
        PTZTrackInfo &entry = out->Tracks[i];
        entry.ID = track.getID();
        copyText(entry.Name, track.getName());
        entry.StartPanPos = track.getStartPanPos();
        entry.StartTiltPos = track.getStartTiltPos();
        entry.StartZoomPos = track.getStartZoomPos();
        const RecordList<PTZTraceCmdItem> &commands = track.getCmdItemList();
        entry.CommandCount = limited(commands, PTZ_MAX_TRACK_COMMANDS);
        for (int k = 0; k < entry.CommandCount; ++k) {
            const PTZTraceCmdItem &c = commands[size_t(k)];
            PTZTraceCmdInfo &cmd = entry.Commands[k];
            cmd.PTStatus = c.getPTStatus();
            cmd.IntervalTime = c.getIntervalTime();
            cmd.CmdID = c.getCmdID();
            cmd.PanSpeed = c.getPanSpeed();
            cmd.TiltSpeed = c.getTiltSpeed();
            cmd.ZoomSpeed = c.getZoomSpeed();
            cmd.PanSteps = c.getPanSteps();
            cmd.TiltSteps = c.getTiltSteps();
            cmd.ZoomPos = c.getZoomPos();
        }
    }
}

void recordToStruct(const RecordList<PTZTour> *in, PTZTourListInfo *out)
{
    if (!in || !out)
        return;
    out->Count = limited(*in, PTZ_MAX_TOURS);
    for (int i = 0; i < out->Count; ++i) {
        const PTZTour &tour = (*in)[size_t(i)];
        PTZTourInfo &entry = out->Tours[i];
        entry.TourId = tour.getTourId();
        copyText(entry.TourName, tour.getTourName());
        const RecordList<PTZTourPoint> &points = tour.getPTZTourPointV2List();
        const int n = limited(points, PTZ_MAX_TOUR_POINTS);
        for (int k = 0; k < n; ++k) {
            entry.Points[k].PresetId = points[size_t(k)].getPresetId();
            entry.Points[k].SpeedValue = points[size_t(k)].getSpeedValue();
            entry.Points[k].StopTime = points[size_t(k)].getStopTime();
        }
    }
}
