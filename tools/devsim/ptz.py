"""PTZ lists of the simulated device by profile (--ptz-lists): "default" the small canned
lists, "full" more of everything than the library's structs hold (300 presets, 13 scans of 13
presets, 7 tracks of 7 commands, 13 tours of 15 points, presets with alarm states and a
version text), "empty" no presets, scans, tracks or tours (the keeper stays)."""

import canned
from wire import R

PROFILES = ("default", "full", "empty")


def _op_info(i):
    # The alarm states travel as one "AlarmIOStateList" child per state.
    states = [R("AlarmIOStateList", AlarmIOState=s) for s in (0, 1, 0)]
    return R("PTZOperationInfo", [R("PTZPointParamV2", PanPosion=100 + i, TiltPosion=200 + i, ZoomValue=3,
                                    DZoomValue=0, DayFocusValue=4, NightFocusValue=5, PTZID=1)] + states,
             CommonID=i, PanSpeed=5, TiltSpeed=6, ZoomSpeedValue=7, FocusSpeedValue=8, DirectionValue=0,
             StopTime=9, Type=0, PTZVersion="V%d" % i, MCUTemperature="36.5", VerticalMaxPosition=90)


def _preset(i):
    return R("PTZPreset", [_op_info(i)], PresetId=i, PresetName="preset%d" % i, DNMode=1)


def _full(operator_type):
    if operator_type == 0:
        return R("PTZPresetList", [_preset(i) for i in range(1, 301)])
    if operator_type == 1:
        return R("PTZScanList", [
            R("PTZScan", [R("PTZPresetV2List", [_preset(k) for k in range(1, 14)])],
              ScanId=s, ScanName="scan%d" % s) for s in range(1, 14)])
    if operator_type == 2:
        return R("PTZTrackList", [
            R("PTZTrack", [R("CmdItemList", [
                R("PTZTraceCmdItem", PTStatus=1, IntervalTime=10 * c, CmdID=c, PanSpeed=1, TiltSpeed=2,
                  ZoomSpeed=3, PanSteps=4, TiltSteps=5, ZoomPos=6) for c in range(1, 8)])],
              ID=t, Name="track%d" % t, StartPanPos=1, StartTiltPos=2, StartZoomPos=3) for t in range(1, 8)])
    if operator_type == 3:
        return R("PTZTourList", [
            R("PTZTour", [R("PTZTourPointV2List", [
                R("PTZTourPoint", PresetId=p, SpeedValue=5, StopTime=10) for p in range(1, 16)])],
              TourId=t, TourName="tour%d" % t) for t in range(1, 14)])
    return canned.ptz_list(operator_type)


def ptz_list(operator_type, profile="default"):
    """The 14004 answer for an operator type (0 presets to 4 keeper); None for another type."""
    if profile == "full":
        return _full(operator_type)
    if profile == "empty" and operator_type in (0, 1, 2, 3):
        names = ("PTZPresetList", "PTZScanList", "PTZTrackList", "PTZTourList")
        return R(names[operator_type], [])
    return canned.ptz_list(operator_type)
