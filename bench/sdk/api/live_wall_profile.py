#!/usr/bin/env python3
"""The top of a perf profile of one live wall case: the library process's samples by thread
and by shared object (libavcodec's own symbols are stripped in Debian), and its hottest
symbols, from `perf script` output.

    perf record -F 999 -e cpu-clock -g -o case.data -- \\
        build/bench/bench_LiveWallBench --n=1 --no-ffmpeg --case=0
    perf script -i case.data -F pid,comm,ip,sym,dso -G | \\
        python3 live_wall_profile.py [PID] [--streams=N --seconds=S] > top.txt

Without PID: the process with the most samples whose threads include a "DecoderThread".
With the seconds sampled and the streams the process played, each share also comes in CPU
seconds per second of video per stream (a sample is 1/999 s of CPU at perf's -F 999), which
puts the library's profile and one of ffmpeg's side by side.
"""

import collections
import re
import sys

LINE = re.compile(r"^\s*(\S.*?)\s+(\d+)\s+([0-9a-f]+)\s+(.*?)\s+\((.*)\)\s*$")


HZ = 999.0


def main(argv):
    options = {a.split("=", 1)[0]: float(a.split("=", 1)[1]) for a in argv[1:] if a.startswith("--")}
    argv = [a for a in argv if not a.startswith("--")]
    streams, seconds = options.get("--streams", 1.0), options.get("--seconds", 0.0)
    rows = []
    for line in sys.stdin:
        m = LINE.match(line)
        if m:
            comm, pid, _, sym, dso = m.groups()
            rows.append((comm, int(pid), sym, dso.rsplit("/", 1)[-1]))
    if len(argv) > 1:
        pid = int(argv[1])
    else:
        owners = collections.Counter(p for c, p, _, _ in rows if c == "DecoderThread")
        if not owners:
            print("no DecoderThread samples", file=sys.stderr)
            return 1
        pid = owners.most_common(1)[0][0]
    mine = [r for r in rows if r[1] == pid]
    total = len(mine)
    if total == 0:
        print(f"no samples of process {pid}", file=sys.stderr)
        return 1
    per = 1.0 / (HZ * seconds * streams) if seconds > 0 else 0.0
    print(f"process {pid}: {total} samples (cpu-clock)" +
          (f", {seconds:g} s, {streams:g} stream(s): {total * per:.4f} CPU s per second of video per stream"
           if per else ""))
    for title, key in (("by thread", lambda r: r[0]), ("by shared object", lambda r: r[3]),
                       ("hottest symbols", lambda r: f"{r[3]}: {r[2]}")):
        print(f"\n{title}:")
        count = collections.Counter(key(r) for r in mine)
        for name, n in count.most_common(25 if title == "hottest symbols" else 12):
            print(f"  {100.0 * n / total:6.2f}%  " + (f"{n * per:.4f}  " if per and title != "hottest symbols" else "") +
                  name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
