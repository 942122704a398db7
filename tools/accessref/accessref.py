#!/usr/bin/env python3
"""Reference computation of access rights, for tests.

Computes, from a fixture of installation rows, the time zone mask of every access level and
every employee on every door, the reader-action mask of every YW controller and the time zone
and 64-bit door mask of every 32-door controller. Written from the written rules of access
levels, their evaluation, employee access items and areas alone; it shares no code with the
client, so that the two can disagree.

    accessref.py gen --seed N [--levels 120 --employees 200 --controllers 30] > fixture.sql
    accessref.py eval fixture.sql > answers.txt

The fixture is plain INSERT statements (explicit IDs, TRUE/FALSE for flags) that both database
engines of the client accept. Answer lines, sorted:

    L <AccessID> D <ControlID> <DoorAddress> <mask>      level on one door
    L <AccessID> Y <ControlID> <mask>                    level on a YW controller
    L <AccessID> S <ControlID> <mask> <door mask>        level on a 32-door controller
    E <EmployeeID> D|Y|S ...                             the same for an employee
Masks are unsigned decimal numbers.
"""
import argparse
import functools
import random
import re
import sqlite3
import sys

DEPTH_MAX = 7          # level walks and area walkers stop when the level is above this
AREA_SEARCH_MAX = 7    # area lookup by ID stops when its level is above this
ST_AREA_MAX = 20       # the employee 32-door area walker stops above this
HEX_RE = re.compile(r"^[0-9A-Fa-f]{1,16}$")

SCHEMA = """
CREATE TABLE TArea (AreaID INTEGER, UpAreaID INTEGER, AreaName TEXT);
CREATE TABLE TControl (ControlID INTEGER, AreaID INTEGER, Name TEXT, Type INTEGER, ByIP BOOLEAN,
                       NetID INTEGER);
CREATE TABLE TDoor (DoorID INTEGER, ControlID INTEGER, DoorName TEXT, DoorAddress INTEGER);
CREATE TABLE TDoorTime (ID INTEGER, DoorID INTEGER, Item INTEGER, Deleted BOOLEAN);
CREATE TABLE TYWReaderAct (ID INTEGER, ControlID INTEGER, Item INTEGER, Name TEXT, Enable BOOLEAN);
CREATE TABLE TACCESS (AccessID INTEGER, AccessName TEXT);
CREATE TABLE TAccessItems (ID INTEGER, AccessID INTEGER, AreaID INTEGER, ControlID INTEGER,
                           DoorID INTEGER, TzItem INTEGER, DoorIndex INTEGER, AccessNID INTEGER,
                           STDoor TEXT, Type INTEGER);
CREATE TABLE TEmployee (EmployeeID INTEGER, EmployeeCode TEXT, CardNo TEXT, ACCESSID INTEGER);
CREATE TABLE TEmpAccess (EmployeeID INTEGER, AreaID INTEGER, ControlID INTEGER, DoorID INTEGER,
                         DoorIndex INTEGER, TZItem INTEGER, AccessNID INTEGER, Type INTEGER,
                         STDoor TEXT);
"""


def door_mask(text):
    """The 64-bit door mask of an STDoor text; a text that is not hexadecimal gives no door."""
    text = text or "0"
    if not HEX_RE.match(text):
        return 0
    return int(text, 16)


class Area:
    def __init__(self, aid, name):
        self.aid, self.name, self.children = aid, name, []


