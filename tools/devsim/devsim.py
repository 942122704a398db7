#!/usr/bin/env python3
"""Network video device simulator: the device side of the command protocol over
loopback (login, keep-alive, live streams in packet and slice framing, PTZ,
alarm and message pushes, discovery and network-settings multicast).

    python3 devsim.py --port 0 --media clip.h264 --log requests.jsonl

The first line on standard output is a JSON "ready" event with the ports bound.
Control commands are read as JSON lines from standard input (see README.md).
"""

import argparse
import itertools
import json
import os
import socket
import stat
import struct
import sys
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import analysis  # noqa: E402
import binary  # noqa: E402
import canned  # noqa: E402
import config  # noqa: E402
import flood  # noqa: E402
import media  # noqa: E402
import mediaswitch  # noqa: E402
import playback  # noqa: E402
import ptz  # noqa: E402
import pushes  # noqa: E402
import pushfaults  # noqa: E402
import queries  # noqa: E402
import slowreply  # noqa: E402
import talk  # noqa: E402
import tswriter  # noqa: E402
import wire  # noqa: E402
from wire import R, Head, WireError  # noqa: E402

# Codes the device answers with.
OK = 0
REFUSED = -502            # a request the device cannot act on (unknown ids, bad records)
NOT_LOGGED_IN = -512      # no login on this connection, or another session id
BUSY = -505
WRONG_USER = -507
WRONG_PASSWORD = -508
LOGIN_REFUSALS = (-507, -508, -511, -512, -515, -516)

# Message-center types a consumer can subscribe to, and the push command of each.
MSG_CHANNEL, MSG_ALARM, MSG_USER = 2, 4, 6
PUSH_CMD = {MSG_CHANNEL: 41005, MSG_ALARM: 41007, MSG_USER: 41010}
ALARM_PUSH = 17009
SEARCH = 30539
SEARCH_REPLY = 30540
MODIFY = 32506
MODIFY_REPLY = 32505

SNAPSHOT_REPLIES = {31025: 31026, 31041: 31026, 32742: 32743, 32820: 32821, 33027: 33028}

FAULTS = {
    "silence": "no reply at all",
    "close-mid-payload": "send the reply head and half its payload, then close",
    "stray": "send N replies with another sequence number before the real one",
    "wrong-reply-id": "reply with a command id one above the right one",
    "missing-result": "reply without a Result record",
    "bad-check": "reply head with a wrong check byte",
    "refuse-login": "refuse every login with the given code",
    "stream-stop": "stop sending frames after N frames (the connection stays open)",
    "stream-close": "close the data connection after N frames",
    "close-mid-frame": "send half of frame N (from 0), then close the data connection",
    "bad-packet-head": "frame N goes out with a wrong magic byte (packet framing)",
    "bad-slice": "frame N's first slice carries channel byte 0 (slice framing)",
    "drop-last-slice": "frame N's last slice is never sent (slice framing)",
    "big-frame": "frame N is padded with zero bytes to BYTES (N:BYTES)",
    "start-at": "a stream starts N frames into the clip, so on P frames",
    "refuse": "answer command CMD with result code CODE (CODE:CMD)",
    "pack-oversize": "playback packs one packet longer than asked (15019)",
    "corrupt": "N bytes flipped in every playback pack (15019)",
    "drop-record": "leave the record named VALUE out of the reply (drop-record:CMD=NAME)",
}

# Control lines handled by their own modules.
EXTRA_CONTROLS = dict({"analysis": analysis.control, "switch-media": mediaswitch.control},
                      **pushes.CONTROLS, **pushfaults.CONTROLS, **config.CONTROLS, **queries.CONTROLS)

# Requests of a playback on its data connection (no login there).
PLAYBACK_DATA = (15019, 15022, 15023, 15024)

# Faults that name a frame of a live stream by its number (from 0).
FAULTS.update(talk.FAULTS)
FAULTS.update(slowreply.FAULTS)
FAULTS.update(flood.FAULTS)

FRAME_FAULTS = ("close-mid-frame", "bad-packet-head", "bad-slice", "drop-last-slice")


class Fault:
    def __init__(self, switch):
        name, _, value = switch.partition("=")
        name, _, cmd = name.partition(":")
        if name not in FAULTS:
            raise ValueError("unknown fault %r (known: %s)" % (name, ", ".join(sorted(FAULTS))))
        self.name = name
        self.cmd = int(cmd) if cmd else None
        self.extra = None
        self.text = None
        if name == "drop-record":
            # The value is a record (element) name, not a number.
            if not value:
                raise ValueError("drop-record needs a record name, e.g. drop-record:15008=QueryHandle")
            self.text, value = value, ""
        if name in ("big-frame", "refuse") and ":" in value:
            # Two numbers: big-frame=N:BYTES, refuse=CODE:CMD.
            value, _, second = value.partition(":")
            self.extra = int(second)
            if name == "refuse":
                self.cmd = self.extra
        self.value = int(value) if value else None
        if name == "refuse" and (self.value is None or self.cmd is None):
            raise ValueError("refuse needs a code and a command, e.g. refuse=-505:13003")
        if name == "big-frame" and (self.value is None or not self.extra):
            raise ValueError("big-frame needs a frame and a size, e.g. big-frame=3:4000000")
        if name in FRAME_FAULTS + ("start-at", "audio-ts-cut", "audio-ts-sync") and (self.value is None or self.value < 0):
            raise ValueError("%s needs a frame number, e.g. %s=3" % (name, name))
        if name == "refuse-login":
            if self.value is None or self.value >= 0:
                raise ValueError("refuse-login needs a negative code, e.g. refuse-login=-508")
        if name in ("stream-stop", "stream-close") and (self.value is None or self.value < 0):
            raise ValueError("%s needs a frame count, e.g. %s=30" % (name, name))

    def applies(self, cmd):
        return self.cmd is None or self.cmd == cmd


class Consumer:
    def __init__(self, cid, kind, channel_conn, camera=0, stream=0):
        self.id = cid
        self.kind = kind              # "video", "ptz", "alarm", "message"
        self.conn = channel_conn
        self.camera = camera
        self.stream = stream
        self.types = set()
        self.pusher = None
        self.audio = False            # 13008 switched audio on, 13007 off


