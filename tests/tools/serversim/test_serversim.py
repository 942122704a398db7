"""The server program stand-in and the frame decoder, checked with a small UDP client and
frames built here (the client's code is not trusted)."""

import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
SIM = os.path.join(ROOT, "tools", "serversim", "serversim.py")
FRAMECHECK = os.path.join(ROOT, "tools", "serversim", "framecheck.py")


def message(cmd, **fields):
    m = {"Cmd": cmd, "ControlID": 4, "Target": 0, "UserCode": "op", "UserID": 2}
    m.update(fields)
    return json.dumps(m, separators=(",", ":")).encode()


class ServerSimTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.log = os.path.join(cls.dir.name, "log.jsonl")
        cls.rules = os.path.join(cls.dir.name, "rules.json")
        cls.proc = subprocess.Popen([sys.executable, SIM, "--host", "127.0.0.1", "--port", "0", "--log", cls.log,
                                     "--rules", cls.rules], stdout=subprocess.PIPE, text=True)
        cls.port = int(cls.proc.stdout.readline().split()[1])

    @classmethod
    def tearDownClass(cls):
        cls.proc.kill()
        cls.proc.wait()
        cls.dir.cleanup()

    def set_rules(self, rules):
        tmp = self.rules + ".tmp"
        with open(tmp, "w") as f:
            json.dump(rules, f)
        os.replace(tmp, self.rules)

    def exchange(self, data, wait=0.5):
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.settimeout(wait)
        s.sendto(data, ("127.0.0.1", self.port))
        try:
            reply, peer = s.recvfrom(1000)
            return reply, peer[1]
        except socket.timeout:
            return None, None
        finally:
            s.close()

    def last_log(self):
        with open(self.log) as f:
            return json.loads(f.read().splitlines()[-1])

    def test_messages_checked_against_the_table(self):
        self.set_rules([])
        cases = [
            (message("OpenDoor"), True),
            (message("LockDoor", Lock=True), True),
            (message("LockDoor"), False),
            (message("SetAlarm", Close=True, Long=False), True),
            (message("SetAlarm", Close=True, Long=False, Fire=True), True),
            (message("SetAlarm", Close=True, Long=False, Fire=False), False),
            (message("Update", Time="2026-12-17 10:00:00"), True),
            (message("Update", Time="17.12.2026"), False),
            (message("Update", EmpIndex=1, Status=0, Group=2, Data1="00" * 10, Data2="AB" * 10), True),
            (message("DownloadCard", Card="0012D687", Delete=True), True),
            (message("DownloadCard", Card="12D687", Delete=True), False),
            (message("OpenDoor", Extra=1), False),
            (message("Reboot"), False),
            (json.dumps({"Cmd": "OpenDoor", "ControlID": "4", "Target": 0, "UserCode": "", "UserID": 0}).encode(), False),
            (b"not json", False),
        ]
        for data, valid in cases:
            reply, _ = self.exchange(data)
            self.assertEqual(json.loads(reply), {"Result": -1})
            self.assertEqual(self.last_log()["valid"], valid, data)

    def test_rules(self):
        self.set_rules([{"Cmd": "OpenDoor", "ControlID": 9, "Result": 2},
                        {"Cmd": "OpenDoor", "Target": 3, "Result": 6},
                        {"Cmd": "OpenDoor", "Action": "answer", "Result": 4},
                        {"Cmd": "CloseDoor", "Action": "silent"},
                        {"Cmd": "OpenDoorLong", "Action": "otherport"},
                        {"Cmd": "LockDoor", "Action": "garbage", "Bytes": "xyz"},
                        {"Cmd": "Update", "Action": "late", "DelayMs": 300}])
        self.assertEqual(json.loads(self.exchange(message("OpenDoor"))[0]), {"Result": 4})
        self.assertEqual(json.loads(self.exchange(json.dumps(
            {"Cmd": "OpenDoor", "ControlID": 9, "Target": 0, "UserCode": "", "UserID": 0}).encode())[0]),
            {"Result": 2})
        self.assertEqual(json.loads(self.exchange(message("OpenDoor", Target=3))[0]), {"Result": 6})
        self.assertEqual(self.exchange(message("CloseDoor"))[0], None)
        reply, port = self.exchange(message("OpenDoorLong"))
        self.assertNotEqual(port, self.port)
        self.assertEqual(self.exchange(message("LockDoor", Lock=False))[0], b"xyz")
        # A late reply comes, but only after its delay (timed from the send, so a loaded
        # machine that is slow to read cannot make it look early).
        t = time.time()
        self.assertIsNotNone(self.exchange(message("Update", Time="2026-12-17 10:00:00"), wait=3.0)[0])
        self.assertGreater(time.time() - t, 0.29)


def frame(cmd, door, data):
    f = bytes([2, 0, cmd, 0xFF, door, len(data) & 0xFF, len(data) >> 8]) + data
    x = 0
    for b in f:
        x ^= b
    return f + bytes([x, 3])


def framecheck(*args):
    out = subprocess.run([sys.executable, FRAMECHECK] + list(args), capture_output=True, text=True)
    return [json.loads(line) for line in out.stdout.splitlines()]


class FrameCheckTest(unittest.TestCase):
    def test_fields_and_faults(self):
        tz = frame(13, 5, bytes([3, 8, 30, 0, 17, 45, 5, 31, 12, 24, 0xC5, 1, 1, 2, 1, 0, 0, 0x40, 2, 1, 0, 0]))
        st = frame(102, 0, (1234).to_bytes(4, "little") + bytes([1]) + (6).to_bytes(4, "little") + bytes(20))
        bad_xor = bytearray(tz)
        bad_xor[-2] ^= 1
        r = framecheck(tz.hex(), st.hex().upper(), bytes(bad_xor).hex(), tz.hex()[:-4], "zz")
        self.assertTrue(r[0]["ok"])
        self.assertEqual(r[0]["fields"]["From"], "08:30:00")
        self.assertEqual(r[0]["fields"]["Week"], [True, False, True, False, False, False, True])
        self.assertEqual(r[0]["fields"]["Month"], 0x40000001)
        self.assertEqual(r[1]["fields"]["EmpIndex"], 1234)
        self.assertFalse(r[2]["ok"])
        self.assertFalse(r[2]["xor_ok"])
        self.assertFalse(r[3]["ok"])
        self.assertFalse(r[4]["ok"])

    def test_enciphered(self):
        tz = frame(13, 1, bytes(22))
        padded = tz + bytes(-len(tz) % 16)
        key = b"SomeFrameKeyText"
        enc = subprocess.run(["openssl", "enc", "-aes-128-ecb", "-nopad", "-K", key.hex()], input=padded,
                             capture_output=True, check=True).stdout
        self.assertTrue(framecheck("--key-text", key.decode(), enc.hex())[0]["ok"])
        self.assertFalse(framecheck("--key-text", "OtherKey", enc.hex())[0]["ok"])


if __name__ == "__main__":
    unittest.main()
