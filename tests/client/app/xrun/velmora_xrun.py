#!/usr/bin/env python3
"""Velmora on a real X display: a copy of the program in a fresh folder on the test Xvfb,
driven by xdotool, pictures taken with ffmpeg's x11grab and their pixels checked.

  velmora_xrun.py VELMORA EVENTFEED ENGINE OUTDIR     (ENGINE: sqlite or pg)

1. The first start stops at the login dialog.
2. Two more starts: each announces itself to the first, whose dialog comes to the front, and
   opens its own dialog.
3. admin logs in: the main window with the map.
4. Closing (unlocked by a login) runs the shut-down sequence and ends with 0.
5. After `eventfeed seed` a new start places the controllers and doors on the map.
6. `eventfeed events` writes entry events: the doors and the live event list take the entry
   type's colours (a colour no other part of the window uses).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ENTRY = 11
MARK = (255, 0, 255)  # the entry type's background colour in this run


def fail(msg):
    print('FAIL:', msg)
    sys.exit(1)


def xdotool(*args, check=True):
    r = subprocess.run(['xdotool', *args], capture_output=True, text=True)
    if check and r.returncode != 0:
        fail('xdotool %s: %s' % (' '.join(args), r.stderr.strip()))
    return r.stdout.strip()


def windows(pid, name):
    r = subprocess.run(['xdotool', 'search', '--all', '--onlyvisible', '--pid', str(pid), '--name', name],
                       capture_output=True, text=True)
    return [int(w) for w in r.stdout.split()]


# A start under the thread sanitizer while the whole suite runs can take minutes.
def wait_window(pid, name, timeout=240):
    end = time.time() + timeout
    while time.time() < end:
        w = windows(pid, name)
        if w:
            return w[0]
        time.sleep(0.2)
    fail('no window "%s" of process %d after %d s' % (name, pid, timeout))


def geometry(win):
    out = xdotool('getwindowgeometry', '--shell', str(win))
    g = dict(line.split('=') for line in out.splitlines() if '=' in line)
    return int(g['X']), int(g['Y']), int(g['WIDTH']), int(g['HEIGHT'])


def stacking():
    """Top-level windows from bottom to top."""
    out = subprocess.run(['xwininfo', '-root', '-children'], capture_output=True, text=True).stdout
    ids = []
    for line in out.splitlines():
        line = line.strip()
        if line.startswith('0x'):
            ids.append(int(line.split()[0], 16))
    # xwininfo lists the top window first.
    return ids[::-1]


def grab(win, png):
    """The window's pixels as rows of (r, g, b); also saved as a PNG to look at."""
    x, y, w, h = geometry(win)
    src = '%s+%d,%d' % (os.environ['DISPLAY'], x, y)
    subprocess.run(['ffmpeg', '-loglevel', 'error', '-y', '-f', 'x11grab', '-video_size', '%dx%d' % (w, h),
                    '-i', src, '-frames:v', '1', png], check=True)
    raw = subprocess.run(['ffmpeg', '-loglevel', 'error', '-f', 'x11grab', '-video_size', '%dx%d' % (w, h),
                          '-i', src, '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'],
                         capture_output=True, check=True).stdout
    if len(raw) != w * h * 3:
        fail('x11grab gave %d bytes for %dx%d' % (len(raw), w, h))
    return w, h, raw


def colours(raw):
    return {raw[i:i + 3] for i in range(0, len(raw), 3 * 7)}


def count(raw, rgb):
    want = bytes(rgb)
    return sum(1 for i in range(0, len(raw), 3) if raw[i:i + 3] == want)


def login(pid, code, password, typed_code=True):
    dlg = wait_window(pid, '^登录$')
    xdotool('windowfocus', '--sync', str(dlg))
    time.sleep(0.3)
    if typed_code:
        xdotool('key', 'ctrl+a')
        xdotool('type', '--delay', '20', code)
        xdotool('key', 'Tab')
    xdotool('type', '--delay', '20', password)
    xdotool('key', 'Return')


PROCS = []
OUTDIR = ENGINE = None


def set_entry_colour(path):
    """The entry type's background colour (blue, green, red from the low byte up)."""
    import configparser
    ini = configparser.ConfigParser(strict=False, interpolation=None)
    ini.optionxform = str
    if os.path.exists(path):
        ini.read(path, encoding='utf-8')
    section = next((s for s in ini.sections() if s.lower() == 'eventtypebackcolor'), 'EventTypeBackColor')
    if not ini.has_section(section):
        ini.add_section(section)
    ini.set(section, str(ENTRY), str(MARK[0] | MARK[1] << 8 | MARK[2] << 16))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        ini.write(f, space_around_delimiters=False)


def start(exe, env):
    """Starts the program; its output goes to a log file beside the pictures (a pipe nobody
    reads could fill and stop it)."""
    log = open(os.path.join(OUTDIR, 'velmora-%s-%d.log' % (ENGINE, len(PROCS) + 1)), 'w+b')
    p = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT)
    p.log = log
    PROCS.append(p)
    return p


def output(p):
    """The end of what the program wrote (a sanitizer's report lands here)."""
    p.log.flush()
    p.log.seek(0)
    return p.log.read().decode(errors='replace')[-3000:]


def ended(p, what, timeout=180):
    """Waits for the program's end and fails, with its output, unless it ended with 0."""
    try:
        rc = p.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        p.kill()
        fail('velmora did not end after %s' % what)
    if rc != 0:
        fail('velmora ended with %d after %s:\n%s' % (rc, what, output(p)))


