#!/usr/bin/env python3
"""Writes installation rows into Velmora's database the way the server program does.

  eventfeed.py --folder DIR seed            areas, controllers, doors with their time zones,
                                            employees (the first on the first map), event types,
                                            cameras with their video objects on the first map
  eventfeed.py --folder DIR events [...]    card events, alarms and modify marks

The database is the one DIR/DataConfig.ini names (the embedded data file, or the PostgreSQL
server; its password comes from PGPASSWORD or a passfile), or one given with --sqlite FILE or
--pg-host/--pg-port/--pg-db/--pg-user. Every value reaches the database as a bound parameter.
"""
import argparse
import codecs
import configparser
import datetime
import os
import sys
import time
import xml.etree.ElementTree as ET

ENTRY, EXIT = 11, 10
ALARM_TYPES = range(30, 40)
OSKEL, TCP = 15, 1            # the device library's camera family; connect type TCP
KIND_DOOR, KIND_CONTROL = 1, 2  # map object kinds: door, controller,
KIND_VIDEO, KIND_LIVE, KIND_EMPLOYEE = 8, 3, 4  # video window, live event list, employee
FIRE = 30
CONTROL_TYPE = 1              # the two-door controller
TIME_ZONES = 16               # door time zones of that type, as the program's door generator makes them
EMPLOYEE_SIZE = (130, 44)

# Names in the console's language: Chinese (language 0, also when none is set) or English.
NAMES = {
    True: {'area': '区域1', 'controller': '控制器%d', 'door': '门%d-%d', 'employee': '员工%d', 'camera': '摄像机%d',
           'zone': '开放时间%d', ENTRY: '进门', EXIT: '出门', FIRE: '火警', 'alarm': '报警%d', 'event': '事件%d'},
    False: {'area': 'Area 1', 'controller': 'Controller %d', 'door': 'Door %d-%d', 'employee': 'Employee %d',
            'camera': 'Camera %d', 'zone': 'DoorTime%d', ENTRY: 'Entry', EXIT: 'Exit', FIRE: 'Fire alarm',
            'alarm': 'Alarm %d', 'event': 'Event %d'},
}


def type_name(chinese, i):
    n = NAMES[chinese]
    if i in (ENTRY, EXIT, FIRE):
        return n[i]
    return (n['alarm'] if i in ALARM_TYPES else n['event']) % i


def read_ini(path):
    raw = open(path, 'rb').read()
    if raw.startswith(codecs.BOM_UTF16_LE):
        text = raw[2:].decode('utf-16-le')
    else:
        try:
            text = raw.decode('utf-8-sig')
        except UnicodeDecodeError:
            text = raw.decode('gb18030')
    ini = configparser.ConfigParser(interpolation=None, strict=False)
    ini.read_string(text)
    return {s.lower(): {k.lower(): v.strip() for k, v in ini.items(s)} for s in ini.sections()}


class Db:
    """One connection; `sql` uses %(name)s placeholders on both engines."""

    def __init__(self, args):
        self.pg = False
        # The program folder: the map stores live below it.
        self.folder = args.folder or (os.path.dirname(os.path.abspath(args.sqlite)) if args.sqlite else '.')
        if args.sqlite:
            self.open_sqlite(args.sqlite)
        elif args.pg_db:
            self.open_pg(args.pg_host, args.pg_port, args.pg_db, args.pg_user)
        else:
            folder = args.folder or '.'
            ini = os.path.join(folder, 'DataConfig.ini')
            system = read_ini(ini).get('system', {}) if os.path.exists(ini) else {}
            if system.get('dbtype', '0').strip() == '1':
                server = system.get('sqlservername', 'localhost')
                host, _, port = server.partition(',')
                self.open_pg(host, port or '5432', system.get('sqldatabase', 'VQData'), system.get('user'))
            else:
                name = system.get('datafile', 'VQData.mdb')
                self.open_sqlite(name if os.path.isabs(name) else os.path.join(folder, name))

    def open_sqlite(self, path):
        import sqlite3
        if not os.path.exists(path):
            sys.exit('eventfeed: %s does not exist: start Velmora once so that it creates the database' % path)
        self.conn = sqlite3.connect(path, timeout=30)
        self.conn.execute('pragma busy_timeout = 30000')
        self.errors = sqlite3.Error
        self.is_lost = lambda e: isinstance(e, sqlite3.OperationalError)
        self.reopen = lambda: sqlite3.connect(path, timeout=30)

    def open_pg(self, host, port, dbname, user):
        try:
            import psycopg2
        except ImportError:
            sys.exit('eventfeed: python3-psycopg2 is missing (scripts/setup installs it)')
        self.pg = True
        self.errors = psycopg2.Error
        # A server that went away (the driver names it in several ways); not a refused statement.
        self.is_lost = lambda e: not isinstance(e, (psycopg2.IntegrityError, psycopg2.DataError,
                                                    psycopg2.ProgrammingError, psycopg2.NotSupportedError))
        self.reopen = lambda: psycopg2.connect(host=host or None, port=port or None, dbname=dbname,
                                               user=user or None, connect_timeout=2)
        self.conn = self.reopen()

    def reconnect(self):
        """After a lost server: a new connection, or none yet (the next statement fails again)."""
        try:
            self.conn.close()
        except Exception:
            pass
        try:
            self.conn = self.reopen()
        except self.errors:
            pass

    def run(self, sql, params=None):
        cur = self.conn.cursor()
        if self.pg:
            cur.execute(sql, params or {})
        else:
            # sqlite3 takes :name placeholders
            cur.execute(sql.replace('%(', ':').replace(')s', ''), params or {})
        return cur

    def insert(self, sql, params):
        """Runs an insert ending in "returning <key>" and answers the key."""
        return self.run(sql, params).fetchone()[0]

    def commit(self):
        self.conn.commit()


