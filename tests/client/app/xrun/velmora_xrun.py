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
7. Events of types the console has not loaded (a card event and an alarm) and of every loaded
   kind (a card event, an alarm, a fire alarm): every row of the list and every tile of their
   doors and controllers reads, each text at 4.5:1 or more against its ground, and the fire
   alarm's colours are not the other alarms'.
"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ENTRY = 11
MARK = (255, 0, 255)  # the entry type's background colour in this run



# An instrumented build (address or thread sanitizer) runs several times slower: a bound on what
# the user waits for is stretched by this much there; the plain lane checks the bound itself.
SANITIZER_SLOWDOWN = 4
# The thread sanitizer costs more (5 to 15 times by its own account): a bound that a busy console
# meets only just in the address sanitizer's build gets this stretch in the thread sanitizer's.
THREAD_SANITIZER_SLOWDOWN = 8
# An address-sanitizer build gives the end of the process 20 s after the shut-down sequence for
# its leak check (client/app/Program.cpp): a bound on a shut-down that waits for the process's end
# adds it there (the time is the leak check's, not the shut-down's).
ASAN_EXIT_GRACE = 20.0


def _program_bytes(exe):
    with open(exe, 'rb') as f:
        return f.read()


def address_sanitized(exe):
    """Whether the program is an address-sanitizer build."""
    body = _program_bytes(exe)
    return b'libasan.so' in body or b'__asan_init' in body


def sanitized(exe):
    """Whether the program is a sanitizer build (address or thread)."""
    body = _program_bytes(exe)
    return b'libasan.so' in body or b'__asan_init' in body or b'__tsan_init' in body


def exit_grace(exe):
    """What the end of the process may take after the shut-down sequence beyond the plain build."""
    return ASAN_EXIT_GRACE if address_sanitized(exe) else 0.0


def slowdown(exe):
    """How much a bound on the console's pace is stretched for this build."""
    if b'__tsan_init' in _program_bytes(exe):
        return THREAD_SANITIZER_SLOWDOWN
    return SANITIZER_SLOWDOWN if sanitized(exe) else 1


def load_module(path, name):
    """A script of this folder loaded as a module under the given name."""
    found = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod

def fail(msg):
    print('FAIL:', msg)
    sys.exit(1)


def _pointer_at(x, y):
    out = subprocess.run(['xdotool', 'getmouselocation', '--shell'], capture_output=True, text=True).stdout
    g = dict(line.split('=') for line in out.splitlines() if '=' in line)
    return g.get('X') == x and g.get('Y') == y


def xdotool(*args, check=True):
    # "mousemove --sync" waits for the pointer to move: to where it already stands it waits
    # xdotool's own 15 s before giving up, so that move is made without the wait.
    if args[:2] == ('mousemove', '--sync') and len(args) == 4 and _pointer_at(args[2], args[3]):
        return ''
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


def luminance(rgb):
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixel(raw, w, x, y):
    i = (y * w + x) * 3
    return tuple(raw[i:i + 3])


def text_look(raw, w, x0, y0, x1, y1):
    """(ground, text colour, contrast) of an area: the ground is its most frequent colour, the
    text the colour of at least 3 pixels that stands out most from it (the glyphs' core)."""
    counts = {}
    for y in range(y0, y1):
        for x in range(x0, x1):
            p = pixel(raw, w, x, y)
            counts[p] = counts.get(p, 0) + 1
    ground = max(counts, key=counts.get)
    best, ratio = ground, 1.0
    for colour, n in counts.items():
        if n >= 3 and contrast(colour, ground) > ratio:
            best, ratio = colour, contrast(colour, ground)
    return ground, best, ratio


def widest_run(raw, w, h, rgb):
    """(x0, x1, y) of the longest horizontal run of the colour: a row of the live event list."""
    want, best = bytes(rgb), (0, 0, -1)
    for y in range(h):
        run = 0
        for x in range(w):
            i = (y * w + x) * 3
            run = run + 1 if raw[i:i + 3] == want else 0
            if run > best[1] - best[0]:
                best = (x - run + 1, x + 1, y)
    return best


def bands(raw, w, h, x0, x1):
    """Runs of scan lines (y0, y1, colour) over x0..x1, by each line's most frequent colour."""
    out = []
    for y in range(h):
        counts = {}
        for x in range(x0, x1):
            p = pixel(raw, w, x, y)
            counts[p] = counts.get(p, 0) + 1
        colour = max(counts, key=counts.get)
        if out and out[-1][2] == colour:
            out[-1][1] = y + 1
        else:
            out.append([y, y + 1, colour])
    return out


