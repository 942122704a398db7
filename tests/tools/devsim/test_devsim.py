"""End-to-end tests of the device simulator, talking to it over loopback with a
small client of their own (heads, XML, framings and the password codec are
re-implemented here so that the simulator's own code is not trusted)."""

import base64
import json
import os
import queue
import random
import select
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
DEVSIM = os.path.join(ROOT, "tools", "devsim")
sys.path.insert(0, DEVSIM)

import makemedia  # noqa: E402  (the media helper is part of what is tested)

KEY = b"qwtmvb!%~+[=~[=]]{?%+%RTPNWZHQV??MGY\0"
DECL = '<?xml version="1.0" encoding="UTF-8"?>\r\n'
FPS = 100          # frames per second asked of the simulator: keeps the stream tests short


# ------------------------------------------------------------------ client side

def rc4(data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + KEY[i % 37]) % 256
        s[i], s[j] = s[j], s[i]
    out, i, j = bytearray(), 0, 0
    for b in data:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) % 256])
    return bytes(out)


def enc(text):
    return base64.b64encode(rc4(text.encode() + b"\0")).decode() if text else ""


def head(cmd, sid=0, seq=0, length=0, proto=1):
    h = struct.pack(">BBHHBBiiIH", 0xAF, 0xAF, proto, seq, 0, 0, cmd, sid, length, 0)
    x = 0
    for b in h:
        x ^= b
    return h + bytes((x, 0x23))


def xml(*elements):
    inner = "".join("\t%s\n" % e for e in elements)
    if not inner:
        return (DECL + '<Parameters Version="1" />\n').encode()
    return (DECL + '<Parameters Version="1">\n' + inner + "</Parameters>\n").encode()


def message(cmd, body, sid=0, seq=0, proto=1):
    return head(cmd, sid, seq, len(body), proto) + body


def recv_exact(sock, n):
    buf = b""
    while len(buf) < n:
        chunk = sock.recv(n - len(buf))
        if not chunk:
            raise EOFError("closed after %d of %d bytes" % (len(buf), n))
        buf += chunk
    return buf


class Reply:
    def __init__(self, raw_head, payload):
        self.raw = raw_head
        (self.proto, self.seq, _, _, self.cmd, self.sid, self.length) = struct.unpack(
            ">HHBBiiI", raw_head[2:20])
        x = 0
        for b in raw_head[:22]:
            x ^= b
        self.check_ok = x == raw_head[22] and raw_head[:2] == b"\xaf\xaf" and raw_head[23] == 0x23
        self.payload = payload
        self._root = None

    @property
    def root(self):
        if self._root is None:
            self._root = ET.fromstring(self.payload.split(b"\0")[0])
        return self._root

    def el(self, name):
        return self.root.find(name)

    @property
    def code(self):
        """The result: a binary value, the PTZ layout's code, or the Result record's."""
        if self.proto == 3 or self.cmd == 14006:
            return struct.unpack(">i", self.payload[:4])[0]
        if self.cmd in (31026, 32743, 32821, 33028):
            return struct.unpack(">i", self.payload[4:8])[0]
        r = self.el("Result")
        return None if r is None else int(r.get("Code"))


def read_reply(sock):
    h = recv_exact(sock, 24)
    n = struct.unpack(">I", h[16:20])[0]
    return Reply(h, recv_exact(sock, n))


class Client:
    """One TCP connection to the simulator."""

    def __init__(self, port, host="127.0.0.1"):
        self.sock = socket.create_connection((host, port), timeout=5)
        self.sid = 0
        self.seq = 0

    def close(self):
        self.sock.close()

    def ask(self, cmd, *elements, sid=None, body=None, proto=1):
        self.seq = (self.seq + 1) & 0xFFFF
        payload = body if body is not None else xml(*elements)
        self.sock.sendall(message(cmd, payload, self.sid if sid is None else sid, self.seq, proto))
        return read_reply(self.sock)

    def login(self, user="admin", password="admin"):
        r = self.ask(11001, '<UserParam UserName="%s" Password="%s" Desc="" />'
                     % (enc(user), enc(password)))
        if r.code == 0:
            self.sid = int(r.el("SessionId").get("SessionId"))
        return r

    def data_channel(self, media=True):
        recs = ['<Protocol Type="1" />', '<PackFormat Mode="2" />'] if media else []
        r = self.ask(12005, *recs)
        return r, int(r.el("DataChannelId").get("Id"))


