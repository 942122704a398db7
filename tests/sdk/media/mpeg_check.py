#!/usr/bin/env python3
"""Checks a recorded MPEG-TS or MPEG-PS file packet by packet, written from the file layout alone
(it shares no code with the library's writers), and prints what it found as JSON.

    mpeg_check.py ts FILE [--skip N] [--allow-cut] [--lines]
    mpeg_check.py ps FILE [--skip N] [--allow-cut] [--lines]

Exit status 0 when every check passed, 1 with the faults listed in "errors" otherwise. --skip
leaves N header bytes out; --allow-cut accepts a last packet (or PS unit) cut short, as a full
disk leaves it. --lines prints one fact a line for programs without a JSON reader:
"error TEXT", "pmt_version V", "stream PID TYPE", "map VERSION TYPE ID TYPE ID ...",
"frame STREAMID KEY TIME SIZE MD5 SEQ WIDTH HEIGHT BLOCKTIME DISCONTINUITY" (TIME is the DTS in
TS, the PTS in PS; SEQ, WIDTH, HEIGHT and BLOCKTIME are -1 without a private block; BLOCKTIME is
the PS header's microseconds; DISCONTINUITY the TS discontinuity_indicator, 0 in PS).

TS: sync bytes, continuity per PID, PAT/PMT CRC and version (raised exactly when the PMT
changes), PSI only right before video I frames (and before every one), the 19-byte PES header and
its length, PCR = DTS in each frame's first packet, and in every video I frame the 28-byte
private block (sequence number, size, time = DTS).
PS: pack headers and SCR (= the next video PTS, never falling), the map's CRC, PES chunks of at
most 65500 bytes, PES private data in a frame's first header only.
"""
import hashlib
import json
import sys

TS = 188
MASK33 = (1 << 33) - 1


def crc32_mpeg(data):
    crc = 0xFFFFFFFF
    for b in data:
        crc ^= b << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) & 0xFFFFFFFF if crc & 0x80000000 else (crc << 1) & 0xFFFFFFFF
    return crc


def read_ts_time(b, prefix):
    """A 5-byte PTS/DTS; None when the prefix or a marker bit is wrong."""
    if b[0] >> 4 != prefix or not (b[0] & 1 and b[2] & 1 and b[4] & 1):
        return None
    return ((b[0] >> 1) & 7) << 30 | b[1] << 22 | (b[2] >> 1) << 15 | b[3] << 7 | b[4] >> 1


