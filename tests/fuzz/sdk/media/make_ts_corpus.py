#!/usr/bin/env python3
"""Seeds for the transport stream fuzz targets from the independent test writer
(tests/sdk/media/ts_writer.py): the first packets of its scenarios, small enough for quick
runs. TSStream seeds start with a 4-byte seek (0 and 10,400 ms), TSReader seeds with a 2-byte
block size (1,000 and 4,700)."""

import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WRITER = os.path.join(HERE, "..", "..", "..", "sdk", "media", "ts_writer.py")
SCENARIOS = ["plain", "codec-change", "sequence-wrap", "no-info", "cc-break", "short-unit"]
PACKETS = 60


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name in SCENARIOS:
            ts, js = os.path.join(tmp, "s.ts"), os.path.join(tmp, "s.json")
            subprocess.run([sys.executable, WRITER, name, ts, js], check=True)
            data = open(ts, "rb").read()[:PACKETS * 188]
            seeds = {
                "TSUnitFuzz.corpus": [("", data)],
                "TSStreamFuzz.corpus": [("-0", struct.pack(">I", 0) + data),
                                        ("-seek", struct.pack(">I", 10400) + data)],
                "TSReaderFuzz.corpus": [("-1000", struct.pack(">H", 999) + data),
                                        ("-4700", struct.pack(">H", 4699) + data)],
            }
            for folder, items in seeds.items():
                os.makedirs(os.path.join(HERE, folder), exist_ok=True)
                for suffix, blob in items:
                    with open(os.path.join(HERE, folder, name + suffix), "wb") as f:
                        f.write(blob)


if __name__ == "__main__":
    main()
