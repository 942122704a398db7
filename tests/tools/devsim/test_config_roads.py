"""The simulator's configuration, query and raw binary roads, with the raw-socket client of
test_devsim (its own heads and XML, not the simulator's): writes kept and read back, the
privacy-mask list operations, sensor texts, the echo switch, canned answers, queries under
a handle, binary answers, and the faults that drop a record or answer with a code."""

import json
import os
import struct
import tempfile
import unittest
import xml.etree.ElementTree as ET

from test_devsim import Client, Sim

TIME = ('<BeginTime TimeZone="8" DaylightSavingTime="0" Year="2024" Month="5" Day="6" '
        'DayOfWeek="1" Hour="0" Minute="0" Second="0" Milliseconds="0" />')


def query_info(channel=3, major=2):
    return ('<QueryInfo RecordMode="1" DeviceId="X" ChannelId="%d" SelectMode="0" MajorType="%d"'
            ' MinorType="0" Precision="0" RecordSegmentInterval="0">%s</QueryInfo>'
            % (channel, major, TIME))


def attrs(el):
    return dict(el.attrib)


class RoadTest(unittest.TestCase):
    ARGS = ()

    @classmethod
    def setUpClass(cls):
        cls.sim = Sim(*cls.ARGS)

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def client(self):
        c = Client(self.sim.port)
        self.addCleanup(c.close)
        self.assertEqual(c.login().code, 0)
        return c

    def fault(self, switch):
        self.sim.control(do="fault", switch=switch)
        self.addCleanup(self.sim.control, do="clear-faults")


class ConfigStoreTest(RoadTest):
    def test_writes_come_back_from_their_reads(self):
        c = self.client()
        rule = ('<PerimeterParam IsGetDetail="true"><PerimeterRegionParamList>'
                '<PerimeterRegionParam Sensitivity="7" Name="a&amp;b&#10;c" />'
                '</PerimeterRegionParamList></PerimeterParam>')
        cases = [  # write, read, request address, record written
            (20001, 20002, ['<ChannelId Id="-1" />'], rule),
            (20063, 20064, ['<ChannelId Id="-1" />'], '<CameraTamperParam Sensitivity="3" />'),
            (35013, 35011, ['<ChannelId Id="2" />', '<StreamId Id="1" />'],
             '<ROIInfoParamList><ROIInfoParam Name="r" StreamID="1" IndexID="4" /></ROIInfoParamList>'),
        ]
        for write, read, address, record in cases:
            with self.subTest(write=write):
                self.assertEqual(c.ask(write, *address, record).code, 0)
                r = c.ask(read, *address)
                self.assertEqual((r.cmd, r.code), (read + 1, 0))
                self.assertEqual(self._tree(list(r.root)[1]), self._tree(ET.fromstring(record)))
        # Another address of the same read finds nothing kept: the built-in ROI list.
        r = c.ask(35011, '<ChannelId Id="5" />', '<StreamId Id="1" />')
        self.assertEqual(r.root.find("ROIInfoParamList/ROIInfoParam").get("Name"), "roi1")
        # The special characters of the text survive the round trip.
        r = c.ask(20002, '<ChannelId Id="-1" />')
        self.assertEqual(r.root.find(".//PerimeterRegionParam").get("Name"), "a&b\nc")

    def _tree(self, el):
        return (el.tag, list(el.attrib.items()), [self._tree(x) for x in el])

    def test_privacy_mask_operations(self):
        c = self.client()

        def op(kind, channel, *areas):
            return c.ask(35046, '<ChannelId Id="%d" />' % channel,
                         '<OperatorType OperatorType="%d" CameraID="1" PTZID="1" />' % kind,
                         *areas).code

        def listed():
            r = c.ask(35046, '<ChannelId Id="-1" />', '<OperatorType OperatorType="5" />')
            self.assertEqual(r.cmd, 35047)
            return [(a.get("AreaId"), a.get("AreaName"), a.get("EnableFlag"))
                    for a in r.root.find("BlindAreaParamList")]

        def area(aid, name, enable=1, channel=1):
            return ('<BlindAreaParamList><BlindAreaParam ChannelId="%d" AreaId="%d" EnableFlag="%d"'
                    ' AreaName="%s" /></BlindAreaParamList>' % (channel, aid, enable, name))

        self.assertEqual(listed(), [("1", "mask1", "1")])          # the built-in mask
        steps = [  # operation, expected code, list after it
            (lambda: op(1, 1, area(2, "two")), 0, [("1", "mask1", "1"), ("2", "two", "1")]),
            (lambda: op(4, 1, area(2, "TWO")), 0, [("1", "mask1", "1"), ("2", "TWO", "1")]),
            (lambda: op(4, 1, area(9, "none")), -502, [("1", "mask1", "1"), ("2", "TWO", "1")]),
            (lambda: op(7, 1, area(2, "")), 0, [("1", "mask1", "1"), ("2", "TWO", "0")]),
            (lambda: op(2, 1, area(1, "")), 0, [("2", "TWO", "0")]),
            (lambda: op(8, -1, area(5, "five", channel=2) + area(6, "six", channel=3)), 0,
             [("5", "five", "1"), ("6", "six", "1")]),
            (lambda: op(3, 2), 0, [("6", "six", "1")]),
            (lambda: op(9, 1), -502, [("6", "six", "1")]),
        ]
        for i, (do, code, after) in enumerate(steps):
            with self.subTest(step=i):
                self.assertEqual(do(), code)
                self.assertEqual(listed(), after)

    def test_sensor_texts(self):
        c = self.client()

        def params(cmd, text, channel=4):
            r = c.ask(cmd, '<Parameters Parameters="%s" ChannelId="%d" />' % (text, channel))
            p = r.root.find("Parameters")
            return r.code, None if p is None else p.get("Parameters")

        self.assertEqual(params(19009, "(34,50)"), (0, None))
        self.assertEqual(params(19009, "(2321,7)(34,60)"), (0, None))
        cases = [  # command, text sent, (code, text answered)
            (19007, "(34)", (0, "(34,60)")),
            (19007, "(2337)", (0, "")),
            (19007, "", (0, "(34,60)(2321,7)")),
            (19007, "34", (-502, None)),
            (19009, "nothing", (-502, None)),
            (19034, "5", (0, "")),
        ]
        for cmd, text, want in cases:
            with self.subTest(cmd=cmd, text=text):
                self.assertEqual(params(cmd, text), want)
        self.assertEqual(params(19007, "(34)", channel=5), (0, ""))   # per channel
        r = c.ask(19034, '<Parameters Parameters="1" ChannelId="0" />')
        self.assertEqual(r.cmd, 19035)
        self.assertEqual(params(19022, "42"), (0, None))
        self.assertEqual(params(19020, ""), (0, "42"))


