#!/usr/bin/env python3
"""The picture adjustment's formulas, written apart from the library: reads a
list of {"params": {...}, "y": [...], "u": [...], "v": [...]} on stdin, prints
the adjusted planes of each as one JSON line."""
import json
import math
import struct
import sys


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else v


def tdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def adjust(p, y, u, v):
    b = math.trunc((p["brightness"] - 1) * 255)
    if p["mode"] == 1:
        luma = [0 if i < b else 255 for i in range(256)]
        s = 0
    else:
        gamma = [clamp(math.trunc(((i / 255) ** (1 / p["gamma"])) * 255)) for i in range(256)]
        c = math.trunc(p["contrast"] * 255)
        luma = [gamma[clamp(tdiv(j * c, 256) + b - tdiv(c, 2) + 128)] for j in range(256)]
        s = math.trunc(p["saturation"] * 256)
    th = f32(p["hue"] * math.pi / 180)
    co, si = f32(math.cos(th)), f32(math.sin(th))
    e = math.trunc(f32(co * 256))
    l = math.trunc(f32(si * 256))
    h = math.trunc(f32(f32(co + si) * 32768))
    m = math.trunc(f32(f32(co - si) * 32768))
    oy = [luma[x] for x in y]
    ou, ov = [], []
    for U, V in zip(u, v):
        nv = ((s * ((U * l + V * e - h) >> 8)) >> 8) + 128
        nu = ((s * ((U * e - V * l - m) >> 8)) >> 8) + 128
        if s > 256:
            nv, nu = clamp(nv), clamp(nu)
        ov.append(nv & 0xFF)
        ou.append(nu & 0xFF)
    return oy, ou, ov


for req in json.load(sys.stdin):
    oy, ou, ov = adjust(req["params"], req["y"], req["u"], req["v"])
    print(json.dumps({"y": oy, "u": ou, "v": ov}))
