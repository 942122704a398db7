"""The simulator's slow and broken pushes (push-fault), read over loopback with the small client
of test_devsim: a trickled push comes in pieces at its pace and whole, an endless one never
reaches its announced length, a silent one stops half-way with the connection open."""

import socket
import struct
import time
import unittest

from test_devsim import PushAndPtzTest, Reply, recv_exact


class PushFaultTest(PushAndPtzTest):
    # The helpers of PushAndPtzTest, not its tests.
    test_alarm_push_after_logout = None
    test_messages_follow_the_subscription = None
    test_ptz_channel_operations_and_lists = None
    test_search_is_answered_with_the_summary = None
    test_network_settings_request = None

    def channel(self, kind):
        cmd, data, _, _ = self.consumer(17007 if kind == "alarm" else 42523)
        self.logout(cmd)
        return data.sock

    def test_trickled_push_comes_in_pieces_and_whole(self):
        for kind, cmd_id in (("alarm", 17009), ("message", 41007)):
            with self.subTest(kind=kind):
                sock = self.channel(kind)
                self.assertGreaterEqual(self.sim.control(do="push-fault", to=kind, mode="trickle",
                                                         pieces=4, interval_ms=150, major=7)["sent"], 1)
                first = sock.recv(1)
                self.assertEqual(first, b"\xaf")
                started = time.monotonic()
                rest = recv_exact(sock, 23)
                length = struct.unpack(">I", rest[15:19])[0]
                m = Reply(first + rest, recv_exact(sock, length))
                # Three pauses between four pieces after the first byte.
                self.assertGreaterEqual(time.monotonic() - started, 0.4)
                self.assertTrue(m.check_ok)
                self.assertEqual(m.cmd, cmd_id)
                self.assertEqual(m.el("AlarmInfo").get("MajorType"), "7")

    def test_endless_push_never_reaches_its_length(self):
        sock = self.channel("alarm")
        self.sim.control(do="push-fault", to="alarm", mode="endless", interval_ms=50)
        h = recv_exact(sock, 24)
        announced = struct.unpack(">I", h[16:20])[0]
        body = recv_exact(sock, 200)
        self.assertGreater(announced, (1 << 20) + len(body))
        self.assertTrue(body.startswith(b"<?xml"))
        # The body is sent whole; then filler bytes at the pace asked, never the rest.
        tail = b""
        sock.settimeout(0.2)
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            try:
                tail += sock.recv(4096)
            except socket.timeout:
                pass
        self.assertIn(b"</Parameters>", tail + body)
        self.assertEqual(tail.rstrip(b" ")[-1:], b"\n")
        self.assertGreaterEqual(len(tail) - len(tail.rstrip(b" ")), 5)

    def test_silent_push_stops_half_way_and_keeps_the_connection(self):
        sock = self.channel("message")
        self.sim.control(do="push-fault", to="message", mode="silent")
        h = recv_exact(sock, 24)
        announced = struct.unpack(">I", h[16:20])[0]
        sock.settimeout(0.5)
        got = b""
        try:
            while True:
                chunk = sock.recv(4096)
                self.assertNotEqual(chunk, b"", "the connection closed")
                got += chunk
        except socket.timeout:
            pass
        self.assertEqual(len(got), announced // 2)


if __name__ == "__main__":
    unittest.main()