def close_main(proc, main):
    x, y, w, h = geometry(main)
    # The close button at the right end of the caption bar; the client is locked: log in.
    xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
    xdotool('click', '1')
    login(proc.pid, 'admin', 'admin', typed_code=False)
    ended(proc, 'the close')


def main():
    global OUTDIR, ENGINE
    exe, eventfeed, engine, outdir = sys.argv[1:5]
    OUTDIR, ENGINE = outdir, engine
    display = os.environ.get('VELMORA_TEST_DISPLAY')
    if not display:
        fail('VELMORA_TEST_DISPLAY is not set: run the tests through ./test.sh (scripts/testenv starts Xvfb)')
    os.makedirs(outdir, exist_ok=True)
    folder = tempfile.mkdtemp(prefix='velmora-xrun-')
    runtime = tempfile.mkdtemp(prefix='velmora-xrun-rt-')
    os.chmod(runtime, 0o700)
    shutil.copy(exe, folder)
    prog = os.path.join(folder, os.path.basename(exe))
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb')
    env.pop('QT_QPA_PLATFORMTHEME', None)
    pg_db = None
    if engine == 'pg':
        import psycopg2
        host, port = os.environ['VELMORA_TEST_PGHOST'], os.environ['VELMORA_TEST_PGPORT']
        user = os.environ['VELMORA_TEST_PGUSER']
        pg_db = 'vmt_xrun_%d' % os.getpid()
        admin = psycopg2.connect(host=host, port=port, dbname=os.environ['VELMORA_TEST_PGDATABASE'], user=user)
        admin.autocommit = True
        admin.cursor().execute('drop database if exists %s' % pg_db)
        admin.cursor().execute('create database %s' % pg_db)
        with open(os.path.join(folder, 'DataConfig.ini'), 'w') as f:
            f.write('[System]\nDBtype=1\nSQLServerName=%s,%s\nSQLDataBase=%s\nuser=%s\nSQLindentify=1\n'
                    % (host, port, pg_db, user))
    os.environ['DISPLAY'] = display
    try:
        # 1. The first start waits at its login dialog.
        a = start(prog, env)
        dlg_a = wait_window(a.pid, '^登录$')
        w, h, raw = grab(dlg_a, os.path.join(outdir, '%s-1-login.png' % engine))
        if len(colours(raw)) < 3:
            fail('the login dialog draws nothing')
        time.sleep(1)
        if a.poll() is not None:
            fail('the first start did not stop at its login dialog')

        # 2. Two more starts: the first's dialog comes above the second's; each opens its own.
        b = start(prog, env)
        dlg_b = wait_window(b.pid, '^登录$')
        c = start(prog, env)
        dlg_c = wait_window(c.pid, '^登录$')
        time.sleep(1)
        order = stacking()
        if not (order.index(dlg_b) < order.index(dlg_a) < order.index(dlg_c)):
            fail('stacking after the third start: second %s, first %s, third %s' % (
                order.index(dlg_b), order.index(dlg_a), order.index(dlg_c)))
        for p, dlg in ((b, dlg_b), (c, dlg_c)):
            xdotool('windowfocus', '--sync', str(dlg))
            xdotool('key', 'Escape')
            ended(p, 'a cancelled login')

        # 3. admin logs in: the main window with the map.
        login(a.pid, 'admin', 'admin')
        main_a = wait_window(a.pid, '^Velmora( |$)')
        time.sleep(2)
        w, h, empty_map = grab(main_a, os.path.join(outdir, '%s-2-main.png' % engine))
        if len(colours(empty_map)) < 3:
            fail('the main window draws nothing')

        # 4. Close: the shut-down sequence, exit 0.
        close_main(a, main_a)

        # 5. The installation's controllers and doors, an entry type in its own colour.
        subprocess.run([sys.executable, eventfeed, '--folder', folder, 'seed'], check=True,
                       stdout=subprocess.DEVNULL)
        set_entry_colour(os.path.join(folder, 'config', 'EventTypeConfig.ini'))
        d = start(prog, env)
        login(d.pid, 'admin', 'admin', typed_code=False)
        main_d = wait_window(d.pid, '^Velmora( |$)')
        time.sleep(2)
        w2, h2, seeded = grab(main_d, os.path.join(outdir, '%s-3-seeded.png' % engine))
        if (w2, h2) != (w, h):
            fail('the main window changed its size')
        changed = sum(1 for i in range(0, len(seeded), 3) if seeded[i:i + 3] != empty_map[i:i + 3])
        if changed < 2000:
            fail('the seeded map looks like the empty one (%d pixels differ)' % changed)
        if count(seeded, MARK):
            fail('the entry colour shows before any event')

        # 6. Entry events arrive: doors and the live event list take the entry type's colours.
        subprocess.run([sys.executable, eventfeed, '--folder', folder, 'events', '--count', '4', '--type',
                        str(ENTRY)], check=True, stdout=subprocess.DEVNULL)
        marked = 0
        end = time.time() + 60
        while time.time() < end and marked < 200:
            time.sleep(1)
            _, _, after = grab(main_d, os.path.join(outdir, '%s-4-events.png' % engine))
            marked = count(after, MARK)
        if marked < 200:
            fail('no object took the entry colour (%d pixels)' % marked)
        close_main(d, main_d)
        print('velmora X run (%s): login, second starts, main window, seeded map, events, close: ok' % engine)
    finally:
        for p in PROCS:
            if p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
        if pg_db:
            admin.cursor().execute('drop database if exists %s with (force)' % pg_db)


if __name__ == '__main__':
    main()
