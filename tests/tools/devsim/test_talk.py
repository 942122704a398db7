"""The simulator's talk road seen from the client side: the device's microphone frames in both
pack formats (plain G.711 and MPEG-TS), checked against an independent G.711 reference, the
independent TS checker and ffprobe; the damage faults spoil one frame and nothing after it."""

import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "sdk", "media"))

import test_devsim  # noqa: E402  (client side of the device protocol, the simulator process)
from test_devsim import logged_in, read_packets  # noqa: E402
import g711_reference  # noqa: E402
import mpeg_check  # noqa: E402

FRAMES = 8


def reference_frame(n, codec):
    """The n-th 20 ms frame of the device's 697 Hz tone, level 8000, by the reference coder."""
    coder = g711_reference.ulaw_compress if codec == 103 else g711_reference.alaw_compress
    return bytes(coder(int(round(8000 * math.sin(2 * math.pi * 697 * (n * 160 + i) / 8000.0))))
                 for i in range(160))


def probe_ts(data):
    """ffprobe's packets of a transport stream: (PID, stream id, pts, payload bytes)."""
    with tempfile.NamedTemporaryFile(suffix=".ts") as f:
        f.write(data)
        f.flush()
        out = subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-show_packets", "-show_data",
                              "-of", "json", f.name], capture_output=True, text=True, check=True).stdout
    doc = json.loads(out)
    pids = {s["index"]: int(s["id"], 16) for s in doc["streams"]}
    packets = []
    for p in doc["packets"]:
        payload = b"".join(bytes.fromhex("".join(line.split(":", 1)[1].split()[:8]))
                           for line in p["data"].strip().splitlines())
        stream_id = next(d["id"] for d in p.get("side_data_list", []) if "id" in d)
        packets.append((pids[p["stream_index"]], stream_id, int(p["pts"]), payload))
    return packets


class TalkRoadTest(unittest.TestCase):
    def open_microphone(self, *args, codec=102):
        sim, cmd, data = logged_in(self, *args)
        _, k = data.data_channel(media=False)
        r = cmd.ask(35034, '<MicrophoneReq CameraId="1" EncodeType="%d" StreamFormat="1" '
                    'DataChannelId="%d" />' % (codec, k))
        self.assertEqual((r.cmd, r.code), (35035, 0))
        return sim, data

    def test_microphone_frames_in_both_pack_formats(self):
        for pack, codec in ((1, 102), (1, 103), (2, 102), (2, 103)):
            with self.subTest(pack=pack, codec=codec):
                sim, data = self.open_microphone("--talk-pack", str(pack), codec=codec)
                frames = read_packets(data.sock, FRAMES)
                expected = [reference_frame(n, codec) for n in range(FRAMES)]
                for n, f in enumerate(frames):
                    self.assertEqual((f["head"][15], f["media"], f["codec"]), (pack, 2, codec), n)
                    self.assertEqual(struct.unpack(">I", f["head"][4:8])[0], n)
                if pack == 1:
                    self.assertEqual([f["data"] for f in frames], expected)
                    continue
                # Each frame's payload is whole packets of exactly that frame.
                for f in frames:
                    self.assertEqual(len(f["data"]) % 188, 0)
                ts = b"".join(f["data"] for f in frames)
                result = mpeg_check.TsChecker(ts, False, talk=True).run()
                self.assertEqual(result["errors"], [])
                got = result["frames"]
                self.assertEqual(len(got), FRAMES)
                for n, fr in enumerate(got):
                    self.assertEqual((fr["pid"], fr["stream_id"], fr["key"], fr["dts"]), (0x1021, 0xC0, n == 0, n * 1800))
                    self.assertEqual((fr["seq"], fr["time"], fr["frame_rate"], fr["info_word"]), (n, n * 1800, 50, 64))
                # The tables come before the first frame only (then every 300th).
                self.assertEqual([f["data"][1] & 0x1F == 0 and f["data"][2] == 0 for f in frames],
                                 [True] + [False] * (FRAMES - 1))
                probed = probe_ts(ts)
                self.assertEqual([(pid, sid, pts) for pid, sid, pts, _ in probed],
                                 [(0x1021, 0xC0, n * 1800) for n in range(FRAMES)])
                self.assertEqual([p[3] for p in probed], expected)
                logged = sim.wait_log(lambda e: "mic_frame" in e and e["mic_frame"]["seq"] < FRAMES)
                self.assertEqual([bytes.fromhex(e["mic_frame"]["data"]) for e in logged[:FRAMES]], expected)

    def test_damage_spoils_only_its_frame(self):
        bad = 3
        for kind in ("cut", "sync"):
            with self.subTest(kind=kind):
                sim, data = self.open_microphone("--talk-pack", "2", "--fault", "audio-ts-%s=%d" % (kind, bad))
                frames = read_packets(data.sock, FRAMES)
                good = [f["data"] for n, f in enumerate(frames) if n != bad]
                damaged = frames[bad]["data"]
                if kind == "cut":
                    self.assertEqual(len(damaged), len(good[1]) - 188)
                else:
                    self.assertEqual((damaged[0], len(damaged)), (0, len(good[1])))
                result = mpeg_check.TsChecker(b"".join(good), False, talk=True).run()
                # Leaving the damaged frame out only breaks the continuity count.
                self.assertTrue(all("continuity" in e for e in result["errors"]), result["errors"])
                self.assertEqual([fr["seq"] for fr in result["frames"]], [n for n in range(FRAMES) if n != bad])

    def test_damage_faults_need_a_frame_number(self):
        proc = subprocess.run([sys.executable, os.path.join(test_devsim.DEVSIM, "devsim.py"),
                               "--fault", "audio-ts-cut"], capture_output=True, text=True, timeout=30)
        self.assertEqual(proc.returncode, 2)
        self.assertIn("audio-ts-cut", proc.stderr)


if __name__ == "__main__":
    unittest.main()
