"""Media for the live stream: a file cut into access units, and the two framings
a device uses on a data connection (packets and slices)."""

import json
import os
import struct
import subprocess

# Codec codes carried in packet framing, and the matching slice codec bytes.
CODEC_H264 = 1
CODEC_H265 = 7
CODEC_MJPEG = 2
SLICE_CODEC = {CODEC_H264: 0x80, CODEC_H265: 0x81, CODEC_MJPEG: 0x83}

CODEC_G711A = 102
SLICE_AUDIO_CODEC = {CODEC_G711A: 0x90}

MEDIA_VIDEO = 1
MEDIA_AUDIO = 2
FRAME_KEY = 1
FRAME_P = 2

SLICE_MAX = 1572864


class Frame:
    __slots__ = ("data", "key")

    def __init__(self, data, key):
        self.data = data
        self.key = key


class Media:
    """A video elementary stream cut into frames, the first one a key frame."""

    def __init__(self, frames, codec, width=0, height=0):
        if not frames:
            raise ValueError("no frames")
        if not frames[0].key:
            raise ValueError("the first frame is not a key frame")
        self.frames = frames
        self.codec = codec
        self.width = width
        self.height = height


def codec_of(path, data):
    ext = os.path.splitext(path)[1].lower()
    if ext in (".h264", ".264", ".avc"):
        return CODEC_H264
    if ext in (".h265", ".265", ".hevc"):
        return CODEC_H265
    if ext in (".mjpeg", ".mjpg", ".jpg", ".jpeg"):
        return CODEC_MJPEG
    if data[:2] == b"\xff\xd8":
        return CODEC_MJPEG
    raise ValueError("cannot tell the codec of %s (use .h264, .h265 or .mjpeg)" % path)


def load(path, width=0, height=0):
    with open(path, "rb") as f:
        data = f.read()
    codec = codec_of(path, data)
    if codec == CODEC_MJPEG:
        frames = split_mjpeg(data)
    else:
        frames = split_annexb(data, codec)
    # A stream has to begin with a key frame; drop anything before the first one.
    first = next((i for i, fr in enumerate(frames) if fr.key), None)
    if first is None:
        raise ValueError("%s holds no key frame" % path)
    frames = frames[first:]
    if not (width and height):
        width, height = probe_size(path, codec)
    return Media(frames, codec, width, height)


def probe_size(path, codec):
    """Picture size through ffprobe when it is installed; (0, 0) otherwise."""
    fmt = {CODEC_H264: "h264", CODEC_H265: "hevc", CODEC_MJPEG: "mjpeg"}[codec]
    try:
        out = subprocess.run(
            ["ffprobe", "-v", "error", "-f", fmt, "-select_streams", "v:0",
             "-show_entries", "stream=width,height", "-of", "json", path],
            capture_output=True, timeout=20, check=True).stdout
        s = json.loads(out)["streams"][0]
        return int(s["width"]), int(s["height"])
    except (OSError, subprocess.SubprocessError, ValueError, KeyError, IndexError):
        return 0, 0


# ---------------------------------------------------------------- Annex B

def _nal_units(data):
    """(start, payload_start, end) of each NAL unit; start includes the start code."""
    starts = []
    i = 0
    n = len(data)
    while True:
        j = data.find(b"\x00\x00\x01", i)
        if j < 0:
            break
        sc = j - 1 if j > 0 and data[j - 1] == 0 else j
        starts.append((sc, j + 3))
        i = j + 3
    units = []
    for k, (sc, ps) in enumerate(starts):
        end = starts[k + 1][0] if k + 1 < len(starts) else n
        units.append((sc, ps, end))
    return units


def split_annexb(data, codec):
    """Cut an Annex B stream into access units (start codes kept)."""
    units = _nal_units(data)
    frames = []
    au_start = None
    seen_vcl = False
    key = False
    for sc, ps, end in units:
        if ps >= end:
            continue
        if codec == CODEC_H264:
            t = data[ps] & 0x1F
            vcl = 1 <= t <= 5
            first_slice = vcl and ps + 1 < end and bool(data[ps + 1] & 0x80)
            begins_au = t in (6, 7, 8, 9, 14, 15) or first_slice or 16 <= t <= 18
            is_key = t == 5
        else:
            t = (data[ps] >> 1) & 0x3F
            vcl = t < 32
            first_slice = vcl and ps + 2 < end and bool(data[ps + 2] & 0x80)
            begins_au = t in (32, 33, 34, 35, 39) or 41 <= t <= 44 or 48 <= t <= 55 or first_slice
            is_key = 16 <= t <= 23
        if au_start is None:
            au_start = sc
        elif seen_vcl and begins_au:
            frames.append(Frame(data[au_start:sc], key))
            au_start = sc
            seen_vcl = False
            key = False
        if vcl:
            seen_vcl = True
            key = key or is_key
    if au_start is not None and seen_vcl:
        frames.append(Frame(data[au_start:], key))
    return frames


