#!/usr/bin/env python3
"""A loopback RTSP camera for the tests: serves a clip over and over as rtsp://127.0.0.1:PORT/PATH.

Debian's VLC packages carry an RTSP server (the RTP stream output announced through RTSP, RTP
over UDP) but the vlc programs refuse to run as root, so this drives libvlc directly through
ctypes. Prints "READY <address>" once the server describes the stream; ends when its standard
input closes. With --count the address is a relay in front of VLC's server that prints
"DESCRIBE <n>" for every DESCRIBE a client sends (n counting from 1), so that a test can tell
how often a stream was opened.
  python3 tools/rtspserve/rtspserve.py --clip clip.ts [--port 0] [--path live] [--count]
"""
import argparse
import ctypes
import socket
import sys
import threading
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


def relay(port, inner):
    """Listens on port and relays every connection to inner, printing each DESCRIBE it sees."""
    lock = threading.Lock()
    seen = [0]
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(8)

    def pump(src, dst, watch):
        pending = b""
        try:
            while True:
                data = src.recv(65536)
                if not data:
                    break
                if watch:
                    pending += data
                    *lines, pending = pending.split(b"\r\n")
                    for line in lines:
                        if line.startswith(b"DESCRIBE "):
                            with lock:
                                seen[0] += 1
                                print("DESCRIBE %d" % seen[0], flush=True)
                    pending = pending[-4096:]
                dst.sendall(data)
        except OSError:
            pass
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def serve():
        while True:
            client, _ = server.accept()
            try:
                upstream = socket.create_connection(("127.0.0.1", inner))
            except OSError:
                client.close()
                continue
            threading.Thread(target=pump, args=(client, upstream, True), daemon=True).start()
            threading.Thread(target=pump, args=(upstream, client, False), daemon=True).start()

    threading.Thread(target=serve, daemon=True).start()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--clip", required=True)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--path", default="live")
    ap.add_argument("--count", action="store_true", help="print every DESCRIBE a client sends")
    a = ap.parse_args()
    port = a.port or free_port()
    public = port
    if a.count:
        port = free_port()  # VLC's own server, behind the relay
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
    if a.count:
        relay(public, port)
        address = "rtsp://127.0.0.1:%d/%s" % (public, a.path)
    print("READY " + address, flush=True)
    sys.stdin.read()
    vlc.libvlc_media_player_stop(player)
    return 0


if __name__ == "__main__":
    sys.exit(main())
