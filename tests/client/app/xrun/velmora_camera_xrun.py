#!/usr/bin/env python3
"""Velmora with a camera on the device simulator, on the test Xvfb (the ways of velmora_xrun.py:
xdotool, ffmpeg's x11grab, pictures left in OUTDIR).

  velmora_camera_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR   (ENGINE: sqlite or pg)

1. A first start makes the database and the first map; eventfeed seeds a controller, two doors
   and one camera on devsim; a second operator lacks the right "OpenDoor".
2. The camera's frame shows the simulator's picture (PSNR against ffmpeg's decode of the clip),
   and again after F11 through every display mode: docked, window, full screen, docked.
Then, each on its own (a failure is reported and the next one still runs):
3. The status bar shows the version ahead of the program file's date-time.
4. Right-clicking a door opens no menu while locked; unlocked, its "开放时间..." item opens the
   door's time zone list; the operator without "OpenDoor" gets no list.
5. An entry event on a door of the camera's map writes a JPEG of the camera's picture and plays
   the camera's "SoundFileSaveOK" sound into an ALSA file device.
6. "系统" -> "事件类型" hides the map, "地图" shows it again, and F11 still switches it.
7. About shows the version too.
8. With two maps and ChangeTime set the pages take turns at that period.
"""
import configparser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402  (the shared X helpers)
from velmora_xrun import fail, xdotool, wait_window, geometry, login, start  # noqa: E402

PSNR_MIN = 25.0
CLIP_SIZE = (320, 240)
ENTRY = 11
SOUND = 'saveok.wav'
PAGE_SECONDS = 2
FFMPEG_LIMIT = 60  # seconds an ffmpeg helper may take (it takes well under one)
OPEN_DOOR_GROUP, OPEN_DOOR_BIT = 8, 2  # the right "OpenDoor" in the stored rights text


# --- pictures -----------------------------------------------------------------------------------

def ffmpeg(args):
    """Runs ffmpeg on a bound: one that does not end (a picture it cannot split, a busy machine)
    fails the run with its command instead of holding it until the test's own timeout."""
    try:
        subprocess.run(['ffmpeg', '-loglevel', 'error', '-y'] + args, check=True, timeout=FFMPEG_LIMIT)
    except subprocess.TimeoutExpired:
        fail('ffmpeg did not end within %d s: %s' % (FFMPEG_LIMIT, ' '.join(args)))


def grab_rect(x, y, w, h, png):
    src = '%s+%d,%d' % (os.environ['DISPLAY'], x, y)
    ffmpeg(['-f', 'x11grab', '-video_size', '%dx%d' % (w, h), '-i', src, '-frames:v', '1', png])


def best_psnr(picture, clip, w, h):
    """The highest PSNR (dB) of the picture against the clip's frames scaled to w x h."""
    stats = picture + '.psnr.txt'
    # The picture is read once and its frame repeated by the filter, so the run ends with the clip.
    ffmpeg(['-i', picture, '-i', clip, '-lavfi',
            '[0:v]scale=%d:%d,format=rgb24,loop=-1:1[g];[1:v]scale=%d:%d,format=rgb24[r];'
            '[g][r]psnr=stats_file=%s:shortest=1' % (w, h, w, h, stats), '-f', 'null', '-'])
    best = 0.0
    for line in open(stats):
        m = re.search(r'psnr_avg:(\S+)', line)
        if m:
            v = m.group(1)
            best = max(best, 99.0 if v == 'inf' else float(v))
    return best


def window_tree():
    """Every X window below the root: (id, x, y, w, h) in screen coordinates, with its parent."""
    out = subprocess.run(['xwininfo', '-root', '-tree'], capture_output=True, text=True).stdout
    wins, stack = {}, []
    for line in out.splitlines():
        m = re.match(r'^(\s*)(0x[0-9a-f]+) .*?\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)\s*$', line)
        if not m:
            continue
        depth = len(m.group(1))
        while stack and stack[-1][0] >= depth:
            stack.pop()
        wid = int(m.group(2), 16)
        wins[wid] = {'w': int(m.group(3)), 'h': int(m.group(4)), 'rx': int(m.group(5)), 'ry': int(m.group(6)),
                     'x': int(m.group(7)), 'y': int(m.group(8)), 'parent': stack[-1][1] if stack else None}
        stack.append((depth, wid))
    return wins


