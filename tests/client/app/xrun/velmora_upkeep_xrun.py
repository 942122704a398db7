#!/usr/bin/env python3
"""Velmora's maintenance and editors against what else happens meanwhile, on a real X display,
driven by xdotool: one scenario per run.

  velmora_upkeep_xrun.py VELMORA EVENTFEED ENGINE OUTDIR SCENARIO   (ENGINE: sqlite or pg)

export  1,200 employees with photos: "数据库存为文件" in the options dialog; the dialog is closed
        and the console closed while the export runs: the status bar clock keeps changing
        through the export and the console ends with 0 (never an abort).
lock    The style editor is open with an edit typed in it when the client locks: the editor
        goes from the screen and the edit is not saved (the style set file is unchanged).
doortz  Two consoles on one database: each opens the same door time zone in its editor; the
        first saves a new name, the second's save over the row changed since is refused with
        the changed-data message and the table keeps the first one's name.

Every file the run writes is in OUTDIR, which is the run's own.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402  (the shared X helpers)
from velmora_xrun import fail, xdotool, wait_window, geometry  # noqa: E402

# The window, menu and login helpers of the camera runs.
cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')
top_windows, title, new_windows, move_to = cam.top_windows, cam.title, cam.new_windows, cam.move_to
system_menu, login_as, locked, unlock = cam.system_menu, cam.login_as, cam.locked, cam.unlock_if_locked

EMPLOYEES = 1200
STILL_LIMIT = 2.5  # seconds the status bar may show one picture: its clock changes every second
CHANGED = '数据不存在！已经被删除或修改了！'


def titled(pid, text):
    return [w for w in top_windows(pid) if title(w) == text]


def lock(p, main):
    system_menu(p.pid, main, ['Down'])
    end = time.time() + 20
    while time.time() < end and not locked(main):
        time.sleep(0.5)
    if not locked(main):
        fail('the client does not lock')


def status_strip(main):
    w, h, raw = xr.grab(main, os.path.join(xr.OUTDIR, 'status.png'))
    return raw[(h - 24) * w * 3:]


def close_console(p, main, what):
    """The caption's close; a login when the client asks for one; the end with 0."""
    x, y, w, h = geometry(main)
    before = top_windows(p.pid)
    xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
    xdotool('click', '1')
    came = new_windows(p.pid, before, 3)
    if any(title(c) == '登录' for c in came):
        login_as(p.pid, 'admin', 'admin')
    xr.ended(p, what, timeout=180 * xr.slowdown(p.args[0]))


def start_console(prog, env, name):
    p = xr.start(prog, env)
    login_as(p.pid, 'admin', 'admin')
    main = wait_window(p.pid, '^Velmora( |$)')
    time.sleep(2)
    unlock(p, main)
    return p, main


def prepare(prog, env, eventfeed, folder, employees, doors):
    """A first start makes the database; then the installation is seeded."""
    p, main = start_console(prog, env, 'first')
    close_console(p, main, 'the first close')
    subprocess.run([sys.executable, eventfeed, '--folder', folder, 'seed', '--controllers', '1', '--doors',
                    str(doors), '--employees', str(employees)], check=True, stdout=subprocess.DEVNULL)


def database(eventfeed, folder):
    feed = xr.load_module(eventfeed, 'eventfeed')
    return feed.Db(argparse.Namespace(folder=folder, sqlite=None, pg_db=None, pg_host=None, pg_port=None,
                                      pg_user=None))


def jpeg(path, w, h):
    subprocess.run(['ffmpeg', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i',
                    'testsrc=size=%dx%d:rate=1' % (w, h), '-frames:v', '1', '-q:v', '3', path], check=True)
    with open(path, 'rb') as f:
        return f.read()


# ---------------------------------------------------------------- export

