#!/usr/bin/env python3
"""An independent MPEG transport stream writer for the reading tests, written from the stream
layout alone (it shares no code with the library): one program, PAT and PMT before every video
I frame, one PES packet of 19 header bytes per frame, the PCR and the 28-byte information block
in the adaptation field of a frame's first packet, and damage on demand.

    ts_writer.py SCENARIO OUT.ts OUT.json

OUT.json lists what a reader must give for every frame it can return: media type, codec,
sequence number, time stamp (microseconds, by the reader's timing rules), payload length and
its MD5."""

import hashlib
import random
import json
import struct
import sys

PACKET = 188
STREAM_TYPES = {1: 0x1B, 7: 0x24, 0: 0x10, 110: 0x0F, 102: 0xF1, 204: 0xCC}
NAMES = {1: b"H.264", 7: b"H.265", 0: b"Mpeg4", 110: b"UNKNOWN", 102: b"G711A", 204: b"UNKNOWN"}


def crc32_mpeg(data):
    crc = 0xFFFFFFFF
    for b in data:
        crc ^= b << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def section(table_id, body_after_length):
    length = len(body_after_length) + 4
    head = bytes([table_id, 0xB0 | (length >> 8), length & 0xFF])
    s = head + body_after_length
    return s + struct.pack(">I", crc32_mpeg(s))


def pat(version):
    body = struct.pack(">HBBB", 0x0100, 0xC1 | (version << 1), 0, 0) + struct.pack(">HH", 0x1000, 0xE000 | 0x1000)
    return section(0x00, body)


def pmt(version, pcr_pid, streams):
    info = b"TS stream"
    body = struct.pack(">HBBB", 0x1000, 0xC1 | (version << 1), 0, 0)
    body += struct.pack(">HH", 0xE000 | pcr_pid, 0xF000 | len(info)) + info
    for stype, pid, name in streams:
        body += bytes([stype]) + struct.pack(">HH", 0xE000 | pid, 0xF000 | len(name)) + name
    return section(0x02, body)


def ts_stamp(prefix, t):
    t &= (1 << 33) - 1
    return bytes([(prefix << 4) | ((t >> 29) & 0x0E) | 1, (t >> 22) & 0xFF, ((t >> 14) & 0xFE) | 1,
                  (t >> 7) & 0xFF, ((t << 1) & 0xFE) | 1])


def pes(stream_id, payload, t, iframe):
    n = len(payload) + 13
    if n > 65520:
        n = 0
    return (b"\x00\x00\x01" + bytes([stream_id]) + struct.pack(">H", n) +
            bytes([0x8B if iframe else 0x83, 0xC0, 10]) + ts_stamp(3, t) + ts_stamp(1, t) + payload)


def info_block(seq, height, width, rate, t90k, info_byte=1, info_word=0):
    return (b"\0\0" + struct.pack("<I", seq & 0xFFFFFFFF) + bytes([info_byte]) + struct.pack("<HH", height, width) +
            bytes([rate]) + struct.pack("<H", info_word) + b"\0" * 4 + struct.pack("<q", t90k) + b"\0\0")


class Writer:
    def __init__(self):
        self.cc = {}
        self.packets = []      # (frame index or None, bytes)

    def _head(self, pid, pusi, afc):
        c = self.cc.get(pid, 0)
        self.cc[pid] = (c + 1) & 0xF
        return bytes([0x47, (0x40 if pusi else 0) | 0x20 | (pid >> 8), pid & 0xFF, (afc << 4) | c])

    def psi(self, pid, sec, owner=None):
        data = b"\x00" + sec
        first = True
        while data:
            chunk, data = data[:184], data[184:]
            self.packets.append((owner, self._head(pid, first, 1) + chunk + b"\xFF" * (184 - len(chunk))))
            first = False

    def frame(self, pid, unit, pcr, iframe, private, owner):
        af = bytes([(0x40 if iframe else 0) | 0x10 | (0x02 if private else 0)])
        af += struct.pack(">I", (pcr >> 1) & 0xFFFFFFFF) + bytes([((pcr & 1) << 7) | 0x7E, 0])
        if private:
            af += bytes([len(private)]) + private
        room = 184 - 1 - len(af)
        take = min(room, len(unit))
        af += b"\xFF" * (room - take)
        self.packets.append((owner, self._head(pid, True, 3) + bytes([len(af)]) + af + unit[:take]))
        rest = unit[take:]
        while rest:
            if len(rest) >= 184:
                self.packets.append((owner, self._head(pid, False, 1) + rest[:184]))
                rest = rest[184:]
            elif len(rest) == 183:
                self.packets.append((owner, self._head(pid, False, 3) + b"\x00" + rest))
                rest = b""
            else:
                fill = 183 - len(rest)
                self.packets.append((owner, self._head(pid, False, 3) + bytes([fill, 0]) + b"\xFF" * (fill - 1) + rest))
                rest = b""