def viewable(wid):
    out = subprocess.run(['xwininfo', '-id', str(wid)], capture_output=True, text=True).stdout
    return 'IsViewable' in out


def video_area(tops):
    """The viewable native video area below one of the top-level windows: the deepest window of
    a size between the clip's and the frame's, its map object's window one level up."""
    wins = window_tree()

    def under(wid):
        while wid is not None:
            if wid in tops:
                return True
            wid = wins[wid]['parent']
        return False
    found = [w for w, g in wins.items() if 200 <= g['w'] <= 352 and 150 <= g['h'] <= 288 and under(w)]
    found = [w for w in found if viewable(w)]
    if not found:
        return None
    # The video panel and the frame body share one rectangle: either is the picture.
    wid = min(found, key=lambda w: wins[w]['w'] * wins[w]['h'])
    return wid, wins


def picture_shows(pid, clip, name, timeout=60):
    """Waits until the camera's area shows the clip; answers the area's window record."""
    end = time.time() + timeout
    last = 'no video area'
    while time.time() < end:
        tops = set(top_windows(pid))
        area = video_area(tops)
        if area:
            wid, wins = area
            g = wins[wid]
            png = os.path.join(xr.OUTDIR, '%s-%s.png' % (xr.ENGINE, name))
            grab_rect(g['x'], g['y'], g['w'], g['h'], png)
            db = best_psnr(png, clip, g['w'], g['h'])
            if db >= PSNR_MIN:
                return wid, wins
            last = 'PSNR %.1f dB in %dx%d at %d,%d' % (db, g['w'], g['h'], g['x'], g['y'])
        time.sleep(1)
    fail('the camera picture does not show (%s): %s' % (name, last))


def lightness(p):
    return (299 * p[0] + 587 * p[1] + 114 * p[2]) // 1000


def is_ink(p, back, apart=30):
    """Text, not ground: lighter or darker than the ground by more than apart (a style set's
    background may be a gradient or a picture, whose neighbouring colours differ a little)."""
    return abs(lightness(p) - lightness(back)) > apart


def word_gaps(raw, w, x0, x1, y0, y1):
    """Widths of the blank column runs between ink in a band of a grabbed picture (rows y0..y1,
    columns x0..x1); ink stands out from the ground of its column, the pixel just above the band
    (a gradient ground changes along the line)."""
    px = lambda x, y: raw[(y * w + x) * 3:(y * w + x) * 3 + 3]
    above = max(0, y0 - 1)
    ink = [any(is_ink(px(x, y), px(x, above), 12) for y in range(y0, y1)) for x in range(x0, x1)]
    gaps, run, seen = [], 0, False
    for on in ink:
        if on:
            if seen and run:
                gaps.append(run)
            seen, run = True, 0
        elif seen:
            run += 1
    return [g for g in gaps if g >= 3]


def version_before_date(gaps):
    """A version, two blanks, then the date-time: a blank run at least half again as wide as
    every blank run after it (the date-time's own blanks are single ones)."""
    return any(gaps[i] >= 1.5 * max(gaps[i + 1:]) for i in range(len(gaps) - 1))