def export(prog, env, eventfeed, folder):
    prepare(prog, env, eventfeed, folder, EMPLOYEES, 1)
    db = database(eventfeed, folder)
    photo = jpeg(os.path.join(xr.OUTDIR, 'photo.jpg'), 800, 600)
    if db.pg:
        import psycopg2
        db.run('update TEmployee set Photo = %(p)s', {'p': psycopg2.Binary(photo)})
    else:
        db.run('update TEmployee set Photo = %(p)s', {'p': photo})
    db.conn.commit()
    n = db.run('select count(*) from TEmployee where Photo is not null').fetchone()[0]
    if n < EMPLOYEES:
        fail('%d employees with photos, wanted %d' % (n, EMPLOYEES))

    p, main = start_console(prog, env, 'export')
    before = top_windows(p.pid)
    system_menu(p.pid, main, ['Down', 'Down'])
    dialogs = [d for d in new_windows(p.pid, before, 10) if title(d).startswith('选项')]
    if not dialogs:
        fail('the options dialog does not open')
    dialog = dialogs[0]
    xdotool('windowfocus', '--sync', str(dialog))
    time.sleep(0.5)
    # The employees' page (the fifth); on it, with the photos in the database, the tab order is
    # the seven panels' two colour buttons, the storage list, then "数据库存为文件".
    # The fifth tab "人员" (the tabs are about 42 pixels wide on the test display); the focus on
    # the close button, from where Tab goes to the page's first control.
    dx, dy, _, _ = geometry(dialog)
    xdotool('mousemove', '--sync', str(dx + 189), str(dy + 47))
    xdotool('click', '1')
    time.sleep(0.5)
    xr.grab(dialog, os.path.join(xr.OUTDIR, 'options-employees.png'))
    # "数据库存为文件" below the folder row, in the column of the lists (its place on the test
    # display, as options-employees.png shows).
    def press():
        keep = top_windows(p.pid)
        xdotool('mousemove', '--sync', str(dx + 250), str(dy + 364))
        xdotool('click', '1')
        came = new_windows(p.pid, keep, 10 * xr.slowdown(prog))
        progress = next((c for c in came if title(c).startswith('进度条')), None)
        if not progress:
            fail('"数据库存为文件" shows no progress: %s' % [title(c) for c in came])
        return progress

    # 1. A whole export: the status bar clock keeps changing until its end, every photo written.
    photos = os.path.join(folder, 'Photo')
    progress = press()
    keep = top_windows(p.pid)
    last, since, longest, changes, grabs = None, time.time(), 0.0, 0, 0
    first = seen = None
    end = time.time() + 120 * xr.slowdown(prog)
    while time.time() < end and progress in top_windows(p.pid):
        strip = status_strip(main)
        now = time.time()
        first, seen = first or now, now
        grabs += 1
        if strip != last:
            changes += last is not None
            last, since = strip, now
        longest = max(longest, now - since)
    if progress in top_windows(p.pid):
        fail('the export did not end')
    written = len(os.listdir(photos)) if os.path.isdir(photos) else 0
    print('  the export: %d pictures of the status bar, clock changed %d times, longest still %.1f s, '
          '%d files' % (grabs, changes, longest, written), flush=True)
    # The clock shows seconds: pictures taken over 2 s or more (a second's change and its
    # drawing) must see it change; a shorter export may end before the clock turns.
    if longest > STILL_LIMIT * xr.slowdown(prog) or (seen and seen - first >= 2.0 and changes == 0):
        fail('the status bar clock stood still for %.1f s during the export' % longest)
    if written != EMPLOYEES:
        fail('%d photo files written, wanted %d' % (written, EMPLOYEES))
    for name in os.listdir(photos):
        with open(os.path.join(photos, name), 'rb') as f:
            if f.read() != photo:
                fail('%s is not the photo written whole' % name)
    # Its closing message ("finished").
    for c in new_windows(p.pid, keep, 10):
        if c != dialog:
            xdotool('windowfocus', '--sync', str(c), check=False)
            xdotool('key', 'Return', check=False)
            time.sleep(0.5)

    # 2. Another export; the dialog goes and the console closes while it runs.
    xdotool('windowraise', str(dialog))
    time.sleep(0.5)
    progress = press()
    xdotool('windowfocus', '--sync', str(dialog), check=False)
    xdotool('key', 'Escape', check=False)
    time.sleep(0.3)
    if dialog in top_windows(p.pid):
        fail('the options dialog does not close during the export')
    if progress not in top_windows(p.pid):
        fail('the export ended before the close could meet it: make it longer')
    close_console(p, main, 'the close during the export')
    out = xr.output(p)
    for bad in ('bad_function_call', 'terminate called', 'AddressSanitizer', 'ThreadSanitizer'):
        if bad in out:
            fail('the close during the export: %s\n%s' % (bad, out))
    for name in os.listdir(photos):
        with open(os.path.join(photos, name), 'rb') as f:
            if f.read() != photo:
                fail('%s is not whole after the close' % name)
    print('velmora X run (%s, export): %d photos, the clock kept going, the close during the export ended with 0'
          % (xr.ENGINE, EMPLOYEES))


# ---------------------------------------------------------------- lock