def now_value(db):
    t = datetime.datetime.now()
    # The data layer's form: a timestamp on the server, ISO text with milliseconds in the file.
    return t if db.pg else t.strftime('%Y-%m-%dT%H:%M:%S.') + '%03d' % (t.microsecond // 1000)

# The map stores as the program keeps them: UTF-16LE with a byte-order mark, the declaration
# below, elements indented by two blanks under "Root", a record as one child element per field.
DECLARATION = '<?xml version="1.0" encoding="utf-16"?>'
MAP_FIELDS = ('MapID', 'MapName', 'MapfileName', 'Left', 'Top', 'ShowImage', 'Color')
ITEM_FIELDS = ('MapItemID', 'FormType', 'DevType', 'MapID', 'ObjID', 'Caption')
# The grid the program places controllers and doors in, and its first map's live event list.
GRID_ORIGIN, GRID_CELL, GRID_COLUMNS = (10, 10), (140, 110), 3
LIVE_LIST_PLACE = (430, 10)
VIDEO_SIZE, VIDEO_GAP = (352, 288), 10


def find_path(folder, relative):
    """relative below folder, each existing part found without regard to case (as the program does)."""
    path = folder
    for part in relative.split('/'):
        match = None
        if os.path.isdir(path):
            match = next((e for e in sorted(os.listdir(path)) if e.lower() == part.lower()), None)
        path = os.path.join(path, match or part)
    return path


def read_store(path):
    if not os.path.exists(path):
        return ET.Element('Root')
    try:
        root = ET.fromstring(open(path, 'rb').read())
    except ET.ParseError as e:
        sys.exit('eventfeed: %s is not readable XML (%s): not changed' % (path, e))
    return root


def xml_text(text, quote=False):
    text = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    return text.replace('"', '&quot;') if quote else text


def element_lines(e, depth, out):
    pad = '  ' * depth
    attrs = ''.join(' %s="%s"' % (k, xml_text(v, True)) for k, v in e.attrib.items())
    children = list(e)
    text = e.text or ''
    if children:
        out.append('%s<%s%s>' % (pad, e.tag, attrs))
        for c in children:
            element_lines(c, depth + 1, out)
        out.append('%s</%s>' % (pad, e.tag))
    elif text:
        out.append('%s<%s%s>%s</%s>' % (pad, e.tag, attrs, xml_text(text), e.tag))
    else:
        out.append('%s<%s%s/>' % (pad, e.tag, attrs))


def write_store(path, root):
    """Writes the whole file through a temporary file beside it, as the program saves a store."""
    lines = [DECLARATION]
    element_lines(root, 0, lines)
    data = b'\xff\xfe' + ('\n'.join(lines) + '\n').encode('utf-16-le')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.eventfeed-tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def list_node(root, name):
    node = root.find(name)
    if node is None:
        node = ET.SubElement(root, name)
    return node


def records(node, key):
    """The records of a list node in file order: dicts of field texts, IDs above 0, no repeats."""
    out, seen = [], set()
    for e in node:
        rec = {c.tag: (c.text or '') for c in e}
        try:
            rid = int(rec.get(key, '').strip())
        except ValueError:
            continue
        if rid > 0 and rid not in seen:
            seen.add(rid)
            out.append((rid, rec))
    return out


def add_record(node, prefix, fields, values):
    e = ET.SubElement(node, '%s%d' % (prefix, values[fields[0]]))
    for f in fields:
        ET.SubElement(e, f).text = str(values[f]) if values[f] != '' else None
    return e


def store_settings(folder, item_id, sections):
    """Values into an object's settings file Map/MapObject/<MapItemID>.xml, section by section."""
    path = find_path(folder, 'Map/MapObject/%d.xml' % item_id)
    root = read_store(path)
    for section, values in sections:
        node = list_node(root, section)
        for key, value in values:
            child = node.find(key)
            if child is None:
                child = ET.SubElement(node, key)
            child.text = str(value) if str(value) != '' else None
    write_store(path, root)


def item_size(kind):
    """The room an object of the kind takes on the map, as the program sizes it unsized: a
    controller or door a grid cell, a video window, an employee object."""
    if kind in (KIND_CONTROL, KIND_DOOR):
        return GRID_CELL
    if kind == KIND_VIDEO:
        return VIDEO_SIZE
    if kind == KIND_EMPLOYEE:
        return EMPLOYEE_SIZE
    return (0, 0)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def place_objects(folder, cameras, employees, controls, doors, sound):
    """Every controller and door without an item (kinds 2 and 1, in the first free cells of the
    program's grid), a video object (kind 8, ObjID = VideoID) for each camera and an employee
    object (kind 4, ObjID = EmployeeID) for each employee, on the first map, all left of its
    live event list and clear of every object already there (an earlier seed's too): the
    grid's cells first, then the others below, each in the first free place. The first map
    (with its live event list) is made as a first start makes it when the store holds none."""
    map_path = find_path(folder, 'Map/Map.xml')
    item_path = find_path(folder, 'Map/MapItem.xml')
    maps_root, items_root = read_store(map_path), read_store(item_path)
    maps = list_node(maps_root, 'MapList')
    items = list_node(items_root, 'List')
    known = records(maps, 'MapID')
    existing = records(items, 'MapItemID')
    next_item = max((rid for rid, _ in existing), default=0) + 1
    if known:
        map_id = known[0][0]
    else:
        map_id = 1
        add_record(maps, 'MapID', MAP_FIELDS, {'MapID': map_id, 'MapName': '地图1', 'MapfileName': '', 'Left': 0,
                                               'Top': 0, 'ShowImage': 0, 'Color': 0x00FFFFFF})
        write_store(map_path, maps_root)
        add_record(items, 'ItemID', ITEM_FIELDS, {'MapItemID': next_item, 'FormType': 0, 'DevType': KIND_LIVE,
                                                  'MapID': map_id, 'ObjID': 0, 'Caption': '实时事件'})
        write_store(item_path, items_root)
        store_settings(folder, next_item, [('Config', [('Left', LIVE_LIST_PLACE[0]), ('Top', LIVE_LIST_PLACE[1])])])
        next_item += 1
    # What the first map holds already, and the hardware that has its item (on any map).
    taken, placed_hw = [], set()
    for rid, rec in existing:
        try:
            kind, on = int(rec.get('DevType') or 0), int(rec.get('MapID') or 0)
            obj = int(rec.get('ObjID') or 0)
        except ValueError:
            continue
        if kind in (KIND_CONTROL, KIND_DOOR):
            placed_hw.add((kind, obj))
        if on != map_id or kind == KIND_LIVE:
            continue
        cfg = read_store(find_path(folder, 'Map/MapObject/%d.xml' % rid)).find('Config')
        try:
            left, top = (int((cfg.find(k).text or '0').strip()) for k in ('Left', 'Top'))
        except (AttributeError, ValueError):
            continue
        width, height = item_size(kind)
        try:
            width = int((cfg.find('Width').text or '').strip()) or width
            height = int((cfg.find('Height').text or '').strip()) or height
        except (AttributeError, ValueError):
            pass
        taken.append((left, top, width, height))
    right = LIVE_LIST_PLACE[0] - VIDEO_GAP  # objects end left of the live event list

    def free(rect):
        return not any(overlaps(rect, t) for t in taken)

    def add(kind, obj, rect, sections=()):
        nonlocal next_item
        add_record(items, 'ItemID', ITEM_FIELDS, {'MapItemID': next_item, 'FormType': 0, 'DevType': kind,
                                                  'MapID': map_id, 'ObjID': obj, 'Caption': ''})
        store_settings(folder, next_item, [('Config', [('Left', rect[0]), ('Top', rect[1])])] + list(sections))
        taken.append(rect)
        next_item += 1
        return next_item - 1

    cell = 0
    for kind, obj in [(KIND_CONTROL, c) for c in controls] + [(KIND_DOOR, d) for d in doors]:
        if (kind, obj) in placed_hw:
            continue
        while True:
            rect = (GRID_ORIGIN[0] + cell % GRID_COLUMNS * GRID_CELL[0],
                    GRID_ORIGIN[1] + cell // GRID_COLUMNS * GRID_CELL[1]) + GRID_CELL
            cell += 1
            if free(rect):
                break
        add(kind, obj, rect)

    def first_free(size):
        # Scanned by rows of 10 pixels from the grid's origin down, left to right, with a gap
        # around it.
        width, height = size[0] + VIDEO_GAP, size[1] + VIDEO_GAP
        y = GRID_ORIGIN[1]
        while True:
            for x in range(GRID_ORIGIN[0], max(GRID_ORIGIN[0], right - size[0]) + 1, 10):
                if free((x, y, width, height)):
                    return (x, y, width, height)
            y += 10

    placed = []
    for video_id in cameras:
        sections = [('VideoOption', [('SoundFileSaveOK', sound)])] if sound else []
        placed.append(add(KIND_VIDEO, video_id, first_free(VIDEO_SIZE), sections))
    for employee_id in employees:
        placed.append(add(KIND_EMPLOYEE, employee_id, first_free(EMPLOYEE_SIZE)))
    write_store(item_path, items_root)
    return map_id, placed


def console_is_chinese(folder):
    """The console's language: config/LanguageConfig.ini [DefaultLang] DefaultLang, 0 (Chinese)
    when the file or the key is missing."""
    path = find_path(folder, 'config/LanguageConfig.ini')
    try:
        return int(read_ini(path).get('defaultlang', {}).get('defaultlang', '0') or 0) == 0
    except (OSError, ValueError, configparser.Error):
        return True


def seed(db, args):
    # The map stores must be readable before any row is written.
    for name in ('Map/Map.xml', 'Map/MapItem.xml'):
        read_store(find_path(db.folder, name))
    chinese = console_is_chinese(db.folder)
    names = NAMES[chinese]
    if db.run('select count(*) from TEventType').fetchone()[0] == 0:
        for i in range(70):
            # The texts of language 0 (Chinese) and 1 (English), the current one as the console's.
            zh, en = type_name(True, i), type_name(False, i)
            text = zh if chinese else en
            db.run('insert into TEventType (EventID, Level, Event, Visible, Alarm, affirm, Event0, Event1, EventCH) '
                   'values (%(id)s, %(level)s, %(text)s, %(t)s, %(alarm)s, %(f)s, %(zh)s, %(en)s, %(text)s)',
                   {'id': i, 'level': 2 if i in ALARM_TYPES else 0, 'text': text, 'zh': zh, 'en': en, 't': True,
                    'alarm': i in ALARM_TYPES, 'f': False})
    area = db.insert('insert into TArea (Level, UpAreaID, AreaName) values (0, 0, %(n)s) returning AreaID',
                     {'n': args.area_name or names['area']})
    stamp = now_value(db)
    for c in range(args.controllers):
        n = db.run('select count(*) from TControl').fetchone()[0] + 1
        cid = db.insert(
            'insert into TControl (NetID, AreaID, Name, Serial, Enable, Type, IP, Port, ByIP, TimeTamp) '
            'values (0, %(area)s, %(name)s, %(serial)s, %(t)s, %(type)s, %(ip)s, %(port)s, %(t)s, %(stamp)s) '
            'returning ControlID',
            {'area': area, 'name': names['controller'] % n, 'serial': 'EF%05d' % n, 't': True,
             'type': CONTROL_TYPE, 'ip': '127.0.0.1', 'port': 6000 + n, 'stamp': stamp})
        for d in range(args.doors):
            door = db.insert('insert into TDoor (ControlID, DoorName, DoorAddress, DoorEnable, DoorVisible) '
                             'values (%(c)s, %(name)s, %(addr)s, %(t)s, %(t)s) returning DoorID',
                             {'c': cid, 'name': names['door'] % (n, d + 1), 'addr': d, 't': True})
            add_time_zones(db, door, names['zone'])
    first = db.run('select count(*) from TEmployee').fetchone()[0]
    # Cards valid for ten years from today, as the employee dialog offers a new employee's.
    today = datetime.date.today()
    try:
        end_day = today.replace(year=today.year + 10)
    except ValueError:  # 29 February
        end_day = today.replace(year=today.year + 10, day=28)
    end = datetime.datetime.combine(end_day, datetime.time(23, 59))
    valid_until = end if db.pg else end.strftime('%Y-%m-%dT%H:%M:%S.000')
    employees = []
    for e in range(args.employees):
        n = first + e + 1
        employees.append(db.insert(
            'insert into TEmployee (EmployeeCode, EmployeeName, CardNo, EmpEnable, Deleted, RegDate, EndDate) '
            'values (%(code)s, %(name)s, %(card)s, %(t)s, %(f)s, %(stamp)s, %(end)s) returning EmployeeID',
            {'code': 'E%03d' % n, 'name': names['employee'] % n, 'card': str(args.first_card + n - 1),
             't': True, 'f': False, 'stamp': stamp, 'end': valid_until}))
    cameras = []
    for c in range(args.cameras):
        n = db.run('select count(*) from TVideo').fetchone()[0] + 1
        cameras.append(db.insert(
            'insert into TVideo (username, password, VideoType, connectType, ip, Port, VideoName, Location, Enable) '
            "values (%(user)s, %(password)s, %(type)s, %(connect)s, %(ip)s, %(port)s, %(name)s, '', %(t)s) "
            'returning VideoID',
            {'user': args.camera_user, 'password': args.camera_password, 'type': OSKEL, 'connect': TCP,
             'ip': args.camera_host, 'port': args.camera_port, 'name': names['camera'] % n, 't': True}))
    db.commit()
    print('seeded: area %d, %d controllers with %d doors each (%d time zones per door), %d employees'
          % (area, args.controllers, args.doors, TIME_ZONES, args.employees))
    controls = [r[0] for r in db.run('select ControlID from TControl order by ControlID').fetchall()]
    doors = [r[0] for r in db.run('select DoorID from TDoor order by DoorID').fetchall()]
    map_id, items = place_objects(db.folder, cameras, employees[:1], controls, doors, args.camera_sound)
    if cameras or employees:
        print('map %d: cameras %s, employee %s as items %s'
              % (map_id, ' '.join(map(str, cameras)) or '-', ' '.join(map(str, employees[:1])) or '-',
                 ' '.join(map(str, items))))


def add_time_zones(db, door, name):
    """The door's time zones as the program's door generator makes them: the whole day, every
    week day and holidays, no end date (2000-01-01); the first one switched on."""
    no_end = datetime.datetime(2000, 1, 1)
    for i in range(TIME_ZONES):
        db.run('insert into TDoorTime (DoorID, Item, DoorTimeName, FrmTime, ToTime, EndDate, Week1, Week2, Week3, '
               'Week4, Week5, Week6, Week7, Holiday, Indetify, Deleted, PassBack) values (%(d)s, %(i)s, %(n)s, 0, '
               '%(to)s, %(end)s, %(t)s, %(t)s, %(t)s, %(t)s, %(t)s, %(t)s, %(t)s, %(t)s, 0, %(off)s, %(f)s)',
               {'d': door, 'i': i, 'n': name % (i + 1), 'to': (86400.0 - 1.0) / 86400.0,
                'end': no_end if db.pg else no_end.strftime('%Y-%m-%dT%H:%M:%S.000'), 't': True, 'f': False,
                'off': i != 0})


def events(db, args):
    doors = db.run('select d.DoorID, d.ControlID from TDoor d join TControl c on c.ControlID = d.ControlID '
                   'order by d.DoorID').fetchall()
    cards = [r[0] for r in db.run("select CardNo from TEmployee where CardNo <> '0' and Deleted = %(f)s "
                                  "order by EmployeeID", {'f': False}).fetchall()]
    if not doors:
        sys.exit('eventfeed: no doors: run "seed" first')
    cards = cards or ['1']
    pause = 1.0 / args.rate if args.rate > 0 else 0
    written = []

    def row(i):
        door, control = doors[i % len(doors)]
        if i < args.count:
            card = args.card or cards[i % len(cards)]
            kind = args.type if args.type is not None else (ENTRY if i % 2 == 0 else EXIT)
            # As the server program's insert: the employee is the one holding the card.
            eid = db.insert(
                'insert into TEvent (EmployeeID, ControlID, DoorID, EventTime, CardNo, EventType, PhotoFileName, '
                'ESDValue) values (coalesce((select EmployeeID from TEmployee where CardNo = %(card)s and '
                "CardNo <> '0' and Deleted = %(f)s order by EmployeeID limit 1), 0), %(c)s, %(d)s, %(t)s, "
                "%(card)s, %(type)s, '', 0) returning EventID",
                {'card': card, 'f': False, 'c': control, 'd': door, 't': now_value(db), 'type': kind})
            if i < args.modify:
                db.run('update TEvent set modify = 1 where EventID = %(id)s', {'id': eid})
            entry = ('event', eid, door, kind, card)
        else:
            kind = args.alarm_type
            eid = db.insert("insert into TAlarm (ControlID, DoorID, EventTime, AlarmType, PhotoFileName) "
                            "values (%(c)s, %(d)s, %(t)s, %(type)s, '') returning EventID",
                            {'c': control, 'd': door, 't': now_value(db), 'type': kind})
            entry = ('alarm', eid, door, kind, '')
        db.commit()
        return entry

    start = time.monotonic()
    for i in range(args.count + args.alarms):
        given_up = None
        while True:
            try:
                written.append(row(i))
                break
            except db.errors as e:
                # The server went away: as the server program, keep the row and write it once
                # the database is back (a commit without answer may have gone through: the
                # database holds the truth).
                if args.retry <= 0 or not db.is_lost(e):
                    raise
                given_up = given_up or time.monotonic() + args.retry
                if time.monotonic() > given_up:
                    sys.exit('eventfeed: the database stayed away for more than %g s' % args.retry)
                time.sleep(0.2)
                db.reconnect()
        if pause:
            # Rows keep their pace; those held back by an outage follow at once.
            time.sleep(max(0.0, start + (i + 1) * pause - time.monotonic()))
    for kind, eid, door, etype, card in written:
        print('%s %d door %d type %d %s' % (kind, eid, door, etype, card))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--folder', help='program folder holding DataConfig.ini (default: current folder)')
    p.add_argument('--sqlite', help='the data file itself')
    p.add_argument('--pg-host')
    p.add_argument('--pg-port')
    p.add_argument('--pg-db')
    p.add_argument('--pg-user')
    sub = p.add_subparsers(dest='command', required=True)
    s = sub.add_parser('seed', help='an area, controllers, doors, employees (and event types when none)')
    s.add_argument('--controllers', type=int, default=2)
    s.add_argument('--doors', type=int, default=2, help='doors per controller')
    s.add_argument('--employees', type=int, default=3)
    s.add_argument('--first-card', type=int, default=1001)
    s.add_argument('--area-name', help='the area\'s name (default: "区域1", or "Area 1" in an English console)')
    s.add_argument('--cameras', type=int, default=0,
                   help='cameras of the device library family, each with a video object on the first map')
    s.add_argument('--camera-host', default='127.0.0.1', help='address of the device (devsim)')
    s.add_argument('--camera-port', type=int, default=0, help='port of the device (devsim\'s "ready" line)')
    s.add_argument('--camera-user', default='admin')
    s.add_argument('--camera-password', default='admin')
    s.add_argument('--camera-sound', default='',
                   help='WAV file (beside the program, or a path) played when a camera saved a capture')
    e = sub.add_parser('events', help='card events and alarms, one commit each')
    e.add_argument('--count', type=int, default=5, help='card events')
    e.add_argument('--alarms', type=int, default=0, help='alarms after the card events')
    e.add_argument('--modify', type=int, default=0, help='mark the first N card events modify 1')
    e.add_argument('--rate', type=float, default=0, help='rows per second (0: as fast as possible)')
    e.add_argument('--card', help='always this card (default: the employees\' cards in turn)')
    e.add_argument('--type', type=int, help='event type (default: entry and exit in turn)')
    e.add_argument('--alarm-type', type=int, default=30)
    e.add_argument('--retry', type=float, default=0,
                   help='seconds to keep a row and retry while the database is away (0: stop at once)')
    args = p.parse_args()
    if args.command == 'seed' and args.cameras and not 0 < args.camera_port < 65536:
        p.error('--cameras needs --camera-port (1 to 65535)')
    db = Db(args)
    (seed if args.command == 'seed' else events)(db, args)


if __name__ == '__main__':
    main()