def version_shows(raw, w, h):
    """The status bar's last field: the version, two blanks, the program file's date-time."""
    gaps = word_gaps(raw, w, w // 2, w - 4, h - 18, h - 2)
    return version_before_date(gaps), gaps


def about_version_shows(raw, w, h, top=32):
    """Some text line of the About box below its caption bar holds a version ahead of a date."""
    from collections import Counter
    def row_has_ink(y):
        row = [raw[(y * w + x) * 3:(y * w + x) * 3 + 3] for x in range(4, w - 4)]
        back = Counter(row).most_common(1)[0][0]
        return any(is_ink(p, back) for p in row)
    rows = [row_has_ink(y) for y in range(top, h)]
    bands, y = [], 0
    while y < len(rows):
        if rows[y]:
            y0 = y
            while y < len(rows) and rows[y]:
                y += 1
            bands.append((top + y0, top + y))
        y += 1
    # The version line is the one below the program's name at the top (the name and the publisher
    # lines further down have wide blanks of their own).
    top_lines = [(a, b) for a, b in bands if b - a >= 6 and a < h // 3]
    found = [word_gaps(raw, w, 4, w - 4, a, b) for a, b in (top_lines[1:] if len(top_lines) > 1 else top_lines)]
    return any(version_before_date(g) for g in found), found


# --- files -------------------------------------------------------------------------------------

def edit_ini(path, section, values):
    ini = configparser.ConfigParser(strict=False, interpolation=None)
    ini.optionxform = str
    if os.path.exists(path):
        ini.read(path, encoding='utf-8')
    name = next((s for s in ini.sections() if s.lower() == section.lower()), section)
    if not ini.has_section(name):
        ini.add_section(name)
    for k, v in values.items():
        for old in [o for o in ini.options(name) if o.lower() == k.lower()]:
            ini.remove_option(name, old)
        ini.set(name, k, str(v))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        ini.write(f, space_around_delimiters=False)


def ini_value(path, section, key):
    ini = configparser.ConfigParser(strict=False, interpolation=None)
    try:
        ini.read(path, encoding='utf-8')
    except (configparser.Error, UnicodeDecodeError):
        return None
    for s in ini.sections():
        if s.lower() == section.lower():
            for k, v in ini.items(s):
                if k.lower() == key.lower():
                    return v.strip()
    return None


def make_wav(path, seconds=0.3, rate=8000):
    frames = int(seconds * rate)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes((i * 37) & 0xFF for i in range(frames * 2)))
    return frames * 2


def rights_without(group, bit):
    """A rights text granting every node but one (four hexadecimal digits per group 1 to 15)."""
    return ''.join('%04X' % (0xFFFF & ~(1 << bit) if g == group else 0xFFFF) for g in range(1, 16))


# --- driving the program -------------------------------------------------------------------------

def new_windows(pid, before, timeout, lister=None):
    """Visible top-level windows of the program that were not there before, once some appear
    (lister: how to list them, top_windows by default)."""
    lister = lister or top_windows
    end = time.time() + timeout
    while time.time() < end:
        now = [w for w in lister(pid) if w not in before]
        if now:
            time.sleep(0.3)
            return [w for w in lister(pid) if w not in before]
        time.sleep(0.2)
    return []


def top_windows(pid):
    """The program's visible top-level windows (main window, map window, dialogs, menus); the
    search stops at the root's children (below them are hundreds of native child windows)."""
    r = subprocess.run(['xdotool', 'search', '--maxdepth', '1', '--all', '--onlyvisible', '--pid', str(pid),
                        '--name', '.*'], capture_output=True, text=True)
    return [int(w) for w in r.stdout.split()]


def title(wid):
    return subprocess.run(['xdotool', 'getwindowname', str(wid)], capture_output=True, text=True).stdout.strip()


def map_mode(run):
    return ini_value(run.config(), 'Map', 'Mode') or '0'


def press_f11(run, pid, want):
    """F11 on the window that has the map; waits until the stored display mode is want."""
    tops = top_windows(pid)
    target = next((w for w in tops if title(w) == '地图'), None) or wait_window(pid, '^Velmora( |$)')
    xdotool('windowfocus', '--sync', str(target))
    xdotool('key', 'F11')
    end = time.time() + 20
    while time.time() < end:
        if map_mode(run) == want:
            return
        time.sleep(0.3)
    fail('F11: the display mode stays %s, wanted %s' % (map_mode(run), want))


def map_canvas(pid, camera_place):
    """The window record (screen x, y) of the map canvas that holds the camera's object at
    camera_place."""
    area = video_area(set(top_windows(pid)))
    if not area:
        fail('no camera area to find the map by')
    wid, wins = area
    while wid is not None and (wins[wid]['rx'], wins[wid]['ry']) != camera_place:
        wid = wins[wid]['parent']
    if wid is None:
        fail('the camera object is not at %s on the map' % (camera_place,))
    return wins[wins[wid]['parent']]


def door_point(pid, door, camera_place):
    """Screen point in the middle of door number door (1, 2: grid cells 1, 2 after the
    controller), found from the map canvas that holds the camera's object."""
    canvas = map_canvas(pid, camera_place)
    return canvas['x'] + 10 + door * 140 + 65, canvas['y'] + 10 + 48


def move_to(x, y):
    """Moves the pointer (without --sync, which waits for a motion that never comes when the
    pointer is already there)."""
    xdotool('mousemove', str(x), str(y))
    time.sleep(0.15)


def right_click(x, y):
    move_to(str(x), str(y))
    xdotool('click', '3')


def system_menu(pid, main, keys):
    """Opens the system menu ("系统" in the caption bar) and walks it with the keys."""
    x, y, w, h = geometry(main)
    before = top_windows(pid)
    # The system button sits left of the caption buttons; its panel ends 120 pixels from the right.
    move_to(str(x + w - 120 - 28), str(y + 16))
    xdotool('click', '1')
    if not new_windows(pid, before, 5):
        grab_rect(0, 0, 1280, 1024, os.path.join(xr.OUTDIR, '%s-system-menu-missing.png' % xr.ENGINE))
        fail('the system menu does not open (screen in %s-system-menu-missing.png)' % xr.ENGINE)
    for k in keys:
        xdotool('key', k)
        time.sleep(0.15)
    xdotool('key', 'Return')


def login_as(pid, code, password, titled='^登录$'):
    """The login dialog with this code and password (it remembers the last code and starts in
    the password field, so focus goes back to the code field first, whatever the layout)."""
    dlg = wait_window(pid, titled)
    xdotool('windowfocus', '--sync', str(dlg))
    time.sleep(0.3)
    xdotool('key', 'shift+Tab')
    xdotool('key', 'ctrl+a')
    xdotool('type', '--delay', '20', code)
    xdotool('key', 'Tab')
    xdotool('key', 'ctrl+a')
    xdotool('type', '--delay', '20', password)
    xdotool('key', 'Return')


def shown_locked(main, want, pace):
    """A second for the lock's change, then until the status bar shows it (up to the build's
    slowdown in seconds in all): a step that reads the state too early toggles it back."""
    time.sleep(1)
    end = time.time() + pace - 1
    while time.time() < end and locked(main) != want:
        time.sleep(0.2)


def unlock(pid, main, code, password, pace=1):
    system_menu(pid, main, ['Down'])
    login_as(pid, code, password)
    shown_locked(main, False, pace)


def lock(pid, main, pace=1):
    system_menu(pid, main, ['Down'])
    shown_locked(main, True, pace)


def close_dialogs(pid, keep, pace=1):
    """Escape on every window of the program but those in keep, until none is left (within 3 s,
    stretched by pace: the build's slowdown)."""
    end = time.time() + 3 * pace
    while True:
        extra = [w for w in top_windows(pid) if w not in keep]
        if not extra:
            return
        if time.time() >= end:
            break
        xdotool('windowfocus', '--sync', str(extra[-1]), check=False)
        xdotool('key', 'Escape', check=False)
        time.sleep(0.5)
    fail('windows stay open: %s' % [title(w) for w in top_windows(pid) if w not in keep])


def open_time_zones(run, pid, main, point, index):
    """Right-click on the door, item number index of its menu; answers the windows that came."""
    keep = top_windows(pid)
    right_click(*point)
    if not new_windows(pid, keep, 3):
        return None
    for _ in range(index):
        xdotool('key', 'Down')
        time.sleep(0.1)
    xdotool('key', 'Return')
    return new_windows(pid, keep, 3), keep


def is_time_zone_list(wid):
    t = title(wid)
    _, _, w, h = geometry(wid)
    # Message boxes carry the software's name; the list is a dialog of its own, larger than one.
    return t not in ('Velmora', '地图', '') and w >= 300 and h >= 200


def door_menus(run, b, main_b, point):
    """No menu while locked; "开放时间..." opens the list unlocked; nothing without the right."""
    set_lock(b.pid, main_b, True, run.pace)
    keep = top_windows(b.pid)
    right_click(*point)
    came = new_windows(b.pid, keep, 2)
    if came:
        fail('a menu opens on a door while the client is locked: %s' % [title(w) for w in came])
    unlock(b.pid, main_b, 'admin', 'admin', run.pace)
    found = None
    for index in range(1, 12):
        got = open_time_zones(run, b.pid, main_b, point, index)
        if got is None:
            fail('no menu opens on a door of the unlocked client')
        came, keep = got
        lists = [w for w in came if is_time_zone_list(w)]
        if lists:
            x, y, w, h = geometry(lists[0])
            grab_rect(x, y, w, h, os.path.join(run.outdir, '%s-7-door-time-zones.png' % run.engine))
            found = index
        close_dialogs(b.pid, keep, run.pace)
        if found:
            break
    if not found:
        fail('no item of the door menu opens the time zone list')
    print('  "开放时间..." is item %d of the door menu' % found, flush=True)
    lock(b.pid, main_b, run.pace)
    unlock(b.pid, main_b, 'guard', 'guard', run.pace)
    got = open_time_zones(run, b.pid, main_b, point, found)
    if got:
        came, keep = got
        if any(is_time_zone_list(w) for w in came):
            fail('the operator without the right "OpenDoor" gets the time zone list')
        close_dialogs(b.pid, keep, run.pace)
    lock(b.pid, main_b, run.pace)
    unlock(b.pid, main_b, 'admin', 'admin', run.pace)




def capture_on_event(run):
    """An entry event on a door of the camera's map: a JPEG of the camera's picture, then its sound."""
    jpegs_before = set(find_jpegs(run.folder))
    run.run_feed('events', '--count', '1', '--type', str(ENTRY))
    jpeg = wait_new_jpeg(run.folder, jpegs_before)
    probe = json.loads(subprocess.run(['ffprobe', '-v', 'error', '-show_streams', '-of', 'json', jpeg],
                                      capture_output=True, text=True, check=True).stdout)
    stream = probe['streams'][0]
    if stream.get('codec_name') != 'mjpeg':
        fail('the capture %s is %s, not a JPEG' % (jpeg, stream.get('codec_name')))
    shutil.copy(jpeg, os.path.join(run.outdir, '%s-8-capture.jpg' % run.engine))
    db = best_psnr(jpeg, run.clip_path, stream['width'], stream['height'])
    if db < PSNR_MIN:
        fail('the capture is not the camera\'s picture: PSNR %.1f dB' % db)
    played = wait_sound(run.sound_out, run.wav_bytes)
    if played != run.wav_bytes:
        fail('the capture sound played %d bytes of %d' % (played, run.wav_bytes))



# --- the run -------------------------------------------------------------------------------------

class Run:
    def __init__(self, argv):
        self.exe, self.morvane, self.eventfeed, self.devsim_dir, self.engine, self.outdir = argv[1:7]
        xr.OUTDIR, xr.ENGINE = self.outdir, self.engine
        self.display = os.environ.get('VELMORA_TEST_DISPLAY')
        if not self.display:
            fail('VELMORA_TEST_DISPLAY is not set: run the tests through ./test.sh (scripts/testenv starts Xvfb)')
        os.environ['DISPLAY'] = self.display
        os.makedirs(self.outdir, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix='velmora-camxrun-')
        self.folder = os.path.join(self.tmp, 'prog')
        os.makedirs(self.folder)
        runtime = os.path.join(self.tmp, 'rt')
        os.makedirs(runtime, mode=0o700)
        shutil.copy(self.exe, self.folder)
        self.prog = os.path.join(self.folder, os.path.basename(self.exe))
        self.pace = xr.slowdown(self.exe)  # how much a bound on the console's pace is stretched
        lib = os.path.join(self.folder, 'VideoDll', 'Oskel', 'libMorvane.so')
        os.makedirs(os.path.dirname(lib))
        os.symlink(os.path.abspath(self.morvane), lib)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb')
        self.env.pop('QT_QPA_PLATFORMTHEME', None)
        self.feed = xr.load_module(self.eventfeed, 'eventfeed')
        self.sim = None
        self.pg_db = self.admin = None
        self.begun = time.time()

    def database(self):
        if self.engine != 'pg':
            return
        self.pg_db, self.admin = xr.pg_database(self.folder, 'vmt_camxrun_%d' % os.getpid())

    def clip(self):
        self.clip_path = os.path.join(self.tmp, 'clip.h264')
        subprocess.run([sys.executable, os.path.join(self.devsim_dir, 'makemedia.py'), '--codec', 'h264',
                        '--seconds', '1', '--fps', '25', '--size', '%dx%d' % CLIP_SIZE, '--pattern', 'testsrc',
                        self.clip_path], check=True, stdout=subprocess.DEVNULL)

    def start_sim(self):
        # Standard input stays a pipe: the simulator ends when this script does.
        self.sim = subprocess.Popen([sys.executable, os.path.join(self.devsim_dir, 'devsim.py'), '--port', '0',
                                     '--media', self.clip_path, '--size', '%dx%d' % CLIP_SIZE, '--fps', '25'],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=open(os.path.join(self.outdir, '%s-devsim.log' % self.engine), 'w'),
                                    text=True)
        ready = json.loads(self.sim.stdout.readline() or '{}')
        if ready.get('event') != 'ready':
            fail('devsim did not start: %s' % ready)
        self.sim.stdout.close()
        return ready['port']

    def first_start(self):
        # The first start makes the database and the first map; the program is closed again.
        a = start(self.prog, self.env)
        login(a.pid, 'admin', 'admin')
        main_a = wait_window(a.pid, '^Velmora( |$)')
        time.sleep(2)  # the close is refused until the start timer has run
        xr.close_main(a, main_a)

    def cameras_on_one_device(self, cameras):
        """The database, the clip and the simulator; the first start; then one controller with one
        door, and cameras cameras on the simulator."""
        self.database()
        self.clip()
        port = self.start_sim()
        self.first_start()
        self.run_feed('seed', '--controllers', '1', '--doors', '1', '--cameras', str(cameras),
                      '--camera-port', str(port))

    def run_feed(self, *args):
        subprocess.run([sys.executable, self.eventfeed, '--folder', self.folder, *args], check=True,
                       stdout=subprocess.DEVNULL)

    def sql(self, statement, params):
        """One statement on the installation database, values bound."""
        db = self.feed.Db(type('A', (), {'folder': self.folder, 'sqlite': None, 'pg_db': None})())
        db.run(statement, params)
        db.commit()

    def config(self):
        return xr_path(self.folder, 'Config.ini')

    def cleanup(self):
        xr.stop_all()
        if self.sim and self.sim.poll() is None:
            self.sim.terminate()
            self.sim.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)
        if self.pg_db:
            self.admin.cursor().execute('drop database if exists %s with (force)' % self.pg_db)


