#!/usr/bin/env python3
"""F11's map window with a camera on the map, on a display of its own at 1366x768, under openbox
(wm) or with no window manager (bare); keys and pointer through XTest (xdotool).

  velmora_f11_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR OUTDIR wm|bare

1. Six F11 presses go twice through docked, window and full screen: each window step is a
   window smaller than the screen with a caption to move and close it by (the window
   manager's, or without one the program's own), and the size stored is that window's.
2. The window's close (Alt+F4 under openbox, its own caption's close without one) docks the
   map; the next F11 gives the window again, not the full screen.
3. A start after a kill in full screen (Mode=2 stored): F11 docks, F11 gives the window.
4. A modal dialog minimised (its caption's minimise) leaves a console that answers: no modal
   dialog stays hidden, and the main window takes F11 once the dialog is closed.
5. Keyboard only: Alt+S opens the system menu (unlock, options reached by keys); Tab reaches the
   caption's close, and Space there asks for the login as the pointer's close does while locked.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402  (the shared X helpers)
from velmora_xrun import fail, xdotool, wait_window, geometry  # noqa: E402
from wmdisplay import WmDisplay, WIDTH, HEIGHT  # noqa: E402
from velmora_camera_xrun import ini_value, grab_rect, title, CLIP_SIZE  # noqa: E402
from velmora_wm_xrun import top_windows, new_windows, frame_geometry, frame_extents, drag  # noqa: E402
from velmora_windows_xrun import iconic  # noqa: E402


class Run:
    def __init__(self, argv):
        self.exe, self.morvane, self.eventfeed, self.devsim_dir, self.outdir, kind = argv[1:7]
        self.wm = kind == 'wm'
        xr.OUTDIR, xr.ENGINE = self.outdir, 'f11-' + kind
        os.makedirs(self.outdir, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix='velmora-f11-')
        self.folder = os.path.join(self.tmp, 'prog')
        os.makedirs(self.folder)
        runtime = os.path.join(self.tmp, 'rt')
        os.makedirs(runtime, mode=0o700)
        shutil.copy(self.exe, self.folder)
        self.prog = os.path.join(self.folder, os.path.basename(self.exe))
        lib = os.path.join(self.folder, 'VideoDll', 'Oskel', 'libMorvane.so')
        os.makedirs(os.path.dirname(lib))
        os.symlink(os.path.abspath(self.morvane), lib)
        self.runtime = runtime
        self.env = None
        self.sim = None

    def use_display(self):
        """The program's environment on the display just made."""
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM='xcb')
        self.env.pop('QT_QPA_PLATFORMTHEME', None)

    def start_sim(self):
        clip = os.path.join(self.tmp, 'clip.h264')
        subprocess.run([sys.executable, os.path.join(self.devsim_dir, 'makemedia.py'), '--codec', 'h264',
                        '--seconds', '1', '--fps', '25', '--size', '%dx%d' % CLIP_SIZE, '--pattern', 'testsrc',
                        clip], check=True, stdout=subprocess.DEVNULL)
        # Standard input stays a pipe: the simulator ends when this script does.
        self.sim = subprocess.Popen([sys.executable, os.path.join(self.devsim_dir, 'devsim.py'), '--port', '0',
                                     '--media', clip, '--size', '%dx%d' % CLIP_SIZE, '--fps', '25'],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=open(os.path.join(self.outdir, 'devsim.log'), 'w'), text=True)
        ready = json.loads(self.sim.stdout.readline() or '{}')
        if ready.get('event') != 'ready':
            fail('devsim did not start: %s' % ready)
        self.sim.stdout.close()
        return ready['port']

    def config(self):
        return os.path.join(self.folder, 'Config.ini')

    def map_mode(self):
        return ini_value(self.config(), 'Map', 'Mode') or '0'

    def stored_size(self):
        return tuple(int(ini_value(self.config(), 'Map', k) or 0) for k in ('Width', 'Height'))

    def cleanup(self):
        xr.stop_all()
        if self.sim and self.sim.poll() is None:
            self.sim.terminate()
            self.sim.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


