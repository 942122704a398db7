#!/usr/bin/env python3
"""A loopback MJPEG camera for the stream tests: serves the JPEG files of a folder, in name order
and over and over, as multipart/x-mixed-replace at about 10 pictures a second on any path.

  python3 mjpegserve.py --jpegs DIR [--port 0] [--status 200|401|404|500] [--auth user:password]

--status answers every request with that status instead; --auth asks for basic credentials and
answers 401 to any others. Prints "READY <port>" once it listens on 127.0.0.1, then "REQ <path>"
for each request; ends when its standard input closes.
"""
import argparse
import base64
import http.server
import os
import socketserver
import sys
import threading
import time

BOUNDARY = b"vmframe"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--jpegs", required=True)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--status", type=int, default=200)
    ap.add_argument("--auth", default="")
    args = ap.parse_args()
    frames = [open(os.path.join(args.jpegs, n), "rb").read()
              for n in sorted(os.listdir(args.jpegs)) if n.lower().endswith(".jpg")]
    expected = "Basic " + base64.b64encode(args.auth.encode()).decode() if args.auth else ""
    out = threading.Lock()

    def say(line):
        with out:
            sys.stdout.write(line + "\n")
            sys.stdout.flush()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *a):
            pass

        def do_GET(self):
            say("REQ " + self.path.split("?", 1)[0])
            status = args.status
            if status == 200 and expected and self.headers.get("Authorization", "") != expected:
                status = 401
            if status != 200:
                self.send_response(status)
                if status == 401:
                    self.send_header("WWW-Authenticate", 'Basic realm="camera"')
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_response(200)
            self.send_header("Content-Type", "multipart/x-mixed-replace;boundary=" + BOUNDARY.decode())
            self.end_headers()
            i = 0
            try:
                while True:
                    f = frames[i % len(frames)]
                    self.wfile.write(b"--" + BOUNDARY + b"\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                     + str(len(f)).encode() + b"\r\n\r\n" + f + b"\r\n")
                    self.wfile.flush()
                    i += 1
                    time.sleep(0.1)
            except (BrokenPipeError, ConnectionResetError):
                pass

    class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
        daemon_threads = True
        allow_reuse_address = True

    server = Server(("127.0.0.1", args.port), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    say("READY %d" % server.server_address[1])
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
