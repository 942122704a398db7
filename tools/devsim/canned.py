"""Canned answers of the simulated device: configuration records by command id
and the PTZ lists."""

import json
import xml.etree.ElementTree as ET

from wire import R, Record, WireError


def _op_info():
    return R("PTZOperationInfo", CommonID=0, PanSpeed=5, TiltSpeed=5, ZoomSpeedValue=5,
             FocusSpeedValue=5, DirectionValue=0, StopTime=0, Type=0)


BUILTIN = {
    # Channels of a recorder.
    41259: [R("ChannelInfoList", [
        R("ChannelInfo", LocalChannelID=1, State=1, ChannelName="Camera 1",
          DeviceID="DEVSIM-0001", DeviceType=1),
        R("ChannelInfo", LocalChannelID=2, State=0, ChannelName="Camera 2",
          DeviceID="DEVSIM-0001", DeviceType=1)])],
    # Region-of-interest settings of a camera.
    35011: [R("ROIInfoParamList", [
        R("ROIInfoParam", Name="roi1", StreamID=1, IndexID=1, EnableFlag=1, ROILevel=3,
          AreaParam="0,0,100,100")])],
    # Privacy masks.
    35046: [R("BlindAreaParamList", [
        R("BlindAreaParam", ChannelId=1, AreaId=1, EnableFlag=1, Color=0,
          AreaParam="10,10,50,50", AreaName="mask1", MirrorValue=0, Type=0)])],
}


def _from_xml(text):
    try:
        root = ET.fromstring("<r>%s</r>" % text)
    except ET.ParseError as e:
        raise WireError("canned reply is not XML: %s" % e)

    def conv(el):
        return Record(el.tag, list(el.attrib.items()), [conv(c) for c in el])

    return [conv(c) for c in root]


def table(path=None):
    """The built-in answers, extended or replaced by a JSON file {cmd: "<XML elements>"}."""
    t = dict(BUILTIN)
    if path:
        with open(path, encoding="utf-8") as f:
            extra = json.load(f)
        for k, v in extra.items():
            if isinstance(v, dict):
                continue              # a binary answer (binary.py)
            t[int(k)] = _from_xml(v if isinstance(v, str) else "".join(v))
    return t


def ptz_list(operator_type):
    """The 14004 answer for an operator type: presets, scans, tracks, tours or the keeper."""
    if operator_type == 0:
        return R("PTZPresetList", [
            R("PTZPreset", [_op_info()], PresetId=1, PresetName="Gate", DNMode=0),
            R("PTZPreset", [_op_info()], PresetId=2, PresetName="Yard", DNMode=0)])
    if operator_type == 1:
        return R("PTZScanList", [
            R("PTZScan", [R("PTZPresetV2List", [
                R("PTZPreset", [_op_info()], PresetId=1, PresetName="Gate", DNMode=0)])],
              ScanId=1, ScanName="scan1")])
    if operator_type == 2:
        return R("PTZTrackList", [
            R("PTZTrack", ID=1, Name="track1", StartPanPos=0, StartTiltPos=0, StartZoomPos=0)])
    if operator_type == 3:
        return R("PTZTourList", [
            R("PTZTour", [R("PTZTourPointV2List", [
                R("PTZTourPoint", PresetId=1, SpeedValue=5, StopTime=10),
                R("PTZTourPoint", PresetId=2, SpeedValue=5, StopTime=10)])],
              TourId=1, TourName="tour1")])
    if operator_type == 4:
        return R("PTZKeeper", StatusId=1, KeeperType=1, KeeperIdFromType=1, WaitTime=30)
    return None
