"""The talk road of the simulated device: the device's microphone (35034 MicrophoneReq names a
data channel; 20 ms G.711 frames of a tone follow on it in packet framing) and its speaker
(35033 InterPhoneReq names a data channel; packet-framed frames are read from it, each frame's
head fields logged and its payload appended to --talk-file); 35036 and 35032 release them.

Its own G.711 coder (ITU-T G.191 forms), sharing nothing with the library."""

import math
import struct
import threading
import time

import media
import tswriter
from wire import R

FAULTS = {
    "audio-stop": "the device's audio frames stop after N frames; the data connection stays open",
    "audio-close": "the device's audio data connection closes after N frames",
    "audio-ts-cut": "microphone frame N in MPEG-TS (--talk-pack 2) loses its last packet",
    "audio-ts-sync": "microphone frame N in MPEG-TS (--talk-pack 2) has a broken sync byte",
}

FRAME_SAMPLES = 160          # 20 ms at 8000 Hz
TONE_HZ = 697               # prime: the tone repeats only every second
TONE_LEVEL = 8000
CODEC_G711A, CODEC_G711U = 102, 103


def alaw(x):
    ix = (~x) >> 4 if x < 0 else x >> 4
    if ix > 15:
        e = 1
        while ix > 31:
            ix >>= 1
            e += 1
        ix = ix - 16 + (e << 4)
    if x >= 0:
        ix |= 0x80
    return ix ^ 0x55


def ulaw(x):
    v = x >> 2
    mag = min((-v if v < 0 else v) + 33, 0x1FFF)
    seg = 1
    i = mag >> 6
    while i:
        seg += 1
        i >>= 1
    code = ((8 - seg) << 4) | (0xF - ((mag >> seg) & 0xF))
    return code | 0x80 if x >= 0 else code


def tone_samples(start, count):
    return [int(round(TONE_LEVEL * math.sin(2 * math.pi * TONE_HZ * (start + i) / 8000.0)))
            for i in range(count)]


def encode(samples, codec):
    coder = ulaw if codec == CODEC_G711U else alaw
    return bytes(coder(s) for s in samples)


def tone_frame(n, codec):
    """The n-th 20 ms frame of the device's tone."""
    return encode(tone_samples(n * FRAME_SAMPLES, FRAME_SAMPLES), codec)


class MicrophoneSender:
    """Sends the tone on one data connection until stopped."""

    def __init__(self, dev, conn, consumer, codec, pack_format):
        self.dev = dev
        self.conn = conn
        self.consumer = consumer
        self.codec = codec if codec in (CODEC_G711A, CODEC_G711U) else CODEC_G711A
        self.pack_format = pack_format
        self.ts = tswriter.TSWriter()  # one stream of tables and counters per connection
        self.stopped = threading.Event()
        threading.Thread(target=self.run, name="talk-mic", daemon=True).start()

    def stop(self):
        self.stopped.set()

    def run(self):
        dev = self.dev
        stop_after = dev.fault("audio-stop")
        close_after = dev.fault("audio-close")
        start = time.monotonic()
        n = 0
        while not self.stopped.is_set():
            if stop_after and n >= stop_after.value:
                dev.log({"conn": self.conn.id, "event": "audio stopped", "frames": n})
                return
            if close_after and n >= close_after.value:
                dev.log({"conn": self.conn.id, "event": "audio closed", "frames": n})
                self.conn.close()
                return
            data = tone_frame(n, self.codec)
            ts_mode = self.pack_format == 2
            info = media.FrameInfo(seq=n, ts_us=n * 20000, wall_us=int(time.time() * 1_000_000),
                                   stream_id=1, width=0, height=0, codec=self.codec, bitrate=64,
                                   fps=50, key=ts_mode and n % tswriter.AUDIO_TABLES_EVERY == 0,
                                   channel=self.consumer.camera, media_type=media.MEDIA_AUDIO)
            payload = data
            if ts_mode:
                payload = tswriter.audio_payload(self.ts, info, data)
                for kind in ("cut", "sync"):
                    f = dev.fault("audio-ts-" + kind)
                    if f and f.value == n:
                        payload = tswriter.damage(payload, kind)
            dev.log({"conn": self.conn.id, "mic_frame": {
                "seq": n, "ts_us": info.ts_us, "codec": self.codec, "pack_format": self.pack_format,
                "key": info.key, "data": data.hex(), "bytes": len(payload)}})
            frame = media.packet(info, payload, pack_format=self.pack_format, attr_a=0)
            if not self.conn.send_raw(frame):
                return
            n += 1
            delay = start + n * 0.02 - time.monotonic()
            if delay > 0:
                self.stopped.wait(delay)


