"""Playback of a recorded MPEG transport stream file (--recording): the bytes a device sends
for a record-by-date playback, pack by pack, with seeking to a second of the recording.

Written from the protocol's description; it reads the file's packets itself (PAT positions and
PCRs) and shares nothing with the library's reader."""

import random
import struct
import threading

PACKET = 188


def _pcr_of(pkt):
    """PCR base (90 kHz) of a packet's adaptation field, or None."""
    if pkt[0] != 0x47 or not (pkt[3] & 0x20) or pkt[4] == 0 or not (pkt[5] & 0x10) or pkt[4] < 7:
        return None
    b = pkt[6:12]
    return (b[0] << 25) | (b[1] << 17) | (b[2] << 9) | (b[3] << 1) | (b[4] >> 7)


class Recording:
    """The file's bytes and, for each PAT that starts a unit, its offset and its time in
    seconds (the next PCR after it, counted from the file's first PCR)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.pats = []
        first = None
        pending = []
        for off in range(0, len(self.data) - PACKET + 1, PACKET):
            pkt = self.data[off:off + PACKET]
            if pkt[0] != 0x47:
                continue
            pid = ((pkt[1] & 0x1F) << 8) | pkt[2]
            if pid == 0 and pkt[1] & 0x40:
                pending.append(off)
            pcr = _pcr_of(pkt)
            if pcr is not None:
                if first is None:
                    first = pcr
                for p in pending:
                    self.pats.append((p, (pcr - first) / 90000.0))
                pending = []

    def offset_at(self, second):
        """Offset of the first PAT at or after the second; the end of the file when none."""
        for off, t in self.pats:
            if t >= second:
                return off
        return len(self.data)


class Playback:
    """One playback on a data connection: the read position in the recording."""

    def __init__(self, recording, consumer):
        self.rec = recording
        self.consumer = consumer
        self.pos = 0
        self.lock = threading.Lock()
        self.rng = random.Random(consumer)

    def next_pack(self, length, oversize=False, corrupt=0):
        """The next whole packets within length (one at least; one more with oversize), with
        corrupt bytes flipped."""
        with self.lock:
            # Packs are whole packets, at least one, whatever is asked.
            n = max(PACKET, length - length % PACKET)
            if oversize:
                n += PACKET
            chunk = bytearray(self.rec.data[self.pos:self.pos + n])
            if not oversize:
                self.pos += len(chunk)
            for _ in range(corrupt if chunk else 0):
                i = self.rng.randrange(len(chunk))
                chunk[i] ^= 0xFF
            return bytes(chunk)

    def seek(self, second):
        with self.lock:
            self.pos = self.rec.offset_at(second)
            return self.pos


def encode_file_data(data, code=0, flag=0):
    """15020's body: n big-endian, the pack flag, Code least significant byte first, data."""
    return struct.pack(">I", len(data)) + bytes([flag]) + struct.pack("<i", code) + data
