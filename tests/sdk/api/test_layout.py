"""The interface structs as ctypes writes them from the documented tables, against what a C
program built from Morvane.h prints (sizeof/offsetof), and the library used through ctypes: the
PTZ list limits, an empty list leaving the caller's struct byte for byte, a 32-character user
name, and a frame callback whose AVFrameInfo points at the frame's own payload.

Run by ctest with MORVANE_LIB, LAYOUT_PRINT and DEVSIM set."""

import ctypes as C
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

i32, u16, u8, i64, dbl = C.c_int32, C.c_uint16, C.c_uint8, C.c_int64, C.c_double
ptr = C.c_void_p
ulong = C.c_ulong


def chars(n):
    return C.c_char * n


def struct(name, size, fields):
    """fields: (name, ctype, documented offset)."""
    cls = type(name, (C.Structure,), {"_fields_": [(f, t) for f, t, _ in fields]})
    cls.documented = {f: o for f, _, o in fields}
    cls.documented_size = size
    return cls


TimeInfo = struct("TimeInfo", 24, [
    ("TimeZone", i32, 0), ("DaylightSavingTime", u16, 4), ("Year", u16, 6), ("Month", u16, 8),
    ("Day", u16, 10), ("DayOfWeek", u16, 12), ("Hour", u16, 14), ("Minute", u16, 16), ("Second", u16, 18),
    ("Milliseconds", i32, 20)])
PTZPresetInfo = struct("PTZPresetInfo", 160, [
    ("PresetId", i32, 0), ("PresetName", chars(36), 4), ("DNMode", i32, 40), ("Padding1", chars(4), 44),
    ("CommonID", i32, 48), ("PanSpeed", i32, 52), ("TiltSpeed", i32, 56), ("ZoomSpeedValue", i32, 60),
    ("FocusSpeedValue", i32, 64), ("DirectionValue", i32, 68), ("StopTime", i32, 72), ("Type", i32, 76),
    ("PanPosion", i32, 80), ("TiltPosion", i32, 84), ("ZoomValue", i32, 88), ("DZoomValue", i32, 92),
    ("DayFocusValue", i32, 96), ("NightFocusValue", i32, 100), ("AlarmIOState", u8 * 3, 104),
    ("PTZVersion", chars(37), 107), ("MCUTemperature", dbl, 144), ("VerticalMaxPosition", i32, 152)])
PTZTourPointInfo = struct("PTZTourPointInfo", 12, [
    ("PresetId", i32, 0), ("SpeedValue", i32, 4), ("StopTime", i32, 8)])
PTZTourInfo = struct("PTZTourInfo", 180, [
    ("TourId", i32, 0), ("TourName", chars(32), 4), ("Points", PTZTourPointInfo * 12, 36)])
PTZScanInfo = struct("PTZScanInfo", 1968, [
    ("ScanId", i32, 0), ("ScanName", chars(36), 4), ("PresetCount", i32, 40),
    ("Presets", PTZPresetInfo * 12, 48)])
PTZTraceCmdInfo = struct("PTZTraceCmdInfo", 36, [
    ("PTStatus", i32, 0), ("IntervalTime", i32, 4), ("CmdID", i32, 8), ("PanSpeed", i32, 12),
    ("TiltSpeed", i32, 16), ("ZoomSpeed", i32, 20), ("PanSteps", i32, 24), ("TiltSteps", i32, 28),
    ("ZoomPos", i32, 32)])
PTZTrackInfo = struct("PTZTrackInfo", 232, [
    ("ID", i32, 0), ("Name", chars(32), 4), ("StartPanPos", i32, 36), ("StartTiltPos", i32, 40),
    ("StartZoomPos", i32, 44), ("CommandCount", i32, 48), ("Commands", PTZTraceCmdInfo * 5, 52)])
ROIInfoParamInfo = struct("ROIInfoParamInfo", 64, [
    ("Name", chars(32), 0), ("StreamID", i32, 32), ("IndexID", i32, 36), ("EnableFlag", u8, 40),
    ("ROILevel", i32, 44), ("TopX", i32, 48), ("TopY", i32, 52), ("Width", i32, 56), ("Height", i32, 60)])