def regions(raw, w, h, rgb, skip, minimum=1500):
    """Bounding boxes (x0, y0, x1, y1) of the areas of the colour outside the columns skip
    (x0, x1), each of at least minimum pixels (4-connected, on every second pixel)."""
    want = bytes(rgb)
    step = 2
    cells = set()
    for y in range(0, h, step):
        for x in range(0, w, step):
            if skip[0] <= x < skip[1]:
                continue
            i = (y * w + x) * 3
            if raw[i:i + 3] == want:
                cells.add((x, y))
    boxes = []
    while cells:
        start = cells.pop()
        todo, area = [start], 0
        bx0 = bx1 = start[0]
        by0 = by1 = start[1]
        while todo:
            x, y = todo.pop()
            area += step * step
            bx0, bx1, by0, by1 = min(bx0, x), max(bx1, x), min(by0, y), max(by1, y)
            for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                if n in cells:
                    cells.remove(n)
                    todo.append(n)
        if area >= minimum:
            boxes.append((bx0, by0, bx1 + step, by1 + step))
    return boxes


def feed(eventfeed, folder, *args):
    subprocess.run([sys.executable, eventfeed, '--folder', folder, 'events', *args], check=True,
                   stdout=subprocess.DEVNULL)


def unknown_types_read(eventfeed, folder, main_win):
    """Step 7. The doors are 1..4 (controller 1: 1, 2; controller 2: 3, 4); each run of the
    feed starts again at door 1. The seed loads types 0 to 69; 75 and 76 are new to the
    console. Afterwards the list holds, from the top, the fire alarm (door 1), two alarms 31
    (doors 1, 2), an exit (door 1), three alarms 76 (doors 1 to 3), four card events 75 (doors
    1 to 4), then step 6's entries: no two neighbours of one kind; door 1 and controller 1 show the fire, door 2 the alarm 31,
    door 3 and controller 2 the alarm 76, door 4 the card event 75."""
    _, _, before = grab(main_win, os.path.join(OUTDIR, '%s-5-before-new-types.png' % ENGINE))
    _, _, w, h = geometry(main_win)
    x0, x1, _ = widest_run(before, w, h, MARK)
    if x1 - x0 < 200:
        fail('no row of the live event list in the entry colour (widest run %d pixels)' % (x1 - x0))
    runs = [('--count', '4', '--type', '75'), ('--count', '0', '--alarms', '3', '--alarm-type', '76'),
            ('--count', '1', '--type', '10'), ('--count', '0', '--alarms', '2', '--alarm-type', '31'),
            ('--count', '0', '--alarms', '1', '--alarm-type', '30')]
    for args in runs:
        feed(eventfeed, folder, *args, '--rate', '20')
        # Card events and alarms are read as two streams: one run shown before the next.
        time.sleep(1.5)
    # The pointer away from the list: a row under it would take the hover colour.
    xdotool('mousemove', '0', '0')
    want = [1, 2, 1, 3, 4]  # rows per band, top down
    found = None
    end = time.time() + 60
    while time.time() < end:
        time.sleep(1)
        _, _, after = grab(main_win, os.path.join(OUTDIR, '%s-6-new-types.png' % ENGINE))
        lines = bands(after, w, h, x0, x1)
        top = next((i for i, b in enumerate(lines) if b[2] == MARK), None)
        if top is not None and top >= len(want):
            found = lines[top - len(want):top]
            heights = [b[1] - b[0] for b in found]
            row = heights[0]
            if row >= 10 and all(abs(hh - n * row) <= 2 * n for hh, n in zip(heights, want)):
                break
        found = None
    if not found:
        fail('the live event list does not show the new rows as bands of %s rows above the entries (bands '
             'over its columns: %s)' % (want, [(b[0], b[1], b[2]) for b in (lines or []) if b[1] - b[0] > 4]))
    looks = []
    for (y0, y1, colour), what in zip(found, ('fire alarm 30', 'alarm 31', 'exit 10', 'alarm 76 (not loaded)',
                                              'card event 75 (not loaded)')):
        ground, text, ratio = text_look(after, w, x0, y0, x1, y1)
        print('  row %-26s ground %s text %s contrast %.1f' % (what, ground, text, ratio), flush=True)
        if ratio < 4.5:
            fail('the list row of the %s reads at %.1f:1 (ground %s, text %s)' % (what, ratio, ground, text))
        looks.append((ground, text))
    fire, alarm, exit_row, unknown_alarm, unknown_card = looks
    if fire == alarm:
        fail('the fire alarm looks like the other alarms: %s' % (fire,))
    if unknown_alarm != alarm:
        fail('an alarm of a type not loaded is not drawn as an alarm: %s, an alarm %s' % (unknown_alarm, alarm))
    if unknown_card != exit_row:
        fail('a card event of a type not loaded is not drawn as a card event: %s, an exit %s'
             % (unknown_card, exit_row))
    # The tiles: door 1 and controller 1 in the fire's ground, door 2, door 3 and controller 2
    # in the alarms', door 4 in the card events'; their text lines (the lower part) read.
    for ground, what, count_wanted in ((fire[0], 'fire alarm', 2), (alarm[0], 'alarm', 3),
                                       (unknown_card[0], 'card event 75', 1)):
        tiles = regions(after, w, h, ground, (x0 - 4, x1 + 4))
        if len(tiles) < count_wanted:
            fail('%d tiles in the %s ground %s, wanted %d' % (len(tiles), what, ground, count_wanted))
        for bx0, by0, bx1, by1 in tiles:
            g, t, ratio = text_look(after, w, bx0, by0 + (by1 - by0) * 3 // 5, bx1, by1)
            print('  tile %-25s at %d,%d ground %s text %s contrast %.1f' % (what, bx0, by0, g, t, ratio),
                  flush=True)
            if ratio < 4.5:
                fail('a %s tile at %d,%d reads at %.1f:1 (ground %s, text %s)' % (what, bx0, by0, ratio, g, t))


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


def private_copy(exe, display, name):
    """The program copied into a new folder of its own, and the environment to start it in (a
    runtime folder of its own, the X display): (folder, runtime, program, env)."""
    folder = tempfile.mkdtemp(prefix='velmora-%s-' % name)
    runtime = tempfile.mkdtemp(prefix='velmora-%s-rt-' % name)
    os.chmod(runtime, 0o700)
    shutil.copy(exe, folder)
    prog = os.path.join(folder, os.path.basename(exe))
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb')
    env.pop('QT_QPA_PLATFORMTHEME', None)
    return folder, runtime, prog, env


def own_run(exe, outdir, name):
    """An X run's start: its output folder emptied (an earlier run's pictures and logs; the
    folder is this run's own), the program's private copy on the test display, DISPLAY set to
    it: (display, folder, runtime, program, env)."""
    display = os.environ.get('VELMORA_TEST_DISPLAY')
    if not display:
        fail('VELMORA_TEST_DISPLAY is not set: run the tests through ./test.sh (scripts/testenv starts Xvfb)')
    os.makedirs(outdir, exist_ok=True)
    for old in os.listdir(outdir):
        path = os.path.join(outdir, old)
        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    folder, runtime, prog, env = private_copy(exe, display, name)
    os.environ['DISPLAY'] = display
    return display, folder, runtime, prog, env


def pg_database(folder, name):
    """A new PostgreSQL database of the test server for the installation in folder (its
    DataConfig.ini names it): (its name, a connection to the server's own database to drop it by)."""
    import psycopg2
    host, port = os.environ['VELMORA_TEST_PGHOST'], os.environ['VELMORA_TEST_PGPORT']
    user = os.environ['VELMORA_TEST_PGUSER']
    admin = psycopg2.connect(host=host, port=port, dbname=os.environ['VELMORA_TEST_PGDATABASE'], user=user)
    admin.autocommit = True
    admin.cursor().execute('drop database if exists %s' % name)
    admin.cursor().execute('create database %s' % name)
    with open(os.path.join(folder, 'DataConfig.ini'), 'w') as f:
        f.write('[System]\nDBtype=1\nSQLServerName=%s,%s\nSQLDataBase=%s\nuser=%s\nSQLindentify=1\n'
                % (host, port, name, user))
    return name, admin


def start(exe, env):
    """Starts the program; its output goes to a log file beside the pictures (a pipe nobody
    reads could fill and stop it)."""
    log = open(os.path.join(OUTDIR, 'velmora-%s-%d.log' % (ENGINE, len(PROCS) + 1)), 'w+b')
    p = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT)
    p.log = log
    PROCS.append(p)
    return p


