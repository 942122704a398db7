#!/usr/bin/env python3
"""Makes a short test video with ffmpeg: Annex B H.264/H.265 or MJPEG, of ffmpeg's test source,
of static colour bars (every frame the same picture) or of a white marker moving over grey.

    python3 makemedia.py --codec h264 --seconds 2 --pattern bars out.h264
"""

import argparse
import subprocess
import sys

ENCODERS = {
    "h264": (["-c:v", "libx264", "-profile:v", "baseline", "-preset", "ultrafast",
              "-tune", "zerolatency", "-bsf:v", "h264_mp4toannexb", "-f", "h264"], ".h264"),
    "h265": (["-c:v", "libx265", "-preset", "ultrafast", "-x265-params", "log-level=error",
              "-f", "hevc"], ".h265"),
    "mjpeg": (["-c:v", "mjpeg", "-q:v", "5", "-f", "mjpeg"], ".mjpeg"),
}


# The picture sources by name: ffmpeg lavfi graphs of size, rate and duration.
PATTERNS = {
    "testsrc": "testsrc=size={size}:rate={fps}:duration={seconds}",
    "bars": "smptebars=size={size}:rate={fps}:duration={seconds}",
    "marker": ("color=c=0x303030:size={size}:rate={fps}:duration={seconds},"
               "drawbox=x='mod(t*160,iw-32)':y='mod(t*80,ih-32)':w=32:h=32:color=white:t=fill"),
}


def make(path, codec="h264", seconds=2.0, fps=25, size="320x240", gop=None, pattern="testsrc"):
    """Writes the file and returns its path; raises CalledProcessError when ffmpeg fails."""
    if codec not in ENCODERS:
        raise ValueError("unknown codec %r" % codec)
    if pattern not in PATTERNS:
        raise ValueError("unknown pattern %r" % pattern)
    args, _ = ENCODERS[codec]
    gop_args = [] if codec == "mjpeg" else ["-g", str(gop or fps)]
    cmd = (["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
            "-i", PATTERNS[pattern].format(size=size, fps=fps, seconds=seconds),
            "-pix_fmt", "yuv420p" if codec != "mjpeg" else "yuvj420p"]
           + gop_args + args + [path])
    subprocess.run(cmd, check=True, stdin=subprocess.DEVNULL)
    return path


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--codec", choices=sorted(ENCODERS), default="h264")
    ap.add_argument("--seconds", type=float, default=2.0)
    ap.add_argument("--fps", type=int, default=25)
    ap.add_argument("--size", default="320x240")
    ap.add_argument("--pattern", choices=sorted(PATTERNS), default="testsrc")
    ap.add_argument("out")
    a = ap.parse_args(argv)
    make(a.out, a.codec, a.seconds, a.fps, a.size, pattern=a.pattern)
    return 0


if __name__ == "__main__":
    sys.exit(main())
