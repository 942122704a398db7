"""Device side of the command protocol: message heads, XML and binary bodies,
the request-to-reply table and the user-name/password codec.

Written independently of the library on purpose: a device that shares no code
with the client catches mistakes the client would otherwise make symmetrically.
"""

import base64
import struct
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

HEAD_LEN = 24
MAGIC = 0xAF
TERMINATOR = 0x23
PROTO_RECORDS = 1
PROTO_BINARY = 3

XML_DECLARATION = b'<?xml version="1.0" encoding="UTF-8"?>\r\n'

# Largest payload accepted from a peer; anything bigger is treated as garbage.
MAX_PAYLOAD = 16 * 1024 * 1024


class WireError(Exception):
    """Bytes that a device refuses: bad head, undecodable body."""


# ---------------------------------------------------------------- heads

class Head:
    __slots__ = ("proto", "seq", "flag_a", "flag_b", "cmd", "sid", "length")

    def __init__(self, cmd, sid=0, seq=0, proto=PROTO_RECORDS, length=0,
                 flag_a=False, flag_b=False):
        self.cmd = cmd
        self.sid = sid
        self.seq = seq
        self.proto = proto
        self.length = length
        self.flag_a = flag_a
        self.flag_b = flag_b

    def to_dict(self):
        return {"cmd": self.cmd, "sid": self.sid, "seq": self.seq,
                "proto": self.proto, "flags": [int(self.flag_a), int(self.flag_b)]}


def xor_check(data):
    c = 0
    for b in data[:22]:
        c ^= b
    return c


def encode_head(head, corrupt_check=False):
    raw = bytearray(struct.pack(
        ">BBHHBBiiIH", MAGIC, MAGIC, head.proto & 0xFFFF, head.seq & 0xFFFF,
        0x80 if head.flag_a else 0, 0x80 if head.flag_b else 0,
        _s32(head.cmd), _s32(head.sid), head.length, 0))
    check = xor_check(raw)
    if corrupt_check:
        check ^= 0x01
    raw += bytes((check, TERMINATOR))
    return bytes(raw)


def decode_head(data):
    """Checks magic, terminator and check byte like a device must; raises WireError."""
    if len(data) < HEAD_LEN:
        raise WireError("short head")
    if data[0] != MAGIC or data[1] != MAGIC:
        raise WireError("bad magic %02X %02X" % (data[0], data[1]))
    if data[23] != TERMINATOR:
        raise WireError("bad terminator %02X" % data[23])
    if xor_check(data) != data[22]:
        raise WireError("bad check byte %02X (expected %02X)" % (data[22], xor_check(data)))
    proto, seq, fa, fb, cmd, sid, length = struct.unpack(">HHBBiiI", data[2:20])
    return Head(cmd, sid, seq, proto, length, bool(fa & 0x80), bool(fb & 0x80))


def _s32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def encode_message(head, payload, corrupt_check=False):
    head.length = len(payload)
    return encode_head(head, corrupt_check) + payload


# ---------------------------------------------------------------- records

class Record:
    """One XML element of a body: name, attributes in order, child records."""

    __slots__ = ("name", "attrs", "children")

    def __init__(self, name, attrs=None, children=None):
        self.name = name
        self.attrs = list(attrs.items()) if isinstance(attrs, dict) else list(attrs or [])
        self.children = list(children or [])

    def get(self, key, default=None):
        for k, v in self.attrs:
            if k == key:
                return v
        return default

    def get_int(self, key, default=0):
        v = self.get(key)
        if v is None:
            return default
        try:
            return int(v.strip(), 10)
        except ValueError:
            raise WireError("attribute %s=%r of %s is not a number" % (key, v, self.name))

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        return None

    def to_dict(self):
        d = {"name": self.name, "attrs": dict(self.attrs)}
        if self.children:
            d["children"] = [c.to_dict() for c in self.children]
        return d


def R(name, children=None, **attrs):
    """Short builder: R("Result", Code=0)."""
    return Record(name, [(k, _attr_text(v)) for k, v in attrs.items()], children)