def stop_all():
    """Kills and reaps every program this run started that is still running."""
    for p in PROCS:
        if p.poll() is None:
            p.kill()
            p.wait()


def whole_output(p):
    """Everything the program wrote (a sanitizer's report lands here)."""
    p.log.flush()
    p.log.seek(0)
    return p.log.read().decode(errors='replace')


def output(p):
    """The end of what the program wrote."""
    return whole_output(p)[-3000:]


def stacks(pid):
    """The threads' stacks of a program that does not end, for a report."""
    try:
        return subprocess.run(['gdb', '-p', str(pid), '-batch', '-ex', 'thread apply all bt 8'],
                              capture_output=True, text=True, timeout=60).stdout[-6000:]
    except (OSError, subprocess.SubprocessError) as e:
        return 'no stacks: %s' % e


LEAK_HEAD = 'ERROR: LeakSanitizer: detected memory leaks'


def system_leaks_only(text):
    """Whether a sanitized program's output reports leaks and nothing else, each leak allocated
    (as far as the sanitizer's default unwinder sees) inside system libraries alone (seen once in
    a close: 152 bytes Qt Core made at the end, holding two strings of Qt's D-Bus code, whose
    thread ends with the process). Those are what tests/lsan.supp lists where its patterns can
    reach; the unwinder stops at Qt's first frame, so no pattern names these. A leak with a frame
    of this program, or with no frame known beyond the sanitizer's own, is the program's."""
    if LEAK_HEAD not in text or re.search(r'ERROR: (AddressSanitizer|ThreadSanitizer)|runtime error:', text):
        return False
    report = text.split(LEAK_HEAD, 1)[1].split('\nSUMMARY:', 1)[0]
    leaks = re.findall(r'^(?:Direct|Indirect) leak of .*\n((?:[ \t]+#\d+ .*\n?)+)', report, re.M)
    if not leaks:
        return False
    for frames in leaks:
        known = [f for f in re.findall(r'#\d+ 0x[0-9a-f]+ (.*)', frames)
                 if '<unknown module>' not in f and not re.search(r'libsanitizer|/lib(asan|lsan|ubsan)\.so', f)]
        if not known or not all(re.search(r'\((/usr)?/lib/[^()]*\+0x[0-9a-f]+\)$', f.strip()) for f in known):
            return False
    return True