class Installation:
    """The rows of a fixture, shaped as the client's managers hold them."""

    def __init__(self, db):
        self.root = Area(0, "")
        for aid, up, name in db.execute("SELECT AreaID, UpAreaID, AreaName FROM TArea ORDER BY AreaID"):
            parent = self.root if up in (0, -1) else self.find_area(self.root, up, 0)
            if parent is not None:          # a row whose parent is not (yet) found is dropped
                parent.children.append(Area(aid, name))
        self.controllers = [dict(cid=c, area=a, ctype=t, byip=bool(b))
                            for c, a, t, b in db.execute(
                                "SELECT ControlID, AreaID, Type, ByIP FROM TControl ORDER BY ControlID")]
        self.doors = {}                     # ControlID -> [(DoorID, address)]
        for did, cid, addr in db.execute("SELECT DoorID, ControlID, DoorAddress FROM TDoor ORDER BY DoorID"):
            self.doors.setdefault(cid, []).append((did, addr))
        self.zones = {}                     # DoorID -> [(Item, deleted)]
        for did, item, deleted in db.execute("SELECT DoorID, Item, Deleted FROM TDoorTime ORDER BY ID"):
            self.zones.setdefault(did, []).append((item, bool(deleted)))
        self.readers = {}                   # ControlID -> [(index, enabled)]
        for cid, item, en in db.execute("SELECT ControlID, Item, Enable FROM TYWReaderAct ORDER BY ID"):
            self.readers.setdefault(cid, []).append((item, bool(en)))
        # Levels: own items and contained levels.
        self.level_ids = [r[0] for r in db.execute("SELECT AccessID FROM TACCESS ORDER BY AccessID")]
        self.items = {lid: [] for lid in self.level_ids}
        self.items[0] = []                  # the root's own items
        self.contains = {lid: [] for lid in self.level_ids}
        self.contains[0] = []
        for row in db.execute("SELECT AccessID, AreaID, ControlID, DoorID, TzItem, DoorIndex, AccessNID, "
                              "STDoor, Type FROM TAccessItems"):
            item = dict(zip(("acs", "area", "cid", "door", "tz", "didx", "nid", "st", "kind"), row))
            owner = item["acs"]
            if owner not in self.items:
                continue                    # rows of unknown levels are not loaded
            if item["nid"] != 0:
                if item["nid"] in self.contains:
                    self.contains[owner].append(item["nid"])
            else:
                self.items[owner].append(item)
        self.employees = {}
        for eid, acs in db.execute("SELECT EmployeeID, ACCESSID FROM TEmployee ORDER BY EmployeeID"):
            self.employees[eid] = dict(acs=acs, items=[])
        for row in db.execute("SELECT EmployeeID, AreaID, ControlID, DoorID, TZItem, DoorIndex, AccessNID, "
                              "STDoor, Type FROM TEmpAccess"):
            item = dict(zip(("acs", "area", "cid", "door", "tz", "didx", "nid", "st", "kind"), row))
            if item["acs"] in self.employees:
                self.employees[item["acs"]]["items"].append(item)

    # Areas
    def find_area(self, node, aid, level):
        if level > AREA_SEARCH_MAX:
            return None
        if aid in (0, -1):
            return node
        for c in node.children:
            if c.aid == aid:
                return c
            found = self.find_area(c, aid, level + 1)
            if found is not None:
                return found
        return None

    def subtree_ids(self, node):
        ids = {node.aid}
        for c in node.children:
            ids |= self.subtree_ids(c)
        return ids

    def area_known(self, aid):
        if aid <= 0:
            return False
        return aid in self.subtree_ids(self.root) - {0}

    def covers_area(self, items, aid, kinds, list_rule):
        """An item of the given kinds lies in area aid or below it (the area must be known)."""
        node = self.find_area(self.root, aid, 0)
        if node is None:
            return False
        inside = self.subtree_ids(node)
        for it in items:
            if it["kind"] in kinds:
                if it["area"] in inside:
                    return True
                if list_rule and aid == it["area"] and aid > 0:
                    return True
        return False

    def takes(self, ctl, aid):
        """The area rule of the controller steps."""
        if ctl["area"] == aid:
            return True
        return aid == 0 and not self.area_known(ctl["area"])

    # One holder of items: a level (items + contained levels) or an employee's own list.
    def door_bits(self, items, cid, addr, aid):
        out = 0
        for ctl in self.controllers:
            if ctl["cid"] != cid or not self.takes(ctl, aid):
                continue
            for did, daddr in self.doors.get(cid, []):
                if daddr != addr or not any(it["door"] == did for it in items):
                    continue
                for item, deleted in self.zones.get(did, []):
                    if not deleted and any(it["door"] == did and it["tz"] == item for it in items):
                        out |= 1 << (item % 32)
        return out

    def yw_bits(self, items, cid, aid):
        out = 0
        for ctl in self.controllers:
            if ctl["ctype"] != 9 or ctl["cid"] != cid or not self.takes(ctl, aid):
                continue
            if not ctl["byip"]:
                continue                    # a serial YW controller has no reader-action table
            for index, enabled in self.readers.get(cid, []):
                if enabled and any(it["cid"] == cid and it["tz"] == index for it in items):
                    out |= 1 << (index % 32)
        return out

    def st_bits(self, items, cid):
        tz, doors = 0, 0
        for it in items:
            if it["cid"] != cid:
                continue
            if it["kind"] == 3:
                tz |= 1 << (it["tz"] % 32)
            elif it["kind"] == 2:
                doors |= door_mask(it["st"])
        return tz, doors

    def walk_areas(self, node, items, level, limit, kinds, list_rule, step):
        """Area walker: covered children first recursed into, then the controller step."""
        out = 0
        if limit is not None and level > limit:
            return 0
        for c in node.children:
            if self.covers_area(items, c.aid, kinds, list_rule):
                out |= self.walk_areas(c, items, level + 1, limit, kinds, list_rule, step)
                out |= step(c.aid)
        return out

    # Access levels
    @functools.lru_cache(maxsize=None)
    def level_door(self, lid, level, cid, addr):
        items = self.items[lid]
        out = 0
        if level <= DEPTH_MAX:
            for sub in self.level_ids:
                if sub in self.contains[lid]:
                    out |= self.level_door(sub, level + 1, cid, addr)
        out |= self.walk_areas(self.root, items, level, DEPTH_MAX, (0, 1), False,
                               lambda aid: self.door_bits(items, cid, addr, aid))
        out |= self.door_bits(items, cid, addr, 0)
        return out

    @functools.lru_cache(maxsize=None)
    def level_yw(self, lid, level, cid):
        items = self.items[lid]
        out = 0
        if level <= DEPTH_MAX:
            for sub in self.level_ids:
                if sub in self.contains[lid]:
                    out |= self.level_yw(sub, level + 1, cid)
        out |= self.walk_areas(self.root, items, level, DEPTH_MAX, (0, 1), False,
                               lambda aid: self.yw_bits(items, cid, aid))
        out |= self.yw_bits(items, cid, 0)
        return out

    @functools.lru_cache(maxsize=None)
    def level_st(self, lid, level, cid):
        """(time zone bits, door mask) of a 32-door controller; the area walk adds nothing the
        final step does not, since the step reads the level's items wherever they lie."""
        tz, doors = self.st_bits(self.items[lid], cid)
        if level <= DEPTH_MAX:
            for sub in self.level_ids:
                if sub in self.contains[lid]:
                    t, d = self.level_st(sub, level + 1, cid)
                    tz, doors = tz | t, doors | d
        return tz, doors

    # Answers
    def answers_for_level(self, lid):
        lines = []
        known = lid in self.contains and lid != 0
        for ctl in self.controllers:
            cid = ctl["cid"]
            for _, addr in self.doors.get(cid, []):
                lines.append(f"D {cid} {addr} {self.level_door(lid, 1, cid, addr) if known else 0}")
            lines.append(f"Y {cid} {self.level_yw(lid, 1, cid) if known else 0}")
            tz, doors = self.level_st(lid, 1, cid) if known else (0, 0)
            lines.append(f"S {cid} {tz} {doors}")
        return lines

    def named_levels(self, items):
        return [lid for lid in self.level_ids
                if any(it["kind"] == 1 and it["nid"] == lid for it in items)]

    def answers_for_employee(self, emp):
        lines = []
        if emp["acs"] > 0:
            return self.answers_for_level(emp["acs"])
        items = emp["items"]
        named = self.named_levels(items)
        for ctl in self.controllers:
            cid = ctl["cid"]
            for _, addr in self.doors.get(cid, []):
                out = 0
                for lid in named:
                    out |= self.level_door(lid, 1, cid, addr)
                out |= self.walk_areas(self.root, items, 0, None, (0, 1), True,
                                       lambda aid: self.door_bits(items, cid, addr, aid))
                out |= self.door_bits(items, cid, addr, 0)
                lines.append(f"D {cid} {addr} {out}")
            out = 0
            for lid in named:
                out |= self.level_yw(lid, 1, cid)
            out |= self.walk_areas(self.root, items, 0, None, (0, 1), True,
                                   lambda aid: self.yw_bits(items, cid, aid))
            out |= self.yw_bits(items, cid, 0)
            lines.append(f"Y {cid} {out}")
            tz, doors = self.st_bits(items, cid)
            for lid in named:
                t, d = self.level_st(lid, 1, cid)
                tz, doors = tz | t, doors | d
            lines.append(f"S {cid} {tz} {doors}")
        return lines