def payload_of(n, seed):
    return random.Random(seed).randbytes(n)


def build(frames, info=True):
    """frames: dicts kind ('v'/'a'), codec, iframe, size, t (90 kHz), seq. Returns the writer
    and, per frame, its stream id and PID."""
    w = Writer()
    version = {"pat": 0, "pmt": 0}
    streams = []          # (stream_type, pid, name) in order
    current = {}          # kind -> (codec, pid, sid)
    counters = {"v": 0, "a": 0}
    pcr_pid = 0
    placed = []
    listed = set()        # PIDs a reader has seen in a PMT so far
    pmt_dirty = True
    for i, f in enumerate(frames):
        kind, codec = f["kind"], f["codec"]
        if kind not in current or current[kind][0] != codec:
            n = counters[kind]
            if kind in current:
                streams = [s for s in streams if s[1] != current[kind][1]]
            if kind == "v":
                pid, sid = 0x1011 + (n % 15), 0xE0 | (n % 15)
                counters[kind] = (n % 15) + 1
                pcr_pid = pid
            else:
                pid, sid = 0x1021 + (n % 15), 0xC0 | (n % 15)
                counters[kind] = (n % 15) + 1
            current[kind] = (codec, pid, sid)
            streams.append((STREAM_TYPES[codec], pid, NAMES[codec]))
            pmt_dirty = True
        _, pid, sid = current[kind]
        data = f["unit"] if "unit" in f else payload_of(f["size"], i + 1)
        if f["iframe"] and kind == "v":
            version["pat"] = 1
            if pmt_dirty:
                version["pmt"] = (version["pmt"] + 1) & 31
                pmt_dirty = False
            w.psi(0, pat(version["pat"]))
            w.psi(0x1000, pmt(version["pmt"], pcr_pid, streams))
            listed.update(s[1] for s in streams)
        private = b""
        if f["iframe"] and kind == "v" and info and f.get("info", True):
            private = info_block(f["seq"], 1080, 1920, 25, f.get("block_t", f["t"]))
        w.frame(pid, pes(sid, data, f["t"], f["iframe"]), f["t"], f["iframe"], private, i)
        # A stream first listed by the next PMT is not known to a reader yet.
        placed.append({"pid": pid, "data": data, "listed": pid in listed})
    return w, placed


I64_MIN, I64_MAX = -(1 << 63), (1 << 63) - 1
TWENTY_YEARS = 630720000000000


def held(v):
    """A reader's 64-bit time: held to the signed 64-bit range."""
    return max(I64_MIN, min(I64_MAX, v))


def block_micros(bt):
    """A block time below twenty 365-day years in microseconds is 90 kHz ticks."""
    return held(int(bt / 90000 * 1000000)) if bt < TWENTY_YEARS else bt