STRUCTS = [
    struct("LoginInfo", 240, [
        ("Address", chars(50), 0), ("Port", u16, 50), ("IPProtoVer", i32, 52), ("UserName", chars(33), 56),
        ("Password", chars(21), 89), ("DeviceId", chars(33), 110), ("DeviceName", chars(33), 143),
        ("DeviceType", i32, 176), ("RouterMappingEnableFlag", u8, 180), ("RouterAddr", chars(49), 181),
        ("RouterMappingControlPort", u16, 230), ("RouterMappingTCPAVPort", u16, 232),
        ("RouterMappingRTSPPort", u16, 234), ("RouterMappingRTPPort", u16, 236),
        ("RouterMappingRTCPPort", u16, 238)]),
    struct("DeviceConnectStateInfo", 92, [
        ("Reserved", i32, 0), ("State", i32, 4), ("DeviceType", i32, 8), ("DeviceName", chars(48), 12),
        ("DeviceId", chars(32), 60)]),
    # 64-bit: the window (an X11 id) at 16.
    struct("LivePlayerParam", 24, [
        ("ChannelId", i32, 0), ("StreamId", i32, 4), ("TransferType", i32, 8), ("PlayerOption", u8, 12),
        ("StreamOption", u8, 13), ("Unused", u8 * 2, 14), ("Window", ulong, 16)]),
    struct("UserParamEventInfo", 36, [("UserName", chars(32), 0), ("EventId", i32, 32)]),
    struct("ChannelInfoData", 92, [
        ("LocalChannelID", i32, 0), ("State", i32, 4), ("DeviceType", i32, 8), ("ChannelName", chars(48), 12),
        ("DeviceID", chars(32), 60)]),
    struct("AlarmSourceInfo", 220, [
        ("DeviceId", chars(32), 0), ("DeviceType", i32, 32), ("DeviceIp", chars(48), 36), ("MajorType", i32, 84),
        ("MinorType", i32, 88), ("SourceId", i32, 92), ("SourceName", chars(32), 96), ("AlarmFlag", i32, 128),
        ("TimeZone", i32, 132), ("DaylightSavingTime", u16, 136), ("Year", u16, 138), ("Month", u16, 140),
        ("Day", u16, 142), ("DayOfWeek", u16, 144), ("Hour", u16, 146), ("Minute", u16, 148),
        ("Second", u16, 150), ("Milliseconds", i32, 152), ("Description", chars(64), 156)]),
    # 64-bit: Data at 72, PrivateData at 96.
    struct("AVFrameInfo", 104, [
        ("FrameTag", i32, 0), ("MediaType", i32, 4), ("Codec", i32, 8), ("SubType", i32, 12),
        ("SequenceNo", i32, 16), ("FrameType", i32, 20), ("TimeStamp", i64, 24), ("SecondTime", i64, 32),
        ("InfoWord", i32, 40), ("InfoByte", i32, 44), ("Width", i32, 48), ("Height", i32, 52),
        ("ChannelFlag", i32, 56), ("FrameRate", i32, 60), ("Discontinuity", i32, 64), ("Data", ptr, 72),
        ("DataLength", i32, 80), ("DataCapacity", i32, 84), ("PrivateDataLength", i32, 88),
        ("PrivateData", ptr, 96)]),
    struct("DiscoveredDeviceInfo", 396, [
        ("DeviceId", chars(32), 0), ("DeviceType", i32, 32), ("DeviceName", chars(32), 36),
        ("DeviceIP", chars(48), 68), ("DevicePort", u16, 116), ("MACAddr", chars(20), 118),
        ("ManufacturerName", chars(32), 138), ("ManufacturerId", chars(64), 170),
        ("ProductModel", chars(32), 234), ("SN", chars(32), 266), ("SoftWareInfo", chars(48), 298),
        ("HardWareInfo", chars(50), 346)]),
    struct("InfraredParamInfo", 20, [
        ("Mode", i32, 0), ("Near", i32, 4), ("Middle", i32, 8), ("Far", i32, 12), ("BrightnessMode", i32, 16)]),
    struct("PTZKeeperInfo", 16, [
        ("StatusId", i32, 0), ("KeeperType", i32, 4), ("KeeperIdFromType", i32, 8), ("WaitTime", i32, 12)]),
    PTZPresetInfo,
    struct("PTZPresetListInfo", 40808, [("Count", i32, 0), ("Presets", PTZPresetInfo * 255, 8)]),
    PTZScanInfo,
    struct("PTZScanListInfo", 23624, [("Count", i32, 0), ("Scans", PTZScanInfo * 12, 8)]),
    PTZTourPointInfo, PTZTourInfo,
    struct("PTZTourListInfo", 2164, [("Count", i32, 0), ("Tours", PTZTourInfo * 12, 4)]),
    PTZTraceCmdInfo, PTZTrackInfo,
    struct("PTZTrackListInfo", 1396, [("Count", i32, 0), ("Tracks", PTZTrackInfo * 6, 4)]),
    TimeInfo,
    struct("QueryConditionInfo", 108, [
        ("DeviceId", chars(36), 0), ("ChannelId", i32, 36), ("RecordMode", i32, 40), ("SelectMode", i32, 44),
        ("MajorType", i32, 48), ("MinorType", i32, 52), ("Precision", i32, 56), ("BeginTime", TimeInfo, 60),
        ("EndTime", TimeInfo, 84)]),
    struct("RecordTimeSegmentData", 60, [
        ("Lock", u8, 0), ("AlarmRecord", u8, 1), ("Padding", u8 * 2, 2), ("VideoEncoderType", i32, 4),
        ("RecordDataLength", i32, 8), ("RecordBeginTime", TimeInfo, 12), ("RecordEndTime", TimeInfo, 36)]),
    struct("RecordCtrlInfo", 152, [
        ("DeviceId", chars(33), 0), ("DeviceIp", chars(51), 33), ("ChannelId", i32, 84),
        ("RecordBeginTime", i32, 88), ("RecordBeginTimeStruct", TimeInfo, 92), ("RecordEndTime", i32, 116),
        ("RecordEndTimeStruct", TimeInfo, 120), ("LockFile", u8, 144), ("Alarm", u8, 145),
        ("Operation", i32, 148)]),
    ROIInfoParamInfo,
    struct("ROIInfoListInfo", 644, [("Count", i32, 0), ("Regions", ROIInfoParamInfo * 10, 4)]),
    # 64-bit: Data at 40, 8 bytes wide; every later field 4 bytes further on.
    struct("RecordFrameInfo", 96, [
        ("FrameTag", i32, 0), ("MediaType", i32, 4), ("Codec", i32, 8), ("SubType", i32, 12),
        ("SequenceNo", i32, 16), ("FrameType", i32, 20), ("TimeStamp", i64, 24), ("NotWritten", u8 * 8, 32),
        ("Data", ptr, 40), ("DataLength", i32, 48), ("FrameRate", i32, 52), ("InfoWord", i32, 56),
        ("InfoByte", i32, 60), ("Width", i32, 64), ("Height", i32, 68), ("ChannelFlag", i32, 72),
        ("DataCapacity", i32, 76), ("Reserved", i32, 80), ("HeaderValue1", i32, 84), ("HeaderValue2", i32, 88)]),
    struct("HostNetworkInfo", 264, [
        ("DHCP", i32, 0), ("NetId", i32, 4), ("WorkingType", i32, 8), ("IPProtoVer", i32, 12),
        ("LocalIp", chars(49), 16), ("LocalSubnetMask", chars(49), 65), ("Gateway", chars(49), 114),
        ("PrimaryDNSIp", chars(49), 163), ("SpareDNSIp", chars(49), 212)]),
]
BY_NAME = {s.__name__: s for s in STRUCTS}


