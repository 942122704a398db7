#!/usr/bin/env python3
"""The top of a perf profile of one live wall case: the library process's samples by thread
and by shared object (libavcodec's own symbols are stripped in Debian), and its hottest
symbols, from `perf script` output.

    perf record -F 999 -e cpu-clock -g -o case.data -- \\
        build/bench/bench_LiveWallBench --n=1 --no-ffmpeg --case=0
    perf script -i case.data -F pid,comm,ip,sym,dso -G | python3 live_wall_profile.py [PID] > top.txt

Without PID: the process with the most samples whose threads include a "DecoderThread".
"""

import collections
import re
import sys

LINE = re.compile(r"^\s*(\S.*?)\s+(\d+)\s+([0-9a-f]+)\s+(.*?)\s+\((.*)\)\s*$")


def main(argv):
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
    print(f"process {pid}: {total} samples (cpu-clock)")
    for title, key in (("by thread", lambda r: r[0]), ("by shared object", lambda r: r[3]),
                       ("hottest symbols", lambda r: f"{r[3]}: {r[2]}")):
        print(f"\n{title}:")
        count = collections.Counter(key(r) for r in mine)
        for name, n in count.most_common(25 if title == "hottest symbols" else 12):
            print(f"  {100.0 * n / total:6.2f}%  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
