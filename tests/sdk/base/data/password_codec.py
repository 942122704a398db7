#!/usr/bin/env python3
"""Independent reference for the device password wire form.

encode HEX...: for each text (as hexadecimal bytes) prints base64 of RC4 over
the text followed by one zero byte, with the device key (its 36 characters and
its terminating zero as the key bytes).
decode CODE...: for each base64 code prints, as hexadecimal, RC4 over the
decoded bytes zero-filled to the code's length, cut before the first zero."""
import base64
import sys

KEY = b"qwtmvb!%~+[=~[=]]{?%+%RTPNWZHQV??MGY\0"


def rc4(data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + KEY[i % len(KEY)]) % 256
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for b in data:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) % 256])
    return bytes(out)


mode, args = sys.argv[1], sys.argv[2:]
for arg in args:
    if mode == "encode":
        print(base64.b64encode(rc4(bytes.fromhex(arg) + b"\0")).decode())
    else:
        raw = base64.b64decode(arg)
        plain = rc4(raw + bytes(len(arg) - len(raw)))
        print(plain.split(b"\0")[0].hex())