class Device:
    def __init__(self, args):
        self.args = args
        self.lock = threading.RLock()
        self.out_lock = threading.Lock()     # standard output and the log may be one stream
        self.faults = [Fault(f) for f in args.fault]
        self.sessions = itertools.count(1001)
        self.channel_ids = itertools.count(1)
        self.consumer_ids = itertools.count(101)
        self.conn_ids = itertools.count(1)
        self.push_seq = itertools.count(0)
        self.channels = {}            # data channel id -> Conn
        self.consumers = {}           # consumer id -> Consumer
        self.ptz = {"pan": 0, "tilt": 0, "zoom": 0, "infrared": [0, 0, 0, 0, 0]}
        self.media = media.load(args.media, *args.size) if args.media else None
        self.media2 = media.load(args.media2, *args.size) if args.media2 else None
        self.recording = playback.Recording(args.recording) if args.recording else None
        self.canned = canned.table(args.canned)
        self.stopping = threading.Event()
        self.log_file = None
        if args.log == "-":
            self.log_file = sys.stdout
        elif args.log:
            self.log_file = open(args.log, "a", buffering=1)

    # ------------------------------------------------------------ output

    def emit(self, **event):
        with self.out_lock:
            sys.stdout.write(json.dumps(event) + "\n")
            sys.stdout.flush()

    def log(self, entry):
        if not self.log_file:
            return
        entry = dict(entry, t=round(time.time(), 6))
        line = json.dumps(entry)
        with self.out_lock:
            self.log_file.write(line + "\n")
            self.log_file.flush()

    def fault(self, name, cmd=None):
        with self.lock:
            for f in self.faults:
                if f.name == name and f.applies(cmd):
                    return f
        return None

    # ------------------------------------------------------------ serving

    def serve(self):
        fam = socket.AF_INET6 if ":" in self.args.host else socket.AF_INET
        self.listener = socket.socket(fam, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((self.args.host, self.args.port))
        self.listener.listen(64)
        port = self.listener.getsockname()[1]
        self.port = port
        disc = None
        if self.args.discovery_port is not None:
            disc = DiscoveryResponder(self)
            self.discovery = disc
            disc.start()
        threading.Thread(target=self._accept_loop, name="accept", daemon=True).start()
        threading.Thread(target=self._control_loop, name="control", daemon=True).start()
        self.emit(event="ready", host=self.args.host, port=port,
                  discovery_port=disc.port if disc else None,
                  group=disc.group if disc else None, pid=os.getpid())
        try:
            while not self.stopping.wait(0.2):
                pass
        except KeyboardInterrupt:
            pass
        self.listener.close()

    def _accept_loop(self):
        while not self.stopping.is_set():
            try:
                s, peer = self.listener.accept()
            except OSError:
                return
            s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            conn = Conn(self, s, peer, next(self.conn_ids))
            threading.Thread(target=conn.run, name="conn%d" % conn.id, daemon=True).start()

    def _control_loop(self):
        # A pipe on standard input belongs to the program that started us: when it closes,
        # that program is gone and the simulator ends too instead of lingering on its ports.
        try:
            piped = stat.S_ISFIFO(os.fstat(sys.stdin.fileno()).st_mode)
        except (OSError, ValueError):
            piped = False
        self._read_control()
        if piped:
            self.stopping.set()

    def _read_control(self):
        for line in sys.stdin:
            line = line.strip()
            if not line:
                continue
            try:
                req = json.loads(line)
                result = self.control(req)
                self.emit(event="control", ok=True, request=req, **result)
            except (ValueError, KeyError, TypeError) as e:
                self.emit(event="control", ok=False, error=str(e), request=line)
            if self.stopping.is_set():
                return

    def control(self, req):
        do = req["do"]
        if do == "quit":
            self.stopping.set()
            return {}
        if do == "fault":
            f = Fault(req["switch"])
            with self.lock:
                self.faults.append(f)
            return {}
        if do == "clear-faults":
            with self.lock:
                self.faults = []
            return {}
        if do == "alarm":
            return {"sent": self.push_alarm(req)}
        if do == "message":
            return {"sent": self.push_message(req)}
        if do == "stop-streams":
            with self.lock:
                pushers = [c.pusher for c in self.consumers.values() if c.pusher]
            for p in pushers:
                p.stop()
            return {"stopped": len(pushers)}
        if do in EXTRA_CONTROLS:
            return EXTRA_CONTROLS[do](self, req)
        if do == "ptz-reply":
            # The text the next position and infrared queries answer with (null: the state's).
            with self.lock:
                self.ptz["reply"] = req.get("text")
            return {}
        if do == "set-password":
            # The device's password changes (an operator changed it); logins made before keep
            # their sessions, new logins need the new one.
            with self.lock:
                self.args.password = str(req["password"])
            return {}
        if do == "close-data":
            with self.lock:
                conns = list(self.channels.values())
            for conn in conns:
                conn.close()
            return {"closed": len(conns)}
        raise ValueError("unknown control %r" % do)

    # ------------------------------------------------------------ pushes

    def alarm_record(self, req):
        t = time.localtime()
        return R("AlarmInfo", [
            R("StructAlarmTime", TimeZone=0, DaylightSavingTime=0, Year=t.tm_year,
              Month=t.tm_mon, Day=t.tm_mday, DayOfWeek=t.tm_wday, Hour=t.tm_hour,
              Minute=t.tm_min, Second=t.tm_sec, Milliseconds=0)],
            DeviceId=self.args.device_id, DeviceIp=self.args.host,
            DeviceType=self.args.device_type, SourceType=req.get("source_type", 1),
            SourceId=req.get("source_id", 1), SourceName=req.get("source_name", "Input 1"),
            MajorType=req.get("major", 1), MinorType=req.get("minor", 1),
            AlarmFlag=req.get("flag", 1), AlarmTime=int(time.time()),
            Description=req.get("description", ""))

    def _push(self, consumers, cmd, records):
        sent = 0
        for c in consumers:
            head = Head(cmd, 0, next(self.push_seq) & 0xFFFF)
            if c.conn.send(head, wire.encode_xml_body(records)):
                sent += 1
        return sent

    def push_alarm(self, req):
        with self.lock:
            targets = [c for c in self.consumers.values() if c.kind == "alarm"]
            msg_targets = [c for c in self.consumers.values()
                           if c.kind == "message" and MSG_ALARM in c.types]
        rec = self.alarm_record(req)
        return (self._push(targets, ALARM_PUSH, [rec])
                + self._push(msg_targets, PUSH_CMD[MSG_ALARM], [rec]))

    def push_message(self, req):
        kind = req.get("kind", "alarm")
        if kind == "alarm":
            t, rec = MSG_ALARM, self.alarm_record(req)
        elif kind == "channel":
            t, rec = MSG_CHANNEL, R("ChannelInfo", LocalChannelID=req.get("channel", 1),
                                    State=req.get("state", 1),
                                    ChannelName=req.get("name", "Camera 1"),
                                    DeviceID=self.args.device_id,
                                    DeviceType=self.args.device_type)
        elif kind == "user":
            t, rec = MSG_USER, R("UserParamEvent",
                                 UserName=wire.encode_text(req.get("user", self.args.user)),
                                 EventId=req.get("event", 1))
        else:
            raise ValueError("unknown message kind %r" % kind)
        with self.lock:
            targets = [c for c in self.consumers.values() if c.kind == "message" and t in c.types]
        return self._push(targets, PUSH_CMD[t], [rec])

    # ------------------------------------------------------------ records

    def summary(self):
        a = self.args
        fields = dict(DeviceId=a.device_id, DeviceType=a.device_type,
                      DeviceName=a.device_name, DeviceIP=a.host, DevicePort=self.port,
                      MACAddr="02:00:00:00:00:01", ManufacturerName="Devsim",
                      ManufacturerId="1", ProductModel="DS-1", SN="DS0001",
                      SoftWareInfo="devsim 1.0", HardWareInfo="loopback")
        fields.update(getattr(self, "summary_over", {}))
        return R("DeviceSummaryInfo", **fields)

    def new_consumer(self, kind, conn, camera=0, stream=0):
        with self.lock:
            c = Consumer(next(self.consumer_ids), kind, conn, camera, stream)
            self.consumers[c.id] = c
            return c

    def drop_consumer(self, cid):
        with self.lock:
            c = self.consumers.pop(cid, None)
        if c and c.pusher:
            c.pusher.stop()
        return c

    def channel_closed(self, conn):
        with self.lock:
            if conn.channel is not None:
                self.channels.pop(conn.channel, None)
            gone = [c for c in self.consumers.values() if c.conn is conn]
            for c in gone:
                self.consumers.pop(c.id, None)
        for c in gone:
            if c.pusher:
                c.pusher.stop()


class Conn:
    """One TCP connection: a login's command connection or a data channel."""

    def __init__(self, dev, sock, peer, cid):
        self.dev = dev
        self.sock = sock
        self.peer = peer
        self.id = cid
        self.role = None              # "command" or "data"
        self.sid = 0                  # the device's session id while logged in
        self.logged_out = False
        self.channel = None           # data channel id of a data connection
        self.media = False            # data channel asked for with a pack format
        self.playback = None          # a record-by-date playback bound to this data channel
        self.talk = None              # set by 35033: packet-framed talk frames arrive here
        self.send_lock = threading.Lock()
        self.closed = False

    def close(self):
        if self.closed:
            return
        self.closed = True
        # Shut down first: that wakes a stream sender blocked in a send to a client that
        # stopped reading, so that the lock below is free.
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        with self.send_lock:
            self.sock.close()

    def send_raw(self, data):
        with self.send_lock:
            if self.closed:
                return False
            try:
                self.sock.sendall(data)
                return True
            except OSError:
                return False

    def send(self, head, payload):
        return self.send_raw(wire.encode_message(head, payload))

    def _read(self, n):
        buf = bytearray()
        while len(buf) < n:
            try:
                chunk = self.sock.recv(n - len(buf))
            except OSError:
                return None
            if not chunk:
                return None
            buf += chunk
        return bytes(buf)

    def base_entry(self):
        return {"conn": self.id, "role": self.role, "peer": "%s:%d" % self.peer[:2]}

    def run(self):
        try:
            while True:
                raw = self._read(wire.HEAD_LEN)
                if raw is None:
                    break
                if self.talk is not None:
                    talk.receive(self, raw)
                    break
                try:
                    head = wire.decode_head(raw)
                except WireError as e:
                    # A stream with a broken head cannot be resynchronised: hang up.
                    self.dev.log(dict(self.base_entry(), error=str(e), head=raw.hex()))
                    break
                if head.length > wire.MAX_PAYLOAD:
                    self.dev.log(dict(self.base_entry(), error="payload of %d bytes refused"
                                      % head.length, **head.to_dict()))
                    break
                payload = self._read(head.length) if head.length else b""
                if payload is None:
                    self.dev.log(dict(self.base_entry(), error="connection closed inside a payload",
                                      **head.to_dict()))
                    break
                try:
                    keep = Handler(self, head, payload).run()
                except Exception as e:  # a bug here must not look like a device's answer
                    traceback.print_exc()
                    self.dev.log(dict(self.base_entry(), error="internal: %r" % e,
                                      **head.to_dict()))
                    keep = False
                if not keep:
                    break
        finally:
            self.close()
            self.dev.channel_closed(self)
            self.dev.log(dict(self.base_entry(), event="closed"))


class Handler:
    """Answers one request."""

    def __init__(self, conn, head, payload):
        self.conn = conn
        self.dev = conn.dev
        self.head = head
        self.payload = payload
        self.records = []
        self.binary = None
        self.entry = dict(conn.base_entry(), **head.to_dict())
        self.logged = False

    def write_log(self):
        # Written before the answer goes out, so a client holding the answer finds the entry.
        if not self.logged:
            self.logged = True
            self.entry["role"] = self.conn.role
            self.dev.log(self.entry)

    # ------------------------------------------------------------ replies

    def reply(self, records, cmd=None, proto=wire.PROTO_RECORDS, payload=None):
        """Sends the answer through the fault switches; False ends the connection."""
        h = self.head
        dev = self.dev
        cmd = cmd if cmd is not None else (wire.reply_id(h.cmd) or 10000)
        if dev.fault("silence", h.cmd):
            self.entry["fault"] = "silence"
            self.write_log()
            return True
        if slowreply.muted(self):
            return True
        if dev.fault("missing-result", h.cmd) and payload is None:
            records = [r for r in records if r.name != "Result"]
        with dev.lock:
            dropped = {f.text for f in dev.faults if f.name == "drop-record" and f.applies(h.cmd)}
        if dropped and payload is None:
            records = [r for r in records if r.name not in dropped]
        if dev.fault("wrong-reply-id", h.cmd):
            cmd += 1
        if payload is None:
            payload = flood.body(dev, h.cmd, records)
        body = payload if payload is not None else wire.encode_xml_body(records)
        stray = dev.fault("stray", h.cmd)
        if stray:
            self.write_log()
            for k in range(stray.value or 1):
                sh = Head(cmd, h.sid, (h.seq + 1 + k) & 0xFFFF, proto)
                self.conn.send(sh, body)
        rh = Head(cmd, h.sid, h.seq, proto, len(body))
        slow = slowreply.reply(self, rh, body)
        if slow is not None:
            return slow
        if dev.fault("close-mid-payload", h.cmd):
            self.entry["fault"] = "close-mid-payload"
            self.write_log()
            self.conn.send_raw(wire.encode_head(rh) + body[:len(body) // 2])
            return False
        bad = dev.fault("bad-check", h.cmd) is not None
        self.write_log()
        self.conn.send_raw(wire.encode_head(rh, corrupt_check=bad) + body)
        return True

    def result(self, code, *records, cmd=None):
        return self.reply([R("Result", Code=code)] + list(records), cmd=cmd)

    def refuse(self, code, why):
        """A refusal in the layout the client reads for this request's answer."""
        self.entry["refused"] = {"code": code, "why": why}
        h = self.head
        if h.proto == wire.PROTO_BINARY:
            return self.reply([], proto=wire.PROTO_BINARY, payload=wire.encode_value_body(code))
        if h.cmd == wire.PTZ_OPERATION:
            return self.reply([], payload=wire.encode_ptz_body(code, 0, "", "", 1))
        if h.cmd in SNAPSHOT_REPLIES:
            return self.reply([], cmd=SNAPSHOT_REPLIES[h.cmd],
                              payload=wire.encode_snapshot_body(code, b"\0"))
        return self.result(code)

    # ------------------------------------------------------------ decoding

    def record(self, name):
        for r in self.records:
            if r.name == name:
                return r
        return None

    def need(self, name):
        r = self.record(name)
        if r is None:
            raise WireError("request has no %s record" % name)
        return r

    def decode(self):
        h = self.head
        if h.proto == wire.PROTO_BINARY:
            value, data = wire.decode_value_body(self.payload)
            self.binary = {"value": value, "data": data.hex()}
        elif h.cmd == wire.PTZ_OPERATION:
            self.binary = wire.decode_ptz_body(self.payload)
        elif h.cmd in (33019, 33026):
            data, rest = wire.decode_sized_body(self.payload)
            self.binary = {"data": data.hex(), "rest": rest.hex()}
        elif h.cmd in wire.BINARY_BODY_IDS:
            self.binary = {"data": bytes(self.payload).hex()}
        else:
            self.records = wire.decode_xml_body(self.payload)

    def log_records(self):
        recs = []
        for r in self.records:
            d = r.to_dict()
            if "Password" in d["attrs"] and d["attrs"]["Password"]:
                # Never write a password to the log, not even in its encoded form.
                d["attrs"]["Password"] = "<hidden>"
            recs.append(d)
        self.entry["records"] = recs
        if self.binary is not None:
            self.entry["binary"] = self.binary

    # ------------------------------------------------------------ dispatch

    def run(self):
        try:
            self.decode()
        except WireError as e:
            self.entry["error"] = str(e)
            keep = True
            if self.head.cmd != 13011:
                keep = self.refuse(REFUSED, "undecodable body")
            self.write_log()
            return keep
        self.log_records()
        try:
            keep = self.dispatch()
        except WireError as e:
            self.entry["error"] = str(e)
            keep = self.refuse(REFUSED, "bad request records")
        self.write_log()
        return keep

    def logged_in(self):
        c = self.conn
        return c.role == "command" and c.sid != 0 and self.head.sid == c.sid

    def dispatch(self):
        h = self.head
        cmd = h.cmd
        if cmd == 11001:
            return self.login()
        if cmd == 12005:
            return self.data_channel()
        if cmd == 13011:
            if self.conn.role != "data":
                self.entry["error"] = "data keep-alive on a connection that is no data channel"
            return True                       # never answered
        if cmd == wire.PTZ_OPERATION and h.proto != wire.PROTO_BINARY:
            return self.ptz_operation()
        if cmd == 17006 and self.conn.logged_out and h.sid == 0:
            # The alarm center releases its consumer after it has logged out.
            return self.release_consumer("alarm")
        if cmd in PLAYBACK_DATA and self.conn.role == "data":
            return self.playback_data(cmd)
        if wire.reply_id(cmd) is None and cmd not in SNAPSHOT_REPLIES:
            return self.refuse(wire.UNSUPPORTED, "unknown command")
        if not self.logged_in():
            return self.refuse(NOT_LOGGED_IN, "not logged in on this connection"
                               if self.conn.sid == 0 else "session id %d, expected %d"
                               % (h.sid, self.conn.sid))
        refusal = self.dev.fault("refuse", cmd)
        if refusal:
            self.entry["fault"] = "refuse"
            return self.refuse(refusal.value, "refuse fault")
        if h.proto == wire.PROTO_BINARY:
            return binary.answer(self)
        handler = {
            11003: self.logout, 11007: self.keep_alive, 30541: self.get_summary,
            13001: self.stream_request, 13003: self.stream_start, 13004: self.stream_stop,
            13005: self.stream_close, 13006: self.key_frame, 13007: lambda: self.audio(False),
            13008: lambda: self.audio(True), 13010: self.consumer_ok, 35048: self.consumer_ok,
            20083: self.consumer_ok, 14002: self.ptz_open, 14001: self.ptz_close,
            14004: self.ptz_lists, 17007: self.alarm_consumer, 42523: self.message_consumer,
            42527: self.subscribe, 17006: lambda: self.release_consumer("alarm"),
            15015: self.playback_open, 15017: self.playback_close,
            35034: lambda: talk.microphone(self), 35033: lambda: talk.interphone(self),
            35036: lambda: talk.release(self, "audio-in"), 35032: lambda: talk.release(self, "talk"),
        }.get(cmd)
        if handler:
            return handler()
        if cmd in SNAPSHOT_REPLIES:
            return self.snapshot()
        if cmd in queries.COMMANDS and not config.state(self.dev).echo:
            return queries.answer(self)
        return config.answer(self)

    # ------------------------------------------------------------ playback by date

    def playback_open(self):
        if self.dev.recording is None:
            return self.refuse(REFUSED, "no --recording to play back")
        k = self.need("DataChannelId").get_int("Id")
        conn = self.channel_of(k, False)
        if conn is None:
            return self.refuse(REFUSED, "no free data channel %d" % k)
        c = self.dev.new_consumer("playback", conn)
        conn.playback = playback.Playback(self.dev.recording, c.id)
        self.entry["consumer"] = c.id
        return self.result(OK, R("ConsumerId", Id=c.id, DataChannelId=k, CameraId=0, StreamId=0))

    def playback_close(self):
        cid = self.need("ConsumerId").get_int("Id")
        c = self.consumer(cid, "playback")
        if c is None:
            return self.refuse(REFUSED, "unknown playback consumer %d" % cid)
        c.conn.playback = None
        self.dev.drop_consumer(cid)
        return self.result(OK)

    def playback_data(self, cmd):
        """15019 reads the next pack, 15022 seeks to a second, 15023 and 15024 are accepted."""
        pb = self.conn.playback
        if pb is None:
            return self.refuse(REFUSED, "no playback on data channel %s" % self.conn.channel)
        if cmd == 15019:
            n = self.need("DataLength").get_int("Length")
            oversize = self.dev.fault("pack-oversize", cmd) is not None
            flips = self.dev.fault("corrupt", cmd)
            data = pb.next_pack(n, oversize, (flips.value or 1) if flips else 0)
            self.entry["pack"] = len(data)
            return self.reply([], payload=playback.encode_file_data(data))
        if cmd == 15022:
            second = self.need("FileSeekTimeReq").get_int("TimeOffset")
            self.entry["seek"] = {"second": second, "offset": pb.seek(second)}
        return self.result(OK)

    # ------------------------------------------------------------ login road

    def login(self):
        c = self.conn
        dev = self.dev
        if c.role == "data":
            return self.refuse(REFUSED, "login on a data channel")
        up = self.need("UserParam")
        try:
            user = wire.decode_text(up.get("UserName", ""))
            password = wire.decode_text(up.get("Password", ""))
        except WireError as e:
            self.entry["login"] = {"error": str(e)}
            return self.result(WRONG_USER)
        ok_user = user == dev.args.user
        ok_password = password == dev.args.password
        self.entry["login"] = {"user": user, "password_matches": ok_password}
        refusal = dev.fault("refuse-login")
        if refusal:
            return self.refuse(refusal.value, "refuse-login fault")
        if not ok_user:
            return self.refuse(WRONG_USER, "unknown user")
        if not ok_password:
            return self.refuse(WRONG_PASSWORD, "wrong password")
        c.role = "command"
        c.sid = next(dev.sessions)
        c.logged_out = False
        self.entry["session"] = c.sid
        # The client still has session id 0 when it matches this reply.
        return self.result(OK, R("SessionId", SessionId=c.sid))

    def logout(self):
        up = self.need("UserParam")
        if wire.decode_text(up.get("UserName", "")) != self.dev.args.user:
            return self.refuse(WRONG_USER, "logout of another user")
        sid = self.conn.sid
        self.conn.sid = 0
        self.conn.logged_out = True
        self.entry["session"] = sid
        return self.result(OK)

    def keep_alive(self):
        rec = self.need("SessionId")
        if rec.get_int("SessionId", 0) != self.conn.sid:
            return self.refuse(NOT_LOGGED_IN, "keep-alive names another session")
        return self.result(OK)

    def get_summary(self):
        return self.result(OK, self.dev.summary())

    # ------------------------------------------------------------ data channels

    def data_channel(self):
        c = self.conn
        if self.head.sid != 0:
            return self.refuse(REFUSED, "data channel request with a session id")
        if c.role == "command":
            return self.refuse(REFUSED, "data channel request on a command connection")
        if c.role == "data":
            return self.refuse(BUSY, "connection already is data channel %d" % c.channel)
        pack = self.record("PackFormat")
        with self.dev.lock:
            c.role = "data"
            c.channel = next(self.dev.channel_ids)
            c.media = pack is not None
            self.dev.channels[c.channel] = c
        self.entry["channel"] = c.channel
        recs = [R("DataChannelId", Id=c.channel)]
        if pack is not None:
            recs.append(R("PackFormat", Mode=2 if self.dev.args.framing == "slice" else 1))
        return self.result(OK, *recs)

    def channel_of(self, k, media_wanted):
        """The data connection of channel k; a media channel carries any number of video
        consumers, any other channel one consumer."""
        with self.dev.lock:
            conn = self.dev.channels.get(k)
            if conn is None or conn.media != media_wanted:
                return None
            users = [x for x in self.dev.consumers.values() if x.conn is conn]
            if users and not (media_wanted and all(x.kind == "video" for x in users)):
                return None
            return conn

    def consumer(self, cid, kind):
        with self.dev.lock:
            c = self.dev.consumers.get(cid)
        return c if c is not None and c.kind == kind else None

    # ------------------------------------------------------------ live video

    def stream_request(self):
        req = self.need("VideoStreamParamReq")
        k = req.get_int("DataChannelId")
        conn = self.channel_of(k, True)
        if conn is None:
            return self.refuse(REFUSED, "no free media data channel %d" % k)
        if self.dev.media is None:
            return self.refuse(REFUSED, "the simulator has no --media")
        c = self.dev.new_consumer("video", conn, req.get_int("ChannelId"), req.get_int("StreamId"))
        self.entry["consumer"] = c.id
        fam = 2 if ":" in self.dev.args.host else 1
        return self.result(OK, R("VideoStreamRespParam", [
            R("StreamAddr", IP=self.dev.args.host, PORT=self.dev.port, IPProtoVer=fam)],
            ConsumerId=c.id))

    def video_consumer(self, name="ConsumerId", field="Id"):
        cid = self.need(name).get_int(field)
        c = self.consumer(cid, "video")
        if c is None:
            raise LookupError(cid)
        return c

    def stream_start(self):
        try:
            c = self.video_consumer()
        except LookupError as e:
            return self.refuse(REFUSED, "unknown consumer %s" % e)
        with self.dev.lock:
            if c.pusher is None or not c.pusher.alive():
                c.pusher = Pusher(self.dev, c)
                c.pusher.start()
        return self.result(OK)

    def stream_stop(self):
        try:
            c = self.video_consumer()
        except LookupError as e:
            return self.refuse(REFUSED, "unknown consumer %s" % e)
        if c.pusher:
            c.pusher.stop()
        return self.result(OK)

    def stream_close(self):
        try:
            c = self.video_consumer()
        except LookupError as e:
            return self.refuse(REFUSED, "unknown consumer %s" % e)
        self.dev.drop_consumer(c.id)
        return self.result(OK)

    def key_frame(self):
        try:
            c = self.video_consumer("MakeKeyFrame", "ConsumerId")
        except LookupError as e:
            return self.refuse(REFUSED, "unknown consumer %s" % e)
        if c.pusher:
            c.pusher.want_key = True
        return self.result(OK)

    def consumer_ok(self):
        # Audio on/off, video control, analysis and face streams: the consumer must exist.
        rec = self.records[0] if self.records else None
        if rec is None:
            return self.refuse(REFUSED, "no record")
        cid = rec.get_int("ConsumerId")
        if self.consumer(cid, "video") is None:
            return self.refuse(REFUSED, "unknown consumer %d" % cid)
        return self.result(OK)

    def audio(self, on):
        """13008 switches the consumer's audio frames on, 13007 off."""
        rec = self.record("AudioStreamReq")
        if rec is None:
            return self.refuse(REFUSED, "no AudioStreamReq record")
        c = self.consumer(rec.get_int("ConsumerId"), "video")
        if c is None:
            return self.refuse(REFUSED, "unknown consumer %d" % rec.get_int("ConsumerId"))
        c.audio = on
        return self.result(OK)

    def snapshot(self):
        rid = SNAPSHOT_REPLIES[self.head.cmd]
        m = self.dev.media
        if m is None or m.codec != media.CODEC_MJPEG:
            return self.refuse(-518, "snapshots need an MJPEG --media")
        return self.reply([], cmd=rid, payload=wire.encode_snapshot_body(OK, m.frames[0].data))

    # ------------------------------------------------------------ PTZ

    def ptz_open(self):
        k = self.need("DataChannelId").get_int("Id")
        conn = self.channel_of(k, False)
        if conn is None:
            return self.refuse(REFUSED, "no free data channel %d" % k)
        c = self.dev.new_consumer("ptz", conn)
        self.entry["consumer"] = c.id
        return self.result(OK, R("ConsumerId", Id=c.id, DataChannelId=k, CameraId=0, StreamId=0))

    def ptz_close(self):
        cid = self.need("ConsumerId").get_int("Id")
        if self.consumer(cid, "ptz") is None:
            return self.refuse(REFUSED, "unknown PTZ consumer %d" % cid)
        self.dev.drop_consumer(cid)
        return self.result(OK)

    def ptz_operation(self):
        op = self.binary
        with self.dev.lock:
            bound = any(x.conn is self.conn and x.kind == "ptz"
                        for x in self.dev.consumers.values())
        code, text = OK, op["PTZOperation"]
        if self.head.sid != 0 or not bound:
            code = REFUSED
            self.entry["refused"] = {"code": code, "why": "PTZ operation outside a PTZ channel"}
        else:
            code, text = self.dev_ptz(text)
            refusal = self.dev.fault("refuse", wire.PTZ_OPERATION)
            if refusal:
                # The binary 14006 answer carries the refusal code in its own layout.
                code = refusal.value
                self.entry["fault"] = "refuse"
                self.entry["refused"] = {"code": code, "why": "refuse fault"}
        body = wire.encode_ptz_body(code, op["CameraId"], text, op["Name"],
                                    op["PTZId"] if op["PTZId"] is not None else 1)
        return self.reply([], cmd=wire.PTZ_OPERATION, payload=body)

    def dev_ptz(self, text):
        if not (text.startswith("(") and text.endswith(")")):
            return -8, text
        items = text[1:-1].split(",")
        try:
            nums = [int(x) for x in items]
        except ValueError:
            return -8, text
        if not 1 <= len(nums) <= 21:
            return -8, text
        p = self.dev.ptz
        with self.dev.lock:
            if nums[0] == 49 and len(nums) >= 5:
                p["pan"], p["tilt"], p["zoom"] = nums[2:5]
            elif nums[0] == 61 and len(nums) >= 6:
                p["infrared"] = nums[1:6]
            if nums[0] in (47, 62) and p.get("reply") is not None:
                return OK, p["reply"]
            if nums[0] == 47:
                return OK, "(47,%d,%d,%d,%d)" % (p["pan"], p["tilt"], p["zoom"], 1)
            if nums[0] == 62:
                return OK, "(62,%d,%d,%d,%d,%d)" % tuple(p["infrared"])
        return OK, text

    def ptz_lists(self):
        op = self.need("OperatorType").get_int("OperatorType")
        rec = ptz.ptz_list(op, self.dev.args.ptz_lists)
        if rec is None:
            return self.refuse(REFUSED, "unknown operator type %d" % op)
        return self.result(OK, rec, cmd=14005)

    # ------------------------------------------------------------ push channels

    def bind_consumer(self, kind):
        k = self.need("DataChannelId").get_int("Id")
        conn = self.channel_of(k, False)
        if conn is None:
            return self.refuse(REFUSED, "no free data channel %d" % k)
        c = self.dev.new_consumer(kind, conn)
        self.entry["consumer"] = c.id
        return self.result(OK, R("ConsumerId", Id=c.id, DataChannelId=k, CameraId=0, StreamId=0))

    def alarm_consumer(self):
        return self.bind_consumer("alarm")

    def message_consumer(self):
        return self.bind_consumer("message")

    def release_consumer(self, kind):
        cid = self.need("ConsumerId").get_int("Id")
        if self.consumer(cid, kind) is None:
            return self.refuse(REFUSED, "unknown %s consumer %d" % (kind, cid))
        self.dev.drop_consumer(cid)
        return self.result(OK)

    def subscribe(self):
        cid = self.need("ConsumerId").get_int("Id")
        c = self.consumer(cid, "message")
        if c is None:
            return self.refuse(REFUSED, "unknown message consumer %d" % cid)
        lst = self.record("ZQIntergerList")
        types = [i.get_int("Value") for i in lst.children] if lst is not None else []
        with self.dev.lock:
            c.types = set(types)
        self.entry["subscribed"] = types
        return self.result(OK)


class Pusher:
    """Sends one stream's frames on its data channel at the frame rate."""

    def __init__(self, dev, consumer):
        self.dev = dev
        self.consumer = consumer
        self.stopped = threading.Event()
        self.want_key = False
        self.thread = threading.Thread(target=self.run, daemon=True,
                                       name="push%d" % consumer.id)

    def start(self):
        self.thread.start()

    def stop(self):
        self.stopped.set()

    def alive(self):
        return self.thread.is_alive() and not self.stopped.is_set()

    def frame_fault(self, name, n):
        f = self.dev.fault(name)
        return f is not None and f.value == n

    def run(self):
        dev = self.dev
        args = dev.args
        conn = self.consumer.conn
        stream_id = self.consumer.stream if self.consumer.stream > 0 else 1
        m = dev.media2 if stream_id == 2 and dev.media2 is not None else dev.media
        period = 1.0 / args.fps
        stop_after = dev.fault("stream-stop")
        close_after = dev.fault("stream-close")
        start_at = dev.fault("start-at")
        big = dev.fault("big-frame")
        generation = getattr(dev, "media_generation", 0)
        kbps = kbps_of = None
        slice_mode = args.framing == "slice"
        start = time.monotonic()
        idx = start_at.value % len(m.frames) if start_at else 0
        n = 0
        while not self.stopped.is_set():
            if stop_after and n >= stop_after.value:
                dev.log({"conn": conn.id, "event": "stream stopped", "frames": n})
                return
            if close_after and n >= close_after.value:
                dev.log({"conn": conn.id, "event": "stream closed", "frames": n})
                conn.close()
                return
            if self.want_key:
                self.want_key = False
                idx = 0
            m, idx, generation = mediaswitch.follow(dev, m, idx, generation)
            if kbps is None or m is not kbps_of:
                kbps_of = m
                kbps = int(sum(len(f.data) for f in m.frames) * 8 * args.fps / len(m.frames) / 1000)
            frame = m.frames[idx]
            payload = frame.data
            if big and big.value == n and big.extra > len(payload):
                payload = payload + b"\0" * (big.extra - len(payload))
            ts = int(n * 1_000_000 / args.fps)
            info = media.FrameInfo(seq=n, ts_us=ts, wall_us=int(time.time() * 1_000_000),
                                   stream_id=stream_id, width=m.width, height=m.height,
                                   codec=m.codec, bitrate=kbps, fps=args.fps, key=frame.key,
                                   channel=self.consumer.camera)
            if slice_mode:
                parts = media.slices(self.consumer.camera, stream_id,
                                     media.slice_frame(info, payload), args.slice_size)
                if self.frame_fault("bad-slice", n):
                    parts[0] = parts[0][:2] + b"\0" + parts[0][3:]
                if self.frame_fault("drop-last-slice", n):
                    parts = parts[:-1]
            else:
                if args.pack_format == 2:
                    payload = tswriter.live_payload(self, info, payload)
                parts = [media.packet(info, payload, pack_format=args.pack_format)]
                if self.frame_fault("bad-packet-head", n):
                    parts[0] = b"\xfe" + parts[0][1:]
            if self.frame_fault("close-mid-frame", n):
                whole = b"".join(parts)
                conn.send_raw(whole[:len(whole) // 2])
                dev.log({"conn": conn.id, "event": "closed mid-frame", "frames": n})
                conn.close()
                return
            # One packet or slice at a time, so that streams on one channel interleave.
            for part in parts:
                if not conn.send_raw(part):
                    return
            if self.consumer.audio and not self.send_audio(conn, n, ts, stream_id, slice_mode):
                return
            if not analysis.flush(self, conn, n, ts, stream_id, slice_mode):
                return
            n += 1
            idx = (idx + 1) % len(m.frames)
            delay = start + n * period - time.monotonic()
            if delay > 0:
                self.stopped.wait(delay)

    def send_audio(self, conn, n, ts, stream_id, slice_mode):
        """One 20 ms G.711 A-law frame (160 bytes) after a video frame."""
        data = audio_frame(n)
        info = media.FrameInfo(seq=n, ts_us=ts, wall_us=int(time.time() * 1_000_000),
                               stream_id=stream_id, width=0, height=0, codec=media.CODEC_G711A,
                               bitrate=64, fps=50, key=False, channel=self.consumer.camera,
                               media_type=media.MEDIA_AUDIO)
        if slice_mode:
            parts = media.slices(self.consumer.camera, stream_id, media.audio_slice_frame(info, data),
                                 self.dev.args.slice_size)
        else:
            parts = [media.packet(info, data)]
        return all(conn.send_raw(p) for p in parts)


def audio_frame(n):
    """The n-th audio frame: 160 A-law bytes of a slow tone, different from frame to frame."""
    return bytes(((i * 7 + n * 13) & 0x7F) ^ 0x55 for i in range(160))


class DiscoveryResponder:
    """Answers searches (30539) and network-settings requests (32506) on the group."""

    def __init__(self, dev):
        self.dev = dev
        a = dev.args
        self.v6 = ":" in a.host
        self.group = a.group or ("ff12::1" if self.v6 else "234.5.6.7")
        fam = socket.AF_INET6 if self.v6 else socket.AF_INET
        s = socket.socket(fam, socket.SOCK_DGRAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        if hasattr(socket, "SO_REUSEPORT"):
            s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEPORT, 1)
        if self.v6:
            ifindex = socket.if_nametoindex(a.mcast_if or "lo")
            s.bind(("::", a.discovery_port))
            mreq = socket.inet_pton(socket.AF_INET6, self.group) + struct.pack("@I", ifindex)
            s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_JOIN_GROUP, mreq)
            s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_IF, ifindex)
            s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_LOOP, 1)
        else:
            iface = a.mcast_if or a.host
            s.bind(("", a.discovery_port))
            mreq = socket.inet_aton(self.group) + socket.inet_aton(iface)
            s.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, mreq)
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(iface))
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_LOOP, 1)
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
        self.sock = s
        self.port = s.getsockname()[1]

    def start(self):
        threading.Thread(target=self.run, name="discovery", daemon=True).start()

    def run(self):
        while True:
            try:
                data, sender = self.sock.recvfrom(65536)
            except OSError:
                return
            try:
                self.handle(data, sender)
            except Exception as e:
                traceback.print_exc()
                self.dev.log({"udp": "%s:%d" % sender[:2], "error": "internal: %r" % e})

    def handle(self, data, sender):
        dev = self.dev
        entry = {"udp": "%s:%d" % sender[:2]}
        try:
            head = wire.decode_head(data)
            entry.update(head.to_dict())
            if head.length != len(data) - wire.HEAD_LEN:
                raise WireError("datagram of %d bytes for a payload of %d"
                                % (len(data), head.length))
            records = wire.decode_xml_body(data[wire.HEAD_LEN:])
        except WireError as e:
            entry["error"] = str(e)
            dev.log(entry)
            return
        entry["records"] = [r.to_dict() for r in records]
        for r in entry["records"]:
            if r["attrs"].get("Password"):
                r["attrs"]["Password"] = "<hidden>"
        self.senders = getattr(self, "senders", set()) | {sender[:2]}
        if head.cmd == SEARCH:
            self.answer(Head(SEARCH_REPLY, 0, head.seq), SEARCH_REPLY, [dev.summary()], sender)
        elif head.cmd == MODIFY:
            code = self.modify(records, entry)
            if code is not None:
                for cmd, sid, seq, recs in pushes.modify_answers(dev, head, code):
                    self.answer(Head(cmd, sid, seq), cmd, recs, sender)
        else:
            entry["error"] = "not a search or network-settings request"
        dev.log(entry)

    def modify(self, records, entry):
        by = {r.name: r for r in records}
        dev = self.dev
        if "DeviceId" not in by or by["DeviceId"].get("Id") != dev.args.device_id:
            entry["ignored"] = "for another device"
            return None
        user = by.get("User")
        try:
            name = wire.decode_text(user.get("UserName", "")) if user else None
            pw = wire.decode_text(user.get("Password", "")) if user else None
        except WireError as e:
            entry["error"] = str(e)
            return WRONG_USER
        if name != dev.args.user:
            return WRONG_USER
        if pw != dev.args.password:
            return WRONG_PASSWORD
        if "HostNetwork" not in by:
            entry["error"] = "no HostNetwork record"
            return REFUSED
        entry["applied"] = dict(by["HostNetwork"].attrs)
        return OK

    def answer(self, head, cmd, records, sender):
        msg = wire.encode_message(Head(cmd, head.sid, head.seq), wire.encode_xml_body(records))
        reply_port = self.port + 1
        targets = []
        mode = self.dev.args.answer
        if mode in ("unicast", "both"):
            targets.append((sender[0], reply_port))
            if sender[1] != reply_port:
                targets.append(sender[:2])
        if mode in ("multicast", "both"):
            targets.append((self.group, reply_port))
        for t in targets:
            try:
                self.sock.sendto(msg, t)
            except OSError as e:
                self.dev.log({"udp": "%s:%d" % t, "error": "answer not sent: %s" % e})