class Sim:
    """The simulator as a child process; reports its port on its first line."""

    def __init__(self, *args):
        self.dir = tempfile.TemporaryDirectory()
        self.log_path = os.path.join(self.dir.name, "requests.jsonl")
        self.proc = subprocess.Popen(
            [sys.executable, os.path.join(DEVSIM, "devsim.py"), "--port", "0",
             "--log", self.log_path] + list(args),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.events = queue.Queue()
        threading.Thread(target=self._pump, daemon=True).start()
        ready = self.events.get(timeout=30)
        assert ready["event"] == "ready", ready
        self.port = ready["port"]
        self.discovery_port = ready["discovery_port"]

    def _pump(self):
        for line in self.proc.stdout:
            self.events.put(json.loads(line))

    def control(self, **req):
        self.proc.stdin.write(json.dumps(req) + "\n")
        self.proc.stdin.flush()
        ev = self.events.get(timeout=10)
        assert ev["event"] == "control" and ev["ok"], ev
        return ev

    def log(self):
        with open(self.log_path) as f:
            return [json.loads(line) for line in f]

    def wait_log(self, pred, timeout=5.0):
        """Log entries matching pred, once there are any: requests nobody answers are
        logged by their connection's thread at its own pace."""
        end = time.monotonic() + timeout
        while True:
            found = [e for e in self.log() if pred(e)]
            if found or time.monotonic() > end:
                return found
            time.sleep(0.02)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.proc.stdin.close()
        self.proc.stdout.close()
        self.dir.cleanup()


# ------------------------------------------------------------------ framings (client side)

def logged_in(test, *sim_args):
    """A simulator started with sim_args, a logged-in command connection and a second connection
    for data; all three end with the test."""
    sim = Sim(*sim_args)
    test.addCleanup(sim.stop)
    cmd = Client(sim.port)
    test.addCleanup(cmd.close)
    test.assertEqual(cmd.login().code, 0)
    data = Client(sim.port)
    test.addCleanup(data.close)
    return sim, cmd, data


def read_packets(sock, count):
    """Packet framing: 20-byte head, info length, info, payload."""
    frames = []
    for _ in range(count):
        h = recv_exact(sock, 20)
        assert h[0] == 0xFF and h[1] == 0x01, h.hex()
        total = struct.unpack(">I", h[16:20])[0]
        body = recv_exact(sock, total)
        info_len = struct.unpack(">I", body[:4])[0]
        info = body[:4 + info_len]
        d = struct.unpack(">I", info[39:43])[0]
        assert total == 4 + info_len + d
        frames.append({"media": info[31], "codec": info[32], "type": info[36], "stream": info[25],
                       "head": h,
                       "width": struct.unpack(">H", info[28:30])[0],
                       "height": struct.unpack(">H", info[26:28])[0],
                       "fps": info[35], "data": body[4 + info_len:]})
    return frames


def read_slices(sock, count, strict=True, heads=None):
    """Slice framing: 8-byte slice heads (little-endian length), frames behind a 20-byte header.
    A first slice for a stream whose frame is unfinished drops that frame (as the library
    does); heads, when given, collects every slice head."""
    frames, parts = [], {}
    while len(frames) < count:
        sh = recv_exact(sock, 8)
        if heads is not None:
            heads.append(sh)
        kind, ch, stream = sh[0], sh[2], sh[3]
        n = struct.unpack("<I", sh[4:8])[0]
        if strict:
            assert kind in (0x00, 0x01, 0x80, 0x82) and 1 <= ch <= 128 and 1 <= n <= 1572864, sh.hex()
        key = (ch, stream)
        if kind == 0x00:
            parts[key] = b""
        parts[key] = parts.get(key, b"") + recv_exact(sock, n)
        if kind in (0x80, 0x82):
            f = parts.pop(key)
            kb, codec = f[0], f[1]
            w, hgt = struct.unpack("<HH", f[4:8])
            kind_bits = kb & 0x7F
            frames.append({"media": {2: 1, 1: 2}.get(kind_bits, 0), "codec": codec,
                           "type": 1 if kb & 0x80 else 2, "width": w, "height": hgt,
                           "stream": 2 if stream == 0x20 else 1, "data": f[20:]})
    return frames


def probe_packets(path, fmt):
    out = subprocess.run(["ffprobe", "-v", "error", "-f", fmt, "-show_packets", "-show_entries",
                          "packet=size,flags", "-of", "json", path],
                         capture_output=True, check=True).stdout
    return [(int(p["size"]), p["flags"].startswith("K")) for p in json.loads(out)["packets"]]


# ------------------------------------------------------------------ tests

class CommandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sim = Sim("--user", "operator", "--password", "s3cret")

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def client(self):
        c = Client(self.sim.port)
        self.addCleanup(c.close)
        return c

    def test_login_answers_by_credentials(self):
        cases = [("operator", "s3cret", 0), ("operator", "wrong", -508),
                 ("nobody", "s3cret", -507), ("operator", "", -508)]
        for user, password, code in cases:
            with self.subTest(user=user, password=password):
                c = self.client()
                r = c.login(user, password)
                self.assertTrue(r.check_ok)
                self.assertEqual((r.cmd, r.sid, r.seq, r.proto), (11002, 0, c.seq, 1))
                self.assertEqual(r.code, code)
                sess = r.el("SessionId")
                if code == 0:
                    self.assertGreater(int(sess.get("SessionId")), 0)
                else:
                    self.assertIsNone(sess)

    def test_log_records_requests_without_passwords(self):
        c = self.client()
        c.login("operator", "s3cret")
        logins = [e for e in self.sim.log() if e.get("cmd") == 11001
                  and e.get("login", {}).get("password_matches")]
        self.assertTrue(logins)
        e = logins[-1]
        self.assertEqual((e["sid"], e["proto"]), (0, 1))
        attrs = e["records"][0]["attrs"]
        self.assertEqual(e["records"][0]["name"], "UserParam")
        self.assertEqual(attrs["UserName"], enc("operator"))
        self.assertEqual(attrs["Password"], "<hidden>")
        with open(self.sim.log_path) as f:
            self.assertNotIn(enc("s3cret"), f.read())

    def test_keep_alive_summary_and_logout_need_the_session(self):
        c = self.client()
        self.assertEqual(c.ask(11007, '<SessionId SessionId="0" />').code, -512)
        c.login("operator", "s3cret")
        r = c.ask(11007, '<SessionId SessionId="%d" />' % c.sid)
        self.assertEqual((r.cmd, r.sid, r.code), (10000, c.sid, 0))
        r = c.ask(11007, '<SessionId SessionId="%d" />' % c.sid, sid=c.sid + 1)
        self.assertEqual(r.code, -512)
        r = c.ask(30541, '<ChannelId Id="-1" />')
        self.assertEqual((r.cmd, r.code), (30542, 0))
        self.assertEqual(r.el("DeviceSummaryInfo").get("DeviceId"), "DEVSIM-0001")
        r = c.ask(11003, '<UserParam UserName="%s" Password="%s" Desc="" />'
                  % (enc("operator"), enc("s3cret")))
        self.assertEqual((r.cmd, r.code), (10000, 0))
        r = c.ask(11007, '<SessionId SessionId="%d" />' % c.sid)
        self.assertEqual(r.code, -512)

    def test_unknown_command_and_bad_body(self):
        c = self.client()
        c.login("operator", "s3cret")
        self.assertEqual(c.ask(12345).code, -506)
        r = c.ask(11007, body=b"<Parameters><SessionId")
        self.assertEqual((r.cmd, r.code), (10000, -502))

    def test_bad_bodies_are_refused_not_crashed_on(self):
        c = self.client()
        c.login("operator", "s3cret")
        cases = [
            (14006, 1, b"\x00\x00\x01", 14006, -502),            # PTZ layout cut short
            (14006, 1, struct.pack(">iiI", 0, 1, 999) + b"(47)", 14006, -502),  # text too long
            (31001, 3, b"\x00\x01", 10000, -502),                 # binary value cut short
            (14006, 3, b"\x00\x00\x00\x07", 14006, 0),            # a value command, not PTZ
            (33019, 1, struct.pack(">i", 50) + b"abc", 10000, -502),  # COM data past the end
            (13001, 1, xml('<VideoStreamParamReq DataChannelId="x" />'), 13002, -502),
            (13003, 1, xml(), 10000, -502),                        # no ConsumerId record
            (31041, 1, xml('<ChannelId Id="1" />'), 31026, -518),  # snapshot without MJPEG
            (11001, 1, xml('<UserParam UserName="@@@" Password="" />'), 11002, -507),
        ]
        for cmd, proto, body, reply, code in cases:
            with self.subTest(cmd=cmd, body=body[-40:]):
                r = c.ask(cmd, body=body, proto=proto)
                self.assertEqual((r.cmd, r.proto, r.code), (reply, proto, code))
        self.assertEqual(c.ask(11007, '<SessionId SessionId="%d" />' % c.sid).code, 0)
        self.assertFalse([e for e in self.sim.log() if "internal" in e.get("error", "")])

    def test_random_requests_never_break_the_device(self):
        rnd = random.Random(7)
        bodies = [b"", b"\0\0\1", b"<a/>", xml('<ConsumerId Id="101" />'),
                  xml('<DataChannelId Id="1" />'), xml('<Protocol Type="1" />'),
                  xml('<UserParam UserName="%s" Password="" />' % enc("operator")),
                  struct.pack(">iiI", 0, 1, 4) + b"(47)" + struct.pack(">I", 0)]
        cmds = [11001, 11003, 11007, 12005, 13001, 13003, 13006, 13011, 14002, 14004, 14006,
                17006, 17007, 42523, 42527, 31041, 33019, 47005, 99999]
        conns = []
        for _ in range(400):
            if not conns or rnd.random() < 0.05:
                conns.append(socket.create_connection(("127.0.0.1", self.sim.port), timeout=1))
            c = rnd.choice(conns)
            body = bytearray(rnd.choice(bodies))
            for _ in range(rnd.choice((0, 1, 3))):
                if body:
                    body[rnd.randrange(len(body))] = rnd.randrange(256)
            msg = bytearray(message(rnd.choice(cmds), bytes(body), rnd.choice((0, 1001, 5)),
                                    rnd.randrange(65536), rnd.choice((1, 1, 3))))
            if rnd.random() < 0.02:
                msg[rnd.randrange(24)] ^= 0xFF
            try:
                c.sendall(bytes(msg))
                if not select.select([c], [], [], 0.05)[0] or c.recv(65536):
                    continue          # unanswered, or answered: the connection stays
            except OSError:
                pass
            conns.remove(c)           # closed by the device (a broken head) or reset
            c.close()
        for c in conns:
            c.close()
        self.assertEqual(self.client().login("operator", "s3cret").code, 0)
        self.assertFalse([e for e in self.sim.log() if "internal" in e.get("error", "")])

    def test_ipv6_login(self):
        try:
            with socket.socket(socket.AF_INET6) as probe:
                probe.bind(("::1", 0))
        except OSError:
            self.skipTest("no ::1 here")
        sim = Sim("--host", "::1")
        self.addCleanup(sim.stop)
        c = Client(sim.port, "::1")
        self.addCleanup(c.close)
        self.assertEqual(c.login().code, 0)

    def test_closing_standard_input_ends_the_simulator(self):
        sim = Sim()
        self.addCleanup(sim.dir.cleanup)
        sim.proc.stdin.close()
        self.assertEqual(sim.proc.wait(10), 0)
        sim.proc.stdout.close()

    def test_broken_heads_close_the_connection(self):
        good = message(11007, xml())
        cases = {"magic": (0, 0xAE), "terminator": (23, 0x24), "check": (22, good[22] ^ 1)}
        for name, (pos, value) in cases.items():
            with self.subTest(name):
                c = self.client()
                bad = bytearray(good)
                bad[pos] = value
                c.sock.sendall(bytes(bad))
                self.assertEqual(c.sock.recv(100), b"")
        errors = [e["error"] for e in self.sim.log() if "head" in e]
        self.assertTrue(any("check byte" in e for e in errors), errors)


class FaultCase(unittest.TestCase):
    """One simulator for the class; each test sets its fault switch and a client of its own."""

    @classmethod
    def setUpClass(cls):
        cls.sim = Sim()

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def with_fault(self, switch):
        self.sim.control(do="fault", switch=switch)
        self.addCleanup(self.sim.control, do="clear-faults")
        c = Client(self.sim.port)
        self.addCleanup(c.close)
        return c

    def keep_alive_raw(self, c):
        c.seq += 1
        c.sock.sendall(message(11007, xml('<SessionId SessionId="%d" />' % c.sid), c.sid, c.seq))


class FaultTest(FaultCase):
    """Fault switches, set through the control channel one at a time."""

    def test_reply_faults(self):
        c = self.with_fault("stray:11007=2")
        c.login()
        self.keep_alive_raw(c)
        seqs = [read_reply(c.sock).seq for _ in range(3)]
        self.assertEqual(seqs[-1], c.seq)
        self.assertNotIn(c.seq, seqs[:2])

    def test_wrong_id_missing_result_bad_check(self):
        cases = [("wrong-reply-id:11001", lambda r: r.cmd == 11003 and r.code == 0),
                 ("missing-result:11001", lambda r: r.cmd == 11002 and r.code is None
                  and r.el("SessionId") is not None),
                 ("bad-check:11001", lambda r: not r.check_ok and r.cmd == 11002)]
        for switch, ok in cases:
            with self.subTest(switch):
                c = self.with_fault(switch)
                r = c.login()
                self.assertTrue(ok(r), (r.cmd, r.payload))
                self.sim.control(do="clear-faults")

    def test_silence_and_close_mid_payload(self):
        c = self.with_fault("silence:11007")
        c.login()
        self.keep_alive_raw(c)
        c.sock.settimeout(0.5)
        self.assertRaises(socket.timeout, c.sock.recv, 1)
        self.sim.control(do="clear-faults")
        c2 = self.with_fault("close-mid-payload:11001")
        c2.sock.sendall(message(11001, xml('<UserParam UserName="%s" Password="%s" Desc="" />'
                                           % (enc("admin"), enc("admin")))))
        h = recv_exact(c2.sock, 24)
        n = struct.unpack(">I", h[16:20])[0]
        with self.assertRaises(EOFError):
            recv_exact(c2.sock, n)

    def test_refused_logins(self):
        for code in (-507, -508, -511, -512, -515, -516):
            with self.subTest(code=code):
                c = self.with_fault("refuse-login=%d" % code)
                self.assertEqual(c.login().code, code)
                self.sim.control(do="clear-faults")


class SlowReplyTest(FaultCase):
    """Replies that take their time: trickled, never finished, or never sent again."""

    def keep_alive(self, switch):
        c = self.with_fault(switch)
        self.assertEqual(c.login().code, 0)
        self.keep_alive_raw(c)
        return c

    def test_trickle_paces_a_long_body_and_yields_to_the_next_request(self):
        c = self.keep_alive("trickle:11007=150")
        head = Reply(recv_exact(c.sock, 24), b"")
        self.assertEqual((head.cmd, head.seq, head.length), (10000, c.seq, 1000000))
        start = time.monotonic()
        recv_exact(c.sock, 3)
        self.assertGreaterEqual(time.monotonic() - start, 0.25, "three bytes, 150 ms apart")
        # The farewell is read: the trickle stops and the logout is logged.
        c.seq += 1
        c.sock.sendall(message(11003, xml('<UserParam UserName="" Password="" Desc="" />'), c.sid, c.seq))
        self.assertTrue(self.sim.wait_log(lambda e: e.get("event") == "trickle-cut"))
        self.assertTrue(self.sim.wait_log(lambda e: e.get("cmd") == 11003))

    def test_endless_sends_half_and_keeps_the_connection(self):
        c = self.keep_alive("endless:11007")
        head = Reply(recv_exact(c.sock, 24), b"")
        self.assertGreater(head.length, 1)
        c.sock.settimeout(0.5)
        got = b""
        with self.assertRaises(socket.timeout, msg="the connection stays open"):
            while True:
                chunk = c.sock.recv(head.length)
                self.assertTrue(chunk, "closed")
                got += chunk
        self.assertLess(len(got), head.length)
        self.assertGreater(len(got), 0)

    def test_mute_answers_nothing_more_on_that_connection(self):
        c = self.keep_alive("mute:11007")
        c.sock.settimeout(0.5)
        self.assertRaises(socket.timeout, c.sock.recv, 1)
        c.seq += 1
        c.sock.sendall(message(30541, b"", c.sid, c.seq))
        self.assertRaises(socket.timeout, c.sock.recv, 1)
        self.assertTrue(self.sim.wait_log(lambda e: e.get("cmd") == 30541 and e.get("fault") == "mute"))
        # Another connection is answered.
        other = Client(self.sim.port)
        self.addCleanup(other.close)
        self.assertEqual(other.login().code, 0)


class StreamTest(unittest.TestCase):
    """Live streams re-assembled on the client side and compared with the input file."""

    FRAMES = 30

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.files = {c: makemedia.make(os.path.join(cls.tmp.name, "clip." + c), c,
                                       seconds=1.2, fps=25)
                     for c in ("h264", "h265", "mjpeg")}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def open_stream(self, path, framing, *extra, streams=(1,)):
        sim, cmd, data = logged_in(self, "--media", path, "--framing", framing, "--fps", str(FPS), *extra)
        r, k = data.data_channel()
        self.assertEqual((r.cmd, r.sid, r.code), (12006, 0, 0))
        self.assertEqual(int(r.el("PackFormat").get("Mode")), {"packet": 1, "slice": 2}[framing])
        consumers = []
        for stream in streams:
            r = cmd.ask(13001, '<VideoStreamParamReq ChannelId="1" StreamId="%d" '
                        'DataChannelId="%d" Mode="2" />' % (stream, k))
            self.assertEqual((r.cmd, r.code), (13002, 0))
            consumers.append(int(r.el("VideoStreamRespParam").get("ConsumerId")))
        for consumer in consumers:
            r = cmd.ask(13003, '<ConsumerId Id="%d" DataChannelId="0" CameraId="0" '
                        'StreamId="0" />' % consumer)
            self.assertEqual((r.cmd, r.code), (10000, 0))
        return sim, cmd, data, consumers[0] if len(consumers) == 1 else consumers

    def check_frames(self, frames, path, codec_code):
        with open(path, "rb") as f:
            data = f.read()
        got = b"".join(f["data"] for f in frames)
        self.assertEqual(got, data[:len(got)])
        self.assertEqual((frames[0]["media"], frames[0]["type"]), (1, 1))
        self.assertTrue(all(f["codec"] == codec_code for f in frames))
        self.assertEqual((frames[0]["width"], frames[0]["height"]), (320, 240))
        # Frame boundaries and key frames as ffprobe's parser sees them; a boundary may
        # differ by the zero byte of a four-byte start code, which belongs to the next unit.
        fmt = {1: "h264", 7: "hevc", 2: "mjpeg", 0x80: "h264", 0x81: "hevc", 0x83: "mjpeg"}
        probed = probe_packets(path, fmt[codec_code])
        ends, pos = [], 0
        for size, _ in probed:
            pos += size
            ends.append(pos)
        mine, pos = [], 0
        for f in frames:
            pos += len(f["data"])
            mine.append(pos)
        for a, b in zip(mine, ends):
            self.assertTrue(a == b or (a == b - 1 and data[a] == 0), (a, b))
        self.assertEqual([f["type"] == 1 for f in frames], [k for _, k in probed[:len(frames)]])

    def test_streams_in_both_framings(self):
        cases = [("h264", "packet", read_packets, 1), ("h264", "slice", read_slices, 0x80),
                 ("h265", "packet", read_packets, 7), ("mjpeg", "slice", read_slices, 0x83)]
        for codec, framing, reader, code in cases:
            with self.subTest(codec=codec, framing=framing):
                sim, cmd, data, consumer = self.open_stream(
                    self.files[codec], framing, "--slice-size", "1000")
                frames = reader(data.sock, self.FRAMES)
                self.check_frames(frames, self.files[codec], code)
                data.sock.sendall(message(13011, xml()))
                for stop in (13004, 13005):
                    r = cmd.ask(stop, '<ConsumerId Id="%d" DataChannelId="0" CameraId="0" '
                                'StreamId="0" />' % consumer)
                    self.assertEqual((r.cmd, r.code), (10000, 0))
                keepalives = sim.wait_log(lambda e: e.get("cmd") == 13011)
                self.assertEqual([e.get("error") for e in keepalives], [None])

    def test_stream_faults(self):
        for fault, closed in (("stream-stop=5", False), ("stream-close=5", True)):
            with self.subTest(fault):
                sim, cmd, data, _ = self.open_stream(self.files["h264"], "packet",
                                                     "--fault", fault)
                self.assertEqual(len(read_packets(data.sock, 5)), 5)
                r, _, _ = select.select([data.sock], [], [], 0.5)
                if closed:
                    self.assertEqual(data.sock.recv(1), b"")
                else:
                    self.assertEqual(r, [])

    def test_stream_request_needs_a_media_channel(self):
        sim, cmd, plain = logged_in(self, "--media", self.files["h264"])
        _, k = plain.data_channel(media=False)
        for channel in (k, 999):
            r = cmd.ask(13001, '<VideoStreamParamReq ChannelId="1" StreamId="1" '
                        'DataChannelId="%d" Mode="2" />' % channel)
            self.assertEqual(r.code, -502)


class StreamFaultTest(StreamTest):
    """Several consumers on one data channel, audio frames, data-channel faults, refusals."""

    # The stream tests of the base class run in StreamTest only.
    test_streams_in_both_framings = None
    test_stream_faults = None
    test_stream_request_needs_a_media_channel = None

    def test_two_streams_share_one_channel(self):
        for framing, reader, code in (("packet", read_packets, 1), ("slice", read_slices, 0x80)):
            with self.subTest(framing=framing):
                sim, cmd, data, consumers = self.open_stream(
                    self.files["h264"], framing, "--media2", self.files["h265"],
                    "--slice-size", "700", streams=(1, 2))
                self.assertEqual(len(set(consumers)), 2)
                frames = reader(data.sock, 2 * self.FRAMES)
                one = [f for f in frames if f["stream"] == 1]
                two = [f for f in frames if f["stream"] == 2]
                self.assertGreater(min(len(one), len(two)), 5)
                # Within the clips' first pass (30 frames each): no wrap to the start.
                self.check_frames(one[:20], self.files["h264"], code)
                self.check_frames(two[:20], self.files["h265"], {1: 7, 0x80: 0x81}[code])

    def test_data_channel_faults(self):
        clip = self.files["h264"]
        with open(clip, "rb") as f:
            whole = f.read()
        # Packet framing: a wrong magic byte on frame 3; a frame padded past 3 MiB.
        sim, cmd, data, _ = self.open_stream(clip, "packet", "--fault", "bad-packet-head=3")
        heads = []
        for _ in range(4):
            h = recv_exact(data.sock, 20)
            heads.append(h[0])
            recv_exact(data.sock, struct.unpack(">I", h[16:20])[0])
        self.assertEqual(heads, [0xFF, 0xFF, 0xFF, 0xFE])
        sim, cmd, data, _ = self.open_stream(clip, "packet", "--fault", "big-frame=2:3200000")
        frames = read_packets(data.sock, 4)
        self.assertEqual([len(f["data"]) > 3145728 for f in frames], [False, False, True, False])
        padded = frames[2]["data"]
        self.assertEqual(len(padded), 3200000)
        at = len(frames[0]["data"]) + len(frames[1]["data"])
        self.assertTrue(whole[at:].startswith(padded.rstrip(b"\0")))
        self.assertEqual(frames[3]["data"], whole[at + len(padded.rstrip(b"\0")):][:len(frames[3]["data"])])
        # Half of frame 2, then the connection closes.
        sim, cmd, data, _ = self.open_stream(clip, "packet", "--fault", "close-mid-frame=2")
        self.assertEqual(len(read_packets(data.sock, 2)), 2)
        with self.assertRaises(EOFError):
            read_packets(data.sock, 1)
        # Slice framing: channel byte 0 on frame 2's first slice; frame 1's last slice lost.
        sim, cmd, data, _ = self.open_stream(clip, "slice", "--fault", "bad-slice=2",
                                             "--slice-size", "100000")
        heads = []
        read_slices(data.sock, 4, strict=False, heads=heads)
        self.assertEqual([h[2] for h in heads[:4]], [1, 1, 0, 1])
        sim, cmd, data, _ = self.open_stream(clip, "slice", "--fault", "drop-last-slice=1",
                                             "--slice-size", "500")
        frames = read_slices(data.sock, 3)
        got = b"".join(f["data"] for f in frames)
        self.assertNotEqual(got, whole[:len(got)])     # frame 1 never completes
        self.assertTrue(whole.startswith(frames[0]["data"]))
        # The stream starts on P frames, three frames into the clip.
        sim, cmd, data, _ = self.open_stream(clip, "packet", "--fault", "start-at=3")
        frames = read_packets(data.sock, 3)
        self.assertEqual([f["type"] for f in frames], [2, 2, 2])

    def test_refusal_and_audio(self):
        sim, cmd, data, consumer = self.open_stream(
            self.files["h264"], "slice", "--fault", "refuse=-505:13006")
        r = cmd.ask(13006, '<MakeKeyFrame CameraId="1" StreamId="1" ConsumerId="%d" />' % consumer)
        self.assertEqual(r.code, -505)
        audio = '<AudioStreamReq CameraId="1" StreamId="1" OldStreamId="0" ConsumerId="%d" ' \
                'DataChannelId="1" />' % consumer
        self.assertEqual(cmd.ask(13008, audio).code, 0)
        frames = read_slices(data.sock, 12)
        sound = [f for f in frames if f["media"] == 2]
        self.assertGreater(len(sound), 3)
        self.assertTrue(all(f["codec"] == 0x90 and len(f["data"]) == 160 for f in sound))
        self.assertEqual(cmd.ask(13007, audio).code, 0)
        # What was already sent when audio stopped still arrives (more of it when the reader
        # lags); then only video follows. A key frame's slices alone make a short video-only
        # run while audio still flows, so the drain ends after three video-only batches in a row.
        clean = 0
        for _ in range(60):
            clean = clean + 1 if all(f["media"] == 1 for f in read_slices(data.sock, 12)) else 0
            if clean == 3:
                break
        else:
            self.fail("audio frames go on after audio stopped")
        frames = read_slices(data.sock, 12)
        self.assertEqual([f["media"] for f in frames], [1] * 12)

    def test_close_data_control(self):
        sim, cmd, data, _ = self.open_stream(self.files["h264"], "packet")
        self.assertEqual(sim.control(**{"do": "close-data"})["closed"], 1)
        data.sock.settimeout(5)
        with self.assertRaises(EOFError):
            read_packets(data.sock, 1000)


def parse_analysis(block):
    """The analysis data block read back by the test's own reader: (version, targets, rules)."""
    assert block[0] == 0xFE and block[1] in (1, 2), block[:2].hex()
    length = struct.unpack(">h", block[2:4])[0]
    assert 0 <= length and len(block) == 6 + length, (length, len(block))
    assert sum(block[1:4 + length]) & 0xFF == block[4 + length] and block[5 + length] == 0xFF
    pos = 4
    targets, rules = [], []
    n = block[pos]
    pos += 1
    for k in range(n):
        assert block[pos] == 0xFA and block[pos + 1] == k + 1
        tid, kind = struct.unpack(">IB", block[pos + 2:pos + 7])
        b = block[pos + 7:pos + 21]
        m = block[pos + 21]
        pts = [tuple(block[pos + 22 + 2 * i:pos + 24 + 2 * i]) for i in range(m)]
        pos += 22 + 2 * m
        assert block[pos] == 0xFB
        pos += 1
        targets.append({"id": tid, "kind": kind, "values": (b[0] + b[1] / 100, b[2] + b[3] / 100),
                        "point": (b[4], b[5]), "rect": (b[6], b[7], b[10], b[11]), "outline": pts})
    n = block[pos]
    pos += 1
    for k in range(n):
        assert block[pos] == 0xFC and block[pos + 1] == k + 1
        rid, attr, kind, m = struct.unpack(">IBBB", block[pos + 2:pos + 9])
        pts = [tuple(block[pos + 9 + 2 * i:pos + 11 + 2 * i]) for i in range(m)]
        pos += 9 + 2 * m
        c = block[pos]
        ids = list(struct.unpack(">%dI" % c, block[pos + 1:pos + 1 + 4 * c]))
        pos += 1 + 4 * c
        assert block[pos] == 0xFD
        pos += 1
        rules.append({"id": rid, "attr": attr, "kind": kind, "points": pts, "targets": ids})
    assert pos == 4 + length
    return block[1], targets, rules


class LiveControlTest(StreamTest):
    """Private analysis frames pushed on running streams, and switching the live source."""

    # The stream tests themselves run in StreamTest.
    test_streams_in_both_framings = None
    test_stream_faults = None
    test_stream_request_needs_a_media_channel = None

    def test_analysis_block_layout(self):
        import analysis
        self.assertEqual(analysis.block().hex(), "fe010002000003ff")
        block = analysis.block(
            rules=[{"id": 9, "attr": 0xFF, "kind": 2, "points": [[1, 2], [3, 4], [5, 6]],
                    "targets": [7, 70000]}],
            targets=[{"id": 7, "kind": 3, "values": [1.5, 2.25], "point": [50, 40],
                      "rect": [10, 20, 30, 25], "outline": [[10, 20], [30, 25]]}], version=2)
        version, targets, rules = parse_analysis(block)
        self.assertEqual(version, 2)
        self.assertEqual(targets, [{"id": 7, "kind": 3, "values": (1.5, 2.25), "point": (50, 40),
                                    "rect": (10, 20, 30, 25), "outline": [(10, 20), (30, 25)]}])
        self.assertEqual(rules, [{"id": 9, "attr": 0xFF, "kind": 2,
                                  "points": [(1, 2), (3, 4), (5, 6)], "targets": [7, 70000]}])
        with self.assertRaises(ValueError):
            analysis.block(targets=[{"id": 1, "point": [300, 0]}])

    def test_analysis_frames_go_out_between_video_frames(self):
        req = {"rules": [{"id": 1, "kind": 1, "targets": [5]}],
               "targets": [{"id": 5, "point": [50, 50], "rect": [40, 40, 60, 60]}]}
        for framing in ("packet", "slice"):
            with self.subTest(framing=framing):
                sim, cmd, data, consumer = self.open_stream(self.files["h264"], framing)
                read_packets(data.sock, 2) if framing == "packet" else read_slices(data.sock, 2)
                self.assertEqual(sim.control(do="analysis", **req)["queued"], 1)
                private = None
                for _ in range(20):
                    if framing == "packet":
                        f = read_packets(data.sock, 1)[0]
                        if f["media"] == 4:
                            self.assertEqual(f["codec"], 204)
                            private = f["data"]
                    else:
                        sh = recv_exact(data.sock, 8)
                        body = recv_exact(data.sock, struct.unpack("<I", sh[4:8])[0])
                        if sh[0] in (0x80, 0x82) and body[0] == 4:
                            private = body[16:]     # kind 4 has the 16-byte header
                    if private is not None:
                        break
                self.assertIsNotNone(private)
                _, targets, rules = parse_analysis(private)
                self.assertEqual([t["id"] for t in targets], [5])
                self.assertEqual(rules[0]["targets"], [5])

    def test_switch_media_goes_on_from_the_new_clips_key_frame(self):
        small = makemedia.make(os.path.join(self.tmp.name, "small.h265"), "h265", seconds=0.5,
                               fps=25, size="160x120", pattern="bars")
        sim, cmd, data, consumer = self.open_stream(self.files["h264"], "packet")
        before = read_packets(data.sock, 3)
        self.assertTrue(all(f["codec"] == 1 for f in before))
        ev = sim.control(**{"do": "switch-media", "media": small})
        self.assertEqual((ev["codec"], ev["width"], ev["height"]), (7, 160, 120))
        # Frames sent before the switch may still wait in the socket.
        frames = []
        while not frames or frames[-1]["codec"] != 7:
            self.assertLess(len(frames), 1000)
            frames += read_packets(data.sock, 1)
        after = frames[-1:] + read_packets(data.sock, 8)
        self.assertTrue(all(f["codec"] == 7 and (f["width"], f["height"]) == (160, 120) for f in after))
        self.assertEqual(after[0]["type"], 1)
        with open(small, "rb") as f:
            clip = f.read()
        got = b"".join(f["data"] for f in after[:5])
        self.assertEqual(got, clip[:len(got)])


class PushAndPtzTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sim = Sim()

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def connect(self):
        c = Client(self.sim.port)
        self.addCleanup(c.close)
        return c

    def consumer(self, cmd_id):
        cmd = self.connect()
        cmd.login()
        data = self.connect()
        r, k = data.data_channel(media=False)
        self.assertIsNone(r.el("PackFormat"))
        r = cmd.ask(cmd_id, '<DataChannelId Id="%d" />' % k)
        self.assertEqual(r.code, 0)
        return cmd, data, int(r.el("ConsumerId").get("Id")), r

    def logout(self, cmd):
        r = cmd.ask(11003, '<UserParam UserName="%s" Password="%s" Desc="" />'
                    % (enc("admin"), enc("admin")))
        self.assertEqual(r.code, 0)
        cmd.sid = 0

    def test_alarm_push_after_logout(self):
        cmd, data, consumer, r = self.consumer(17007)
        self.assertEqual(r.cmd, 17008)
        self.logout(cmd)
        self.assertGreaterEqual(self.sim.control(do="alarm", flag=1, major=3)["sent"], 1)
        m = read_reply(data.sock)
        self.assertEqual((m.cmd, m.sid), (17009, 0))
        a = m.el("AlarmInfo")
        self.assertEqual((a.get("AlarmFlag"), a.get("MajorType")), ("1", "3"))
        self.assertIsNotNone(a.find("StructAlarmTime"))
        r = cmd.ask(17006, '<ConsumerId Id="%d" DataChannelId="0" CameraId="0" StreamId="0" />'
                    % consumer)
        self.assertEqual((r.cmd, r.code), (10000, 0))

    def test_messages_follow_the_subscription(self):
        cmd, data, consumer, r = self.consumer(42523)
        self.assertEqual(r.cmd, 42524)
        self.logout(cmd)
        sub = self.connect()
        sub.login()
        r = sub.ask(42527, '<ConsumerId Id="%d" DataChannelId="0" CameraId="0" StreamId="0" />'
                    % consumer, '<ZQIntergerList>\n\t\t<ZQInterger Value="2" />\n\t\t'
                    '<ZQInterger Value="6" />\n\t</ZQIntergerList>')
        self.assertEqual((r.cmd, r.code), (10000, 0))
        self.assertEqual(self.sim.control(do="message", kind="alarm")["sent"], 0)
        self.assertEqual(self.sim.control(do="message", kind="user", user="guard")["sent"], 1)
        m = read_reply(data.sock)
        self.assertEqual(m.cmd, 41010)
        code = m.el("UserParamEvent").get("UserName")
        self.assertEqual(rc4(base64.b64decode(code)).split(b"\0")[0], b"guard")

    def test_ptz_channel_operations_and_lists(self):
        cmd, data, consumer, r = self.consumer(14002)
        self.assertEqual(r.cmd, 10000)

        def op(text, name="", ptz_id=1):
            t, n = text.encode(), name.encode()
            body = (struct.pack(">iiI", 0, 1, len(t)) + t + struct.pack(">I", len(n)) + n
                    + struct.pack(">i", ptz_id))
            data.sock.sendall(message(14006, body))
            rep = read_reply(data.sock)
            self.assertEqual((rep.cmd, rep.sid), (14006, 0))
            p = rep.payload
            l1 = struct.unpack(">I", p[8:12])[0]
            return struct.unpack(">i", p[:4])[0], p[12:12 + l1].decode()

        self.assertEqual(op("(49,1,150,225,50)"), (0, "(49,1,150,225,50)"))
        self.assertEqual(op("(47)"), (0, "(47,150,225,50,1)"))
        self.assertEqual(op("(15,3,1)", "Door"), (0, "(15,3,1)"))
        lists = {0: "PTZPresetList", 1: "PTZScanList", 2: "PTZTrackList", 3: "PTZTourList",
                 4: "PTZKeeper"}
        for operator, element in lists.items():
            with self.subTest(operator=operator):
                r = cmd.ask(14004, '<ChannelId Id="1" />',
                            '<OperatorType OperatorType="%d" CameraID="1" PTZID="1" />' % operator)
                self.assertEqual((r.cmd, r.code), (14005, 0))
                self.assertIsNotNone(r.el(element))
        r = cmd.ask(14001, '<ConsumerId Id="%d" DataChannelId="0" CameraId="0" StreamId="0" />'
                    % consumer)
        self.assertEqual((r.cmd, r.code), (10000, 0))
        self.assertEqual(op("(47)")[0], -502)


class DiscoveryTest(unittest.TestCase):
    """Search and network-settings requests on multicast. By default the group is joined on
    127.0.0.1 in the current namespace; netns_discovery.sh runs these tests again on a veth
    (Ethernet) interface inside a namespace of its own, for IPv4 and IPv6."""

    GROUP = "234.5.6.7"
    FAMILY = socket.AF_INET
    IFACE = os.environ.get("DEVSIM_MCAST_IF", "127.0.0.1")
    HOST = "127.0.0.1"

    @classmethod
    def setUpClass(cls):
        probe = socket.socket(cls.FAMILY, socket.SOCK_DGRAM)
        probe.bind((cls.HOST, 0))
        port = probe.getsockname()[1]
        probe.close()
        cls.sim = Sim("--host", cls.HOST, "--discovery-port", str(port), "--mcast-if", cls.IFACE,
                      "--answer", "unicast")

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def sockets(self):
        rx = socket.socket(self.FAMILY, socket.SOCK_DGRAM)
        tx = socket.socket(self.FAMILY, socket.SOCK_DGRAM)
        self.addCleanup(rx.close)
        self.addCleanup(tx.close)
        rx.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        rx.bind(("", self.sim.discovery_port + 1))
        rx.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                      socket.inet_aton(self.GROUP) + socket.inet_aton(self.IFACE))
        tx.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(self.IFACE))
        tx.bind((self.IFACE, 0))
        return rx, tx, (self.GROUP, self.sim.discovery_port)

    def exchange(self, cmd, seq, body, wait=3.0):
        rx, tx, dest = self.sockets()
        tx.sendto(message(cmd, body, 0, seq), dest)
        rx.settimeout(wait)
        data, _ = rx.recvfrom(5600)
        return Reply(data[:24], data[24:])

    def test_search_is_answered_with_the_summary(self):
        r = self.exchange(30539, 0, xml())
        self.assertTrue(r.check_ok)
        self.assertEqual((r.cmd, r.sid, r.seq), (30540, 0, 0))
        self.assertEqual(r.el("DeviceSummaryInfo").get("DeviceId"), "DEVSIM-0001")

    def test_network_settings_request(self):
        cases = [("admin", "DEVSIM-0001", 0), ("bad", "DEVSIM-0001", -508),
                 ("admin", "OTHER", None)]
        for password, device, code in cases:
            with self.subTest(password=password, device=device):
                body = xml('<User UserName="%s" Password="%s" />' % (enc("admin"), enc(password)),
                           '<DeviceId Id="%s" />' % device, '<AdapterType Type="0" />',
                           '<IPProtoVer IPProtoVer="1" />',
                           '<HostNetwork NetId="1" WorkingType="0" DHCP="false" '
                           'LocalIp="10.0.0.9" LocalSubnetMask="255.255.255.0" Gateway="10.0.0.1"'
                           ' PrimaryDNSIp="" SpareDNSIp="" IPProtoVer="1" />')
                if code is None:
                    self.assertRaises(socket.timeout, self.exchange, 32506, 78, body, 0.5)
                    continue
                r = self.exchange(32506, 77, body)
                self.assertEqual((r.cmd, r.sid, r.seq, r.code), (32505, 0, 77, code))