def expect(frames, placed, lost=(), at_end=False):
    """The frames a reader gives, by its timing rules: it starts at the first video I frame
    with an information block; block frames take the block's time and number; other video
    frames the last number + 1 and the running time + their distance (1 us to 3 s), else + 40
    ms; other frames the running time; never backwards. The last frame stays pending, unless
    the reader is told that the data has ended (at_end)."""
    out = []
    started = False
    seq = 0
    running = 0
    prev_video = 0
    for i, f in enumerate(frames if at_end else frames[:-1]):
        t = int(f["t"] / 90000 * 1000000)
        if i in lost or not placed[i]["listed"]:
            continue
        if f["kind"] == "v":
            if f["iframe"] and f.get("info", True) and f.get("has_info", True):
                ts = block_micros(f.get("block_t", f["t"]))
                seq = f["seq"] & 0xFFFFFFFF
                started = True
                prev_video = t
            else:
                seq = (seq + 1) & 0xFFFFFFFF
                d = t - prev_video
                running = held(running + (d if 1 <= d <= 3000000 else 40000))
                ts = running
                prev_video = t
        else:
            ts = running      # other frames take the video's running time and no number
        if running > ts:
            ts = held(running + 1)
        running = ts
        if not started:
            continue
        seq_signed = seq - (1 << 32) if seq >= (1 << 31) else seq
        if f["kind"] != "v":
            seq_signed = 0
        out.append({"index": i, "media": 1 if f["kind"] == "v" else 2, "codec": f["codec"],
                    "seq": seq_signed, "time": ts if abs(ts) < (1 << 53) else str(ts), "length": len(placed[i]["data"]),
                    "md5": hashlib.md5(placed[i]["data"]).hexdigest()})
    return out


def gop_frames(count, codec=1, start_seq=100, audio=False, gop=10, size=3000, t0=900000):
    frames = []
    seq = start_seq
    for k in range(count):
        t = t0 + k * 3600
        iframe = k % gop == 0
        frames.append({"kind": "v", "codec": codec, "iframe": iframe, "size": size * (3 if iframe else 1) + k,
                       "t": t, "seq": seq})
        seq += 1
        if audio:
            frames.append({"kind": "a", "codec": 102, "iframe": False, "size": 160, "t": t + 100, "seq": 0})
    return frames


def clip_frames(path):
    """Video frames from an Annex B H.264 file whose access units begin with an access unit
    delimiter (x264's aud=1): one frame per unit, I frames where an IDR slice is."""
    data = open(path, "rb").read()
    marker = b"\x00\x00\x00\x01\x09"
    starts = []
    at = data.find(marker)
    while at >= 0:
        starts.append(at)
        at = data.find(marker, at + 1)
    frames = []
    for k, begin in enumerate(starts):
        unit = data[begin:starts[k + 1] if k + 1 < len(starts) else len(data)]
        idr = b"\x00\x00\x01\x65" in unit or b"\x00\x00\x01\x25" in unit
        frames.append({"kind": "v", "codec": 1, "iframe": idr, "size": len(unit), "unit": unit,
                       "t": 900000 + k * 3600, "seq": k})
    return frames


def scenario(name):
    """(frames, info flag, damage) for a named scenario."""
    if name.startswith("clip:"):
        return clip_frames(name[5:]), True, None
    if name == "plain":
        return gop_frames(40, audio=True), True, None
    if name == "long":
        return gop_frames(120, audio=True, size=400), True, None
    if name == "codec-change":
        return gop_frames(20, codec=1) + gop_frames(20, codec=7, start_seq=120, t0=900000 + 20 * 3600), True, None
    if name == "sequence-wrap":
        return gop_frames(30, start_seq=0xFFFFFFFF - 12), True, None
    if name == "no-info":
        fr = gop_frames(30)
        for f in fr[:10]:
            f["info"] = False
            f["has_info"] = False
        return fr, True, None
    if name == "big-frame":
        fr = gop_frames(12)
        fr[10]["size"] = 2500000
        return fr, True, None
    if name == "time-jump":
        fr = gop_frames(20)
        for f in fr[13:]:
            f["t"] += 4 * 90000
        for f in fr[10:]:
            f["block_t"] = f["t"]
        return fr, True, None
    if name == "block-times":
        # Information blocks with the extreme times a file or a device may hold, in an order
        # that keeps each visible: the reader holds its times to the 64-bit range.
        fr = gop_frames(80, audio=True)
        times = [None, I64_MIN, -1, TWENTY_YEARS - 1, TWENTY_YEARS, (1 << 62), I64_MAX, I64_MIN]
        for k, bt in enumerate(times):
            if bt is not None:
                fr[2 * 10 * k]["block_t"] = bt
        return fr, True, None
    if name in ("cc-break", "zeros", "bitflip", "short-unit", "late-psi", "bad-crc"):
        return gop_frames(40, audio=True), True, name
    raise SystemExit("unknown scenario " + name)


