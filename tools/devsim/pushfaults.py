"""Slow and broken pushes on the alarm and message data channels: one alarm push (17009 to alarm
consumers) or message push (41007 with an AlarmInfo to message consumers) sent in timed pieces,
announced longer than it ever becomes, or cut off with the connection left open. Each fault runs
on a thread of its own per connection, so the control line returns at once and the device goes on
answering everything else.

Control (JSON line, see README.md):
  {"do": "push-fault", "to": "alarm"|"message", "mode": "trickle"|"endless"|"silent",
   "pieces": 8, "interval_ms": 200, "flag": 1, "major": 1, "minor": 1}

  trickle  the whole push in `pieces` pieces of about equal size, `interval_ms` apart (the first
           piece at once)
  endless  the head announces the body plus 1 MiB; the body follows at once, then one filler byte
           every `interval_ms` until the connection closes, so the announced length is never
           reached
  silent   the head and half the body, then nothing more; the connection stays open
"""

import threading

import wire
from wire import Head

ALARM_PUSH = 17009     # an alarm on an alarm center's data channel
MESSAGE_ALARM = 41007  # an alarm message on a message center's data channel
ENDLESS_EXTRA = 1 << 20


def _targets(dev, to):
    with dev.lock:
        return [c for c in dev.consumers.values() if c.kind == to]


def _pieces(data, count):
    count = max(1, min(int(count), len(data)))
    size = -(-len(data) // count)
    return [data[k:k + size] for k in range(0, len(data), size)]


def _run(dev, conn, mode, message, head_len, interval):
    def gone():
        return dev.stopping.is_set() or conn.closed

    if mode == "trickle":
        for k, piece in enumerate(message):
            if k and (dev.stopping.wait(interval) or gone()):
                return
            if not conn.send_raw(piece):
                return
    elif mode == "endless":
        if not conn.send_raw(message):
            return
        while not dev.stopping.wait(interval) and not gone():
            if not conn.send_raw(b" "):
                return
    elif mode == "silent":
        conn.send_raw(message[:head_len + (len(message) - head_len) // 2])


def push_fault(dev, req):
    to = req.get("to", "alarm")
    mode = req.get("mode", "trickle")
    if to not in ("alarm", "message"):
        raise ValueError("push-fault: unknown target %r" % to)
    if mode not in ("trickle", "endless", "silent"):
        raise ValueError("push-fault: unknown mode %r" % mode)
    interval = max(0, int(req.get("interval_ms", 200))) / 1000.0
    body = wire.encode_xml_body([dev.alarm_record(req)])
    started = 0
    for c in _targets(dev, to):
        head = Head(ALARM_PUSH if to == "alarm" else MESSAGE_ALARM, 0, next(dev.push_seq) & 0xFFFF)
        whole = wire.encode_message(head, body)
        head_len = len(whole) - len(body)
        if mode == "endless":
            head.length = len(body) + ENDLESS_EXTRA
            whole = wire.encode_head(head) + body
        message = _pieces(whole, req.get("pieces", 8)) if mode == "trickle" else whole
        threading.Thread(target=_run, args=(dev, c.conn, mode, message, head_len, interval),
                         name="push-fault", daemon=True).start()
        started += 1
    return {"sent": started}


CONTROLS = {"push-fault": push_fault}
