#!/usr/bin/env python3
"""Plots the live wall benchmark's table: CPU seconds per second of video per stream and resident
memory per stream against the number of streams, for the library and for FFmpeg.

    python3 live_wall_plot.py live-wall.csv live-wall.png
"""

import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(argv[1], newline="") as f:
        rows = list(csv.DictReader(f))
    clips = sorted({r["clip"] for r in rows})
    fig, (cpu, mem) = plt.subplots(1, 2, figsize=(12, 4.8))
    for clip in clips:
        rs = sorted((r for r in rows if r["clip"] == clip), key=lambda r: int(r["n"]))
        n = [int(r["n"]) for r in rs]
        cpu.plot(n, [float(r["lib_cpu"]) for r in rs], "o-", label="library, decode + draw: " + clip)
        cpu.plot(n, [float(r["ff_decode_cpu"]) for r in rs], "s--", label="ffmpeg -threads 1 decode: " + clip)
        cpu.plot(n, [float(r["ff_scale_cpu"]) for r in rs], "^:", label="ffmpeg decode + scale BGRA: " + clip)
        paced = [float(r.get("ff_paced_cpu") or 0) for r in rs]
        if any(paced):
            cpu.plot(n, paced, "x-.", label="ffmpeg -re decode (fed at 25 fps): " + clip)
        paced_scale = [float(r.get("ff_paced_scale_cpu") or 0) for r in rs]
        if any(paced_scale):
            cpu.plot(n, paced_scale, "v-.", label="ffmpeg -re decode + scale BGRA: " + clip)
        mem.plot(n, [float(r["lib_mib_per_stream"]) for r in rs], "o-", label="library: " + clip)
        mem.plot(n, [float(r["ff_scale_mib"]) for r in rs], "^:", label="ffmpeg process (peak): " + clip)
    for ax, title, unit in ((cpu, "CPU per stream", "CPU s per s of video"),
                            (mem, "Memory per stream", "resident MiB")):
        ax.set_xscale("log", base=2)
        ax.set_xlabel("streams (N)")
        ax.set_ylabel(unit)
        ax.set_title(title)
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize=7)
        ax.set_ylim(bottom=0)
    fig.tight_layout()
    fig.savefig(argv[2], dpi=110)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