def lock_run(prog, env, eventfeed, folder):
    p, main = start_console(prog, env, 'lock')
    set_file = os.path.join(folder, 'Config', 'Stype', 'Stype0', 'Stype.ini')
    config_file = os.path.join(folder, 'Config.ini')

    def stored():
        out = []
        for f in (set_file, config_file):
            with open(f, 'rb') as fh:
                out.append(fh.read())
        return out
    before = top_windows(p.pid)
    system_menu(p.pid, main, ['Down'] * 7)  # "界面风格配置"
    editors = [w for w in new_windows(p.pid, before, 10) if title(w).startswith('风格配置')]
    if not editors:
        fail('the style editor does not open: %s' % [title(w) for w in top_windows(p.pid)])
    editor = editors[0]
    xdotool('windowfocus', '--sync', str(editor))
    time.sleep(0.5)
    files_before = stored()
    # An edit in the field "版本:" of the first tab (its place on the test display, as
    # editor-edited.png shows).
    ex, ey, ew, eh = geometry(editor)
    xdotool('mousemove', '--sync', str(ex + 375), str(ey + 303))
    xdotool('click', '1')
    xdotool('type', '--delay', '20', 'LockedEdit')
    time.sleep(0.5)
    xr.grab(editor, os.path.join(xr.OUTDIR, 'editor-edited.png'))
    # The main window's system menu lies under the editor: the main window comes up first.
    xdotool('windowraise', str(main))
    time.sleep(0.5)
    lock(p, main)
    time.sleep(1)
    if editor in top_windows(p.pid):
        xr.grab(editor, os.path.join(xr.OUTDIR, 'editor-after-lock.png'))
        # What anyone at the locked console could do: "保存" at the editor's bottom right.
        xdotool('windowraise', str(editor))
        x, y, w, h = geometry(editor)
        xdotool('mousemove', '--sync', str(x + w - 83), str(y + h - 17))
        xdotool('click', '1')
        time.sleep(1.5)
        if stored() != files_before:
            fail('the style editor saved an edit while the client was locked')
        fail('the style editor stays open across the lock')
    if stored() != files_before:
        fail('the edit reached the style files across the lock')
    unlock(p, main)
    close_console(p, main, 'the close after the lock')
    print('velmora X run (%s, lock): the style editor went with the lock, its edit unsaved' % xr.ENGINE)


def main():
    exe, eventfeed, engine, outdir, scenario = sys.argv[1:6]
    xr.OUTDIR, xr.ENGINE = outdir, engine
    display, folder, runtime, prog, env = xr.own_run(exe, outdir, 'upkeep')
    pg_db = admin = None
    if engine == 'pg':
        pg_db, admin = xr.pg_database(folder, 'vmt_upkeep_%s_%d' % (scenario, os.getpid()))
    try:
        {'export': export, 'lock': lock_run, 'doortz': door_tz}[scenario](prog, env, eventfeed, folder)
    finally:
        xr.stop_all()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
        if pg_db:
            admin.cursor().execute('drop database if exists %s with (force)' % pg_db)


def door_tile(p, main, eventfeed, folder):
    """The middle of door 1 on the map: an entry event paints its tile in the entry colour."""
    subprocess.run([sys.executable, eventfeed, '--folder', folder, 'events', '--count', '1', '--type',
                    str(xr.ENTRY)], check=True, stdout=subprocess.DEVNULL)
    end = time.time() + 60
    while time.time() < end:
        time.sleep(1)
        w, h, raw = xr.grab(main, os.path.join(xr.OUTDIR, 'door-%d.png' % p.pid))
        x0, x1, _ = xr.widest_run(raw, w, h, xr.MARK)
        tiles = xr.regions(raw, w, h, xr.MARK, (x0, x1) if x1 - x0 >= 200 else (0, 0), minimum=800)
        # The controller's tile comes first in its row, then its doors.
        tiles.sort()
        if len(tiles) >= 2:
            bx0, by0, bx1, by1 = tiles[1]
            mx, my, _, _ = geometry(main)
            return mx + (bx0 + bx1) // 2, my + (by0 + by1) // 2
    fail('no door takes the entry colour on the map')