class EchoAndCannedTest(RoadTest):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        path = os.path.join(cls.dir.name, "canned.json")
        with open(path, "w") as f:
            json.dump({"20037": '<PerimeterAbility LibId="3" enable="true" />',
                       "20061": '<IntelligenceLibInfo LibNum="1" />',
                       "20071": '<HCNTAbility LibId="1" />',
                       "33004": {"value": 7, "data": "0a0b0c"},
                       "33006": {"value": -3}}, f)
        cls.ARGS = ("--canned", path)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.dir.cleanup()

    def binary(self, c, cmd, value, data=b""):
        return c.ask(cmd, body=struct.pack(">i", value) + data, proto=3)

    def test_canned_records_and_echo_switch(self):
        c = self.client()
        r = c.ask(20037, '<ChannelId Id="-1" />')
        self.assertEqual((r.cmd, r.root.find("PerimeterAbility").get("LibId")), (20038, "3"))
        self.sim.control(do="echo", on=True)
        self.addCleanup(self.sim.control, do="echo", on=False)
        sent = '<TimeStruct TimeZone="8" Year="2024"><Inner A="&lt;1&gt;" /></TimeStruct>'
        for cmd in (41259, 20037, 35046, 15008):
            with self.subTest(cmd=cmd):
                r = c.ask(cmd, '<ChannelId Id="-1" />', sent)
                self.assertEqual(r.code, 0)
                self.assertEqual([x.tag for x in r.root], ["Result", "ChannelId", "TimeStruct"])
                self.assertEqual(r.root.find("TimeStruct/Inner").get("A"), "<1>")
        entry = [e for e in self.sim.log() if e.get("cmd") == 41259][-1]
        self.assertEqual(entry["records"][1], {
            "name": "TimeStruct", "attrs": {"TimeZone": "8", "Year": "2024"},
            "children": [{"name": "Inner", "attrs": {"A": "<1>"}}]})
        # Logins and keep-alives are still answered as such.
        self.assertEqual(self.client().sid > 0, True)

    def test_people_counting_rule_comes_back_after_the_ability(self):
        c = self.client()
        self.assertEqual(c.ask(20068, '<ChannelId Id="-1" />',
                               '<HCNTParam SaveInterval="5" />').code, 0)
        r = c.ask(20071, '<ChannelId Id="-1" />')
        self.assertEqual([x.tag for x in r.root], ["Result", "HCNTAbility", "HCNTParam"])
        self.assertEqual(r.root.find("HCNTParam").get("SaveInterval"), "5")

    def test_binary_answers(self):
        c = self.client()
        cases = [  # command, value, request bytes, reply id, (value, bytes) answered
            (33004, 1, b"xyz", 33005, (7, b"\x0a\x0b\x0c")),
            (33006, 1, b"echo me", 10000, (-3, b"echo me")),
            (33013, 9, b"\x00\x01\x02", 33014, (0, b"\x00\x01\x02")),
            (33013, 9, b"", 33014, (0, b"")),
        ]
        for cmd, value, data, reply, want in cases:
            with self.subTest(cmd=cmd, data=data):
                r = self.binary(c, cmd, value, data)
                self.assertEqual((r.proto, r.cmd), (3, reply))
                self.assertEqual((r.code, r.payload[4:]), want)
        r = self.binary(c, 12345, 0)
        self.assertEqual((r.proto, r.cmd, r.code), (3, 10000, -506))
        entry = [e for e in self.sim.log() if e.get("cmd") == 33006][-1]
        self.assertEqual(entry["binary"], {"value": 1, "data": b"echo me".hex()})

    def test_faults_drop_a_record_and_answer_a_code(self):
        c = self.client()
        self.fault("drop-record:20061=IntelligenceLibInfo")
        r = c.ask(20061, '<ChannelId Id="-1" />')
        self.assertEqual((r.code, r.el("IntelligenceLibInfo")), (0, None))
        self.fault("refuse=-520:33004")
        self.assertEqual(self.binary(c, 33004, 0).code, -520)


