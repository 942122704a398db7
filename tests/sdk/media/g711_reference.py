#!/usr/bin/env python3
"""G.711 reference tables, written from the ITU-T G.191 software tools' forms of
the A-law and u-law rules (16-bit left-justified input), independent of the
library's segment search. Cross-checked against Python's audioop where present.

Usage: g711_reference.py OUTDIR
Writes alaw.enc, ulaw.enc (one code per sample -32768..32767) and alaw.dec,
ulaw.dec (one int16 LE sample per code 0..255)."""
import os
import struct
import sys
import warnings


def alaw_compress(x):
    ix = (~x) >> 4 if x < 0 else x >> 4
    if ix > 15:
        iexp = 1
        while ix > 16 + 15:
            ix >>= 1
            iexp += 1
        ix -= 16
        ix += iexp << 4
    if x >= 0:
        ix |= 0x80
    return ix ^ 0x55


def alaw_expand(code):
    ix = (code ^ 0x55) & 0x7F
    iexp = ix >> 4
    mant = ix & 0x0F
    if iexp > 0:
        mant += 16
    mant = (mant << 4) + 8
    if iexp > 1:
        mant <<= iexp - 1
    return mant if code > 0x7F else -mant


def ulaw_compress(x):
    # Magnitude of the 14-bit sample (truncated towards minus infinity, as the
    # 16-bit input shifted right by 2), biased by 33 and limited to 13 bits.
    v = x >> 2
    absno = (-v if v < 0 else v) + 33
    if absno > 0x1FFF:
        absno = 0x1FFF
    i = absno >> 6
    segno = 1
    while i:
        segno += 1
        i >>= 1
    high = 0x8 - segno
    low = 0xF - ((absno >> segno) & 0xF)
    out = (high << 4) | low
    if x >= 0:
        out |= 0x80
    return out


def ulaw_expand(code):
    sign = code < 0x80
    mantissa = ~code & 0xFF
    exponent = (mantissa >> 4) & 0x07
    segment = exponent + 1
    mantissa &= 0x0F
    step = 4 << segment
    value = ((0x80 << exponent) + step * mantissa + step // 2 - 4 * 33) // 1
    return -value if sign else value


def main():
    out = sys.argv[1]
    samples = range(-32768, 32768)
    tables = {
        "alaw.enc": bytes(alaw_compress(s) for s in samples),
        "ulaw.enc": bytes(ulaw_compress(s) for s in samples),
        "alaw.dec": b"".join(struct.pack("<h", alaw_expand(c)) for c in range(256)),
        "ulaw.dec": b"".join(struct.pack("<h", ulaw_expand(c)) for c in range(256)),
    }
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            import audioop
    except ImportError:
        audioop = None
    if audioop:
        pcm = struct.pack("<65536h", *samples)
        codes = bytes(range(256))
        checks = {
            "alaw.enc": audioop.lin2alaw(pcm, 2),
            "ulaw.enc": audioop.lin2ulaw(pcm, 2),
            "alaw.dec": audioop.alaw2lin(codes, 2),
            "ulaw.dec": audioop.ulaw2lin(codes, 2),
        }
        for name, data in checks.items():
            if data != tables[name]:
                sys.exit("reference %s disagrees with audioop" % name)
        print("audioop agrees")
    for name, data in tables.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
