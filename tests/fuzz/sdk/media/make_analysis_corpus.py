#!/usr/bin/env python3
"""Writes the seed corpus of AnalysisDataFuzz: valid analysis data blocks (versions 1
and 2, empty, targets with outlines, rules of both kinds, the 0xFF clear)."""
import hashlib
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "AnalysisDataFuzz.corpus")


def target(n, tid, cx, cy, box, outline=()):
    b = bytes([0xFA, n]) + struct.pack(">I", tid) + bytes([1, 1, 50, 2, 25, cx, cy, box[0], box[1], 0, 0, box[2], box[3], 0, 0, len(outline)])
    for x, y in outline:
        b += bytes([x, y])
    return b + b"\xfb"


def rule(n, rid, attribute, kind, targets, points=()):
    b = bytes([0xFC, n]) + struct.pack(">I", rid) + bytes([attribute, kind, len(points)])
    for x, y in points:
        b += bytes([x, y])
    b += bytes([len(targets)]) + b"".join(struct.pack(">i", t) for t in targets)
    return b + b"\xfd"


def block(version, targets, rules):
    body = bytes([len(targets)]) + b"".join(targets) + bytes([len(rules)]) + b"".join(rules)
    head = bytes([0xFE, version]) + struct.pack(">H", len(body))
    total = head + body
    return total + bytes([sum(total[1:]) & 0xFF, 0xFF])


SEEDS = [
    block(1, [], []),
    block(2, [], []),
    block(1, [target(1, 5, 20, 30, (10, 20, 30, 40))], [rule(1, 1, 0, 1, [5])]),
    block(1, [target(1, 5, 21, 31, (10, 20, 30, 40), [(1, 2), (3, 4), (5, 6)]), target(2, 6, 0, 0, (1, 1, 2, 2))],
          [rule(1, 1, 0, 1, [5, 6], [(0, 0), (50, 0), (50, 50)]), rule(2, 2, 0, 2, [6])]),
    block(1, [], [rule(1, 3, 0xFF, 1, [])]),
    block(2, [target(1, 1, 50, 50, (40, 40, 60, 60)), target(2, 2, 10, 10, (5, 5, 15, 15))], []),
]

os.makedirs(OUT, exist_ok=True)
for seed in SEEDS:
    with open(os.path.join(OUT, hashlib.sha1(seed).hexdigest()), "wb") as f:
        f.write(seed)