def _attr_text(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    return str(v)


# Quotes, and the white space an XML reader would otherwise fold into plain blanks.
ATTR_ENTITIES = {'"': "&quot;", "'": "&apos;", "\n": "&#10;", "\r": "&#13;", "\t": "&#9;"}


def _print_element(rec, depth, out):
    # TinyXML's printer: tab indent, one element per line, " />" for empty ones.
    attrs = "".join(' %s="%s"' % (k, escape(v, ATTR_ENTITIES))
                    for k, v in rec.attrs)
    pad = "\t" * depth
    if rec.children:
        out.append("%s<%s%s>\n" % (pad, rec.name, attrs))
        for c in rec.children:
            _print_element(c, depth + 1, out)
        out.append("%s</%s>\n" % (pad, rec.name))
    else:
        out.append("%s<%s%s />\n" % (pad, rec.name, attrs))


def encode_xml_body(records):
    root = Record("Parameters", [("Version", "1")], records)
    out = []
    _print_element(root, 0, out)
    return XML_DECLARATION + "".join(out).encode("utf-8")


def decode_xml_body(payload):
    """Any root name is accepted; its children are the records."""
    text = payload.split(b"\0", 1)[0]
    if not text.strip():
        raise WireError("empty XML body")
    try:
        root = ET.fromstring(text)
    except (ET.ParseError, LookupError, ValueError) as e:
        # LookupError: a declaration naming an encoding that does not exist.
        raise WireError("malformed XML body: %s" % e)
    return [_from_element(c) for c in root]


def _from_element(el):
    return Record(el.tag, list(el.attrib.items()), [_from_element(c) for c in el])


# ---------------------------------------------------------------- binary bodies

# Command ids whose body is a fixed binary layout rather than XML.
PTZ_OPERATION = 14006
BINARY_BODY_IDS = {14006, 15020, 47005, 31026, 32743, 32821, 33028, 33019, 33026}


def encode_ptz_body(code, camera_id, text, name, ptz_id=None):
    t = text.encode("utf-8")
    n = name.encode("utf-8")
    body = struct.pack(">iiI", code, camera_id, len(t)) + t + struct.pack(">I", len(n)) + n
    if ptz_id is not None:
        body += struct.pack(">i", ptz_id)
    return body


def decode_ptz_body(payload):
    p = bytes(payload)
    if len(p) < 12:
        raise WireError("PTZ body of %d bytes" % len(p))
    code, camera_id, l1 = struct.unpack(">iiI", p[:12])
    if 12 + l1 + 4 > len(p):
        raise WireError("PTZ operation text runs past the body")
    text = p[12:12 + l1].split(b"\0", 1)[0].decode("utf-8", "replace")
    (l2,) = struct.unpack(">I", p[12 + l1:16 + l1])
    if 16 + l1 + l2 > len(p):
        raise WireError("PTZ name runs past the body")
    name = p[16 + l1:16 + l1 + l2].split(b"\0", 1)[0].decode("utf-8", "replace")
    rest = 16 + l1 + l2
    ptz_id = struct.unpack(">i", p[rest:rest + 4])[0] if rest + 4 <= len(p) else None
    return {"Code": code, "CameraId": camera_id, "PTZOperation": text, "Name": name,
            "PTZId": ptz_id}


def encode_snapshot_body(code, data):
    return struct.pack(">Ii", len(data), code) + data


def decode_sized_body(payload):
    """n, then n bytes (COM write and parameter import requests start this way)."""
    p = bytes(payload)
    if len(p) < 4:
        raise WireError("binary body of %d bytes" % len(p))
    (n,) = struct.unpack(">i", p[:4])
    if n <= 0 or 4 + n > len(p):
        raise WireError("binary body length %d does not fit %d bytes" % (n, len(p)))
    return p[4:4 + n], p[4 + n:]


def encode_value_body(value, data=b""):
    return struct.pack(">i", value) + data


def decode_value_body(payload):
    p = bytes(payload)
    if len(p) < 4:
        raise WireError("value body of %d bytes" % len(p))
    return struct.unpack(">i", p[:4])[0], p[4:]


# ---------------------------------------------------------------- reply table

def _ids(text):
    return [int(x) for x in text.split()]


REPLY_10000 = _ids("""
11003 11004 11007 13003 13004 13005 13006 13007 13008 13009 13010 13012 13013 14001 14002 14003
14009 15022 15023 15024 15031 16005 16006 17005 17006 17010 17012 18001 18002 18005 19009 19011
19012 19019 19022 19025 20001 20004 20007 20010 20013 20016 20019 20022 20025 20028 20031 20034
20063 20068 20083 30509 30510 30517 30518 30519 30520 30525 30526 30529 30530 30533 30547 30548
31001 31004 31007 31008 31011 31014 31015 31018 31021 31024 31027 31028 31031 31036 31038 31040
31042 31047 31054 31055 31501 31504 31509 31512 31515 31516 31519 31524 31527 31537 31538 31539
31542 31545 32014 32023 32503 32506 32507 32510 32511 32514 32515 32603 32653 32656 32659 32662
32703 32704 32705 32714 32715 32718 32719 32723 32727 32734 32739 32748 32758 32759 32764 32905
33003 33006 33009 33010 33011 33012 33015 33016 33017 33018 33019 33022 33025 33026 33505 33508
33509 34003 34004 34010 34013 34016 34017 34018 34020 35003 35006 35007 35010 35013 35016 35017
35020 35021 35026 35029 35032 35036 35039 35042 35048 35052 35057 40013 40015 40501 40503 40505
40507 40509 41251 41253 41255 41261 41267 41273 41507 41513 41514 41519 41520 41522 41529 41530
42025 42026 42527 43001 43007 43012 43014 43607 43610 43805 43811 43851 43857 43858 60144
""")
REPLY_NEXT = _ids("""
11001 11005 12001 12003 12005 13001 14004 14007 15001 15005 15009 15011 15013 15015 15017 15019
15026 15028 16001 16003 17001 17003 17007 17013 17015 17017 18003 19001 19003 19005 19007 19013
19015 19017 19020 19023 19034 20002 20005 20008 20011 20014 20017 20020 20023 20026 20029 20032 20035
20037 20039 20041 20043 20045 20047 20049 20051 20053 20055 20057 20059 20061 20064 20066 20069
20071 20073 20075 30001 30003 30005 30007 30009 30011 30013 30015 30017 30019 30021 30023 30025
30027 30031 30033 30035 30037 30502 30507 30515 30521 30523 30527 30531 30537 30541 30545 30549
31002 31005 31009 31012 31016 31019 31022 31025 31029 31032 31034 31043 31045 31048 31050 31052
31502 31505 31507 31510 31513 31517 31520 31522 31525 31540 31543 32010 32012 32021 32501 32504
32508 32512 32520 32601 32604 32651 32654 32657 32660 32701 32706 32708 32710 32712 32716 32725
32728 32730 32732 32737 32740 32742 32744 32746 32750 32752 32756 32760 32762 32765 32801 32803
32805 32807 32809 32812 32814 32816 32818 32820 32822 32824 32826 32901 32903 33001 33004 33007
33013 33020 33023 33027 33501 33503 33506 34001 34008 34011 34014 34021 34901 34904 34906 35001
35004 35008 35011 35014 35018 35022 35024 35027 35030 35034 35037 35040 35046 35050 35053 35055
40001 40003 40016 40511 41257 41259 41263 41265 41269 41271 41275 41278 41501 41503 41505 41515
41517 41531 41533 41535 42001 42003 42005 42007 42009 42011 42013 42015 42017 42019 42021 42027
42029 42031 42505 42507 42509 42511 42513 42515 42517 42523 42525 42528 42532 42534 43003 43005
43008 43010 43501 43503 43601 43603 43605 43608 43611 43613 43701 43703 43801 43803 43853 43855
43859 43861 45511 46550 46552 46554 46556 47001 47003 47005 47007 60001 60101 60121 60123 60125
60127 60129 60140 60142
""")

REPLY_SPECIAL = {14006: 14006, 15008: 15030, 31041: 31026, 32811: 32811, 34903: 34902,
                 35033: 35035, 43810: 43812, 43860: 41025}

_REPLY = {}
for _c in REPLY_10000:
    _REPLY[_c] = 10000
for _c in REPLY_NEXT:
    _REPLY[_c] = _c + 1
_REPLY.update(REPLY_SPECIAL)

# The answer to an unknown command: the generic reply id with this result.
UNSUPPORTED = -506


def reply_id(cmd):
    """Reply command id the client expects for a request, or None when unknown."""
    return _REPLY.get(cmd)


# ---------------------------------------------------------------- password codec

# Fixed RC4 key of the user-name/password codec; the peer uses the same key, so
# it is a protocol constant rather than a secret.
CODEC_KEY = b"qwtmvb!%~+[=~[=]]{?%+%RTPNWZHQV??MGY\0"


def _rc4(data, key=CODEC_KEY):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray(len(data))
    for k, b in enumerate(data):
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out[k] = b ^ s[(s[i] + s[j]) & 0xFF]
    return bytes(out)


def encode_text(text):
    """RC4 over the text and one zero byte, then base64; empty stays empty."""
    if text == "":
        return ""
    raw = text.encode("utf-8") + b"\0"
    return base64.b64encode(_rc4(raw)).decode("ascii")


def decode_text(code):
    """Reverse of encode_text; raises WireError for text that is not base64."""
    if code == "":
        return ""
    try:
        raw = base64.b64decode(code.replace("\r", "").replace("\n", ""), validate=True)
    except (ValueError, base64.binascii.Error):
        raise WireError("not a base64 code: %r" % code)
    buf = raw + bytes(len(code) - len(raw))
    plain = _rc4(buf).split(b"\0", 1)[0]
    return plain.decode("utf-8", "replace")
