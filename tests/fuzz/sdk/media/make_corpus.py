#!/usr/bin/env python3
"""Writes the seed corpus of DecoderFuzz: short H.264, H.265 and MJPEG clips made
with ffmpeg, cut into access units and framed as the target reads them."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "DecoderFuzz.corpus")

CLIPS = [
    ("h264", 0, ["-c:v", "libx264", "-profile:v", "baseline", "-pix_fmt", "yuv420p", "-x264-params", "keyint=4:repeat-headers=1:log-level=error", "-f", "h264"]),
    ("h264b", 0, ["-c:v", "libx264", "-profile:v", "high", "-bf", "2", "-x264-params", "keyint=4:repeat-headers=1:log-level=error", "-f", "h264"]),
    ("hevc", 1, ["-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params", "keyint=4:repeat-headers=1:log-level=error", "-f", "hevc"]),
    ("hevc10", 1, ["-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-x265-params", "keyint=4:repeat-headers=1:log-level=error", "-f", "hevc"]),
    ("mjpeg", 2, ["-c:v", "mjpeg", "-pix_fmt", "yuvj422p", "-q:v", "8", "-f", "mjpeg"]),
]


def units(path):
    """Access units by start code (Annex B) or JPEG image (SOI to EOI)."""
    data = open(path, "rb").read()
    if data[:2] == b"\xff\xd8":
        out, at = [], 0
        while True:
            end = data.find(b"\xff\xd9", at)
            if end < 0:
                return out
            out.append((data[at:end + 2], True))
            at = end + 2
    return None


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, selector, enc in CLIPS:
            path = os.path.join(tmp, name)
            subprocess.run(["ffmpeg", "-v", "error", "-nostdin", "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25",
                            "-frames:v", "6"] + enc + ["-y", path], check=True)
            aus = units(path)
            if aus is None:
                # split with ffprobe's packet sizes
                sizes = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "packet=size,flags", "-of", "csv=p=0", path],
                                       check=True, capture_output=True, text=True).stdout.split()
                data, at, aus = open(path, "rb").read(), 0, []
                for line in sizes:
                    size, flags = line.split(",")[:2]
                    aus.append((data[at:at + int(size)], "K" in flags))
                    at += int(size)
            frames = b"".join(len(au).to_bytes(2, "big") + bytes([1 if key else 0]) + au for au, key in aus)
            for road, road_name in enumerate(["realtime", "smooth", "kit", "engine"]):
                if (road == 1 and selector == 2) or (road == 2 and selector != 1):
                    continue
                open(os.path.join(OUT, name + "-" + road_name), "wb").write(bytes([selector + 3 * road]) + frames)
    print("wrote", len(os.listdir(OUT)), "seeds to", OUT, file=sys.stderr)


main()
