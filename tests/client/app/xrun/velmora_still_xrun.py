#!/usr/bin/env python3
"""The console's window never stands still over 200 ms while its database does not answer, on a
real X display, driven by xdotool; the stand-still is seen from outside by the window manager's
ping (xping.py): the window answers from its event loop or not at all.

  velmora_still_xrun.py VELMORA OUTDIR SCENARIO [SLOWSYNC]

login    Another program (the sqlite3 shell, BEGIN EXCLUSIVE) holds the data file for writing at
         the login: from the OK until the box that says so, the login dialog answers; once the
         program lets go, the console starts.
running  The file is held so while the console runs: the login of an unlock (its log entry is
         refused) and the retries after it leave the main window answering; once let go, the
         entry reaches table TLog.
slowdisk As running, on a disk slow to sync: SLOWSYNC (slowsync.c) loaded into the console makes
         each of its syncs 300 ms longer; the window's thread syncs nothing while it answers.
close    A PostgreSQL server (a private one, scripts/pgcluster) that takes connections and never
         answers (every process of it halted) at the close: the windows answer all through the
         shut-down and the console ends within 5 s.

Every file the run writes is in OUTDIR, which is the run's own.
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402  (the shared X helpers)
import xping  # noqa: E402
from velmora_xrun import fail, xdotool, wait_window, geometry  # noqa: E402

cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')
top_windows, title, new_windows, system_menu = cam.top_windows, cam.title, cam.new_windows, cam.system_menu

STILL_LIMIT_MS = 200  # the longest the window may stand still, the machine's share taken out
# Two answers lie up to one round of pings further apart than the stand-still between them (the
# last ping before it may have been answered a round before it began): the bound takes that in.
PING_SLACK_MS = xping.PERIOD * 1000
SHUTDOWN_LIMIT = 5.0  # seconds from the close to the end of the process
IN_USE = '另一个程序使用'


def still_ok(result, what, exe):
    """Fails when the window stood still longer than the limit (stretched for a sanitizer build,
    whose every step runs several times slower) or never answered."""
    print('  %s: %d answers, longest stand-still %.0f ms (%.0f ms less %.0f ms waiting for a processor)'
          % (what, result['answers'], result['own_ms'], result['gap_ms'], result['machine_ms']), flush=True)
    if result['gaps']:
        print('  gaps over 100 ms (from and length in s, the window thread\'s kernel states, the pinger\'s '
              'longest pause in ms): %s' % result['gaps'][:20], flush=True)
    if result['answers'] == 0:
        fail('the window never answered during %s' % what)
    limit = STILL_LIMIT_MS * xr.slowdown(exe) + PING_SLACK_MS
    if result['own_ms'] > limit:
        fail('the window stood still %.0f ms during %s (limit %d ms)' % (result['own_ms'], what, limit))


def login_as(pid, code, password):
    """The login dialog (titled 登录, the program's name after it once the main window is up)
    with this code and password."""
    cam.login_as(pid, code, password, '^登录')


def locked(main):
    """The status bar's lock text is red while the client is locked (the camera runs' test, on
    the part of the window on the screen: a long status text may widen it past the edge)."""
    x, y, w, h = geometry(main)
    w = min(w, 1280 - x)
    png = os.path.join(xr.OUTDIR, 'lock.png')
    cam.grab_rect(x, y + h - 18, w // 2, 16, png)
    raw = subprocess.run(['ffmpeg', '-loglevel', 'error', '-i', png, '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'],
                         capture_output=True, check=True).stdout
    return sum(1 for i in range(0, len(raw), 3) if raw[i] > 200 and raw[i + 1] < 90 and raw[i + 2] < 90) > 30


def unlock(p, main):
    cam.unlock_if_locked(p, main, locked, '^登录')


def close_console(p, main, what, limit=None):
    """The caption's close, a login when the client asks for one, the end with 0: answers the
    seconds from the click (the login's typing taken out) to the end."""
    x, y, w, h = geometry(main)
    before = top_windows(p.pid)
    begun = time.time()
    if x + w <= 1280:
        xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
        begun = time.time()
        xdotool('click', '1')
    else:
        # A long status text widened the window past the screen's edge, its caption's close
        # with it: the close as a window manager asks for it.
        closer = xping.Pinger(os.environ['DISPLAY'], p.pid)
        closer.ask_to_close(main)
        closer.close()
    came = new_windows(p.pid, before, 3)
    if any(title(c).startswith('登录') for c in came):
        login_as(p.pid, 'admin', 'admin')
        begun = time.time()
    try:
        p.wait(timeout=30 * xr.slowdown(p.args[0]))
    except subprocess.TimeoutExpired:
        cam.grab_rect(0, 0, 1280, 1024, os.path.join(xr.OUTDIR, 'not-ended.png'))
        print('  still open after %s: %s' % (what, [title(w) for w in top_windows(p.pid)]), flush=True)
    xr.ended(p, what, timeout=180 * xr.slowdown(p.args[0]))
    return time.time() - begun


def start_console(prog, env):
    p = xr.start(prog, env)
    login_as(p.pid, 'admin', 'admin')
    # The window found is the one returned: a second search, made only to return it, once came
    # back empty a moment after the first had found it (the login dialog going meanwhile).
    end, main = time.time() + 240, None
    while time.time() < end and not main:
        main = main_window(p.pid)
        if not main:
            time.sleep(0.3)
    if not main:
        fail('no main window after the login')
    time.sleep(2)
    return p, main


def main_window(pid):
    """The main window once it is shown (the program's boxes bear its name too: the main
    window is the one as wide as the screen's most)."""
    for w in xr.windows(pid, '^Velmora( |$)'):
        if geometry(w)[2] >= 800:
            return w
    return None


def data_file(folder):
    """The SQLite data file the first start made in the installation."""
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, 'rb') as f:
                if f.read(16) == b'SQLite format 3\x00':
                    return path
    fail('no SQLite data file in the installation after its first start')