def damage(w, frames, kind):
    """Damages the packets of one frame in the middle; returns the frame indexes it loses."""
    target = len(frames) // 2
    if frames[target]["kind"] != "v" or frames[target]["iframe"]:
        target += 1
    idx = [k for k, (owner, _) in enumerate(w.packets) if owner == target]
    pk = w.packets
    if kind == "cc-break":
        # A packet of the frame goes missing: its counter skips.
        del pk[idx[1]]
        return {target}
    if kind == "bitflip":
        owner, b = pk[idx[1]]
        b = bytearray(b)
        b[0] ^= 0xFF          # its sync byte
        pk[idx[1]] = (owner, bytes(b))
        return {target}
    if kind == "zeros":
        at = idx[-1] + 1
        for _ in range(100):
            pk.insert(at, (None, b"\0" * PACKET))
        return {target}
    if kind in ("late-psi", "bad-crc"):
        # The first I frame's PAT and PMT are missing, or its PMT fails its CRC: nothing comes
        # out before the next PAT and PMT.
        psi = [k for k, (owner, p) in enumerate(pk) if owner is None and ((p[1] & 0x1F) << 8 | p[2]) in (0, 0x1000)]
        first_two = psi[:2]
        if kind == "late-psi":
            for k in reversed(first_two):
                del pk[k]
        else:
            o, p = pk[first_two[1]]
            p = bytearray(p)
            p[5 + p[7] + 3 - 1 - 0] ^= 0x01   # last CRC byte (pointer, header 3, section length)
            pk[first_two[1]] = (o, bytes(p))
        nxt = next(k for k, f in enumerate(frames) if k > 0 and f["kind"] == "v" and f["iframe"])
        return set(range(nxt))
    if kind == "short-unit":
        # A PES unit of 10 bytes on the video PID between two frames: no frame comes of it.
        owner, b = pk[idx[-1]]
        pid = ((b[1] & 0x1F) << 8) | b[2]
        cc = ((b[3] & 0xF) + 1) & 0xF
        unit = b"\x00\x00\x01\xE0\x00\x00" + b"\x8B\xC0\x0A\x21"
        af_len = 183 - len(unit)
        pkt = bytes([0x47, 0x40 | (pid >> 8), pid & 0xFF, 0x30 | cc, af_len, 0]) + b"\xFF" * (af_len - 1) + unit
        pk.insert(idx[-1] + 1, (None, pkt))
        # The frame after it is the next on this PID: its counter must go on from the inserted one.
        nxt = [k for k, (owner, p) in enumerate(pk) if k > idx[-1] + 1 and ((p[1] & 0x1F) << 8 | p[2]) == pid]
        for k in nxt:
            o, p = pk[k]
            p = bytearray(p)
            p[3] = (p[3] & 0xF0) | ((p[3] + 1) & 0xF)
            pk[k] = (o, bytes(p))
        return set()
    return set()


def main():
    name, ts_path, json_path = sys.argv[1:4]
    frames, info, dmg = scenario(name)
    w, placed = build(frames, info)
    lost = damage(w, frames, dmg) if dmg else set()
    with open(ts_path, "wb") as f:
        for _, p in w.packets:
            assert len(p) == PACKET
            f.write(p)
    with open(json_path, "w") as f:
        json.dump({"frames": expect(frames, placed, lost), "frames_at_end": expect(frames, placed, lost, True)}, f)


if __name__ == "__main__":
    main()
