"""The simulator's TS writer and its pack-format-2 live frames: the packet layout case by case,
and a stream over loopback whose packets the independent checker (tests/sdk/media/mpeg_check.py)
passes and whose frames are the clip's access units."""

import hashlib
import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "sdk", "media"))

import test_devsim  # noqa: E402  (client side of the device protocol, the simulator process)
from test_devsim import makemedia, read_packets  # noqa: E402
import mpeg_check  # noqa: E402
import tswriter  # noqa: E402  (on the path through test_devsim)


def packets(data):
    assert len(data) % 188 == 0
    return [data[i:i + 188] for i in range(0, len(data), 188)]


def pid_of(p):
    return (p[1] & 0x1F) << 8 | p[2]


class LayoutTest(unittest.TestCase):
    def test_key_frame_of_100_bytes_on_a_fresh_writer(self):
        w = tswriter.TSWriter()
        pat, pmt, pes = packets(w.frame(bytes(range(100)), 1, True, 90000))
        self.assertEqual(pat[:5], bytes((0x47, 0x60, 0x00, 0x10, 0x00)))
        self.assertEqual(pat[5:17].hex(), "00b00d0100c300001000f000")
        self.assertEqual(mpeg_check.crc32_mpeg(pat[5:21]), 0)
        self.assertEqual(set(pat[21:]), {0xFF})
        self.assertEqual((pid_of(pmt), pmt[3] & 0x0F), (0x1000, 0))
        self.assertEqual((pid_of(pes), pes[1] & 0x60, pes[3] & 0x30), (0x1011, 0x60, 0x30))
        # flags, PCR, 0xFF stuffing, then the 19-byte header and the 100 bytes end at byte 188
        self.assertEqual(pes[4], 188 - 5 - 119)
        self.assertEqual(pes[5], 0x70)
        self.assertEqual(pes[5 + pes[4]:5 + pes[4] + 4], b"\0\0\1\xe0")
        self.assertEqual(pes[-100:], bytes(range(100)))

    def test_frames_after_the_first(self):
        cases = [
            # name, codec, key, size, packets, check
            ("P frame: no tables, no random access, no priority", 1, False, 100, 1,
             lambda ps: self.assertEqual((ps[0][1] & 0x60, ps[0][5] & 0x40), (0x40, 0))),
            ("183 bytes left for the last packet: one-byte field", 1, False, 176 + 183 - 19, 2,
             lambda ps: self.assertEqual((ps[1][3] & 0x30, ps[1][4]), (0x30, 0))),
            ("a full last packet has no field", 1, False, 176 + 184 - 19, 2,
             lambda ps: self.assertEqual(ps[1][3] & 0x30, 0x10)),
            ("longer than 65507 bytes: PES length 0", 1, False, 65508, None,
             lambda ps: self.assertEqual(ps[0][5 + ps[0][4] + 4:5 + ps[0][4] + 6], b"\0\0")),
            ("65507 bytes keep their length", 1, False, 65507, None,
             lambda ps: self.assertEqual(ps[0][5 + ps[0][4] + 4:5 + ps[0][4] + 6], struct.pack(">H", 65520))),
            ("codec 5 has no stream", 5, True, 100, 0, None),
        ]
        for name, codec, key, size, count, check in cases:
            with self.subTest(name):
                w = tswriter.TSWriter()
                w.frame(b"x" * 10, 1, True, 0)
                ps = packets(w.frame(bytes(size), codec, key, 3600))
                if count is not None:
                    self.assertEqual(len(ps), count)
                if check:
                    check(ps)

    def test_codec_change_and_stream_ids(self):
        w = tswriter.TSWriter()
        first = packets(w.frame(b"a" * 50, 1, True, 0, tswriter.info_block(0, 1, 240, 320, 25, 0, 0)))
        audio = packets(w.frame(b"b" * 50, 102, False, 0))
        second = packets(w.frame(b"c" * 50, 7, True, 3600, tswriter.info_block(1, 1, 240, 320, 25, 0, 3600)))
        self.assertEqual((pid_of(audio[0]), audio[0][5 + audio[0][4] + 3]), (0x1021, 0xC0))
        pmt1, pmt2 = first[1], second[1]
        self.assertEqual(((pmt1[10] >> 1) & 0x1F, (pmt2[10] >> 1) & 0x1F), (1, 2))
        self.assertEqual((pid_of(second[2]), second[2][5 + second[2][4] + 3]), (0x1012, 0xE1))
        # PCR_PID moved to the new video stream; the old one left the PMT, audio stayed
        self.assertEqual(struct.unpack(">H", pmt2[13:15])[0] & 0x1FFF, 0x1012)
        result = mpeg_check.TsChecker(b"".join(first + audio + second), False).run()
        self.assertEqual(result["errors"], [])
        self.assertEqual(sorted(int(pid) for pid in result["streams"]), [0x1012, 0x1021])

    def test_information_block(self):
        block = tswriter.info_block(0x01020304, 5, 240, 320, 25, 777, 123456789)
        self.assertEqual(len(block), 28)
        self.assertEqual(block[2:6], bytes((4, 3, 2, 1)))
        self.assertEqual((block[6], block[7:9], block[9:11], block[11]), (5, b"\xf0\0", b"\x40\x01", 25))
        self.assertEqual(struct.unpack("<H", block[12:14])[0], 777)
        self.assertEqual(struct.unpack("<q", block[18:26])[0], 123456789)


class PackFormatTwoTest(unittest.TestCase):
    FRAMES = 12
    open_stream = test_devsim.StreamTest.open_stream

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.files = {c: makemedia.make(os.path.join(cls.tmp.name, "clip." + c), c, seconds=0.6, fps=25, gop=5)
                     for c in ("h264", "h265")}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_live_frames_as_transport_stream(self):
        for codec, code in (("h264", 1), ("h265", 7)):
            with self.subTest(codec=codec):
                sim, cmd, data, consumer = self.open_stream(self.files[codec], "packet", "--pack-format", "2")
                frames = read_packets(data.sock, self.FRAMES)
                self.assertTrue(all(f["head"][15] == 2 for f in frames))
                self.assertTrue(all(f["codec"] == code and f["media"] == 1 for f in frames))
                ts = b"".join(f["data"] for f in frames)
                result = mpeg_check.TsChecker(ts, False).run()
                self.assertEqual(result["errors"], [])
                with open(self.files[codec], "rb") as f:
                    clip = f.read()
                at = 0
                got = result["frames"]
                self.assertEqual(len(got), self.FRAMES)
                self.assertGreaterEqual(sum(f["key"] for f in got), 2)
                for i, fr in enumerate(got):
                    self.assertEqual(fr["md5"], hashlib.md5(clip[at:at + fr["size"]]).hexdigest(), i)
                    at += fr["size"]
                    self.assertEqual(fr["dts"], i * 90000 // test_devsim.FPS)
                    self.assertEqual(fr["key"], frames[i]["type"] == 1)
                    if fr["key"]:
                        self.assertEqual((fr["seq"], fr["width"], fr["height"], fr["time"]),
                                         (i, 320, 240, fr["dts"]))

    def test_slice_framing_refuses_pack_format_two(self):
        proc = test_devsim.subprocess.run(
            [sys.executable, os.path.join(test_devsim.DEVSIM, "devsim.py"), "--framing", "slice",
             "--pack-format", "2", "--media", self.files["h264"]], capture_output=True, text=True, timeout=30)
        self.assertEqual(proc.returncode, 2)
        self.assertIn("--pack-format", proc.stderr)


if __name__ == "__main__":
    unittest.main()
