#!/usr/bin/env python3
"""Writes installation rows into Velmora's database the way the server program does.

  eventfeed.py --folder DIR seed            areas, controllers, doors, employees, event types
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

ENTRY, EXIT = 11, 10
ALARM_TYPES = range(30, 40)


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

    def open_pg(self, host, port, dbname, user):
        try:
            import psycopg2
        except ImportError:
            sys.exit('eventfeed: python3-psycopg2 is missing (scripts/setup installs it)')
        self.pg = True
        self.conn = psycopg2.connect(host=host or None, port=port or None, dbname=dbname, user=user or None)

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


def seed(db, args):
    if db.run('select count(*) from TEventType').fetchone()[0] == 0:
        for i in range(70):
            text = {ENTRY: 'Entry', EXIT: 'Exit'}.get(i, 'Alarm %d' % i if i in ALARM_TYPES else 'Event %d' % i)
            db.run('insert into TEventType (EventID, Level, Event, Visible, Alarm, affirm, Event0, EventCH) '
                   'values (%(id)s, %(level)s, %(text)s, %(t)s, %(alarm)s, %(f)s, %(text)s, %(text)s)',
                   {'id': i, 'level': 2 if i in ALARM_TYPES else 0, 'text': text, 't': True,
                    'alarm': i in ALARM_TYPES, 'f': False})
    area = db.insert('insert into TArea (Level, UpAreaID, AreaName) values (0, 0, %(n)s) returning AreaID',
                     {'n': args.area_name})
    stamp = now_value(db)
    for c in range(args.controllers):
        n = db.run('select count(*) from TControl').fetchone()[0] + 1
        cid = db.insert(
            'insert into TControl (NetID, AreaID, Name, Serial, Enable, Type, IP, Port, ByIP, TimeTamp) '
            'values (0, %(area)s, %(name)s, %(serial)s, %(t)s, 1, %(ip)s, %(port)s, %(t)s, %(stamp)s) '
            'returning ControlID',
            {'area': area, 'name': 'Controller %d' % n, 'serial': 'EF%05d' % n, 't': True,
             'ip': '127.0.0.1', 'port': 6000 + n, 'stamp': stamp})
        for d in range(args.doors):
            db.insert('insert into TDoor (ControlID, DoorName, DoorAddress, DoorEnable, DoorVisible) '
                      'values (%(c)s, %(name)s, %(addr)s, %(t)s, %(t)s) returning DoorID',
                      {'c': cid, 'name': 'Door %d-%d' % (n, d + 1), 'addr': d, 't': True})
    first = db.run('select count(*) from TEmployee').fetchone()[0]
    for e in range(args.employees):
        n = first + e + 1
        db.insert('insert into TEmployee (EmployeeCode, EmployeeName, CardNo, EmpEnable, Deleted, RegDate) '
                  'values (%(code)s, %(name)s, %(card)s, %(t)s, %(f)s, %(stamp)s) returning EmployeeID',
                  {'code': 'E%03d' % n, 'name': 'Employee %d' % n, 'card': str(args.first_card + n - 1),
                   't': True, 'f': False, 'stamp': stamp})
    db.commit()
    print('seeded: area %d, %d controllers with %d doors each, %d employees'
          % (area, args.controllers, args.doors, args.employees))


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
    for i in range(args.count + args.alarms):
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
            written.append(('event', eid, door, kind, card))
        else:
            kind = args.alarm_type
            eid = db.insert("insert into TAlarm (ControlID, DoorID, EventTime, AlarmType, PhotoFileName) "
                            "values (%(c)s, %(d)s, %(t)s, %(type)s, '') returning EventID",
                            {'c': control, 'd': door, 't': now_value(db), 'type': kind})
            written.append(('alarm', eid, door, kind, ''))
        db.commit()
        if pause:
            time.sleep(pause)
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
    s.add_argument('--area-name', default='Area 1')
    e = sub.add_parser('events', help='card events and alarms, one commit each')
    e.add_argument('--count', type=int, default=5, help='card events')
    e.add_argument('--alarms', type=int, default=0, help='alarms after the card events')
    e.add_argument('--modify', type=int, default=0, help='mark the first N card events modify 1')
    e.add_argument('--rate', type=float, default=0, help='rows per second (0: as fast as possible)')
    e.add_argument('--card', help='always this card (default: the employees\' cards in turn)')
    e.add_argument('--type', type=int, help='event type (default: entry and exit in turn)')
    e.add_argument('--alarm-type', type=int, default=30)
    args = p.parse_args()
    db = Db(args)
    (seed if args.command == 'seed' else events)(db, args)


if __name__ == '__main__':
    main()
