#!/usr/bin/env python3
"""A camera that hands out pictures and a stream over HTTP, on loopback, for the tests.

Written from the camera families' request descriptions alone. It answers
  /cgi-bin/image.cgi and /jpgimage/1/image.jpg   with the JPEG file given (--jpeg),
  /cgi-bin/video.cgi                              with the MPEG-TS file given (--ts), sent at
                                                  about its own pace (--ts-seconds), over and over,
and logs every request as one JSON line (--log): method, path, query, headers.
It prints "READY <port>" when it listens. Control lines on standard input change its answers:
  mode ok | mode 401 | mode 404 | mode 500 | mode silence | mode late <ms>
  fail <n>      the next n requests answer 500, then the mode goes on
It ends when its standard input closes.
"""
import argparse
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

STATE = {"mode": "ok", "late_ms": 0, "fail": 0}
LOCK = threading.Lock()
STOP = threading.Event()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        parts = urlsplit(self.path)
        entry = {"method": "GET", "path": parts.path, "query": parse_qs(parts.query, keep_blank_values=True),
                 "raw_query": parts.query, "headers": {k: v for k, v in self.headers.items()}}
        with LOCK:
            with open(self.server.log_path, "a", encoding="utf-8") as log:
                log.write(json.dumps(entry) + "\n")
            if STATE["fail"] > 0:
                STATE["fail"] -= 1
                mode = "500"
            else:
                mode = STATE["mode"]
            late = STATE["late_ms"]
        if mode == "silence":
            STOP.wait(120)
            return
        if mode == "late":
            time.sleep(late / 1000.0)
        if mode in ("401", "404", "500"):
            body = b"no picture"
            self.send_response(int(mode))
            if mode == "401":
                self.send_header("WWW-Authenticate", 'Basic realm="camera"')
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if parts.path in ("/cgi-bin/image.cgi", "/jpgimage/1/image.jpg"):
            with open(self.server.jpeg_path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "image/jpeg")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if parts.path == "/cgi-bin/video.cgi" and self.server.ts_path:
            self.send_stream()
            return
        self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_stream(self):
        with open(self.server.ts_path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "video/mp2t")
        self.send_header("Connection", "close")
        self.end_headers()
        chunk = 188 * 40
        pause = self.server.ts_seconds * chunk / max(len(data), 1)
        try:
            while not STOP.is_set():
                for i in range(0, len(data), chunk):
                    self.wfile.write(data[i:i + chunk])
                    self.wfile.flush()
                    if STOP.wait(pause):
                        return
        except (BrokenPipeError, ConnectionResetError):
            return


def control():
    for line in sys.stdin:
        words = line.split()
        with LOCK:
            if len(words) >= 2 and words[0] == "mode":
                STATE["mode"] = words[1]
                if words[1] == "late" and len(words) > 2:
                    STATE["late_ms"] = int(words[2])
            elif len(words) == 2 and words[0] == "fail":
                STATE["fail"] = int(words[1])
        print("OK " + line.strip(), flush=True)
    STOP.set()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--log", required=True)
    ap.add_argument("--jpeg", required=True)
    ap.add_argument("--ts", default="")
    ap.add_argument("--ts-seconds", type=float, default=4.0)
    a = ap.parse_args()
    server = ThreadingHTTPServer((a.host, a.port), Handler)
    server.daemon_threads = True
    server.log_path, server.jpeg_path, server.ts_path, server.ts_seconds = a.log, a.jpeg, a.ts, a.ts_seconds
    open(a.log, "a").close()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY %d" % server.server_address[1], flush=True)
    control()
    server.shutdown()
    os._exit(0)


if __name__ == "__main__":
    main()
