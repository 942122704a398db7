"""Configuration road: write commands keep the records of their body in a store and the
matching read commands give them back; the privacy-mask list edited by operation type; sensor
parameter texts; and the echo switch that answers a command with the records it was sent.

Controls (JSON lines, see README.md):
  {"do": "echo", "on": true}
"""

import re
import threading

from wire import R, Record

OK = 0
REFUSED = -502

# Analysis rule and region-of-interest writes, and the read that gives their records back.
# The people-counting rule (20068) has no read of its own: its records come back with the
# people-counting ability read, after the ability (canned) records.
WRITE_TO_READ = {
    20001: 20002, 20004: 20005, 20007: 20008, 20010: 20011, 20013: 20014, 20016: 20017,
    20019: 20020, 20022: 20023, 20025: 20026, 20028: 20029, 20031: 20032, 20034: 20035,
    20063: 20064, 20068: 20071, 35013: 35011,
}
READS = set(WRITE_TO_READ.values())

# Request records that address a store entry (they name the channel and stream written or
# read); every other record of a write is what is kept.
ADDRESS = ("ChannelId", "StreamId")

# Privacy masks: one command, the operation in the OperatorType record.
BLIND = 35046
OP_ADD, OP_DELETE, OP_CLEAR, OP_MODIFY, OP_LIST, OP_DISABLE, OP_REPLACE = 1, 2, 3, 4, 5, 7, 8

# Sensor parameters: "(key,value)" groups written with 19009 and read with 19007 "(key)";
# single values written with 19022 / 19025 and read with 19020 / 19023.
SENSOR_SET, SENSOR_GET = 19009, 19007
SENSOR_VALUE = {19022: 19020, 19025: 19023}
SENSOR_READS = (19005, 19013, 19015, 19017, 19020, 19023, 19034)
GROUP = re.compile(r"\((-?\d+),(-?\d+)\)")
KEY_ONLY = re.compile(r"^\((-?\d+)\)$")


class State:
    def __init__(self, dev):
        self.lock = threading.Lock()
        self.echo = bool(getattr(dev.args, "echo", False))
        self.store = {}               # (read command, address) -> records
        self.blind_list_name = "BlindAreaParamList"
        self.blind = []               # [channel text, BlindAreaParam record], in order
        for lst in dev.canned.get(BLIND, []):
            self.blind_list_name = lst.name
            for area in lst.children:
                self.blind.append([area.get("ChannelId", "-1"), area])
        self.sensor = {}              # channel text -> {key: value}
        self.values = {}              # (read command, channel text) -> text


def state(dev):
    with dev.lock:
        st = getattr(dev, "config_state", None)
        if st is None:
            st = dev.config_state = State(dev)
        return st


def add_arguments(ap):
    ap.add_argument("--echo", action="store_true",
                    help="answer every configuration command with the records it was sent")


def control_echo(dev, req):
    st = state(dev)
    st.echo = bool(req.get("on", True))
    return {"echo": st.echo}


CONTROLS = {"echo": control_echo}


def _address(records):
    return tuple((r.name, tuple(r.attrs)) for r in records if r.name in ADDRESS)


def _channel_of(h):
    rec = h.record("ChannelId")
    if rec is None:
        return None
    return rec.attrs[0][1] if rec.attrs else ""


def handles(cmd):
    return cmd in WRITE_TO_READ or cmd in READS or cmd == BLIND or cmd in (SENSOR_SET, SENSOR_GET) \
        or cmd in SENSOR_VALUE or cmd in SENSOR_READS


def answer(h):
    """The answer of a configuration command: echo, store, privacy masks or sensor texts,
    else Result 0 with the canned records of the command."""
    dev = h.dev
    cmd = h.head.cmd
    st = state(dev)
    if st.echo:
        h.entry["echo"] = True
        return h.result(OK, *h.records)
    if cmd in WRITE_TO_READ:
        kept = [r for r in h.records if r.name not in ADDRESS]
        with st.lock:
            st.store[(WRITE_TO_READ[cmd], _address(h.records))] = kept
        h.entry["stored"] = {"read": WRITE_TO_READ[cmd], "records": len(kept)}
        return h.result(OK)
    if cmd in READS:
        with st.lock:
            kept = list(st.store.get((cmd, _address(h.records)), []))
        canned = dev.canned.get(cmd, [])
        if kept:
            # Stored records replace canned ones of the same element; the rest stay first.
            names = {r.name for r in kept}
            canned = [r for r in canned if r.name not in names]
        h.entry["from_store"] = len(kept)
        return h.result(OK, *(canned + kept))
    if cmd == BLIND:
        return blind(h, st)
    if cmd in (SENSOR_SET, SENSOR_GET) or cmd in SENSOR_VALUE or cmd in SENSOR_READS:
        return sensor(h, st)
    return h.result(OK, *dev.canned.get(cmd, []))