def evaluate(sql_text):
    db = sqlite3.connect(":memory:")
    db.executescript(SCHEMA)
    db.executescript(sql_text)
    inst = Installation(db)
    out = []
    for lid in inst.level_ids + [max(inst.level_ids, default=0) + 1000]:
        out += [f"L {lid} {a}" for a in inst.answers_for_level(lid)]
    for eid, emp in inst.employees.items():
        out += [f"E {eid} {a}" for a in inst.answers_for_employee(emp)]
    return sorted(out)


# Fixture generation

def sql_text(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def flag(v):
    return "TRUE" if v else "FALSE"


def generate(seed, n_levels, n_emps, n_ctls):
    rnd = random.Random(seed)
    out = []
    # Areas: a tree down to 8 levels below the root, parents before children; one branch
    # 8 deep so that the walkers' depth limits matter.
    areas = []                                      # (AreaID, depth)
    for aid in range(1, 26):
        if aid <= 8:
            up, depth = aid - 1, aid                # the deep chain 1..8
        else:
            parent = rnd.choice([(0, 0)] + [a for a in areas if a[1] < 8])
            up, depth = parent
            depth += 1
        if up == 0 and rnd.random() < 0.3:
            up = -1
        areas.append((aid, depth))
        out.append(f"INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES ({aid}, {up}, 'Area{aid}');")
    area_choices = [a for a, _ in areas] + [0, 0, 901, 902]   # 0 and unknown areas too
    # Controllers, their doors and time zones, YW reader actions.
    types = [0, 1, 2, 2, 3, 4, 5, 6, 7, 9, 9, 10, 8]
    ctls, doors = [], []
    zones, readers = {}, {}                         # DoorID -> items, ControlID -> indexes
    door_id, tz_id, rd_id = 1, 1, 1
    for cid in range(1, n_ctls + 1):
        ctype = rnd.choice(types)
        byip = not (ctype == 9 and cid % 5 == 0)     # now and then a serial YW controller
        area = rnd.choice(area_choices)
        ctls.append((cid, ctype, area))
        out.append(f"INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES "
                   f"({cid}, {area}, 'C{cid}', {ctype}, {flag(byip)}, 0);")
        n_doors = {0: 1, 1: 2, 2: 4, 9: 3, 10: 1, 8: 2}.get(ctype, 3)
        for addr in range(n_doors):
            doors.append((door_id, cid, addr, area))
            out.append(f"INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES "
                       f"({door_id}, {cid}, 'D{door_id}', {addr});")
            for item in rnd.sample(range(0, 40), rnd.randint(1, 4)):
                deleted = rnd.random() < 0.2
                zones.setdefault(door_id, []).append(item)
                out.append(f"INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES "
                           f"({tz_id}, {door_id}, {item}, {flag(deleted)});")
                tz_id += 1
            door_id += 1
        if ctype == 9:
            for item in rnd.sample(range(0, 36), rnd.randint(2, 6)):
                readers.setdefault(cid, []).append(item)
                out.append(f"INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable) VALUES "
                           f"({rd_id}, {cid}, {item}, 'R{item}', {flag(rnd.random() < 0.8)});")
                rd_id += 1
    st_texts = ["FF", "", None, "0000000000000000", "00000000", "1", "8000000000000000",
                "00FF00FF00FF00FF", "ZZ", "12G4", "0x10", "a5"]

    def random_item(kinds):
        kind = rnd.choice(kinds)
        pool = doors
        if kind in (2, 3):
            pool = [d for d in doors if 3 <= ctls[d[1] - 1][1] <= 7] or doors
        elif kind == 4:
            pool = [d for d in doors if ctls[d[1] - 1][1] == 9] or doors
        did, cid, addr, area = rnd.choice(pool)
        if rnd.random() < 0.15:
            area = rnd.choice(area_choices)          # an item whose area is not its controller's
        tz = rnd.randint(0, 40)
        if kind == 4 and readers.get(cid) and rnd.random() < 0.85:
            tz = rnd.choice(readers[cid])
        elif kind != 4 and zones.get(did) and rnd.random() < 0.8:
            tz = rnd.choice(zones[did])
            if rnd.random() < 0.1:
                tz += 32                             # 35 and 3 share a bit
        st = None
        if kind == 2:
            st = rnd.choice(st_texts)
            if rnd.random() < 0.5:
                st = "%016X" % rnd.getrandbits(64)
        return dict(area=area, cid=cid, door=did, tz=tz, didx=addr, kind=kind, st=st)

    # Access levels and their items (ids with a gap, so that some named levels do not exist).
    level_ids = [i for i in range(1, n_levels + 2) if i != n_levels // 2]
    for lid in level_ids:
        out.append(f"INSERT INTO TACCESS (AccessID, AccessName) VALUES ({lid}, 'Level{lid}');")
    item_id = 1

    def level_row(acs, it, nid=0):
        nonlocal item_id
        out.append("INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, DoorIndex, "
                   f"AccessNID, STDoor, Type) VALUES ({item_id}, {acs}, {it['area']}, {it['cid']}, "
                   f"{it['door']}, {it['tz']}, {it['didx']}, {nid}, {sql_text(it['st'])}, {it['kind']});")
        item_id += 1

    for lid in level_ids:
        for _ in range(rnd.randint(0, 6)):
            level_row(lid, random_item([0, 0, 0, 2, 3, 4, 4, 1]))
        r = rnd.random()
        if r < 0.35:                                 # contains other levels, now and then itself
            for _ in range(rnd.randint(1, 2)):
                target = lid if rnd.random() < 0.1 else rnd.randint(1, n_levels + 3)
                level_row(lid, random_item([1]), nid=target)
    for _ in range(4):                                # the root's own items, rows of no level
        level_row(0, random_item([0, 3]))
        level_row(n_levels + 50, random_item([0]))
    # A containment cycle through three levels.
    a, b, c = level_ids[1], level_ids[2], level_ids[3]
    for x, y in ((a, b), (b, c), (c, a)):
        level_row(x, random_item([1]), nid=y)
    # Employees: a level, an unknown level, or their own items.
    for eid in range(1, n_emps + 1):
        r = rnd.random()
        acs = rnd.choice(level_ids) if r < 0.4 else (n_levels + 77 if r < 0.45 else rnd.choice([-1, -1, 0]))
        out.append(f"INSERT INTO TEmployee (EmployeeID, EmployeeCode, CardNo, ACCESSID) VALUES "
                   f"({eid}, 'E{eid}', '{100000 + eid}', {acs});")
        if acs <= 0 or rnd.random() < 0.2:
            for _ in range(rnd.randint(0, 6)):
                it = random_item([0, 0, 1, 2, 3, 4])
                nid = rnd.randint(1, n_levels + 3) if it["kind"] == 1 else (7 if rnd.random() < 0.1 else 0)
                out.append("INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, "
                           f"AccessNID, Type, STDoor) VALUES ({eid}, {it['area']}, {it['cid']}, {it['door']}, "
                           f"{it['didx']}, {it['tz']}, {nid}, {it['kind']}, {sql_text(it['st'])});")
    return "\n".join(out) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = p.add_subparsers(dest="cmd", required=True)
    g = sub.add_parser("gen")
    g.add_argument("--seed", type=int, required=True)
    g.add_argument("--levels", type=int, default=120)
    g.add_argument("--employees", type=int, default=200)
    g.add_argument("--controllers", type=int, default=30)
    e = sub.add_parser("eval")
    e.add_argument("fixture")
    a = p.parse_args()
    if a.cmd == "gen":
        sys.stdout.write(generate(a.seed, a.levels, a.employees, a.controllers))
    else:
        with open(a.fixture, encoding="utf-8") as f:
            sys.stdout.write("\n".join(evaluate(f.read())) + "\n")


if __name__ == "__main__":
    main()