def exit_fault(p, rc):
    """Why the program's end is a failure ('' when it is none): any code but 0, except the
    address sanitizer's leak check (1) over leaks of system libraries only, which is printed."""
    if rc == 0:
        return ''
    text = whole_output(p)
    if rc == 1 and system_leaks_only(text):
        print('velmora ended with 1: LeakSanitizer reported leaks inside system libraries only:\n'
              + text[text.index(LEAK_HEAD):][-3000:], flush=True)
        return ''
    return 'velmora ended with %d' % rc


def ended(p, what, timeout=180):
    """Waits for the program's end and fails, with its output and stacks, unless it ended with 0."""
    try:
        rc = p.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        stack = stacks(p.pid)
        p.kill()
        p.wait()
        fail('velmora did not end %.0f s after %s:\n%s\n%s' % (timeout, what, output(p), stack))
    fault = exit_fault(p, rc)
    if fault:
        fail('%s after %s:\n%s' % (fault, what, output(p)))


def give_password(proc, password, pace=1):
    """A login asked for by the running console (the close's, the unlock's): the password typed
    until the dialog takes it (keys typed before it has the focus are lost, as on a loaded
    machine). Answers whether it went (or the program ended)."""
    login(proc.pid, 'admin', password, typed_code=False)
    for attempt in range(3):
        if attempt:
            # Again into the dialog (its caption may carry the program's name by now).
            dlg = windows(proc.pid, '^登录')
            if dlg:
                xdotool('windowfocus', '--sync', str(dlg[0]), check=False)
                time.sleep(0.3)
                xdotool('key', 'ctrl+a')
                xdotool('type', '--delay', '20', password)
                xdotool('key', 'Return')
        gone = time.time() + 3 * pace
        while time.time() < gone and proc.poll() is None and windows(proc.pid, '^登录'):
            time.sleep(0.1)
        if proc.poll() is not None or not windows(proc.pid, '^登录'):
            return True
    return False


def close_main(proc, main):
    x, y, w, h = geometry(main)
    # The close button at the right end of the caption bar; the client is locked: log in.
    xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
    xdotool('click', '1')
    if not give_password(proc, 'admin', slowdown(proc.args[0])):
        fail('the login dialog of the close does not take the password')
    ended(proc, 'the close')


def main():
    global OUTDIR, ENGINE
    exe, eventfeed, engine, outdir = sys.argv[1:5]
    OUTDIR, ENGINE = outdir, engine
    display = os.environ.get('VELMORA_TEST_DISPLAY')
    if not display:
        fail('VELMORA_TEST_DISPLAY is not set: run the tests through ./test.sh (scripts/testenv starts Xvfb)')
    os.makedirs(outdir, exist_ok=True)
    folder, runtime, prog, env = private_copy(exe, display, 'xrun')
    pg_db = None
    if engine == 'pg':
        pg_db, admin = pg_database(folder, 'vmt_xrun_%d' % os.getpid())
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

        # 7. Types the console has not loaded, and every loaded kind, read.
        unknown_types_read(eventfeed, folder, main_d)
        close_main(d, main_d)
        print('velmora X run (%s): login, second starts, main window, seeded map, events, new types, close: ok'
              % engine)
    finally:
        stop_all()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
        if pg_db:
            admin.cursor().execute('drop database if exists %s with (force)' % pg_db)


if __name__ == '__main__':
    main()
