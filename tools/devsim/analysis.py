"""Private analysis frames: the analysis data block that a device sends as the whole payload of a
private-stream frame (media type 4, codec code 204 in packet framing; frame kind 4 in slice
framing), built from rules and targets given on a control line, and queued on the running
streams so that each goes out between two video frames.

    {"do": "analysis", "version": 1,
     "rules": [{"id": 1, "attr": 0, "kind": 1, "points": [[10, 10], [90, 90]], "targets": [7]}],
     "targets": [{"id": 7, "kind": 1, "values": [1.5, 0.25], "point": [50, 40],
                  "rect": [40, 30, 60, 50], "outline": [[40, 30], [60, 50]]}]}

Block layout (multi-byte fields big-endian): 0xFE, version, 16-bit length L of the two sections,
the target (measurement) section, the rule (region) section, the 8-bit sum of the bytes from the
version to the last section byte, 0xFF. A section is a count byte and that many items. Target
item: 0xFA, number (from 1), 32-bit id, kind, two values (whole byte, hundredths byte), point x
and y, rectangle left and top, two unused bytes, rectangle right and bottom, two unused bytes,
outline point count and points (x, y bytes), 0xFB. Rule item: 0xFC, number, 32-bit id, attribute
byte (0xFF: clear everything), kind byte (1 rule with targets, 2 rule ended), polygon point count
and points, target id count and 32-bit ids, 0xFD. Coordinates are percent of the picture.
"""

import struct
import threading

import media

MEDIA_PRIVATE = 4
CODEC_ANALYSIS = 204
SLICE_KIND_PRIVATE = 4
# The slice codec table has no byte for analysis data; any byte outside it reads as "other".
SLICE_CODEC_OTHER = 0xFF


def _byte(v, what):
    v = int(v)
    if not 0 <= v <= 255:
        raise ValueError("%s %d is outside 0-255" % (what, v))
    return v


def _value(v):
    """A value as its whole byte and its hundredths byte."""
    whole = int(v)
    return bytes([_byte(whole, "value"), _byte(round((float(v) - whole) * 100), "hundredths")])


def _points(points, what):
    if len(points) > 255:
        raise ValueError("more than 255 %s points" % what)
    return bytes([len(points)]) + b"".join(bytes([_byte(x, "x"), _byte(y, "y")]) for x, y in points)


def target_item(number, t):
    values = list(t.get("values", [0, 0])) + [0, 0]
    left, top, right, bottom = t.get("rect", [0, 0, 0, 0])
    x, y = t.get("point", [0, 0])
    return (struct.pack(">BBIB", 0xFA, number, int(t["id"]) & 0xFFFFFFFF, _byte(t.get("kind", 1), "kind"))
            + _value(values[0]) + _value(values[1])
            + bytes([_byte(x, "x"), _byte(y, "y"), _byte(left, "left"), _byte(top, "top"), 0, 0,
                     _byte(right, "right"), _byte(bottom, "bottom"), 0, 0])
            + _points(t.get("outline", []), "outline") + b"\xfb")


def rule_item(number, r):
    ids = [int(i) & 0xFFFFFFFF for i in r.get("targets", [])]
    if len(ids) > 255:
        raise ValueError("more than 255 target ids in a rule")
    return (struct.pack(">BBIBB", 0xFC, number, int(r["id"]) & 0xFFFFFFFF, _byte(r.get("attr", 0), "attr"),
                        _byte(r.get("kind", 1), "kind"))
            + _points(r.get("points", []), "polygon")
            + bytes([len(ids)]) + b"".join(struct.pack(">I", i) for i in ids) + b"\xfd")


def _section(items, build):
    if len(items) > 255:
        raise ValueError("more than 255 items in a section")
    return bytes([len(items)]) + b"".join(build(k + 1, item) for k, item in enumerate(items))


def block(rules=(), targets=(), version=1):
    """The analysis data block of the rules and targets."""
    if version not in (1, 2):
        raise ValueError("version must be 1 or 2")
    body = _section(list(targets), target_item) + _section(list(rules), rule_item)
    if len(body) >= 32768:
        raise ValueError("analysis block too long")
    head = struct.pack(">BBH", 0xFE, version, len(body))
    return head + body + bytes([sum(head[1:] + body) & 0xFF, 0xFF])


def frame_parts(data, info, slice_mode, channel, stream_id, slice_size):
    """The packet or slices that carry one private frame."""
    if slice_mode:
        frame = struct.pack("<BBHIQ", SLICE_KIND_PRIVATE, SLICE_CODEC_OTHER, 0, 0, info.ts_us) + data
        return media.slices(channel, stream_id, frame, slice_size)
    return [media.packet(info, data)]


# Private frames waiting per pusher, sent after its next video frame.
_pending = {}
_lock = threading.Lock()


def control(dev, req):
    """{"do": "analysis", ...}: queue one private frame on every running video stream."""
    data = block(req.get("rules", []), req.get("targets", []), int(req.get("version", 1)))
    with dev.lock:
        pushers = [c.pusher for c in dev.consumers.values()
                   if c.kind == "video" and c.pusher and c.pusher.alive()]
    with _lock:
        for p in pushers:
            _pending.setdefault(p, []).append(data)
    return {"queued": len(pushers), "bytes": len(data)}


def flush(pusher, conn, n, ts, stream_id, slice_mode):
    """Sends the private frames queued for the pusher; False when the connection failed."""
    with _lock:
        blocks = _pending.pop(pusher, [])
    args = pusher.dev.args
    for data in blocks:
        info = media.FrameInfo(seq=n, ts_us=ts, wall_us=0, stream_id=stream_id, width=0, height=0,
                               codec=CODEC_ANALYSIS, bitrate=0, fps=args.fps, key=False,
                               channel=pusher.consumer.camera, media_type=MEDIA_PRIVATE)
        for part in frame_parts(data, info, slice_mode, pusher.consumer.camera, stream_id, args.slice_size):
            if not conn.send_raw(part):
                return False
        pusher.dev.log({"conn": conn.id, "event": "analysis frame", "bytes": len(data)})
    return True