@unittest.skipUnless(os.environ.get("DEVSIM_MCAST6_IF"), "needs an IPv6 multicast interface")
class DiscoveryV6Test(DiscoveryTest):
    GROUP = "ff12::1"
    FAMILY = socket.AF_INET6
    IFACE = os.environ.get("DEVSIM_MCAST6_IF", "")
    HOST = "::1"

    def sockets(self):
        idx = socket.if_nametoindex(self.IFACE)
        rx = socket.socket(self.FAMILY, socket.SOCK_DGRAM)
        tx = socket.socket(self.FAMILY, socket.SOCK_DGRAM)
        self.addCleanup(rx.close)
        self.addCleanup(tx.close)
        rx.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        rx.bind(("::", self.sim.discovery_port + 1))
        rx.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_JOIN_GROUP,
                      socket.inet_pton(socket.AF_INET6, self.GROUP) + struct.pack("@I", idx))
        tx.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_IF, idx)
        return rx, tx, (self.GROUP, self.sim.discovery_port, 0, idx)


class PushesTest(PushAndPtzTest):
    """The pushes of any kind, the bad check byte and closing push channels by kind."""

    # The helpers of PushAndPtzTest, not its tests.
    test_alarm_push_after_logout = None
    test_messages_follow_the_subscription = None
    test_ptz_channel_operations_and_lists = None
    test_search_is_answered_with_the_summary = None
    test_network_settings_request = None

    def test_any_kind_pushed_to_consumers_of_that_channel_kind(self):
        cmd, data, consumer, r = self.consumer(42523)
        self.logout(cmd)
        sent = self.sim.control(do="push", to="message", cmd=41025,
                                xml='<SystemRebootType MessageType="1" RebootType="2"/>')["sent"]
        self.assertGreaterEqual(sent, 1)
        m = read_reply(data.sock)
        self.assertEqual((m.cmd, m.sid), (41025, 0))
        self.assertEqual(m.el("SystemRebootType").get("RebootType"), "2")
        self.sim.control(do="push", to="message", cmd=41005, bad_check=True,
                         xml='<ChannelInfo LocalChannelID="1"/>')
        self.assertFalse(read_reply(data.sock).check_ok)
        self.assertGreaterEqual(self.sim.control(do="close-push", to="message")["closed"], 1)
        self.assertEqual(data.sock.recv(1), b"")

    def test_summary_changes_reach_the_answers(self):
        self.sim.control(do="summary", device_ip="10.0.0.9", device_type=5)
        c = self.connect()
        c.login()
        s = c.ask(30541).el("DeviceSummaryInfo")
        self.assertEqual((s.get("DeviceIP"), s.get("DeviceType")), ("10.0.0.9", "5"))


if __name__ == "__main__":
    unittest.main()