class LayoutTest(unittest.TestCase):
    def test_ctypes_tables_match_the_header(self):
        printed = subprocess.run([os.environ["LAYOUT_PRINT"]], check=True, capture_output=True,
                                 text=True).stdout.split("\n")
        sizes, offsets = {}, {}
        for line in filter(None, printed):
            kind, name, value = line.split()
            (sizes if kind == "size" else offsets)[name] = int(value)
        self.assertEqual(set(sizes), set(BY_NAME), "every struct of the header is in the tables")
        for name, cls in BY_NAME.items():
            with self.subTest(struct=name):
                self.assertEqual(cls.documented_size, C.sizeof(cls))
                self.assertEqual(sizes[name], C.sizeof(cls))
                header_fields = {k.split(".")[1] for k in offsets if k.startswith(name + ".")}
                self.assertEqual(header_fields, set(cls.documented))
                for field, documented in cls.documented.items():
                    self.assertEqual(documented, getattr(cls, field).offset, field)
                    self.assertEqual(offsets[name + "." + field], documented, field)


class Device:
    """The simulator on a free port; its request log."""

    def __init__(self, *args):
        self.folder = tempfile.mkdtemp(prefix="layout-")
        self.log = os.path.join(self.folder, "requests.jsonl")
        self.proc = subprocess.Popen([sys.executable, os.environ["DEVSIM"], "--port", "0", "--log", self.log]
                                     + list(args), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.port = json.loads(self.proc.stdout.readline())["port"]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(10)


LIB = None


def lib():
    global LIB
    if LIB is None:
        LIB = C.CDLL(os.environ["MORVANE_LIB"])
        LIB.SDK_Init()
    return LIB


def login(port, user=b"admin", password=b"admin"):
    info = BY_NAME["LoginInfo"]()
    info.Address = b"127.0.0.1"
    info.Port = port
    info.IPProtoVer = 1
    C.memmove(C.addressof(info) + BY_NAME["LoginInfo"].UserName.offset, user, len(user))
    info.Password = password
    info.DeviceType = 1
    handle = C.c_int(0)
    result = lib().SDK_Login(C.byref(handle), C.byref(info), 1000)
    return result, handle.value


class LibraryTest(unittest.TestCase):
    def ptz(self, profile):
        device = Device("--ptz-lists", profile)
        self.addCleanup(device.close)
        result, handle = login(device.port)
        self.assertEqual(0, result)
        self.addCleanup(lib().SDK_Logout, handle)
        ptz = C.c_int(0)
        self.assertEqual(0, lib().SDK_PTZController_OpenPTZ(handle, 1, C.byref(ptz)))
        self.addCleanup(lib().SDK_PTZController_ClosePTZ, ptz)
        return ptz

    def test_lists_are_cut_to_their_arrays(self):
        ptz = self.ptz("full")
        presets = BY_NAME["PTZPresetListInfo"]()
        self.assertEqual(0, lib().SDK_PTZController_Ctrl(ptz, 19, 0, C.byref(presets)))
        self.assertEqual(255, presets.Count)
        last = presets.Presets[254]
        self.assertEqual((255, b"preset255", 1), (last.PresetId, last.PresetName, last.DNMode))
        self.assertEqual((255, 5, 6, 9), (last.CommonID, last.PanSpeed, last.TiltSpeed, last.StopTime))
        self.assertEqual((355, 455, 5), (last.PanPosion, last.TiltPosion, last.NightFocusValue))
        self.assertEqual([0, 1, 0], list(last.AlarmIOState))
        self.assertEqual(b"V255", last.PTZVersion)
        self.assertEqual((36.5, 90), (last.MCUTemperature, last.VerticalMaxPosition))

        scans = BY_NAME["PTZScanListInfo"]()
        self.assertEqual(0, lib().SDK_PTZController_Ctrl(ptz, 29, 0, C.byref(scans)))
        self.assertEqual(12, scans.Count)
        self.assertEqual(12, scans.Scans[11].PresetCount)
        self.assertEqual(b"preset12", scans.Scans[11].Presets[11].PresetName)

        tracks = BY_NAME["PTZTrackListInfo"]()
        self.assertEqual(0, lib().SDK_PTZController_Ctrl(ptz, 24, 0, C.byref(tracks)))
        self.assertEqual(6, tracks.Count)
        self.assertEqual(5, tracks.Tracks[5].CommandCount)
        self.assertEqual(50, tracks.Tracks[5].Commands[4].IntervalTime)

        tours = BY_NAME["PTZTourListInfo"]()
        C.memset(C.byref(tours), 0x5A, C.sizeof(tours))
        self.assertEqual(0, lib().SDK_PTZController_Ctrl(ptz, 35, 0, C.byref(tours)))
        self.assertEqual(12, tours.Count)
        self.assertEqual([p for p in range(1, 13)], [tours.Tours[11].Points[k].PresetId for k in range(12)])
        self.assertEqual(b"tour12", tours.Tours[11].TourName)

    def test_an_empty_list_leaves_the_struct_byte_for_byte(self):
        ptz = self.ptz("empty")
        for command, name in ((24, "PTZTrackListInfo"), (29, "PTZScanListInfo"), (35, "PTZTourListInfo")):
            with self.subTest(command=command):
                target = BY_NAME[name]()
                C.memset(C.byref(target), 0xA5, C.sizeof(target))
                before = bytes(target)
                lib().SDK_PTZController_Ctrl(ptz, command, 0, C.byref(target))
                self.assertEqual(before, bytes(target))

    def test_a_32_character_user_name_logs_in(self):
        user = b"u" * 32
        device = Device("--user", user.decode())
        self.addCleanup(device.close)
        result, handle = login(device.port, user)
        self.assertEqual(0, result)
        self.assertEqual(0, lib().SDK_Logout(handle))
        with open(device.log) as f:
            logins = [json.loads(line) for line in f if '"cmd": 11001' in line]
        self.assertEqual(user.decode(), logins[0]["login"]["user"])

    def test_a_frame_callback_points_at_the_frames_own_payload(self):
        folder = tempfile.mkdtemp(prefix="layout-clip-")
        clip = os.path.join(folder, "clip.h264")
        subprocess.run([sys.executable, os.path.join(os.path.dirname(os.environ["DEVSIM"]), "makemedia.py"),
                        "--codec", "h264", "--seconds", "0.5", "--size", "160x120", clip], check=True,
                       capture_output=True)
        device = Device("--media", clip, "--size", "160x120", "--fps", "50")
        self.addCleanup(device.close)
        with open(clip, "rb") as f:
            data = f.read()
        result, handle = login(device.port)
        self.assertEqual(0, result)
        self.addCleanup(lib().SDK_Logout, handle)
        frames = []
        seen = threading.Event()
        AVFrameInfo = BY_NAME["AVFrameInfo"]
        callback_type = C.CFUNCTYPE(None, C.c_int, C.POINTER(AVFrameInfo), C.c_ssize_t)

        def on_frame(h, frame, user):
            f = frame.contents
            if f.MediaType == 1 and len(frames) < 5:
                frames.append((h, user, f.FrameType, C.string_at(f.Data, f.DataLength)))
                if len(frames) == 5:
                    seen.set()

        cb = callback_type(on_frame)
        # The library may call back until the controller is closed: the callback outlives the
        # close (clean-ups run last registered first).
        self.addCleanup(lambda keep=cb: None)
        video = C.c_int(0)
        self.assertEqual(0, lib().SDK_VideoController_Open(handle, 1, 1, 1, C.byref(video)))
        self.addCleanup(lib().SDK_VideoController_Close, video)
        self.assertEqual(0, lib().SDK_VideoController_SetAVDataCallback(video, cb, C.c_ssize_t(1234)))
        self.assertEqual(0, lib().SDK_VideoController_StartVideo(video))
        self.assertTrue(seen.wait(10))
        lib().SDK_VideoController_StopVideo(video)
        for h, user, _, payload in frames:
            self.assertEqual((video.value, 1234), (h, user))
            self.assertTrue(payload.startswith(b"\0\0\0\1") or payload.startswith(b"\0\0\1"))
            self.assertIn(payload, data, "the payload is one access unit of the clip")
        self.assertEqual(1, frames[0][2], "the first frame is a key frame")


if __name__ == "__main__":
    unittest.main()