class ShellLock:
    """The sqlite3 shell holding the data file for writing (BEGIN EXCLUSIVE)."""

    def __init__(self, path):
        self.shell = subprocess.Popen(['sqlite3', path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      text=True)
        self.shell.stdin.write("BEGIN EXCLUSIVE;\nselect 'lo' || 'cked';\n")
        self.shell.stdin.flush()
        if self.shell.stdout.readline().strip() != 'locked':
            fail('the sqlite3 shell did not take the write lock')

    def release(self):
        self.shell.communicate("COMMIT;\n.quit\n", timeout=30)
        if self.shell.returncode != 0:
            fail('the sqlite3 shell ended with %d' % self.shell.returncode)

    def kill(self):
        if self.shell.poll() is None:
            self.shell.kill()
            self.shell.wait()


def first_start(prog, env):
    p, main = start_console(prog, env)
    close_console(p, main, 'the first close')


# ---------------------------------------------------------------- login

def login_held(prog, env, folder, display):
    first_start(prog, env)
    held = ShellLock(data_file(folder))
    try:
        p = xr.start(prog, env)
        dlg = wait_window(p.pid, '^登录')
        pinger = xping.Pinger(display, p.pid)
        pinger.start()
        before = top_windows(p.pid)
        login_as(p.pid, 'admin', 'admin')
        pinger.reset()  # from the OK on
        pressed = time.time()
        came = new_windows(p.pid, before, 10 * xr.slowdown(prog))
        result = pinger.stop()
        print('  the box came %.1f s after the OK' % (time.time() - pressed), flush=True)
        pinger.close()
        if not came:
            fail('the login on the held file says nothing')
        xr.grab(came[0], os.path.join(xr.OUTDIR, 'login-told.png'))
        print('  told in: %s' % [title(c) for c in came], flush=True)
        still_ok(result, 'the login on the held file', prog)
        if dlg not in top_windows(p.pid):
            fail('the login dialog went while the file was held')
        # The other program lets go; the box is confirmed, then whatever the console offers
        # (its link dialog) as it is.
        held.release()
        # The box has only its OK (Return); the link dialog's is 确定(&O).
        main, presses, alone = None, 0, 0
        end = time.time() + 60 * xr.slowdown(prog)
        while time.time() < end:
            main = main_window(p.pid)
            if main:
                break
            tops = [w for w in top_windows(p.pid) if not title(w).startswith('登录')]
            if tops:
                xdotool('windowfocus', '--sync', str(tops[-1]), check=False)
                xdotool('key', ('Return', 'alt+o')[presses % 2], check=False)
                presses += 1
                alone = 0
            else:
                alone += 1
                if alone == 3:  # the login dialog alone: its OK once more
                    login_as(p.pid, 'admin', 'admin')
            time.sleep(1)
        if main is None:
            cam.grab_rect(0, 0, 1280, 1024, os.path.join(xr.OUTDIR, 'not-started.png'))
            fail('the console does not start once the file is let go: %s' % [title(w) for w in top_windows(p.pid)])
        time.sleep(2)
        close_console(p, main, 'the close after the held login')
    finally:
        held.kill()
    print('velmora still X run (login): the login dialog answered while the file was held; the start went on')


# ---------------------------------------------------------------- running

def running_held(prog, env, folder, display):
    first_start(prog, env)
    path = data_file(folder)
    p, main = start_console(prog, env)
    unlock(p, main)
    lock_menu = ['Down']
    system_menu(p.pid, main, lock_menu)  # 锁定
    end = time.time() + 20
    while time.time() < end and not locked(main):
        time.sleep(0.5)
    if not locked(main):
        fail('the client does not lock')
    held = ShellLock(path)
    try:
        pinger = xping.Pinger(display, p.pid)
        pinger.start()
        time.sleep(1)
        # The unlock's login writes its log entry: refused, told, retried from the event loop.
        unlock(p, main)
        time.sleep(3)
        result = pinger.stop()
        pinger.close()
        cam.grab_rect(0, 0, 1280, 1024, os.path.join(xr.OUTDIR, 'running-held.png'))
        still_ok(result, 'the unlock and the retries on the held file', prog)
        # The in-use notice (the data file's whole path in it) is cut to the status bar's room:
        # the window keeps to the screen, its caption's close with it.
        x, _, w, _ = geometry(main)
        if x + w > 1280:
            fail('the in-use notice widened the window past the screen\'s edge (%d px from %d)' % (w, x))
        with sqlite3.connect(path, timeout=0.2) as db:
            logins_held = db.execute("select count(*) from TLog").fetchone()[0]
        held.release()
        # Once let go, the refused entry reaches the table (the retry within a few seconds).
        end = time.time() + 10 * xr.slowdown(prog)
        db = sqlite3.connect(path, timeout=2)
        while time.time() < end:
            n = db.execute("select count(*) from TLog").fetchone()[0]
            if n > logins_held:
                break
            time.sleep(0.3)
        db.close()
        if n <= logins_held:
            fail('the unlock\'s log entry never reached TLog once the file was let go (%d rows)' % n)
        close_console(p, main, 'the close after the held file')
    finally:
        held.kill()
    print('velmora still X run (running): the window answered while the file was held; the log entry kept')


# ---------------------------------------------------------------- close

def close_hung(prog, env, folder, display):
    tool = os.environ.get('VELMORA_TEST_PGCLUSTER')
    if not tool:
        fail('VELMORA_TEST_PGCLUSTER is not set: run the tests through ./test.sh (scripts/testenv)')
    cluster = '/tmp/velmora-still-%d' % os.getpid()

    def server(cmd):
        subprocess.run([tool, cmd, cluster], check=True)
    server('new')
    try:
        with open(os.path.join(folder, 'DataConfig.ini'), 'w') as f:
            f.write('[System]\nDBtype=1\nSQLServerName=%s,%s\nSQLDataBase=velmora_test\nuser=%s\nSQLindentify=1\n'
                    % (cluster, os.environ['VELMORA_TEST_PGPORT'], os.environ['VELMORA_TEST_PGUSER']))
        p, main = start_console(prog, env)
        unlock(p, main)
        time.sleep(2)
        server('hang')
        pinger = xping.Pinger(display, p.pid)
        pinger.start()
        # Long enough for the event readers' next statements to be under way on the hung server.
        time.sleep(4)
        took = close_console(p, main, 'the close on the hung server')
        result = pinger.stop()
        pinger.close()
        print('  the console ended %.1f s after the close' % took, flush=True)
        still_ok(result, 'the shut-down on the hung server', prog)
        limit = SHUTDOWN_LIMIT * xr.slowdown(prog) + xr.exit_grace(prog)
        if took > limit:
            fail('the shut-down took %.1f s on the hung server (limit %.0f s)' % (took, limit))
    finally:
        subprocess.run([tool, 'drop', cluster])
    print('velmora still X run (close): the windows answered through the shut-down on the hung server')


def slow_disk(prog, env, folder, display):
    shim = sys.argv[4] if len(sys.argv) > 4 else ''
    if not os.path.isfile(shim):
        fail('slowdisk needs the slow-sync library (the test passes it): %r' % shim)
    env = dict(env, LD_PRELOAD=shim, VM_SLOW_SYNC_MS='300',
               # A sanitizer's runtime asks to come first among the preloaded libraries.
               ASAN_OPTIONS=(os.environ.get('ASAN_OPTIONS', '') + ':verify_asan_link_order=0').lstrip(':'))
    running_held(prog, env, folder, display)


def main():
    exe, outdir, scenario = sys.argv[1:4]
    xr.OUTDIR, xr.ENGINE = outdir, 'pg' if scenario == 'close' else 'sqlite'
    display, folder, runtime, prog, env = xr.own_run(exe, outdir, 'still')
    try:
        {'login': login_held, 'running': running_held, 'close': close_hung,
         'slowdisk': slow_disk}[scenario](prog, env, folder, display)
    finally:
        xr.stop_all()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == '__main__':
    main()