class TsChecker:
    def __init__(self, data, allow_cut, talk=False):
        """talk: the layout of audio sent on its own (a device's microphone): audio key frames
        come behind PAT and PMT, and every audio frame carries the information block."""
        self.data = data
        self.allow_cut = allow_cut
        self.talk = talk
        self.errors = []
        self.cc = {}
        self.pmt_pid = None
        self.pat_version = None
        self.pmt = None  # (version, body without version and CRC)
        self.pmt_versions = []
        self.streams = {}  # pid -> (stream_type, es info), as the last PMT declares them
        self.declared = {}  # every PID any PMT declared -> stream_type
        self.undeclared_units = 0  # units on a PID before a PMT declares it
        self.pcr_pid = None
        self.units = {}  # pid -> [first packet facts, bytearray]
        self.frames = []
        self.psi_pending = []  # PSI tables seen since the last frame start

    def err(self, index, text):
        if len(self.errors) < 50:
            self.errors.append("packet %d: %s" % (index, text))

    def run(self):
        n = len(self.data) // TS
        if len(self.data) % TS and not self.allow_cut:
            self.err(n, "file ends inside a packet (%d bytes over)" % (len(self.data) % TS))
        for i in range(n):
            self.packet(i, self.data[i * TS:(i + 1) * TS])
        for pid in list(self.units):
            self.finish_unit(n, pid, at_end=True)
        self.frames.sort(key=lambda f: f["index"])
        return {"packets": n, "frames": self.frames, "pmt_versions": self.pmt_versions,
                "undeclared_units": self.undeclared_units,
                "streams": {str(k): {"stream_type": v[0], "info": v[1]} for k, v in self.streams.items()},
                "pcr_pid": self.pcr_pid, "errors": self.errors}

    def packet(self, i, p):
        if p[0] != 0x47:
            self.err(i, "sync byte %02x" % p[0])
            return
        pusi = (p[1] >> 6) & 1
        pid = (p[1] & 0x1F) << 8 | p[2]
        afc = (p[3] >> 4) & 3
        cc = p[3] & 0xF
        if p[1] & 0x80:
            self.err(i, "transport error indicator set")
        pos = 4
        af = {}
        if afc in (2, 3):
            length = p[4]
            if length > 183:
                self.err(i, "adaptation field length %d" % length)
                return
            if length:
                flags = p[5]
                af = {"disc": flags >> 7, "rai": (flags >> 6) & 1, "pcr_flag": (flags >> 4) & 1,
                      "priv_flag": (flags >> 1) & 1}
                q = 6
                if af["pcr_flag"]:
                    b = p[q:q + 6]
                    af["pcr"] = b[0] << 25 | b[1] << 17 | b[2] << 9 | b[3] << 1 | b[4] >> 7
                    af["pcr_ext"] = (b[4] & 1) << 8 | b[5]
                    q += 6
                if af["priv_flag"]:
                    plen = p[q]
                    af["priv"] = bytes(p[q + 1:q + 1 + plen])
                    q += 1 + plen
                if q > 5 + length:
                    self.err(i, "adaptation field fields run past its length")
                if any(x != 0xFF for x in p[q:5 + length]):
                    self.err(i, "adaptation field stuffing is not 0xFF")
            pos = 5 + length
        if afc in (1, 3):
            last = self.cc.get(pid)
            if last is not None and cc != (last + 1) & 0xF and not af.get("disc"):
                self.err(i, "continuity on PID 0x%x: %d after %d" % (pid, cc, last))
            self.cc[pid] = cc
        elif afc == 0:
            self.err(i, "adaptation_field_control 0")
        payload = p[pos:] if afc in (1, 3) else b""
        if pid == 0 or pid == self.pmt_pid:
            self.psi(i, pid, pusi, payload)
        else:
            # A stream added after an I frame is declared by the next I frame's PMT only (PSI
            # goes before I frames alone): its earlier units are read and counted.
            if pusi and pid not in self.declared:
                self.undeclared_units += 1
            self.pes(i, pid, pusi, payload, af)

    def section(self, i, payload, table_id):
        if payload[0] != 0:
            self.err(i, "pointer field %d" % payload[0])
        s = payload[1:]
        if s[0] != table_id:
            self.err(i, "table_id %d, expected %d" % (s[0], table_id))
            return None
        length = (s[1] & 0x0F) << 8 | s[2]
        if s[1] & 0xC0 != 0x80 or length + 3 > len(s):
            self.err(i, "section header or length %d" % length)
            return None
        body = s[:length + 3]
        if crc32_mpeg(body) != 0:
            self.err(i, "CRC of table %d" % table_id)
            return None
        if any(x != 0xFF for x in s[length + 3:]):
            self.err(i, "bytes after the section are not 0xFF")
        return body

    def psi(self, i, pid, pusi, payload):
        if not pusi:
            self.err(i, "PSI packet without unit start")
            return
        if pid == 0:
            body = self.section(i, payload, 0x00)
            if body is None:
                return
            version = (body[5] >> 1) & 0x1F
            if self.pat_version is not None and version != self.pat_version:
                self.err(i, "PAT version changed without a change")
            self.pat_version = version
            programs = body[8:-4]
            if len(programs) != 4:
                self.err(i, "PAT with %d program bytes" % len(programs))
                return
            self.pmt_pid = (programs[2] & 0x1F) << 8 | programs[3]
            self.psi_pending.append("PAT")
        else:
            body = self.section(i, payload, 0x02)
            if body is None:
                return
            if self.psi_pending != ["PAT"]:
                self.err(i, "PMT not right after a PAT")
            version = (body[5] >> 1) & 0x1F
            content = body[:5] + body[6:-4]
            if self.pmt is not None:
                old_version, old_content = self.pmt
                if content != old_content and version != (old_version + 1) & 0x1F:
                    self.err(i, "PMT changed but its version went %d -> %d" % (old_version, version))
                if content == old_content and version != old_version:
                    self.err(i, "PMT version changed without a change")
            if not self.pmt_versions or self.pmt_versions[-1] != version:
                self.pmt_versions.append(version)
            self.pmt = (version, content)
            self.pcr_pid = (body[8] & 0x1F) << 8 | body[9]
            info_len = (body[10] & 0x0F) << 8 | body[11]
            q = 12 + info_len
            streams = {}
            while q < len(body) - 4:
                stype = body[q]
                epid = (body[q + 1] & 0x1F) << 8 | body[q + 2]
                es_len = (body[q + 3] & 0x0F) << 8 | body[q + 4]
                streams[epid] = (stype, body[q + 5:q + 5 + es_len].decode("latin-1"))
                q += 5 + es_len
            if q != len(body) - 4:
                self.err(i, "PMT stream loop overruns")
            self.streams = streams
            for epid, (stype, _) in streams.items():
                self.declared[epid] = stype
            self.psi_pending.append("PMT")

    def pes(self, i, pid, pusi, payload, af):
        if pusi:
            self.finish_unit(i, pid)
            first = {"index": i, "af": af, "psi": self.psi_pending}
            self.psi_pending = []
            self.units[pid] = [first, bytearray(payload)]
        elif pid in self.units:
            if af.get("pcr_flag") or af.get("priv_flag") or af.get("rai"):
                self.err(i, "PCR, private data or random access outside a frame's first packet")
            self.units[pid][1] += payload
        else:
            self.err(i, "PES data on PID 0x%x before any unit start" % pid)

    def finish_unit(self, i, pid, at_end=False):
        unit = self.units.pop(pid, None)
        if unit is None:
            return
        first, data = unit
        at = first["index"]
        if len(data) < 19 or data[:3] != b"\x00\x00\x01":
            if not (at_end and self.allow_cut):
                self.err(at, "PES unit without a 19-byte header")
            return
        sid = data[3]
        plen = data[4] << 8 | data[5]
        if plen and len(data) != plen + 6:
            if not (at_end and self.allow_cut and len(data) < plen + 6):
                self.err(at, "PES length %d for %d unit bytes" % (plen, len(data)))
            if at_end:
                return
        key = data[6] == 0x8B
        if data[6] not in (0x8B, 0x83) or data[7] != 0xC0 or data[8] != 10:
            self.err(at, "PES flags %02x %02x %02x" % (data[6], data[7], data[8]))
        pts = read_ts_time(data[9:14], 0x3)
        dts = read_ts_time(data[14:19], 0x1)
        if pts is None or dts is None or pts != dts:
            self.err(at, "PTS/DTS fields (%s, %s)" % (pts, dts))
        stype = self.declared.get(pid, -1)
        video = sid & 0xF0 == 0xE0
        if not (video or sid & 0xF0 in (0xC0, 0xB0)):
            self.err(at, "stream id %02x" % sid)
        af = first["af"]
        if af.get("pcr") != dts or af.get("pcr_ext") != 0:
            self.err(at, "PCR %s (ext %s) is not the DTS %s" % (af.get("pcr"), af.get("pcr_ext"), dts))
        if bool(af.get("rai")) != key:
            self.err(at, "random_access_indicator %s on a %s frame" % (af.get("rai"), "key" if key else "non-key"))
        payload = bytes(data[19:])
        frame = {"index": at, "pid": pid, "stream_id": sid, "stream_type": stype, "key": key, "dts": dts,
                 "size": len(payload), "md5": hashlib.md5(payload).hexdigest(),
                 "discontinuity": af.get("disc", 0)}
        tables = key and (video or self.talk)
        if tables and first["psi"] != ["PAT", "PMT"]:
            self.err(at, "I frame without PAT and PMT right before it")
        elif not tables and first["psi"]:
            self.err(at, "PSI before a frame that is not an I frame")
        if (key and video) or (self.talk and not video):
            priv = af.get("priv", b"")
            if len(priv) != 28:
                self.err(at, "frame with %d private bytes, not the information block" % len(priv))
            else:
                time = int.from_bytes(priv[18:26], "little", signed=True)
                frame.update(seq=int.from_bytes(priv[2:6], "little"), info_byte=priv[6],
                             height=int.from_bytes(priv[7:9], "little"), width=int.from_bytes(priv[9:11], "little"),
                             frame_rate=priv[11], info_word=int.from_bytes(priv[12:14], "little"), time=time)
                if time & MASK33 != dts:
                    self.err(at, "private block time %d is not the DTS %d" % (time, dts))
                if priv[0:2] != b"\0\0" or priv[14:18] != b"\0\0\0\0" or priv[26:28] != b"\0\0":
                    self.err(at, "private block reserved or check bytes not 0")
        elif "priv" in af:
            self.err(at, "private data on a frame that is not a video I frame")
        self.frames.append(frame)


