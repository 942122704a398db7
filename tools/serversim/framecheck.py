#!/usr/bin/env python3
"""Decodes controller frames given as hexadecimal text (arguments, or one per line on stdin)
into JSON lines, checking the envelope, the XOR byte and the length, and naming the data
fields of commands 13 (door time zone), 98 (employee download entry) and 102 (employee
status) as client/controllers describes them. With --key-text the frame is first deciphered (AES-128 ECB through the
openssl command; the key is the low byte of each of the text's first 16 characters).
"""
import argparse
import json
import subprocess
import sys


def key_hex(text):
    k = bytes((ord(c) & 0xFF) for c in text[:16])
    return (k + bytes(16 - len(k))).hex()


def decipher(data, text):
    if len(data) == 0 or len(data) % 16:
        raise ValueError("enciphered frame is not a whole number of 16-byte blocks")
    out = subprocess.run(["openssl", "enc", "-d", "-aes-128-ecb", "-nopad", "-K", key_hex(text)],
                         input=data, capture_output=True, check=True)
    return out.stdout


def le(b):
    return int.from_bytes(b, "little")


def fields(cmd, door, d):
    if cmd == 13 and len(d) == 22:
        week = d[10]
        return {"DoorAddress": door - 1, "Item": d[0],
                "From": "%02d:%02d:%02d" % (d[1], d[2], d[3]), "To": "%02d:%02d:%02d" % (d[4], d[5], d[6]),
                "EndDate": "%04d-%02d-%02d" % (2000 + d[7], d[8], d[9]),
                "Week": [bool(week >> i & 1) for i in range(7)], "Holiday": bool(week & 0x80),
                "Enabled": bool(d[11]), "PassBack": bool(d[12]), "Identify": d[13],
                "Month": le(d[14:18]), "Group": le(d[18:22])}
    if cmd == 102 and len(d) == 29:
        return {"EmpIndex": le(d[0:4]), "Status": d[4], "Group": le(d[5:9]),
                "Data1": d[9:19].hex().upper(), "Data2": d[19:29].hex().upper()}
    if cmd == 98 and len(d) >= 63 and d[62] <= 32 and len(d) == 63 + d[62]:
        flags = d[22]
        name = d[63:63 + d[62]]
        try:
            name_text = name.decode("utf-8")
        except UnicodeDecodeError:
            return None
        return {"Card": d[0:4].hex().upper(), "PIN": d[4:6].hex().upper(), "PIN2": d[6:8].hex().upper(),
                "PIN4": d[8:12].hex().upper(), "EmpID": le(d[12:16]),
                "ValidUntil": "%04d-%02d-%02d %02d:%02d" % (le(d[16:18]), d[18], d[19], d[20], d[21]),
                "isOrPIN": bool(flags & 1), "isEndDate": bool(flags & 2), "isCardorPIN": bool(flags & 4),
                "isShowName": bool(flags & 8), "isCard8": bool(flags & 16), "ClientFun": bool(flags & 32),
                "TZ": [d[23], d[24], d[25], d[26]], "Status": d[27], "STData": d[28:60].hex().upper(),
                "AB": d[60], "ESDValue": d[61], "Name": name_text}
    return None


def decode(text, key_text):
    r = {"hex": text}
    try:
        raw = bytes.fromhex(text)
    except ValueError:
        return dict(r, ok=False, error="not hexadecimal")
    if key_text is not None:
        try:
            raw = decipher(raw, key_text)
        except (ValueError, subprocess.CalledProcessError) as e:
            return dict(r, ok=False, error="cannot decipher: %s" % e)
    if len(raw) < 9:
        return dict(r, ok=False, error="shorter than an empty frame")
    length = raw[5] | raw[6] << 8
    end = 7 + length
    r.update(config=raw[1], command=raw[2], door=raw[4], length=length)
    errors = []
    if raw[0] != 0x02 or raw[3] != 0xFF:
        errors.append("bad envelope")
    if end + 2 > len(raw):
        return dict(r, ok=False, error="length beyond the frame")
    if end + 2 > 512:
        errors.append("longer than 512 bytes")
    x = 0
    for b in raw[:end]:
        x ^= b
    r["xor_ok"] = raw[end] == x
    if not r["xor_ok"]:
        errors.append("XOR mismatch")
    if raw[end + 1] != 0x03:
        errors.append("no end byte")
    tail = raw[end + 2:]
    if tail and (key_text is None or any(tail)):
        errors.append("bytes after the frame")
    data = raw[7:end]
    r["data"] = data.hex().upper()
    f = fields(raw[2], raw[4], data)
    if f is not None:
        r["fields"] = f
    elif raw[2] in (13, 98, 102):
        errors.append("data of command %d has the wrong length" % raw[2])
    r["ok"] = not errors
    if errors:
        r["error"] = "; ".join(errors)
    return r


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--key-text", default=None)
    ap.add_argument("frames", nargs="*")
    a = ap.parse_args()
    frames = a.frames or [line.strip() for line in sys.stdin if line.strip()]
    bad = 0
    for text in frames:
        r = decode(text, a.key_text)
        bad += 0 if r["ok"] else 1
        print(json.dumps(r, ensure_ascii=False))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
