#!/usr/bin/env python3
"""Seeds for TSFrameExtractorFuzz from the device simulator's own TS writer
(tools/devsim/tswriter.py): runs of live packs (2-byte little-endian length, then the pack), as a
device in pack format 2 sends them: a key frame with its tables and block then P frames, a codec
change with audio, a frame of several packets ending in a one-byte adaptation field."""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "devsim"))
import tswriter  # noqa: E402

CORPUS = os.path.join(HERE, "TSFrameExtractorFuzz.corpus")


def payload(size, seed):
    return bytes((i * 31 + seed * 7) & 0xFF for i in range(size))


def pack_run(frames):
    w = tswriter.TSWriter()
    out = b""
    for n, (codec, key, size) in enumerate(frames):
        t = n * 3600
        private = tswriter.info_block(n, 1, 240, 320, 25, 512, t) if key and codec in (1, 7) else b""
        pack = w.frame(b"\0\0\0\1" + payload(size, n), codec, key, t, private)
        out += struct.pack("<H", len(pack)) + pack
    return out


SEEDS = {
    "key-then-p": [(1, True, 600), (1, False, 150), (1, False, 300)],
    "codec-change-audio": [(1, True, 200), (102, False, 160), (7, True, 400), (102, False, 160)],
    "one-byte-field": [(1, True, 100), (1, False, 176 + 183 - 19 - 4)],
}


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name, frames in SEEDS.items():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(pack_run(frames))


if __name__ == "__main__":
    main()