class PsChecker:
    def __init__(self, data, allow_cut):
        self.data = data
        self.allow_cut = allow_cut
        self.errors = []
        self.frames = []
        self.maps = []
        self.packs = 0

    def err(self, at, text):
        if len(self.errors) < 50:
            self.errors.append("byte %d: %s" % (at, text))

    def run(self):
        d = self.data
        pos = 0
        last_scr = -1
        pending_scr = None
        open_frame = None  # the frame whose chunks are being collected
        map_before = False  # a map came since the last frame: the next frame is a key frame
        while pos < len(d):
            if len(d) - pos < 6:
                if not self.allow_cut:
                    self.err(pos, "file ends inside a start code")
                break
            if d[pos:pos + 3] != b"\x00\x00\x01":
                self.err(pos, "no start code")
                break
            code = d[pos + 3]
            if code == 0xBA:
                if len(d) - pos < 14:
                    if not self.allow_cut:
                        self.err(pos, "cut pack header")
                    break
                h = d[pos:pos + 14]
                ok = (h[4] & 0xC4) == 0x44 and h[6] & 4 and h[8] & 4 and h[9] & 1 and (h[12] & 3) == 3
                if not ok:
                    self.err(pos, "pack header marker bits")
                base = ((h[4] >> 3) & 7) << 30 | (h[4] & 3) << 28 | h[5] << 20 | (h[6] >> 3) << 15 | \
                    (h[6] & 3) << 13 | h[7] << 5 | h[8] >> 3
                ext = (h[8] & 3) << 7 | h[9] >> 1
                scr = base * 300 + ext
                if scr < last_scr:
                    self.err(pos, "SCR falls from %d to %d" % (last_scr, scr))
                last_scr = scr
                pending_scr = base
                stuffing = h[13] & 7
                self.packs += 1
                pos += 14 + stuffing
                continue
            length = d[pos + 4] << 8 | d[pos + 5]
            end = pos + 6 + length
            if end > len(d):
                if not self.allow_cut:
                    self.err(pos, "unit runs past the end of the file")
                break
            unit = d[pos:end]
            if code == 0xBC:
                if crc32_mpeg(unit[:-4]) != int.from_bytes(unit[-4:], "big"):
                    self.err(pos, "program stream map CRC")
                es_len = unit[10] << 8 | unit[11]
                info_len = unit[8] << 8 | unit[9]
                entries = unit[12 + info_len:12 + info_len + es_len]
                self.maps.append({"version": unit[6] & 0x1F,
                                  "streams": [[entries[k], entries[k + 1]] for k in range(0, len(entries), 4)]})
                open_frame = None
                map_before = True
            elif 0xC0 <= code <= 0xEF:
                flags, hlen = unit[7], unit[8]
                chunk = bytes(unit[9 + hlen:])
                if unit[6] != 0x80:
                    self.err(pos, "first PES flag byte %02x" % unit[6])
                if len(chunk) > 65500:
                    self.err(pos, "chunk of %d bytes" % len(chunk))
                if flags == 0x81 and hlen == 22:
                    pts = read_ts_time(unit[9:14], 0x2)
                    if unit[14] != 0x8E or unit[31 - 3:31] != b"\xff\xff\xff":
                        self.err(pos, "PES extension or private data layout")
                    frame = {"stream_id": code, "pts": pts, "time": int.from_bytes(unit[15:23], "big", signed=True),
                             "info_word": int.from_bytes(unit[23:27], "big"), "frame_rate": unit[27],
                             "key": map_before, "size": 0, "md5": hashlib.md5()}
                    map_before = False
                    if code >= 0xE0:
                        if pending_scr is None:
                            self.err(pos, "video frame without a pack header before it")
                        elif pending_scr != pts:
                            self.err(pos, "SCR base %d is not the PTS %d" % (pending_scr, pts))
                        pending_scr = None
                    self.frames.append(frame)
                    open_frame = frame
                elif flags == 0x00 and hlen == 0:
                    if open_frame is None or open_frame["stream_id"] != code or open_frame["_last"] != 65500:
                        self.err(pos, "continuation chunk without a full chunk of its frame before it")
                        pos = end
                        continue
                    frame = open_frame
                else:
                    self.err(pos, "PES header flags %02x length %d (private data in a later header?)" % (flags, hlen))
                    pos = end
                    continue
                frame["size"] += len(chunk)
                frame["md5"].update(chunk)
                frame["_last"] = len(chunk)
            else:
                self.err(pos, "unexpected start code %02x" % code)
            pos = end
        for f in self.frames:
            f["md5"] = f["md5"].hexdigest()
            f.pop("_last", None)
        return {"packs": self.packs, "maps": self.maps, "frames": self.frames, "errors": self.errors}


def print_lines(result):
    for e in result["errors"]:
        print("error", e)
    for v in result.get("pmt_versions", []):
        print("pmt_version", v)
    for pid, st in result.get("streams", {}).items():
        print("stream", pid, st["stream_type"])
    for m in result.get("maps", []):
        print("map", m["version"], *[x for pair in m["streams"] for x in pair])
    for f in result["frames"]:
        print("frame", f["stream_id"], int(f["key"]), f.get("dts", f.get("pts")), f["size"], f["md5"],
              f.get("seq", -1), f.get("width", -1), f.get("height", -1), f.get("time", -1), f.get("discontinuity", 0))


def main(argv):
    kind, path = argv[1], argv[2]
    skip = int(argv[argv.index("--skip") + 1]) if "--skip" in argv else 0
    allow_cut = "--allow-cut" in argv
    with open(path, "rb") as f:
        data = f.read()[skip:]
    result = (TsChecker if kind == "ts" else PsChecker)(data, allow_cut).run()
    if "--lines" in argv:
        print_lines(result)
    else:
        json.dump(result, sys.stdout)
        sys.stdout.write("\n")
    return 1 if result["errors"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
