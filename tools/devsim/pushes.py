"""Pushes and multicast answers for the login-free services, beyond the plain alarm and message
pushes: any command id with any records on the message or alarm data channels (also with a bad
check byte), closing only those channels, the network-settings answer's variants, junk and
oversized datagrams to the discovery answer port, and changes of the device summary.

Controls (JSON lines, see README.md):
  {"do": "push", "to": "message"|"alarm", "cmd": 41015, "xml": "<SystemRebootType .../>",
   "bad_check": false}
  {"do": "close-push", "to": "message"|"alarm"}
  {"do": "modify-reply", "cmd": 10000, "seq_offset": 0, "sid": 0, "unrelated": 0, "silent": false}
  {"do": "discovery-junk", "bytes": 100, "oversized": false}
  {"do": "summary", "device_ip": "10.0.0.9", "device_type": 5, "device_id": "X"}
"""

import os
import socket

import canned
import wire
from wire import Head


def _consumers(dev, to):
    with dev.lock:
        return [c for c in dev.consumers.values() if c.kind == to]


def push(dev, req):
    to = req.get("to", "message")
    cmd = int(req["cmd"])
    records = canned._from_xml(req.get("xml", ""))
    body = wire.encode_xml_body(records)
    sent = 0
    for c in _consumers(dev, to):
        head = Head(cmd, 0, next(dev.push_seq) & 0xFFFF, length=len(body))
        if c.conn.send_raw(wire.encode_message(head, body, corrupt_check=bool(req.get("bad_check")))):
            sent += 1
    return {"sent": sent}


def close_push(dev, req):
    conns = {id(c.conn): c.conn for c in _consumers(dev, req.get("to", "message"))}
    for conn in conns.values():
        conn.close()
    return {"closed": len(conns)}


def modify_reply(dev, req):
    with dev.lock:
        dev.modify_reply = {
            "cmd": int(req.get("cmd", 32505)),
            "seq_offset": int(req.get("seq_offset", 0)),
            "sid": int(req.get("sid", 0)),
            "unrelated": int(req.get("unrelated", 0)),
            "silent": bool(req.get("silent", False)),
        }
    return {}


def discovery_junk(dev, req):
    """Datagrams to the answer port (discovery port + 1) of the group and of the senders seen."""
    responder = getattr(dev, "discovery", None)
    if responder is None:
        raise ValueError("no discovery port")
    if req.get("oversized"):
        # A well-formed head announcing what a datagram of this size holds, above 5600 bytes.
        body = b"x" * 6000
        data = wire.encode_message(Head(wire_reply(), 0, 0, length=len(body)), body)
    else:
        data = os.urandom(int(req.get("bytes", 100)))
    targets = [(responder.group, responder.port + 1)] + list(getattr(responder, "senders", []))
    sent = 0
    for t in targets:
        try:
            responder.sock.sendto(data, (t[0], responder.port + 1))
            sent += 1
        except OSError:
            pass
    return {"sent": sent}


def wire_reply():
    return 30540


def summary(dev, req):
    with dev.lock:
        over = dict(getattr(dev, "summary_over", {}))
        for key, attr in (("device_ip", "DeviceIP"), ("device_type", "DeviceType"),
                          ("device_id", "DeviceId"), ("device_name", "DeviceName")):
            if key in req:
                over[attr] = req[key]
        dev.summary_over = over
    return {}


def modify_answers(dev, head, code):
    """The messages a network-settings request is answered with: (cmd, sid, seq, records) in
    order; none when the device is silent."""
    with dev.lock:
        mode = dict(getattr(dev, "modify_reply", {}) or {})
    if mode.get("silent"):
        return []
    out = []
    for k in range(mode.get("unrelated", 0)):
        out.append((30540, 0, (head.seq + 100 + k) & 0xFFFF, [dev.summary()]))
    out.append((mode.get("cmd", 32505), mode.get("sid", 0),
                (head.seq + mode.get("seq_offset", 0)) & 0xFFFF, [wire.R("Result", Code=code)]))
    return out


CONTROLS = {"push": push, "close-push": close_push, "modify-reply": modify_reply,
            "discovery-junk": discovery_junk, "summary": summary}
