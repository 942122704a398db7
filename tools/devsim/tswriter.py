"""Live frames as MPEG transport stream packets (pack format 2): the simulator's own TS writer.

One program (PAT on PID 0, PMT on PID 0x1000 named "TS stream"), one elementary stream per kind
(video, audio, private data), each frame one PES packet whose first TS packet carries the PCR
(= PTS = DTS, 90 kHz) and, for video key frames, the 28-byte private information block. PAT and
PMT go out only right before key frames. Written from the layout's description alone.
"""

import struct

PACKET = 188
PAT_PID = 0x0000
PMT_PID = 0x1000
PROGRAM = 0x1000
TS_ID = 0x0100
PROGRAM_INFO = b"TS stream"
PES_LENGTH_LIMIT = 65520
INFO_BLOCK_SIZE = 28

# Codec code -> (stream kind, stream_type, codec name in the PMT).
CODECS = {
    0: ("video", 0x10, b"Mpeg4"), 2: ("video", 0xE0, b"MJpeg"), 1: ("video", 0x1B, b"H.264"),
    7: ("video", 0x24, b"H.265"), 3: ("video", 0xE1, b"Svc"), 110: ("audio", 0x0F, b"UNKNOWN"),
    101: ("audio", 0xF0, b"G7231"), 102: ("audio", 0xF1, b"G711A"), 103: ("audio", 0xF2, b"G711U"),
    104: ("audio", 0xF3, b"G722"), 105: ("audio", 0xF4, b"G726"), 106: ("audio", 0xF5, b"G729"),
    107: ("audio", 0xF6, b"AMR"), 108: ("audio", 0xF7, b"RAW_PCM"), 204: ("private", 0xCC, b"UNKNOWN"),
}
# Stream kind -> (PES stream id class, first PID).
KINDS = {"video": (0xE0, 0x1011), "audio": (0xC0, 0x1021), "private": (0xB0, 0x1031)}


def crc32_mpeg(data):
    """CRC-32/MPEG-2: polynomial 0x04C11DB7, start 0xFFFFFFFF, no reflection, no final XOR."""
    crc = 0xFFFFFFFF
    for b in data:
        crc ^= b << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def info_block(seq, info_byte, height, width, fps, info_word, time90k):
    """The 28-byte private information block, least significant byte first; check bytes 0."""
    return struct.pack("<HIBHHBH4sqH", 0, seq & 0xFFFFFFFF, info_byte & 0xFF, height & 0xFFFF,
                       width & 0xFFFF, fps & 0xFF, info_word & 0xFFFF, b"\0" * 4, time90k, 0)


def _timestamp(prefix, t):
    t &= (1 << 33) - 1
    return bytes((prefix << 4 | ((t >> 29) & 0x0E) | 1, (t >> 22) & 0xFF, ((t >> 14) & 0xFE) | 1,
                  (t >> 7) & 0xFF, ((t << 1) & 0xFE) | 1))


def pes_header(stream_id, length, key, time90k):
    """The 19-byte PES header: PTS and DTS both the frame time."""
    total = length + 13
    return (b"\0\0\1" + bytes((stream_id,)) + struct.pack(">H", 0 if total > PES_LENGTH_LIMIT else total)
            + bytes((0x8B if key else 0x83, 0xC0, 10)) + _timestamp(0x3, time90k)
            + _timestamp(0x1, time90k))


def pcr_bytes(base):
    base &= (1 << 33) - 1
    return struct.pack(">I", base >> 1) + bytes((((base & 1) << 7) | 0x7E, 0))


class Stream:
    def __init__(self, codec, stream_id, pid):
        self.codec = codec
        self.stream_id = stream_id
        self.pid = pid


