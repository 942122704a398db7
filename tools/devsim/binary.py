"""Raw binary commands (protocol type 3: a 32-bit value, then bytes): answered from a canned
table of value and bytes by command id; a command without an entry gets value 0 and its own
request bytes back.

Canned entries come from the --canned file, as objects instead of XML text:
  {"33004": {"value": 7, "data": "0a0b0c"}}    value 7 and those bytes (hex)
  {"33006": {"value": -3}}                     value -3 and the request bytes echoed
"""

import wire


def table(path):
    """Command id -> (value, bytes or None for an echo) from the --canned file."""
    import json
    if not path:
        return {}
    with open(path, encoding="utf-8") as f:
        extra = json.load(f)
    out = {}
    for k, v in extra.items():
        if isinstance(v, dict):
            data = v.get("data")
            out[int(k)] = (int(v.get("value", 0)), bytes.fromhex(data) if data is not None else None)
    return out


def answer(h):
    canned = getattr(h.dev, "binary_canned", None)
    if canned is None:
        canned = h.dev.binary_canned = table(h.dev.args.canned)
    value, data = canned.get(h.head.cmd, (0, None))
    if data is None:
        data = bytes.fromhex(h.binary["data"]) if h.binary else b""
    h.entry["binary_reply"] = {"value": value, "data": data.hex()}
    return h.reply([], proto=wire.PROTO_BINARY, payload=wire.encode_value_body(value, data))
