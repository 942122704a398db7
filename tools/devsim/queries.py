"""Query road: searches of recordings (15008 open, 15009 fetch, 15031 close) and of the log and
alarm history (43801, 43803, 43805 with QueryInfoType 4 or 3), each served with a number of
made-up items under a query handle the device keeps until the close.

Controls (JSON lines, see README.md):
  {"do": "query-items", "record": 5, "log": 0, "alarm": 2}
"""

import itertools
import threading

from wire import R, WireError

OK = 0
REFUSED = -502

RECORD_OPEN, RECORD_FETCH, RECORD_CLOSE = 15008, 15009, 15031
INFO_OPEN, INFO_FETCH, INFO_CLOSE = 43801, 43803, 43805
COMMANDS = (RECORD_OPEN, RECORD_FETCH, RECORD_CLOSE, INFO_OPEN, INFO_FETCH, INFO_CLOSE)
INFO_KIND = {3: "alarm", 4: "log"}
DEFAULT_ITEMS = 3

TIME_FIELDS = ("TimeZone", "DaylightSavingTime", "Year", "Month", "Day", "DayOfWeek", "Hour",
               "Minute", "Second", "Milliseconds")


def parse_items(text):
    """"N" for every kind, or "record=N,log=M,alarm=K" (kinds not named keep the default)."""
    counts = dict.fromkeys(("record", "log", "alarm"), DEFAULT_ITEMS)
    if "=" not in text:
        return dict.fromkeys(counts, _count(text))
    for part in text.split(","):
        kind, _, n = part.partition("=")
        if kind.strip() not in counts:
            raise ValueError("unknown query kind %r (record, log, alarm)" % kind)
        counts[kind.strip()] = _count(n)
    return counts


def _count(text):
    n = int(text)
    if n < 0:
        raise ValueError("a number of query items cannot be negative")
    return n


def add_arguments(ap):
    ap.add_argument("--query-items", type=parse_items, default=None,
                    help="items a query finds: N, or record=N,log=M,alarm=K (default %d each)"
                         % DEFAULT_ITEMS)


class Query:
    def __init__(self, kind, count, condition):
        self.kind = kind
        self.count = count
        self.condition = condition


class State:
    def __init__(self, dev):
        self.lock = threading.Lock()
        self.counts = getattr(dev.args, "query_items", None) or parse_items(str(DEFAULT_ITEMS))
        self.handles = itertools.count(7001)
        self.open = {}                # query handle -> Query


def state(dev):
    with dev.lock:
        st = getattr(dev, "query_state", None)
        if st is None:
            st = dev.query_state = State(dev)
        return st


def control_items(dev, req):
    st = state(dev)
    with st.lock:
        for kind in ("record", "log", "alarm"):
            if kind in req:
                st.counts[kind] = _count(str(req[kind]))
        return {"items": dict(st.counts)}


CONTROLS = {"query-items": control_items}


def answer(h):
    cmd = h.head.cmd
    st = state(h.dev)
    if cmd in (RECORD_OPEN, INFO_OPEN):
        cond = h.need("QueryInfo")
        kind = "record" if cmd == RECORD_OPEN else _info_kind(h)
        if kind is None:
            return h.refuse(REFUSED, "QueryInfoType must be 3 (alarms) or 4 (log)")
        with st.lock:
            handle = next(st.handles)
            n = st.counts[kind]
            st.open[handle] = Query(kind, n, cond)
        h.entry["query"] = {"kind": kind, "handle": handle, "items": n}
        return h.result(OK, R("QueryResult", BeginIndex=1 if n else 0, EndIndex=n, TotalSize=n),
                        R("QueryHandle", Id=handle))
    handle = h.need("QueryHandle").get_int("Id")
    with st.lock:
        q = st.open.get(handle)
    want = "record" if cmd in (RECORD_FETCH, RECORD_CLOSE) else None
    if q is None or (want and q.kind != want) or (not want and q.kind == "record"):
        return h.refuse(REFUSED, "no open query with handle %d" % handle)
    if cmd in (RECORD_CLOSE, INFO_CLOSE):
        with st.lock:
            st.open.pop(handle, None)
        h.entry["query"] = {"kind": q.kind, "handle": handle, "closed": True}
        return h.result(OK)
    if cmd == INFO_FETCH and _info_kind(h) != q.kind:
        return h.refuse(REFUSED, "QueryInfoType does not match the %s query %d" % (q.kind, handle))
    begin = max(h.need("BeginIndex").get_int("Id"), 1)
    end = min(h.need("EndIndex").get_int("Id"), q.count)
    items = [ITEM[q.kind](h.dev, q.condition, i) for i in range(begin, end + 1)]
    h.entry["query"] = {"kind": q.kind, "handle": handle, "begin": begin, "end": end,
                        "sent": len(items)}
    return h.result(OK, R(RESULT[q.kind], [R(LIST[q.kind], items)]))


def _info_kind(h):
    t = h.record("QueryInfoType")
    if t is None:
        raise WireError("request has no QueryInfoType record")
    return INFO_KIND.get(t.get_int("Type"))


# ---------------------------------------------------------------- items

def _time(cond, child, **over):
    """A time child: the condition's begin time with some fields moved."""
    base = cond.child("BeginTime")
    values = {k: (base.get(k, "0") if base is not None else "0") for k in TIME_FIELDS}
    values.update({k: str(v) for k, v in over.items()})
    return R(child, **values)


def segment(dev, cond, i):
    return R("RecordTimeSegment", [
        _time(cond, "RecordBeginTime", Hour=i % 24, Minute=0),
        _time(cond, "RecordEndTime", Hour=i % 24, Minute=30)],
        RecordDataLength=1048576 * i, Lock=i % 2 == 0, AlarmRecord=i % 3 == 0,
        VideoEncoderType=1)


def log_entry(dev, cond, i):
    a = dev.args
    return R("LogInfo", [_time(cond, "LogTime", Minute=i % 60)],
             DeviceId=a.device_id, DeviceIp=a.host, CameraId=cond.get("ChannelId", "0"),
             UserName=a.user, MajorType=cond.get("MajorType", "0"), MinorType=i,
             LogData="entry %d" % i, OldParamInfo="old %d" % i, NewParamInfo="new %d" % i)


def alarm_entry(dev, cond, i):
    a = dev.args
    return R("AlarmInfoRecordSet", [
        _time(cond, "AlarmBeginTime", Minute=i % 60, Second=0),
        _time(cond, "AlarmEndTime", Minute=i % 60, Second=30)],
        DeviceId=a.device_id, DeviceIP=a.host, DeviceType=a.device_type, SourceType=1,
        SourceId=cond.get("ChannelId", "0"), MajorType=cond.get("MajorType", "0"), MinorType=i,
        Description="alarm %d" % i)


ITEM = {"record": segment, "log": log_entry, "alarm": alarm_entry}
RESULT = {"record": "RecordQueryResult", "log": "LogQueryResult", "alarm": "AlarmQueryResult"}
LIST = {"record": "RecordTimeSegmentList", "log": "LogInfoList", "alarm": "AlarmInfoList"}
