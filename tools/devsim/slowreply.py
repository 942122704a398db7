"""Replies that take their time: the peer faults a client's whole-message deadline is tested with.

  trickle[:CMD][=MS]  the reply's head announces a long body (1,000,000 bytes) and the body goes
                      out one byte every MS milliseconds (default 800), each byte well inside a
                      per-receive time-out but the whole far past any
  endless[:CMD]       the reply's head announces its body and only half of it comes; then nothing,
                      the connection stays open
  mute[:CMD]          from this request on the connection answers nothing at all (a hung
                      device): it reads and logs every request and keeps the connection open

A trickle stops when the client closes the connection (logged as the connection's close) or
sends its next request (logged as "trickle-cut"), so that a farewell sent meanwhile is read.
"""

import select
import socket

import wire

FAULTS = {
    "trickle": "announce a 1,000,000-byte reply body and send it one byte every MS ms (default 800)",
    "endless": "announce the reply body and send only half of it; the connection stays open",
    "mute": "from this request on answer nothing on this connection, which stays open",
}

TRICKLE_BYTES = 1000000
TRICKLE_DEFAULT_MS = 800


def muted(handler):
    """True when this connection answers nothing any more (the reply is dropped and logged)."""
    conn = handler.conn
    if not getattr(conn, "muted", False) and handler.dev.fault("mute", handler.head.cmd):
        conn.muted = True
    if getattr(conn, "muted", False):
        handler.entry["fault"] = "mute"
        handler.write_log()
        return True
    return False


def _client_event(sock, timeout):
    """'closed', 'request' or None (nothing within timeout)."""
    try:
        ready, _, _ = select.select([sock], [], [], timeout)
    except (OSError, ValueError):
        return "closed"
    if not ready:
        return None
    try:
        peek = sock.recv(1, socket.MSG_PEEK)
    except OSError:
        return "closed"
    return "request" if peek else "closed"


def _trickle(handler, head, body, interval_s):
    conn = handler.conn
    padded = body + b" " * max(0, TRICKLE_BYTES - len(body))
    head.length = len(padded)
    handler.entry["fault"] = "trickle"
    handler.write_log()
    if not conn.send_raw(wire.encode_head(head)):
        return False
    for k in range(len(padded)):
        event = _client_event(conn.sock, interval_s)
        if event == "closed":
            return False
        if event == "request":
            handler.dev.log(dict(conn.base_entry(), event="trickle-cut", sent=k, of_cmd=handler.head.cmd))
            return True
        if not conn.send_raw(padded[k:k + 1]):
            return False
    return True


def _endless(handler, head, body):
    handler.entry["fault"] = "endless"
    handler.write_log()
    head.length = len(body)
    # At least one byte short, also for a body of one byte.
    return handler.conn.send_raw(wire.encode_head(head) + body[:len(body) // 2])


def reply(handler, head, body):
    """Sends the reply slowly when a fault asks for it: True/False as Handler.reply answers
    (False ends the connection), None when no fault of this module applies."""
    dev = handler.dev
    cmd = handler.head.cmd
    f = dev.fault("trickle", cmd)
    if f is not None:
        ms = f.value if f.value is not None and f.value > 0 else TRICKLE_DEFAULT_MS
        return _trickle(handler, head, body, ms / 1000.0)
    if dev.fault("endless", cmd) is not None:
        if not body:
            body = b" "
        return _endless(handler, head, body)
    return None