# ---------------------------------------------------------------- JPEG

def split_mjpeg(data):
    """Cut concatenated JPEG pictures at their SOI/EOI markers."""
    frames = []
    i = 0
    n = len(data)
    while True:
        s = data.find(b"\xff\xd8", i)
        if s < 0:
            break
        e = _jpeg_end(data, s)
        if e is None:
            break
        frames.append(Frame(data[s:e], True))
        i = e
    return frames


def _jpeg_end(data, s):
    n = len(data)
    i = s + 2
    while i + 2 <= n:
        if data[i] != 0xFF:
            return None
        m = data[i + 1]
        if m == 0xFF:
            i += 1
            continue
        if m == 0xD9:
            return i + 2
        if 0xD0 <= m <= 0xD7 or m == 0x01:
            i += 2
            continue
        if i + 4 > n:
            return None
        (ln,) = struct.unpack(">H", data[i + 2:i + 4])
        i += 2 + ln
        if m == 0xDA:
            # Entropy-coded data runs to the next marker that is not a stuffed byte or RSTn.
            while i + 1 < n:
                if data[i] == 0xFF and data[i + 1] != 0 and not (0xD0 <= data[i + 1] <= 0xD7):
                    break
                i += 1
    return None


# ---------------------------------------------------------------- framings

class FrameInfo:
    """What a packet or slice says about one frame besides its bytes."""

    __slots__ = ("seq", "ts_us", "wall_us", "stream_id", "width", "height", "codec",
                 "bitrate", "fps", "key", "channel", "media_type")

    def __init__(self, **kw):
        self.media_type = MEDIA_VIDEO
        for k, v in kw.items():
            setattr(self, k, v)


def packet(info, data, pack_format=1, attr_a=1):
    """Packet framing: 20-byte head, 4-byte info length (50), 50 bytes of info, payload."""
    d = len(data)
    head = struct.pack(">BBHIBIHBI", 0xFF, 0x01, 0, info.seq & 0xFFFFFFFF, 0, 0, 0,
                       pack_format, 4 + 50 + d)
    text = b"\0" * 10
    fi = struct.pack(
        ">IIIIIBBHHBBBHBBbbIb",
        info.seq & 0xFFFFFFFF,
        (info.ts_us >> 32) & 0xFFFFFFFF, info.ts_us & 0xFFFFFFFF,
        (info.wall_us >> 32) & 0xFFFFFFFF, info.wall_us & 0xFFFFFFFF,
        attr_a,                              # attribute A
        info.stream_id & 0xFF,
        info.height & 0xFFFF, info.width & 0xFFFF,
        pack_format,
        info.media_type,
        info.codec,
        info.bitrate & 0xFFFF,
        info.fps & 0xFF,
        FRAME_KEY if info.key else FRAME_P,
        0, 0,                                # attributes B and C
        d,
        max(-128, min(127, info.channel)))
    assert len(fi) == 40
    return head + struct.pack(">I", 50) + fi + text + data


def slice_frame(info, data):
    """Slice framing's frame: little-endian 20-byte video header, then the data."""
    kind = 0x02 | (0x80 if info.key else 0)
    return struct.pack("<BBHHHIQ", kind, SLICE_CODEC.get(info.codec, 0xFF), 0,
                       info.width & 0xFFFF, info.height & 0xFFFF, 0, info.ts_us) + data


def audio_slice_frame(info, data):
    """Slice framing's audio frame: kind 1, codec byte, the audio format (1 channel, 8 bits,
    8000 Hz), then the time stamp; 20 bytes of header."""
    return struct.pack("<BBHBBHIQ", 0x01, SLICE_AUDIO_CODEC.get(info.codec, 0xFF), 0, 1, 8, 8000,
                       0, info.ts_us) + data


def slices(channel, stream_id, frame, slice_size):
    """Cut one slice-framed frame into slices: first 0x00, middle 0x01, last 0x80.

    A frame that fits one slice is sent as a last slice alone.
    """
    ch = channel if 1 <= channel <= 128 else 1
    sb = 0x20 if stream_id == 2 else 0x01
    size = max(1, min(slice_size, SLICE_MAX))
    parts = [frame[i:i + size] for i in range(0, len(frame), size)] or [b""]
    out = []
    for k, part in enumerate(parts):
        if k == len(parts) - 1:
            t = 0x80
        elif k == 0:
            t = 0x00
        else:
            t = 0x01
        out.append(struct.pack("<BBBBI", t, 0, ch, sb, len(part)) + part)
    return out