def map_windows(p, main):
    return [w for w in top_windows(p.pid) if w != main and title(w).startswith('地图')]


def outer(run, wid):
    """The window's outer rectangle: the window manager's frame, or the window itself."""
    return frame_geometry(wid) if run.wm else geometry(wid)


def press_f11(run, p, main, want, what):
    """F11 on the window that has the map; waits for the stored mode and the window it shows."""
    maps = map_windows(p, main)
    target = maps[0] if maps else main
    xdotool('windowfocus', '--sync', str(target))
    time.sleep(0.3)
    xdotool('key', 'F11')
    end = time.time() + 15
    while time.time() < end:
        maps = map_windows(p, main)
        if run.map_mode() == want and bool(maps) == (want != '0'):
            break
        time.sleep(0.3)
    else:
        fail('%s: F11 gave display mode %s (map windows %s), wanted %s' % (what, run.map_mode(), maps, want))
    time.sleep(1.5)
    return map_windows(p, main)


def own_window(run, m, what):
    """A window smaller than the screen with a caption to move and close it by; answers its
    outer rectangle."""
    fx, fy, fw, fh = outer(run, m)
    png = os.path.join(run.outdir, '%s-%s.png' % (xr.ENGINE, what.replace(' ', '-')))
    grab_rect(0, 0, WIDTH, HEIGHT, png)
    if fw >= WIDTH or fh >= HEIGHT:
        fail('%s: the map\'s own window covers %s, the screen is %dx%d (%s)' % (what, (fx, fy, fw, fh), WIDTH,
                                                                               HEIGHT, png))
    if fx < 0 or fy < 0 or fx + fw > WIDTH or fy + fh > HEIGHT:
        fail('%s: the map\'s own window %s is not whole on the screen' % (what, (fx, fy, fw, fh)))
    if run.wm:
        ext = frame_extents(m)
        if not ext or ext[2] < 10:
            fail('%s: the map\'s own window has no caption of the window manager (frame %s)' % (what, ext))
    else:
        # The program's own caption bar: a drag on it moves the window.
        x, y, w, h = geometry(m)
        drag(x + w // 3, y + 12, 30, 20)
        end = time.time() + 5
        while geometry(m)[:2] != (x + 30, y + 20) and time.time() < end:
            time.sleep(0.2)
        if geometry(m)[:2] != (x + 30, y + 20):
            fail('%s: a drag on the map window\'s caption does not move it (%s, then %s)'
                 % (what, (x, y), geometry(m)[:2]))
    return outer(run, m)


def check_stored(run, what):
    w, h = run.stored_size()
    if (w, h) == (WIDTH, HEIGHT) or w >= WIDTH or h >= HEIGHT:
        fail('%s: the stored map window size is %dx%d, the screen\'s' % (what, w, h))


def six_presses(run, p, main):
    for round_ in (1, 2):
        for want in ('1', '2', '0'):
            what = 'round %d mode %s' % (round_, want)
            maps = press_f11(run, p, main, want, what)
            if want == '1':
                own_window(run, maps[0], what)
            elif want == '2':
                fx, fy, fw, fh = outer(run, maps[0])
                if run.wm and (fw, fh) != (WIDTH, HEIGHT):
                    # The window's states as the window manager left them, for the report.
                    props = subprocess.run(['xprop', '-id', str(maps[0]), '_NET_WM_STATE', 'WM_STATE'],
                                           capture_output=True, text=True).stdout.strip()
                    fail('%s: the full-screen map covers %s (%s)' % (what, (fx, fy, fw, fh), props))
            check_stored(run, what)


def close_own_window(run, p, main, m, by_keys):
    """The window's close: Alt+F4 (the window manager's, or the program's without one), or the
    own caption's close."""
    if by_keys:
        xdotool('windowfocus', '--sync', str(m))
        time.sleep(0.3)
        xdotool('key', 'alt+F4')
    else:
        x, y, w, h = geometry(m)
        xdotool('mousemove', '--sync', str(x + w - 12), str(y + 12))
        time.sleep(0.3)
        xdotool('click', '1')
    end = time.time() + 10
    while map_windows(p, main) and time.time() < end:
        time.sleep(0.3)
    left = map_windows(p, main)
    if left or run.map_mode() != '0':
        fail('the close of the map\'s own window does not dock it (mode %s; closed %s, left %s)'
             % (run.map_mode(), m, '; '.join(window_report(w) for w in left)))


def window_report(wid):
    """Where a window stands: its parent (the root, a frame) and whether a window manager holds it."""
    tree = subprocess.run(['xwininfo', '-id', str(wid), '-tree'], capture_output=True, text=True).stdout
    parent = next((l.strip() for l in tree.splitlines() if 'Parent window id' in l), '?')
    state = subprocess.run(['xprop', '-id', str(wid), 'WM_STATE'], capture_output=True, text=True).stdout
    return '%d: %s, %s' % (wid, parent, ' '.join(state.split()))


def dialog_of(p, before, name, what):
    """The program's new window whose title starts with name."""
    found = [w for w in new_windows(p.pid, before, 15) if title(w).startswith(name)]
    if not found:
        fail('%s: no window "%s" (%s)' % (what, name, [title(w) for w in top_windows(p.pid)]))
    time.sleep(0.8)
    return found[0]


def viewable(wid):
    out = subprocess.run(['xwininfo', '-id', str(wid)], capture_output=True, text=True).stdout
    return 'IsViewable' in out


def minimise_refused(run, p, dlg, what):
    """The window manager's minimise and the places of the dialog's caption buttons left of its
    close: the dialog stays on the screen."""
    xdotool('windowminimize', str(dlg), check=False)
    time.sleep(1)
    x, y, w, h = geometry(dlg)
    for dx in (28 + 14, 2 * 28 + 14):
        xdotool('mousemove', '--sync', str(x + w - dx), str(y + 14))
        time.sleep(0.2)
        xdotool('click', '1')
        time.sleep(0.8)
    end = time.time() + 5
    while (iconic(dlg) or not viewable(dlg)) and time.time() < end:
        time.sleep(0.2)
    if iconic(dlg) or not viewable(dlg):
        grab_rect(0, 0, WIDTH, HEIGHT, os.path.join(run.outdir, '%s-minimised.png' % xr.ENGINE))
        fail('%s: the modal dialog was minimised and stays hidden' % what)


def keys(*names):
    for k in names:
        xdotool('key', k)
        time.sleep(0.3)


def close_focused(main):
    """Tab until the caption's close wears the keys' frame (its pixels change); False when no
    press reaches it."""
    x, y, w, h = geometry(main)
    png = os.path.join(xr.OUTDIR, '%s-close-button.png' % xr.ENGINE)

    def close_pixels():
        grab_rect(x + w - 30, y + 2, 28, 28, png)
        return open(png, 'rb').read()
    plain = None
    xdotool('windowfocus', '--sync', str(main))
    for _ in range(12):
        keys('Tab')
        now = close_pixels()
        if plain is None:
            plain = now
            continue
        if now != plain:
            return True
    return False


def modal_and_keys(run, p, main):
    """4. The unlock's login and the options dialog refuse a minimise and the console answers
    afterwards; 5. unlock, options and exit reached with keys, the caption's close asks."""
    xdotool('windowfocus', '--sync', str(main))
    before = top_windows(p.pid)
    keys('alt+s', 'Return')  # the system menu's first entry: 解锁
    dlg = dialog_of(p, before, '登录', 'Alt+S, Return')
    minimise_refused(run, p, dlg, 'the unlock\'s login')
    if not xr.give_password(p, 'admin', xr.slowdown(run.prog)):
        fail('the unlock\'s login does not take the password')
    xdotool('windowfocus', '--sync', str(main))
    before = top_windows(p.pid)
    keys('alt+s', 'Down', 'Return')  # 选项, open only when unlocked
    dlg = dialog_of(p, before, '选项', 'Alt+S, Down, Return')
    minimise_refused(run, p, dlg, 'the options dialog')
    xdotool('windowfocus', '--sync', str(dlg))
    keys('Escape')
    time.sleep(0.5)
    # The console answers: F11 switches the map.
    press_f11(run, p, main, '1', 'after the modal dialogs')
    press_f11(run, p, main, '2', 'after the modal dialogs')
    press_f11(run, p, main, '0', 'after the modal dialogs')
    print('modal dialogs refuse the minimise, the console answers: ok', flush=True)
    # Locked again by keys; the caption's close by keys asks for the login as the pointer's does.
    xdotool('windowfocus', '--sync', str(main))
    keys('alt+s', 'Return')
    time.sleep(0.5)
    if not close_focused(main):
        fail('no Tab reaches the caption\'s close')
    before = top_windows(p.pid)
    keys('space')
    dlg = dialog_of(p, before, '登录', 'Space on the caption\'s close while locked')
    xdotool('windowfocus', '--sync', str(dlg))
    keys('Escape')
    time.sleep(1)
    if p.poll() is not None:
        fail('the caption\'s close by keys ended the locked console without a login')
    # 退出 by keys: the login, then the end.
    xdotool('windowfocus', '--sync', str(main))
    keys('alt+s', 'Up', 'Return')
    if not xr.give_password(p, 'admin', xr.slowdown(run.prog)):
        fail('the login of 退出 does not take the password')
    xr.ended(p, '退出 by keys')
    print('keyboard: unlock, options, close and exit: ok', flush=True)


def start_logged_in(run):
    p = xr.start(run.prog, run.env)
    xr.login(p.pid, 'admin', 'admin', typed_code=False)
    main = wait_window(p.pid, '^Velmora( |$)')
    time.sleep(3)
    return p, main


def main():
    run = Run(sys.argv)
    try:
        with WmDisplay(wm=run.wm):
            run.use_display()
            port = run.start_sim()
            # A first start makes the database and the first map; then a camera on it.
            p = xr.start(run.prog, run.env)
            xr.login(p.pid, 'admin', 'admin')
            main_w = wait_window(p.pid, '^Velmora( |$)')
            time.sleep(2)
            xr.close_main(p, main_w)
            subprocess.run([sys.executable, run.eventfeed, '--folder', run.folder, 'seed', '--controllers', '1',
                            '--doors', '2', '--employees', '1', '--cameras', '1', '--camera-port', str(port)],
                           check=True, stdout=subprocess.DEVNULL)

            # 1. Six presses.
            p, main_w = start_logged_in(run)
            six_presses(run, p, main_w)
            print('six F11 presses: ok', flush=True)

            # 2. The window's close, then F11 again.
            maps = press_f11(run, p, main_w, '1', 'before the close')
            close_own_window(run, p, main_w, maps[0], by_keys=True)
            if not run.wm:
                maps = press_f11(run, p, main_w, '1', 'before the caption\'s close')
                close_own_window(run, p, main_w, maps[0], by_keys=False)
            maps = press_f11(run, p, main_w, '1', 'after the close')
            own_window(run, maps[0], 'after the close')
            check_stored(run, 'after the close')
            press_f11(run, p, main_w, '2', 'before the kill')
            p.kill()
            p.wait()
            print('close and F11: ok', flush=True)

            # 3. A start with Mode=2 stored.
            if run.map_mode() != '2':
                fail('the kill left mode %s, not 2' % run.map_mode())
            p, main_w = start_logged_in(run)
            press_f11(run, p, main_w, '0', 'after a start in mode 2')
            maps = press_f11(run, p, main_w, '1', 'after a start in mode 2')
            own_window(run, maps[0], 'after a start in mode 2')
            check_stored(run, 'after a start in mode 2')
            press_f11(run, p, main_w, '2', 'to full screen')
            press_f11(run, p, main_w, '0', 'docked')
            print('start in mode 2: ok', flush=True)

            # 4 and 5. Modal dialogs and the keyboard.
            modal_and_keys(run, p, main_w)
            print('velmora F11 with a camera (%s): ok' % ('openbox' if run.wm else 'no window manager'))
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