def microphone(h):
    """35034: the device's microphone on the named data channel; 35035 with the consumer."""
    req = h.need("MicrophoneReq")
    k = req.get_int("DataChannelId")
    conn = h.channel_of(k, False)
    if conn is None:
        return h.refuse(-502, "no free data channel %d" % k)
    c = h.dev.new_consumer("audio-in", conn, req.get_int("CameraId"))
    h.entry["consumer"] = c.id
    c.pusher = MicrophoneSender(h.dev, conn, c, req.get_int("EncodeType"), h.dev.args.talk_pack)
    return h.result(0, R("ConsumerId", Id=c.id, DataChannelId=k, CameraId=c.camera))


def interphone(h):
    """35033: the device's speaker reads frames from the named data channel."""
    req = h.need("InterPhoneReq")
    k = req.get_int("DataChannelId")
    conn = h.channel_of(k, False)
    if conn is None:
        return h.refuse(-502, "no free data channel %d" % k)
    c = h.dev.new_consumer("talk", conn)
    h.entry["consumer"] = c.id
    conn.talk = {"consumer": c.id, "codec": req.get_int("DecodeType")}
    return h.result(0, R("ConsumerId", Id=c.id, DataChannelId=k, CameraId=0))


def release(h, kind):
    """35036 (microphone) and 35032 (speaker) release their consumer."""
    cid = h.need("ConsumerId").get_int("Id")
    c = h.consumer(cid, kind)
    if c is None:
        return h.refuse(-502, "unknown %s consumer %d" % (kind, cid))
    h.dev.drop_consumer(cid)
    h.entry["released"] = kind
    return h.result(0)


PACKET_HEAD = ">BBHIBIHBI"
FRAME_INFO = ">IIIIIBBHHBBBHBBbbIb"


def receive(conn, first):
    """Reads packet-framed frames from a talk data connection until it closes; first holds the
    bytes already read. Each frame's head fields go to the log, its payload to --talk-file."""
    dev = conn.dev
    buf = bytearray(first)
    out = open(dev.args.talk_file, "ab") if dev.args.talk_file else None
    try:
        while True:
            need = 20
            while len(buf) < need:
                more = conn._read(need - len(buf))
                if more is None:
                    return
                buf += more
            magic, version, _, seq, _, _, _, pack, length = struct.unpack(PACKET_HEAD, bytes(buf[:20]))
            if magic != 0xFF or version != 0x01 or length < 54 or length > 1 << 20:
                dev.log({"conn": conn.id, "error": "bad talk packet head", "head": bytes(buf[:20]).hex()})
                return
            rest = length - (len(buf) - 20)
            if rest > 0:
                more = conn._read(rest)
                if more is None:
                    return
                buf += more
            body = bytes(buf[20:20 + length])
            del buf[:20 + length]
            info_len = struct.unpack(">I", body[:4])[0]
            f = struct.unpack(FRAME_INFO, body[4:44])
            payload = body[4 + info_len:]
            dev.log({"conn": conn.id, "talk_frame": {
                "packet": seq, "pack_format": pack, "seq": f[0], "ts_us": (f[1] << 32) | f[2],
                "media_type": f[10], "codec": f[11], "length": f[17], "bytes": len(payload)}})
            if out:
                out.write(payload)
                out.flush()
    finally:
        if out:
            out.close()