class QueryTest(RoadTest):
    ARGS = ("--query-items", "record=4,log=2,alarm=0")

    def open(self, c, kind):
        if kind == "record":
            r = c.ask(15008, query_info())
        else:
            r = c.ask(43801, query_info(), '<QueryInfoType Type="%d" />' % (4 if kind == "log" else 3))
        self.assertEqual(r.code, 0)
        return attrs(r.el("QueryResult")), int(r.el("QueryHandle").get("Id"))

    def fetch(self, c, kind, handle, begin, end):
        idx = ['<BeginIndex Id="%d" />' % begin, '<EndIndex Id="%d" />' % end]
        if kind == "record":
            return c.ask(15009, '<QueryHandle Id="%d" />' % handle, *idx)
        t = '<QueryInfoType Type="%d" />' % (4 if kind == "log" else 3)
        return c.ask(43803, '<QueryHandle Id="%d" />' % handle, t, *idx)

    def test_open_fetch_close_by_kind(self):
        c = self.client()
        cases = [  # kind, items, result element, list, item element, close
            ("record", 4, "RecordQueryResult", "RecordTimeSegmentList", "RecordTimeSegment", 15031),
            ("log", 2, "LogQueryResult", "LogInfoList", "LogInfo", 43805),
            ("alarm", 0, "AlarmQueryResult", "AlarmInfoList", "AlarmInfoRecordSet", 43805),
        ]
        for kind, n, result, lst, item, close in cases:
            with self.subTest(kind=kind):
                extent, handle = self.open(c, kind)
                self.assertEqual(extent, {"BeginIndex": str(1 if n else 0), "EndIndex": str(n),
                                          "TotalSize": str(n)})
                r = self.fetch(c, kind, handle, 1, n)
                self.assertEqual(r.code, 0)
                items = r.root.findall("%s/%s/%s" % (result, lst, item))
                self.assertEqual(len(items), n)
                if n:
                    self.assertEqual(len(self.fetch(c, kind, handle, 2, 99).root.findall(
                        "%s/%s/%s" % (result, lst, item))), n - 1)
                self.assertEqual(c.ask(close, '<QueryHandle Id="%d" />' % handle).code, 0)
                self.assertEqual(c.ask(close, '<QueryHandle Id="%d" />' % handle).code, -502)
                self.assertEqual(self.fetch(c, kind, handle, 1, n).code, -502)

    def test_items_follow_the_condition(self):
        c = self.client()
        _, handle = self.open(c, "record")
        seg = self.fetch(c, "record", handle, 2, 2).root.find(".//RecordTimeSegment")
        self.assertEqual(seg.find("RecordBeginTime").get("Year"), "2024")
        self.assertEqual((seg.get("RecordDataLength"), seg.get("Lock")), ("2097152", "true"))
        _, handle = self.open(c, "log")
        log = self.fetch(c, "log", handle, 1, 1).root.find(".//LogInfo")
        self.assertEqual((log.get("CameraId"), log.get("MajorType")), ("3", "2"))
        # A log handle is no record query, and the kind asked must match the one opened.
        self.assertEqual(self.fetch(c, "record", handle, 1, 1).code, -502)
        self.assertEqual(self.fetch(c, "alarm", handle, 1, 1).code, -502)
        r = c.ask(43801, query_info(), '<QueryInfoType Type="5" />')
        self.assertEqual(r.code, -502)

    def test_item_count_control_and_dropped_handle(self):
        c = self.client()
        self.sim.control(**{"do": "query-items", "alarm": 5})
        self.addCleanup(self.sim.control, **{"do": "query-items", "alarm": 0})
        self.assertEqual(self.open(c, "alarm")[0]["TotalSize"], "5")
        self.fault("drop-record:15008=QueryHandle")
        r = c.ask(15008, query_info())
        self.assertEqual((r.code, r.el("QueryHandle") is None), (0, True))
        self.assertEqual(r.el("QueryResult").get("EndIndex"), "4")


if __name__ == "__main__":
    unittest.main()