def parse_size(text):
    if not text:
        return (0, 0)
    w, _, h = text.lower().partition("x")
    return (int(w), int(h))


def main(argv=None):
    ap = argparse.ArgumentParser(description="Network video device simulator on loopback.")
    ap.add_argument("--host", default="127.0.0.1", help="address to listen on (127.0.0.1 or ::1)")
    ap.add_argument("--port", type=int, default=0, help="TCP port; 0 picks a free one")
    ap.add_argument("--user", default="admin")
    ap.add_argument("--password", default="admin")
    ap.add_argument("--media", help="Annex B H.264/H.265 or MJPEG file for live streams")
    ap.add_argument("--media2", help="another such file for stream 2 (default: --media)")
    ap.add_argument("--framing", choices=("packet", "slice"), default="packet")
    ap.add_argument("--fps", type=int, default=25, help="frames per second of live streams")
    ap.add_argument("--size", type=parse_size, default=(0, 0),
                    help="picture size WxH (default: asked of ffprobe)")
    ap.add_argument("--slice-size", type=int, default=4096,
                    help="largest slice in slice framing")
    ap.add_argument("--recording", help="MPEG transport stream file served by record-by-date playback")
    tswriter.add_arguments(ap)
    ap.add_argument("--fault", action="append", default=[],
                    help="NAME[:CMD][=VALUE], repeatable: " + ", ".join(sorted(FAULTS)))
    ap.add_argument("--log", help="JSON-lines request log file ('-' for standard output)")
    ap.add_argument("--discovery-port", type=int, default=None,
                    help="answer searches and network-settings requests on this UDP port "
                         "(the client uses 31001); off when not given")
    ap.add_argument("--group", help="multicast group (default 234.5.6.7, ff12::1 for IPv6)")
    ap.add_argument("--mcast-if", help="interface address (IPv4) or name (IPv6) for multicast")
    ap.add_argument("--answer", choices=("unicast", "multicast", "both"), default="both",
                    help="where discovery answers go: the sender, the group, or both")
    ap.add_argument("--ptz-lists", choices=ptz.PROFILES, default="default",
                    help="PTZ lists of 14004: the small canned ones, more than the library holds, or none")
    ap.add_argument("--talk-pack", type=int, choices=(1, 2, 3), default=1,
                    help="pack format of the device's audio frames on the talk road (1 plain, "
                    "2 MPEG-TS, 3 one the library does not know)")
    ap.add_argument("--talk-file", help="file the payloads of received talk frames are appended to")
    ap.add_argument("--canned", help="JSON file of extra canned replies: {cmd: XML elements}")
    config.add_arguments(ap)
    queries.add_arguments(ap)
    ap.add_argument("--device-id", default="DEVSIM-0001")
    ap.add_argument("--device-name", default="devsim")
    ap.add_argument("--device-type", type=int, default=1)
    args = ap.parse_args(argv)
    if args.fps <= 0:
        ap.error("--fps must be positive")
    if args.pack_format == 2 and args.framing == "slice":
        ap.error("--pack-format 2 needs packet framing")
    try:
        dev = Device(args)
    except (OSError, ValueError) as e:
        ap.error(str(e))
    dev.serve()
    return 0


if __name__ == "__main__":
    sys.exit(main())
