#!/usr/bin/env python3
"""A stand-in for the server program's command port, for tests.

Listens for UDP datagrams on --host/--port (port 0: any free port; the chosen port is printed
as "PORT <n>" on stdout). Every datagram is checked against the server message table of
client/controllers/README.md and logged as one JSON line in --log. What it answers is decided
by the first rule of the --rules file (JSON list, re-read whenever the file changes) whose
"Cmd", "ControlID" and "Target" (each optional) match the message:

  {"Cmd": "OpenDoor", "ControlID": 3, "Action": "answer", "Result": 2}
  Action: "answer" (default; "Result" default -1), "silent", "late" (answer after "DelayMs"),
          "otherport" (answer from another socket), "garbage" (answer the bytes of "Bytes").

Without a matching rule it answers {"Result": -1}. Python standard library only.
"""
import argparse
import json
import os
import socket
import sys
import threading
import time

COMMON = {"Cmd": str, "ControlID": int, "Target": int, "UserCode": str, "UserID": int}

# One employee's download entry (the fields of "DownloadCard" and of each "DownloadCards" card).
ENTRY = {"EmpID": (int, None), "Card": (str, "hex8"), "PIN": (str, "hex8"), "ValidUntil": (str, "minute"),
         "Status": (int, None), "TZ": (str, "hex8"), "STData": (str, "hex64"), "Name": (str, None),
         "Flags": (int, None)}

# "Cmd" -> list of allowed further-field sets: name -> (type, fixed value or None)
FURTHER = {
    "OpenDoor": [{}],
    "OpenDoorLong": [{}],
    "CloseDoor": [{}],
    "LockDoor": [{"Lock": (bool, None)}],
    "SetAlarm": [{"Close": (bool, None), "Long": (bool, None)},
                 {"Close": (bool, None), "Long": (bool, None), "Fire": (bool, True)}],
    "Update": [{"Time": (str, "time")},
               {"EmpIndex": (int, None), "Status": (int, None), "Group": (int, None),
                "Data1": (str, "hex20"), "Data2": (str, "hex20")}],
    "DownloadCard": [{"Card": (str, "hex8"), "Delete": (bool, True)}, ENTRY],
    "DownloadCards": [{"Cards": (list, "entries")}],
}


def is_type(value, kind):
    if kind is int:
        return isinstance(value, int) and not isinstance(value, bool)
    return isinstance(value, kind)


def fits(fields, shape):
    """Whether a dict of further fields has exactly the shape's fields with their types and forms."""
    if set(shape) != set(fields):
        return False
    for name, (kind, fixed) in shape.items():
        value = fields[name]
        if not is_type(value, kind):
            return False
        if fixed == "entries":
            if not value or not all(isinstance(v, dict) and fits(v, ENTRY) for v in value):
                return False
        elif isinstance(fixed, str) and not check_text(value, fixed):
            return False
        elif fixed is not None and not isinstance(fixed, str) and value != fixed:
            return False
    return True


def check_text(value, form):
    if form == "minute":
        try:
            time.strptime(value, "%Y-%m-%d %H:%M")
            return True
        except ValueError:
            return False
    if form == "time":
        try:
            time.strptime(value, "%Y-%m-%d %H:%M:%S")
            return True
        except ValueError:
            return False
    digits = {"hex8": 8, "hex20": 20, "hex64": 64}[form]
    return len(value) == digits and all(c in "0123456789ABCDEF" for c in value)


def check(raw):
    """Answers (message or None, list of problems)."""
    try:
        msg = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        return None, ["not JSON: %s" % e]
    if not isinstance(msg, dict):
        return None, ["not a JSON object"]
    problems = []
    if b"\n" in raw or raw.startswith(b"{ "):
        problems.append("not compact")
    for name, kind in COMMON.items():
        if name not in msg:
            problems.append("missing " + name)
        elif not is_type(msg[name], kind):
            problems.append("wrong type of " + name)
    cmd = msg.get("Cmd")
    if cmd not in FURTHER:
        problems.append("unknown Cmd %r" % (cmd,))
        return msg, problems
    further = {k: v for k, v in msg.items() if k not in COMMON}
    matched = any(fits(further, shape) for shape in FURTHER[cmd])
    if not matched:
        problems.append("fields %s do not fit %s" % (sorted(further), cmd))
    return msg, problems


class Rules:
    def __init__(self, path):
        self.path = path
        self.stamp = None
        self.rules = []

    def current(self):
        if not self.path:
            return []
        try:
            st = os.stat(self.path)
            stamp = (st.st_ino, st.st_mtime_ns, st.st_size)
            if stamp != self.stamp:
                with open(self.path, encoding="utf-8") as f:
                    self.rules = json.load(f)
                self.stamp = stamp
        except (OSError, ValueError):
            pass
        return self.rules

    def find(self, msg):
        for rule in self.current():
            if msg is None:
                if rule.get("Cmd") == "*garbage*":
                    return rule
                continue
            if "Cmd" in rule and rule["Cmd"] != msg.get("Cmd"):
                continue
            if "ControlID" in rule and rule["ControlID"] != msg.get("ControlID"):
                continue
            if "Target" in rule and rule["Target"] != msg.get("Target"):
                continue
            return rule
        return {}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--log", required=True)
    ap.add_argument("--rules", default="")
    a = ap.parse_args()

    family = socket.AF_INET6 if ":" in a.host else socket.AF_INET
    sock = socket.socket(family, socket.SOCK_DGRAM)
    sock.bind((a.host, a.port))
    other = socket.socket(family, socket.SOCK_DGRAM)
    other.bind((a.host, 0))
    rules = Rules(a.rules)
    log = open(a.log, "a", encoding="utf-8")
    lock = threading.Lock()
    print("PORT %d" % sock.getsockname()[1], flush=True)

    def write(entry):
        with lock:
            log.write(json.dumps(entry, ensure_ascii=False) + "\n")
            log.flush()

    while True:
        raw, peer = sock.recvfrom(65536)
        msg, problems = check(raw)
        rule = rules.find(msg)
        action = rule.get("Action", "answer")
        reply = json.dumps({"Result": rule.get("Result", -1)}, separators=(",", ":")).encode()
        entry = {"from": peer[0], "port": peer[1], "raw": raw.decode("utf-8", "replace"),
                 "message": msg, "valid": not problems, "problems": problems, "action": action}
        write(entry)
        if action == "silent":
            continue
        if action == "late":
            threading.Timer(rule.get("DelayMs", 1000) / 1000.0, sock.sendto, (reply, peer)).start()
        elif action == "otherport":
            other.sendto(reply, peer)
        elif action == "garbage":
            sock.sendto(rule.get("Bytes", "not json").encode("utf-8"), peer)
        else:
            sock.sendto(reply, peer)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