def status_version(run, main):
    w, h, raw = xr.grab(main, os.path.join(run.outdir, '%s-5-main.png' % run.engine))
    shows, gaps = version_shows(raw, w, h)
    if not shows:
        fail('the status bar shows no version before the date-time (blank runs %s)' % gaps)


def locked(main):
    """The status bar's lock text is red while the client is locked (and absent while not)."""
    w, h, raw = xr.grab(main, os.path.join(xr.OUTDIR, '%s-lock.png' % xr.ENGINE))

    def red(i):
        return raw[i] > 200 and raw[i + 1] < 90 and raw[i + 2] < 90
    return sum(1 for y in range(h - 18, h - 2) for x in range(0, w // 2) if red((y * w + x) * 3)) > 30


def unlock_if_locked(p, main, is_locked=None, titled='^登录$'):
    """Unlocked through the system menu's unlock and a login, when locked."""
    is_locked = is_locked or locked
    if not is_locked(main):
        return
    system_menu(p.pid, main, ['Down'])
    login_as(p.pid, 'admin', 'admin', titled)
    end = time.time() + 20
    while time.time() < end and is_locked(main):
        time.sleep(0.5)
    if is_locked(main):
        fail('the client does not unlock')


def set_lock(pid, main, want, pace=1):
    if locked(main) == want:
        return
    if want:
        lock(pid, main, pace)
    else:
        unlock(pid, main, 'admin', 'admin', pace)
    if locked(main) != want:
        fail('the client does not %s' % ('lock' if want else 'unlock'))


def event_types_then_map(run, b, main_b):
    system_menu(b.pid, main_b, ['Down'] * 4)
    # Gone within 1.5 s (the build's slowdown given).
    end = time.time() + 1.5 * run.pace
    while video_area(set(top_windows(b.pid))):
        if time.time() >= end:
            fail('the camera still shows %.1f s after the event types were docked' % (1.5 * run.pace))
        time.sleep(0.2)
    system_menu(b.pid, main_b, ['Down'] * 5)
    picture_shows(b.pid, run.clip_path, '9-camera-map-again', timeout=15)
    press_f11(run, b.pid, '1')
    picture_shows(b.pid, run.clip_path, '9-camera-map-again-window')
    press_f11(run, b.pid, '2')
    press_f11(run, b.pid, '0')


def about_box(run, b, main_b):
    """About is the second item from the end of the system menu; it shows the version."""
    keep = top_windows(b.pid)
    system_menu(b.pid, main_b, ['Up', 'Up'])
    about = new_windows(b.pid, keep, 5)
    if not about:
        fail('About does not open')
    x, y, w, h = geometry(about[0])
    w, h, raw = xr.grab(about[0], os.path.join(run.outdir, '%s-10-about.png' % run.engine))
    shows, lines = about_version_shows(raw, w, h)
    # A click on the background closes it.
    move_to(str(x + w // 2), str(y + h - 10))
    xdotool('click', '1')
    time.sleep(1)
    if not shows:
        fail('About shows no version before the date-time (blank runs per line %s)' % lines)


def camera_item_place(run):
    """(Left, Top) of the camera's video object as eventfeed stored it."""
    items = EF.records(EF.read_store(xr_path(run.folder, 'Map/MapItem.xml')).find('List'), 'MapItemID')
    item = next(rid for rid, rec in items if rec.get('DevType') == '8')
    cfg = EF.read_store(xr_path(run.folder, 'Map/MapObject/%d.xml' % item)).find('Config')
    return int(cfg.find('Left').text), int(cfg.find('Top').text)


def find_jpegs(folder):
    out = []
    for root, _, files in os.walk(folder):
        out += [os.path.join(root, f) for f in files if f.lower().endswith(('.jpg', '.jpeg'))]
    return out


def wait_new_jpeg(folder, before, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        new = [f for f in find_jpegs(folder) if f not in before and os.path.getsize(f) > 0]
        if new:
            time.sleep(0.5)
            return new[0]
        time.sleep(0.5)
    fail('the event wrote no capture file below the program folder')


def wait_sound(path, want, timeout=20):
    """Bytes the sound device received, once they stop growing (or reach want)."""
    end, last, still = time.time() + timeout, -1, 0
    while time.time() < end:
        n = os.path.getsize(path) if os.path.exists(path) else 0
        still = still + 1 if n == last and n > 0 else 0
        if n >= want or still >= 4:
            return n
        last = n
        time.sleep(0.5)
    return os.path.getsize(path) if os.path.exists(path) else 0


def pages(run):
    maps_path = xr_path(run.folder, 'Map/Map.xml')
    root = EF.read_store(maps_path)
    maps = EF.list_node(root, 'MapList')
    EF.add_record(maps, 'MapID', EF.MAP_FIELDS, {'MapID': 2, 'MapName': '地图2', 'MapfileName': '', 'Left': 0,
                                                 'Top': 0, 'ShowImage': 0, 'Color': 0x0000FF00})
    EF.write_store(maps_path, root)
    edit_ini(xr_path(run.folder, 'Map/mapform.ini'), 'Config', {'ChangeTime': PAGE_SECONDS})
    c = start(run.prog, run.env)
    login(c.pid, 'admin', 'admin', typed_code=False)
    main_c = wait_window(c.pid, '^Velmora( |$)')
    time.sleep(1)
    x, y, w, h = geometry(main_c)
    # A patch of bare map: white on the first map, the second map's green on the second.
    src = '%s+%d,%d' % (os.environ['DISPLAY'], x + 700, y + 450)
    seen = []  # (time, second page showing)
    end = time.time() + 6 * PAGE_SECONDS + 1
    while time.time() < end:
        t = time.time()
        raw = subprocess.run(['ffmpeg', '-loglevel', 'error', '-f', 'x11grab', '-video_size', '16x16', '-i', src,
                              '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'],
                             capture_output=True, check=True).stdout
        second = xr.count(raw, (0, 255, 0)) > 200
        if not seen or seen[-1][1] != second:
            seen.append((t, second))
        time.sleep(0.05)
    xr.grab(main_c, os.path.join(run.outdir, '%s-11-pages.png' % run.engine))
    print('  page changes at', ['%.1f' % (t - seen[0][0]) for t, _ in seen[1:]], flush=True)
    changes = [t for t, _ in seen[1:]]
    if len(changes) < 3:
        fail('the map pages changed %d times in %.1f s (ChangeTime %d)' % (len(changes), 6 * PAGE_SECONDS + 1,
                                                                           PAGE_SECONDS))
    gaps = [b - a for a, b in zip(changes, changes[1:])]
    mean = (changes[-1] - changes[0]) / len(gaps)
    # On the period on average; a late change (the UI thread busy, up to 1.5 s, the build's
    # slowdown given) is followed by an early one, but no change is skipped or doubled: as many
    # changes as periods in their span.
    late = 1.5 * run.pace
    if (any(not 0.5 <= g <= PAGE_SECONDS + late for g in gaps) or abs(mean - PAGE_SECONDS) > 0.4 or
            round((changes[-1] - changes[0]) / PAGE_SECONDS) != len(gaps)):
        fail('the pages change after %s s, not every %d s' % (['%.1f' % g for g in gaps], PAGE_SECONDS))
    xr.close_main(c, main_c)


def xr_path(folder, relative):
    """A path below the program folder, existing parts found without regard to case."""
    return EF.find_path(folder, relative)


EF = None


def main():
    global EF
    run = Run(sys.argv)
    EF = run.feed
    try:
        run.database()
        run.clip()
        port = run.start_sim()

        # 1. The first start makes the database and the first map.
        run.first_start()
        run.run_feed('seed', '--controllers', '1', '--doors', '2', '--employees', '1', '--cameras', '1',
                     '--camera-port', str(port), '--camera-sound', SOUND)
        run.wav_bytes = make_wav(os.path.join(run.folder, SOUND))
        run.sql('insert into TUser (UserCode, UserName, UserPassWord, PowerStr) values '
                '(%(c)s, %(n)s, %(p)s, %(r)s)', {'c': 'guard', 'n': 'guard', 'p': 'guard',
                                                 'r': rights_without(OPEN_DOOR_GROUP, OPEN_DOOR_BIT)})
        run.sql('insert into TUserArea (UserID, AreaID) select UserID, 0 from TUser where UserCode = %(c)s',
                {'c': 'guard'})
        edit_ini(xr_path(run.folder, 'Config/Stype/Stype0/Stype.ini'), 'Config',
                 {'CloseOpenDoorNemu': 0, 'OpenDoorAskUser': 0})
        run.sound_out = os.path.join(run.tmp, 'sound.raw')
        edit_ini(run.config(), 'Sound', {'PcmDevice': 'file:FILE=%s,FORMAT=raw' % run.sound_out})

        # 2. The camera's picture, docked and through every display mode.
        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        picture_shows(b.pid, run.clip_path, '5-camera-docked')
        camera_place = camera_item_place(run)
        for mode, name in (('1', 'window'), ('2', 'fullscreen'), ('0', 'docked-again')):
            press_f11(run, b.pid, mode)
            picture_shows(b.pid, run.clip_path, '6-camera-%s' % name)
        print('picture through every mode: ok (%.0f s since the start)' % (time.time() - run.begun), flush=True)
        # The steps below stand on their own: each failure is reported, and the next step runs
        # from a known state (map docked, client locked or unlocked as it needs).
        failed = []

        def step(name, fn, *args):
            print('step:', name, flush=True)
            before = top_windows(b.pid)
            begun = time.time()
            try:
                fn(*args)
                print('  ok (%.0f s)' % (time.time() - begun), flush=True)
            except SystemExit:
                failed.append(name)
                close_dialogs(b.pid, before, run.pace)

        # 3. The version in the status bar.
        step('version in the status bar', status_version, run, main_b)
        # 4. Door menus: none while locked; the time zone list unlocked; none without the right.
        step('door menus', door_menus, run, b, main_b, door_point(b.pid, 1, camera_place))
        set_lock(b.pid, main_b, False, run.pace)
        # 5. An entry event on a door of the camera's map: capture file and its sound.
        step('capture on an event', capture_on_event, run)
        # 6. Event types hide the map; "地图" brings it back, and F11 still works.
        step('event types, then the map', event_types_then_map, run, b, main_b)
        # 7. About from the system menu, with the version.
        step('About', about_box, run, b, main_b)
        set_lock(b.pid, main_b, True, run.pace)
        xr.close_main(b, main_b)
        # 8. Two maps, ChangeTime set: the pages take turns at that period.
        step('page cycling', pages, run)
        if failed:
            fail('%d of 6 checks failed: %s' % (len(failed), ', '.join(failed)))
        print('velmora camera X run (%s): ok' % run.engine)
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