# ---------------------------------------------------------------- privacy masks

def blind(h, st):
    op_rec = h.record("OperatorType")
    if op_rec is None:
        return h.refuse(REFUSED, "no OperatorType record")
    op = op_rec.get_int("OperatorType")
    channel = _channel_of(h)
    if channel is None:
        return h.refuse(REFUSED, "no ChannelId record")
    areas, list_name = [], None
    for r in h.records:
        if r.name in ("ChannelId", "OperatorType"):
            continue
        if r.name == "BlindAreaParam":
            areas.append(r)
        else:
            list_name = r.name
            areas.extend(r.children)
    h.entry["blind"] = {"op": op, "channel": channel, "areas": len(areas)}

    def same(entry, area):
        return entry[0] == channel and entry[1].get("AreaId") == area.get("AreaId")

    with st.lock:
        if op == OP_LIST:
            found = [a for c, a in st.blind if channel in ("-1", c)]
            return h.result(OK, R(st.blind_list_name, found))
        if op in (OP_ADD, OP_MODIFY, OP_DELETE, OP_DISABLE) and len(areas) != 1:
            return h.refuse(REFUSED, "operation %d needs one area, got %d" % (op, len(areas)))
        if op == OP_ADD:
            st.blind = [e for e in st.blind if not same(e, areas[0])] + [[channel, areas[0]]]
        elif op in (OP_MODIFY, OP_DELETE, OP_DISABLE):
            hits = [e for e in st.blind if same(e, areas[0])]
            if not hits:
                return h.refuse(REFUSED, "no area %s on channel %s"
                                % (areas[0].get("AreaId"), channel))
            if op == OP_MODIFY:
                hits[0][1] = areas[0]
            elif op == OP_DELETE:
                st.blind = [e for e in st.blind if not same(e, areas[0])]
            else:
                hits[0][1] = _with_attr(hits[0][1], "EnableFlag", "0")
        elif op == OP_CLEAR:
            st.blind = [e for e in st.blind if channel != "-1" and e[0] != channel]
        elif op == OP_REPLACE:
            st.blind = [[a.get("ChannelId", "-1"), a] for a in areas]
            if list_name:
                st.blind_list_name = list_name
        else:
            return h.refuse(REFUSED, "unknown blind-area operation %d" % op)
    return h.result(OK)


def _with_attr(rec, key, value):
    attrs = [(k, value if k == key else v) for k, v in rec.attrs]
    if key not in dict(rec.attrs):
        attrs.append((key, value))
    return Record(rec.name, attrs, rec.children)


# ---------------------------------------------------------------- sensor texts

def sensor(h, st):
    cmd = h.head.cmd
    p = h.record("Parameters")
    if p is not None:
        channel, text = p.get("ChannelId", "0"), p.get("Parameters", "")
    else:
        channel, text = _channel_of(h) or "0", None
    if cmd in (SENSOR_SET, SENSOR_GET) or cmd in SENSOR_VALUE:
        if p is None:
            return h.refuse(REFUSED, "no Parameters record")
    with st.lock:
        pairs = st.sensor.setdefault(channel, {})
        if cmd == SENSOR_SET:
            groups = GROUP.findall(text)
            if not groups:
                return h.refuse(REFUSED, "no (key,value) group in %r" % text)
            for k, v in groups:
                pairs[int(k)] = int(v)
            h.entry["sensor"] = {"channel": channel, "set": dict(pairs)}
            return h.result(OK)
        if cmd == SENSOR_GET:
            if text == "":
                out = "".join("(%d,%d)" % kv for kv in sorted(pairs.items()))
            else:
                m = KEY_ONLY.match(text)
                if not m:
                    return h.refuse(REFUSED, "not a (key) text: %r" % text)
                k = int(m.group(1))
                out = "(%d,%d)" % (k, pairs[k]) if k in pairs else ""
            return h.result(OK, R("Parameters", Parameters=out, ChannelId=channel))
        if cmd in SENSOR_VALUE:
            st.values[(SENSOR_VALUE[cmd], channel)] = text
            return h.result(OK)
        stored = st.values.get((cmd, channel))
    canned = h.dev.canned.get(cmd)
    if stored is None and canned:
        return h.result(OK, *canned)
    return h.result(OK, R("Parameters", Parameters=stored or "", ChannelId=channel))