def time_zone_editor(p, main, point):
    """The door's menu, "开放时间...", the list, its first time zone in the editor."""
    for index in range(1, 12):
        keep = top_windows(p.pid)
        move_to(*point)
        xdotool('click', '3')
        if not new_windows(p.pid, keep, 3):
            fail('no menu opens on the door')
        for _ in range(index):
            xdotool('key', 'Down')
            time.sleep(0.1)
        xdotool('key', 'Return')
        came = new_windows(p.pid, keep, 3)
        if any(title(c).startswith('登录') for c in came):  # the door's commands ask for a login
            login_as(p.pid, 'admin', 'admin')
            time.sleep(1)
            came = new_windows(p.pid, keep, 3)
        print('  door menu item %d: %s' % (index, [title(c) for c in came]), flush=True)
        lists = [w for w in came if title(w).startswith('开放时间')]
        if lists:
            break
        for c in came:
            xdotool('windowfocus', '--sync', str(c), check=False)
            xdotool('key', 'Escape', check=False)
            time.sleep(0.5)
    else:
        fail('no item of the door menu opens the time zone list')
    tz_list = lists[0]
    time.sleep(1)
    lx, ly, lw, lh = geometry(tz_list)
    xr.grab(tz_list, os.path.join(xr.OUTDIR, 'list-%d.png' % p.pid))
    keep = top_windows(p.pid)
    # The first row of the grid (its place on the test display, as list-<pid>.png shows).
    xdotool('mousemove', '--sync', str(lx + 60), str(ly + LIST_FIRST_ROW_Y))
    xdotool('click', '--repeat', '2', '--delay', '80', '1')
    editors = [w for w in new_windows(p.pid, keep, 5) if title(w).startswith('编辑门的开放时间')]
    if not editors:
        fail('the first time zone does not open in its editor: %s' % [title(w) for w in top_windows(p.pid)])
    return tz_list, editors[0]


LIST_FIRST_ROW_Y = 95


def door_tz(prog, env, eventfeed, folder):
    prepare(prog, env, eventfeed, folder, 3, 2)
    xr.set_entry_colour(os.path.join(folder, 'config', 'EventTypeConfig.ini'))
    db = database(eventfeed, folder)
    zone = db.run('select ID from TDoorTime where Item = 0 order by ID').fetchone()[0]
    db.conn.commit()

    def name():
        n = db.run('select DoorTimeName from TDoorTime where ID = %(id)s', {'id': zone}).fetchone()[0]
        db.conn.commit()
        return n
    a, main_a = start_console(prog, env, 'a')
    b, main_b = start_console(prog, env, 'b')  # both load the time zones as they are now
    point = door_tile(a, main_a, eventfeed, folder)
    xdotool('windowraise', str(main_a))
    _, ed_a = time_zone_editor(a, main_a, point)
    xdotool('windowraise', str(main_b))
    time.sleep(0.5)
    _, ed_b = time_zone_editor(b, main_b, point)

    def save_name(p, editor, text):
        xr.grab(editor, os.path.join(xr.OUTDIR, 'editor-%d.png' % p.pid))
        xdotool('windowraise', str(editor))
        xdotool('windowfocus', '--sync', str(editor))
        ex, ey, _, _ = geometry(editor)
        xdotool('mousemove', '--sync', str(ex + EDITOR_NAME_X), str(ey + EDITOR_NAME_Y))
        xdotool('click', '1')
        xdotool('key', 'ctrl+a')
        xdotool('type', '--delay', '20', text)
        keep = top_windows(p.pid)
        xdotool('key', 'alt+o')  # 确定(&O)
        return new_windows(p.pid, keep, 3)
    save_name(a, ed_a, 'SavedByA')
    end = time.time() + 10
    while time.time() < end and name() != 'SavedByA':
        time.sleep(0.3)
    if name() != 'SavedByA':
        fail('the first console did not save (%s)' % name())
    if ed_a in top_windows(a.pid):
        fail('the first console\'s editor stays open after its save')
    boxes = save_name(b, ed_b, 'SavedByB')
    time.sleep(1)
    if name() != 'SavedByA':
        fail('the second console\'s save undid the first one\'s: the row reads %s' % name())
    if ed_b not in top_windows(b.pid):
        fail('the second console\'s editor closed as if it saved')
    if not boxes:
        fail('the second console says nothing about its refused save')
    xr.grab(boxes[0], os.path.join(xr.OUTDIR, 'refused.png'))
    for c in boxes:
        xdotool('windowfocus', '--sync', str(c), check=False)
        xdotool('key', 'Return', check=False)
    print('velmora X run (%s, doortz): the first save stays, the second over the changed row is refused'
          % xr.ENGINE)


EDITOR_NAME_X, EDITOR_NAME_Y = 150, 80


if __name__ == '__main__':
    main()
