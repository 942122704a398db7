#!/usr/bin/env python3
"""Velmora started 20 times while eventfeed writes card events across each start, on the test
Xvfb (the ways and helpers of velmora_xrun.py).

  velmora_start_xrun.py VELMORA EVENTFEED ENGINE OUTDIR [STARTS]

1. A first start makes the database; eventfeed seeds controllers, doors and employees.
2. Then, STARTS times (20 unless given; a sanitized build fewer, 5 at the least): eventfeed writes card events at RATE a second from just
   after the login through the start-up to AFTER seconds after the main window shows; the console
   is closed.
   What the dispatcher showed and replayed comes from its debug lines ("velmora.events"): no
   event is shown twice (nor shown and replayed), and every card event written after the
   poller's starting point is shown.
"""
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402
from velmora_xrun import fail, wait_window, login, start  # noqa: E402

RATE = 50
LOGIN = 0.0   # seconds after the password before the events begin
AFTER = 3.0   # seconds of events after the main window shows
SETTLE = 3.0  # seconds for the poller to show the last of them


def ids(db):
    return [r[0] for r in db.run('select EventID from TEvent order by EventID').fetchall()]


def main():
    cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')
    exe, eventfeed, engine, outdir = sys.argv[1:5]
    starts = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    # The camera runs' set-up (program folder, database, display), without a device.
    run = cam.Run([sys.argv[0], exe, os.devnull, eventfeed, '', engine, outdir])
    # A sanitized console starts its slowdown times slower: fewer starts keep the run within
    # its time-out.
    if xr.slowdown(run.prog) > 1:
        starts = max(5, starts // xr.slowdown(run.prog))
    env = dict(run.env, QT_LOGGING_RULES='velmora.events.debug=true')
    try:
        run.database()
        run.first_start()
        run.run_feed('seed', '--controllers', '2', '--doors', '2', '--employees', '5')
        feed_mod = run.feed
        def db_ids():
            db = feed_mod.Db(type('A', (), {'folder': run.folder, 'sqlite': None, 'pg_db': None})())
            try:
                return ids(db)
            finally:
                db.conn.close()

        crossed = 0
        for n in range(1, starts + 1):
            before = max(db_ids(), default=0)
            b = start(run.prog, env)
            login(b.pid, 'admin', 'admin', typed_code=False)
            # From just after the login's own statements through the start-up's steps, the main
            # window and its first polls. (A feed during the login itself makes its write check
            # fail on the data file: "database is locked".)
            time.sleep(LOGIN * xr.slowdown(run.prog))
            feed = subprocess.Popen([sys.executable, eventfeed, '--folder', run.folder, 'events', '--count',
                                     '100000', '--rate', str(RATE)], stdout=subprocess.DEVNULL)
            main_b = wait_window(b.pid, '^Velmora( |$)')
            time.sleep(AFTER)
            # The feed ends where it is (a row under way is rolled back, not half there).
            feed.terminate()
            feed.wait(timeout=30)
            time.sleep(SETTLE * xr.slowdown(run.prog))
            xr.close_main(b, main_b)
            b.log.flush()
            b.log.seek(0)
            log = b.log.read().decode(errors='replace')
            b.log.close()
            point = re.findall(r'starting point (-?\d+) (-?\d+)', log)
            if not point:
                fail('start %d: no starting point was taken ahead of the poller:\n%s' % (n, log[-3000:]))
            first = int(point[0][0])
            shown = [int(i) for i in re.findall(r'shown (\d+) card', log)]
            replayed = [int(i) for i in re.findall(r'replayed (\d+)', log)]
            written = [i for i in db_ids() if i > first]
            twice = sorted({i for i in shown if shown.count(i) > 1} | (set(shown) & set(replayed)))
            missing = sorted(set(written) - set(shown))
            print('  start %d: starting point %d, %d written after it, %d shown, %d replayed'
                  % (n, first, len(written), len(shown), len(replayed)), flush=True)
            # The feed ran across the start when rows came before the starting point and after it.
            # On a loaded machine the feed's own start can come after the console's starting point:
            # such a start still checks its rows, and most starts must cross.
            if first > before and written:
                crossed += 1
            else:
                print('  start %d: the feed did not run across the start (%d rows before the starting point, '
                      '%d after it)' % (n, first - before, len(written)), flush=True)
            if twice:
                fail('start %d: events shown twice: %s' % (n, twice[:20]))
            if missing:
                fail('start %d: events written after the starting point never shown: %s' % (n, missing[:20]))
        if crossed * 2 < starts:
            fail('the feed ran across only %d of %d starts' % (crossed, starts))
        print('velmora starts under a feed X run (%s): ok, the feed across %d of %d starts' % (engine, crossed, starts))
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