class TSWriter:
    """Turns frames into whole 188-byte packets; one writer per live stream."""

    def __init__(self):
        self.cc = {}                  # PID -> next continuity counter
        self.streams = {}             # kind -> Stream
        self.order = []               # PMT entries in order of addition
        self.counters = {k: 0 for k in KINDS}
        self.pat_version = 0
        self.pmt_version = 0
        self.pmt_changed = True
        self.pcr_pid = 0
        self.pat = None
        self.pmt = None

    # ------------------------------------------------------------ streams and tables
    def stream_for(self, codec):
        """The stream of the codec's kind, replaced when the codec changed; None for a codec
        without a kind."""
        row = CODECS.get(codec)
        if row is None:
            return None
        kind = row[0]
        s = self.streams.get(kind)
        if s is not None and s.codec == codec:
            return s
        if s is not None:
            self.order.remove(s)
        n = self.counters[kind]
        id_class, first = KINDS[kind]
        s = Stream(codec, id_class | n, first + (n % 15))
        self.counters[kind] = (n % 15) + 1
        self.streams[kind] = s
        self.order.append(s)
        if kind == "video":
            self.pcr_pid = s.pid
        self.pmt_changed = True
        return s

    def _section(self, body):
        return body + struct.pack(">I", crc32_mpeg(body))

    def pat_section(self):
        if self.pat is None:
            self.pat_version = (self.pat_version + 1) % 32
            body = struct.pack(">BHHBBBHH", 0x00, 0xB000 | 13, TS_ID, 0xC1 | (self.pat_version << 1),
                               0, 0, PROGRAM, 0xE000 | PMT_PID)
            self.pat = self._section(body)
        return self.pat

    def pmt_section(self):
        if self.pmt is None or self.pmt_changed:
            self.pmt_version = (self.pmt_version + 1) % 32
            self.pmt_changed = False
            entries = b"".join(struct.pack(">BHH", CODECS[s.codec][1], 0xE000 | s.pid,
                                           0xF000 | len(CODECS[s.codec][2])) + CODECS[s.codec][2]
                               for s in self.order)
            length = 9 + len(PROGRAM_INFO) + len(entries) + 4
            body = (struct.pack(">BHHBBBHH", 0x02, 0xB000 | length, PROGRAM,
                                0xC1 | (self.pmt_version << 1), 0, 0, 0xE000 | self.pcr_pid,
                                0xF000 | len(PROGRAM_INFO)) + PROGRAM_INFO + entries)
            self.pmt = self._section(body)
        return self.pmt

    # ------------------------------------------------------------ packets
    def _head(self, pid, start, priority, adaptation):
        cc = self.cc.get(pid, 0)
        self.cc[pid] = (cc + 1) % 16
        return struct.pack(">BHB", 0x47, (0x4000 if start else 0) | (0x2000 if priority else 0) | pid,
                           (0x30 if adaptation else 0x10) | cc)

    def psi_packet(self, pid, section):
        payload = b"\0" + section
        assert len(payload) <= 184
        return self._head(pid, True, True, False) + payload + b"\xff" * (184 - len(payload))

    def pes_packets(self, stream, data, key, time90k, private=b"", discontinuity=False):
        unit = pes_header(stream.stream_id, len(data), key, time90k) + data
        private = private[:128]
        flags = ((0x80 if discontinuity else 0) | (0x60 if key else 0) | 0x10 | (0x02 if private else 0))
        field = bytes((flags,)) + pcr_bytes(time90k) + (bytes((len(private),)) + private if private else b"")
        room = 184 - 1 - len(field)
        take = min(room, len(unit))
        field += b"\xff" * (room - take)
        out = [self._head(stream.pid, True, key, True) + bytes((len(field),)) + field + unit[:take]]
        pos = take
        while pos < len(unit):
            left = len(unit) - pos
            if left >= 184:
                out.append(self._head(stream.pid, False, key, False) + unit[pos:pos + 184])
                pos += 184
            elif left == 183:
                out.append(self._head(stream.pid, False, key, True) + b"\0" + unit[pos:])
                pos = len(unit)
            else:
                stuffing = 182 - left
                out.append(self._head(stream.pid, False, key, True) + bytes((183 - left, 0x20 if key else 0))
                           + b"\xff" * stuffing + unit[pos:])
                pos = len(unit)
        return out

    def frame(self, data, codec, key, time90k, private=b"", discontinuity=False):
        """One frame's packets (PAT and PMT first for a key frame); b"" for a codec without a
        stream kind."""
        stream = self.stream_for(codec)
        if stream is None:
            return b""
        out = []
        if key:
            out.append(self.psi_packet(PAT_PID, self.pat_section()))
            out.append(self.psi_packet(PMT_PID, self.pmt_section()))
        out += self.pes_packets(stream, data, key, time90k, private, discontinuity)
        return b"".join(out)


def time90k_of(us):
    """Microseconds to 90 kHz ticks."""
    return us * 9 // 100


def live_payload(owner, info, data):
    """A live frame (media.FrameInfo and its bytes) as pack-format-2 bytes, written by the TS
    writer kept on owner (one per pushed stream); video key frames carry the information block."""
    writer = getattr(owner, "ts_writer", None)
    if writer is None:
        writer = owner.ts_writer = TSWriter()
    t = time90k_of(info.ts_us)
    private = b""
    media_type = getattr(info, "media_type", 1)
    if info.key and media_type == 1:
        private = info_block(info.seq, 1, info.height, info.width, info.fps, info.bitrate, t)
    return writer.frame(data, info.codec, info.key, t, private)


AUDIO_TABLES_EVERY = 300


def audio_payload(writer, info, data):
    """A microphone frame (media.FrameInfo and its encoded bytes) as pack-format-2 bytes: one
    PES packet on the audio stream of its codec. Frames marked key (the first and every 300th
    of a connection) come behind PAT and PMT, so that a reader joining at the start learns the
    stream; every frame's first packet carries its PCR and the 28-byte information block
    (sequence, info byte 1, frame rate, bit rate, 90 kHz time; no picture size)."""
    t = time90k_of(info.ts_us)
    private = info_block(info.seq, 1, 0, 0, info.fps, info.bitrate, t)
    return writer.frame(data, info.codec, info.key, t, private)


def damage(ts, kind):
    """One frame's packets damaged the way a bad link damages them: "cut" loses the last
    packet, "sync" breaks the first packet's sync byte."""
    if kind == "cut":
        return ts[:-PACKET] if len(ts) > PACKET else b""
    if kind == "sync":
        return b"\0" + ts[1:]
    raise ValueError(kind)


def add_arguments(ap):
    ap.add_argument("--pack-format", type=int, choices=(1, 2), default=1,
                    help="live frames as plain access units (1) or MPEG-TS packets (2, packet framing)")
