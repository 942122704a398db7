#!/usr/bin/env python3
"""A loopback RTSP camera for the tests: serves a clip over and over as rtsp://127.0.0.1:PORT/PATH.

Debian's VLC packages carry an RTSP server (the RTP stream output announced through RTSP, RTP
over UDP) but the vlc programs refuse to run as root, so this drives libvlc directly through
ctypes. Prints "READY <address>" once the server describes the stream; ends when its standard
input closes.
  python3 tools/rtspserve/rtspserve.py --clip clip.ts [--port 0] [--path live]
"""
import argparse
import ctypes
import socket
import sys
import time


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def describes(address, port):
    """True when the server describes the stream (it answers 500 until the clip's streams run)."""
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=2) as s:
            s.sendall(("DESCRIBE %s RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n" % address).encode())
            return s.recv(4096).split(b"\r\n", 1)[0].split()[1:2] == [b"200"]
    except (OSError, IndexError):
        return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--clip", required=True)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--path", default="live")
    a = ap.parse_args()
    port = a.port or free_port()
    vlc = ctypes.CDLL("libvlc.so.5")
    vlc.libvlc_new.restype = ctypes.c_void_p
    vlc.libvlc_new.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_char_p)]
    vlc.libvlc_media_new_path.restype = ctypes.c_void_p
    vlc.libvlc_media_new_path.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    vlc.libvlc_media_add_option.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    vlc.libvlc_media_player_new_from_media.restype = ctypes.c_void_p
    vlc.libvlc_media_player_new_from_media.argtypes = [ctypes.c_void_p]
    vlc.libvlc_media_player_play.argtypes = [ctypes.c_void_p]
    vlc.libvlc_media_player_stop.argtypes = [ctypes.c_void_p]
    args = [b"--quiet", b"--no-xlib", b"--vout=dummy", b"--aout=dummy", b"--no-stats"]
    inst = vlc.libvlc_new(len(args), (ctypes.c_char_p * len(args))(*args))
    if not inst:
        print("ERROR libvlc_new failed", flush=True)
        return 1
    media = vlc.libvlc_media_new_path(inst, a.clip.encode())
    address = "rtsp://127.0.0.1:%d/%s" % (port, a.path)
    for option in (":sout=#rtp{sdp=%s}" % address, ":sout-keep", ":input-repeat=65535", ":no-sout-all"):
        vlc.libvlc_media_add_option(media, option.encode())
    player = vlc.libvlc_media_player_new_from_media(media)
    if vlc.libvlc_media_player_play(player) != 0:
        print("ERROR play failed", flush=True)
        return 1
    deadline = time.time() + 20
    while time.time() < deadline:
        if describes(address, port):
            break
        time.sleep(0.1)
    else:
        print("ERROR the server did not describe the stream", flush=True)
        return 1
    print("READY " + address, flush=True)
    sys.stdin.read()
    vlc.libvlc_media_player_stop(player)
    return 0


if __name__ == "__main__":
    sys.exit(main())
