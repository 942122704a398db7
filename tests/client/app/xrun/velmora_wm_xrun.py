#!/usr/bin/env python3
"""Velmora under a real window manager (openbox) on a display of its own at 1366x768, the
pointer driven through XTest (xdotool), pictures through ffmpeg's x11grab.

  velmora_wm_xrun.py VELMORA EVENTFEED OUTDIR

1. The main window opens inside the screen, centred.
2. Dragged by its caption (also just below the caption's top edge) it moves and keeps its size;
   dragged by its edges it is sized, and only there.
3. The options dialog likewise: moved by its caption, sized by its corner. Then the window
   manager's close (Alt+F4) of the locked console asks for the login and ends within 5 s of it.
4. After the installation's seed an entry, an exit and an alarm show in the live list and on the
   doors: the alarm white on red, the card events dark on light, every text at 4.5:1 or more.
5. The login dialog after a wrong password stays above the main window with an empty password
   field.
6. F11's window mode is a window with the window manager's caption; its close docks the map back.
"""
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

import velmora_camera_xrun as camera_xrun  # noqa: E402
from velmora_camera_xrun import title, ini_value, grab_rect  # noqa: E402
from Xlib import X, display as xdisplay  # noqa: E402  (python3-xlib)


def top_windows(pid):
    """The program's visible top-level windows: under a window manager each sits in a frame
    below the root."""
    r = subprocess.run(['xdotool', 'search', '--maxdepth', '2', '--all', '--onlyvisible', '--pid', str(pid),
                        '--name', '.*'], capture_output=True, text=True)
    return [int(w) for w in r.stdout.split()]


def new_windows(pid, before, timeout):
    return camera_xrun.new_windows(pid, before, timeout, lister=top_windows)


def system_menu(pid, main, keys):
    """Opens the system menu ("系统" in the caption bar, its panel ending 120 pixels from the
    right) and walks it with the keys."""
    x, y, w, h = geometry(main)
    before = top_windows(pid)
    xdotool('mousemove', '--sync', str(x + w - 120 - 28), str(y + 16))
    time.sleep(0.2)
    xdotool('click', '1')
    if not new_windows(pid, before, 5):
        fail('the system menu does not open')
    for k in keys:
        xdotool('key', k)
        time.sleep(0.15)
    xdotool('key', 'Return')


def drag(x0, y0, dx, dy, steps=6):
    """Left button down at (x0, y0), moved by (dx, dy) in steps, released."""
    xdotool('mousemove', '--sync', str(x0), str(y0))
    time.sleep(0.3)
    xdotool('mousedown', '1')
    time.sleep(0.3)
    for i in range(1, steps + 1):
        xdotool('mousemove', str(x0 + dx * i // steps), str(y0 + dy * i // steps))
        time.sleep(0.08)
    time.sleep(0.3)
    xdotool('mouseup', '1')
    time.sleep(0.8)


def settle(win, want, what, timeout=5):
    """Waits until the window's geometry is want; fails with what was seen."""
    end = time.time() + timeout
    got = geometry(win)
    while got != want and time.time() < end:
        time.sleep(0.2)
        got = geometry(win)
    if got != want:
        fail('%s: geometry %s, wanted %s' % (what, got, want))


def check_moves_and_sizes(win, cases):
    """cases: (what, point (x, y) in the window of width and height (w, h), pointer move, change of
    x, y, w, h)."""
    for what, point, (dx, dy), change in cases:
        x, y, w, h = geometry(win)
        px, py = point(w, h)
        drag(x + px, y + py, dx, dy)
        settle(win, tuple(a + b for a, b in zip((x, y, w, h), change)), what)


CARD_BACK = (0xEA, 0xF2, 0xFB)   # the shipped colours of card events: dark text on a light ground
ALARM_BACK = (0xC0, 0x39, 0x2B)  # and of alarms: white on red


def luminance(rgb):
    def lin(v):
        s = v / 255.0
        return s / 12.92 if s <= 0.03928 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def bands(raw, w, h, back, least=40, gap=10):
    """Boxes (x0, y0, x1, y1) of the areas drawn on the ground colour back: runs of a row of at
    least `least` such pixels (text may break a run by up to `gap` pixels), joined with the runs
    of the next row that they overlap (a list row, a map object's face)."""
    want = bytes(back)
    boxes, open_ = [], []
    for y in range(h + 1):
        runs = []
        if y < h:
            start = last = None
            for x in range(w):
                if raw[(y * w + x) * 3:(y * w + x) * 3 + 3] == want:
                    if start is None or x - last > gap:
                        if start is not None:
                            runs.append((start, last))
                        start = x
                    last = x
            if start is not None:
                runs.append((start, last))
            runs = [r for r in runs if r[1] - r[0] + 1 >= least]
        still = []
        for box in open_:
            hit = [r for r in runs if r[0] <= box[2] and r[1] >= box[0]]
            if hit:
                for r in hit:
                    runs.remove(r)
                box = [min(box[0], *(r[0] for r in hit)), box[1], max(box[2], *(r[1] for r in hit)), y]
                still.append(box)
            else:
                boxes.append(tuple(box))
        open_ = still + [[r[0], y, r[1], y] for r in runs]
    return [b for b in boxes if b[3] - b[1] >= 8]


def text_look(raw, w, box):
    """(ground, text colour, ratio) of a box: the most frequent colour is the ground, the colour of
    at least 3 pixels farthest from it in contrast is the text."""
    x0, y0, x1, y1 = box
    counts = {}
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c = tuple(raw[(y * w + x) * 3:(y * w + x) * 3 + 3])
            counts[c] = counts.get(c, 0) + 1
    ground = max(counts, key=counts.get)
    text, ratio = ground, 1.0
    for c, n in counts.items():
        if n >= 3 and contrast(c, ground) > ratio:
            text, ratio = c, contrast(c, ground)
    return ground, text, ratio


def event_colours(p, folder, eventfeed, outdir):
    """An entry, an exit and an alarm: the live list and the doors show them in the shipped
    colours, the alarm's apart from the card events', every text at 4.5:1 or more."""
    main_w = wait_window(p.pid, '^Velmora( |$)')
    time.sleep(3)
    # Alarm type 31, an alarm that is no fire (a fire alarm has colours of its own).
    subprocess.run([sys.executable, eventfeed, '--folder', folder, 'events', '--count', '2', '--alarms', '1',
                    '--alarm-type', '31'], check=True, stdout=subprocess.DEVNULL)
    end = time.time() + 60
    while True:
        time.sleep(1)
        w, h, raw = xr.grab(main_w, os.path.join(outdir, 'wm-3-events.png'))
        card, alarm = bands(raw, w, h, CARD_BACK), bands(raw, w, h, ALARM_BACK)
        if (len(card) >= 3 and len(alarm) >= 2) or time.time() > end:
            break
    if len(card) < 3 or len(alarm) < 2:
        fail('card events and the alarm do not show in their colours (card bands %s, alarm bands %s; '
             'picture in wm-3-events.png)' % (card, alarm))
    looks = [(box, text_look(raw, w, box)) for box in card + alarm]
    for box, (ground, text, ratio) in looks:
        if ratio < 4.5:
            fail('text at %s reads %.2f:1 (%s on %s)' % (box, ratio, text, ground))
    card_pairs = {look[:2] for box, look in looks if box in card}
    alarm_pairs = {look[:2] for box, look in looks if box in alarm}
    if card_pairs & alarm_pairs:
        fail('the alarm looks like a card event: %s' % (card_pairs & alarm_pairs))
    return main_w


def frame_order(wids):
    """The stacking places (0 at the bottom) of the window manager's frames around the windows."""
    d = xdisplay.Display()
    root = d.screen().root
    order = [c.id for c in root.query_tree().children]
    places = []
    for wid in wids:
        w = d.create_resource_object('window', wid)
        while True:
            parent = w.query_tree().parent
            if parent.id == root.id:
                break
            w = parent
        places.append(order.index(w.id))
    d.close()
    return places


def frame_geometry(wid):
    """(x, y, width, height) of the window manager's frame around the window."""
    d = xdisplay.Display()
    root = d.screen().root
    w = d.create_resource_object('window', wid)
    while w.query_tree().parent.id != root.id:
        w = w.query_tree().parent
    g = w.get_geometry()
    d.close()
    return g.x, g.y, g.width, g.height


def frame_extents(wid):
    """(left, right, top, bottom) of the window manager's frame, or None without one."""
    d = xdisplay.Display()
    w = d.create_resource_object('window', wid)
    prop = w.get_full_property(d.intern_atom('_NET_FRAME_EXTENTS'), X.AnyPropertyType)
    d.close()
    return tuple(prop.value) if prop else None


def login_above_and_cleared(p, main_w):
    """A wrong password: the field is empty again and the login stays above the main window, also
    when the main window is clicked; the right password then unlocks."""
    before = top_windows(p.pid)
    system_menu(p.pid, main_w, ['Down'])
    dlg = wait_window(p.pid, '^登录')
    xdotool('windowfocus', '--sync', str(dlg))
    time.sleep(0.3)
    xdotool('type', '--delay', '20', 'wrong')
    xdotool('key', 'Return')
    boxes = [b for b in new_windows(p.pid, before + [dlg], 10) if b != dlg]
    if not boxes:
        fail('a wrong password shows no message')
    xdotool('windowfocus', '--sync', str(boxes[0]))
    xdotool('key', 'Return')
    time.sleep(0.8)
    x, y, w, h = geometry(main_w)
    xdotool('mousemove', '--sync', str(x + w // 2), str(y + h - 60))
    xdotool('click', '1')
    time.sleep(0.8)
    below, above = frame_order([main_w, dlg])
    if above < below:
        fail('the login dialog went behind the main window')
    # The field is empty: the right password alone logs in.
    xdotool('windowfocus', '--sync', str(dlg))
    time.sleep(0.3)
    xdotool('type', '--delay', '20', 'admin')
    xdotool('key', 'Return')
    end = time.time() + 10
    while dlg in top_windows(p.pid) and time.time() < end:
        time.sleep(0.3)
    if dlg in top_windows(p.pid):
        fail('the right password after a wrong one does not log in (the field kept the wrong text)')


def map_window(p, main_w, folder):
    """F11: the map in a window of its own, framed by the window manager with "地图" in its
    caption; the frame's close docks it back."""
    before = top_windows(p.pid)
    xdotool('windowfocus', '--sync', str(main_w))
    xdotool('key', 'F11')
    maps = [m for m in new_windows(p.pid, before, 10) if title(m).startswith('地图')]
    if not maps:
        fail('F11 opens no window "地图": %s' % [title(m) for m in top_windows(p.pid)])
    m = maps[0]
    time.sleep(1)
    ext = frame_extents(m)
    if not ext or ext[2] < 10:
        fail('the map window has no caption of the window manager (frame %s)' % (ext,))
    x, y, w, h = frame_geometry(m)
    if x < 0 or y < 0 or x + w > WIDTH or y + h > HEIGHT:
        fail('the map window\'s frame %s is not on the screen' % ((x, y, w, h),))
    grab_rect(x, y, w, h, os.path.join(xr.OUTDIR, 'wm-4-map-window.png'))
    # The close button at the right end of openbox's title bar.
    xdotool('mousemove', '--sync', str(x + w - 10), str(y + ext[2] // 2))
    xdotool('click', '1')
    end = time.time() + 10
    while m in top_windows(p.pid) and time.time() < end:
        time.sleep(0.3)
    if m in top_windows(p.pid):
        grab_rect(0, 0, WIDTH, HEIGHT, os.path.join(xr.OUTDIR, 'wm-4-map-window-screen.png'))
        fail('the map window does not close from its caption (frame %s, window %s; the screen in '
             'wm-4-map-window-screen.png)' % (ext, (x, y, w, h)))
    mode = ini_value(os.path.join(folder, 'Config.ini'), 'Map', 'Mode')
    if mode not in (None, '0'):
        fail('the closed map window left the display mode at %s' % mode)


def main():
    exe, eventfeed, outdir = sys.argv[1:4]
    os.makedirs(outdir, exist_ok=True)
    xr.OUTDIR, xr.ENGINE = outdir, 'wm'
    tmp = tempfile.mkdtemp(prefix='velmora-wmxrun-')
    folder = os.path.join(tmp, 'prog')
    runtime = os.path.join(tmp, 'rt')
    os.makedirs(folder)
    os.makedirs(runtime, mode=0o700)
    shutil.copy(exe, folder)
    prog = os.path.join(folder, os.path.basename(exe))
    try:
        with WmDisplay():
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb')
            env.pop('QT_QPA_PLATFORMTHEME', None)
            p = xr.start(prog, env)
            xr.login(p.pid, 'admin', 'admin')
            main_w = wait_window(p.pid, '^Velmora( |$)')
            time.sleep(2)

            # 1. Inside the screen, centred.
            x, y, w, h = geometry(main_w)
            if x < 0 or y < 0 or x + w > WIDTH or y + h > HEIGHT:
                fail('the main window %s does not fit the %dx%d screen' % ((x, y, w, h), WIDTH, HEIGHT))
            if abs(x + w / 2 - WIDTH / 2) > 2 or abs(y + h / 2 - HEIGHT / 2) > 2:
                fail('the main window %s is not centred' % ((x, y, w, h),))
            xr.grab(main_w, os.path.join(outdir, 'wm-1-main.png'))

            # 2. Moved by the caption, sized by the edges (the system button and the caption
            # buttons sit at the caption's right end).
            check_moves_and_sizes(main_w, [
                ('bottom-right corner', lambda w, h: (w - 4, h - 4), (-200, -150), (0, 0, -200, -150)),
                ('caption drag', lambda w, h: (w // 3, 16), (80, 60), (80, 60, 0, 0)),
                ('caption drag just below the top edge', lambda w, h: (w // 3, 8), (-40, 30), (-40, 30, 0, 0)),
                ('left edge beside the icon', lambda w, h: (3, 26), (40, 0), (40, 0, -40, 0)),
                ('bottom edge', lambda w, h: (w // 2, h - 3), (0, 30), (0, 0, 0, 30)),
            ])

            # 3. The options dialog (the client unlocked first).
            system_menu(p.pid, main_w, ['Down'])
            xr.login(p.pid, 'admin', 'admin', typed_code=False)
            time.sleep(1)
            before = top_windows(p.pid)
            system_menu(p.pid, main_w, ['Down', 'Down'])
            dialogs = [d for d in new_windows(p.pid, before, 10) if title(d).startswith('选项')]
            if not dialogs:
                fail('the options dialog does not open: %s' % [title(d) for d in top_windows(p.pid)])
            dlg = dialogs[0]
            time.sleep(1)
            check_moves_and_sizes(dlg, [
                ('dialog caption drag', lambda w, h: (w // 3, 12), (-70, 50), (-70, 50, 0, 0)),
                ('dialog bottom-right corner', lambda w, h: (w - 3, h - 3), (60, 40), (0, 0, 60, 40)),
            ])
            xr.grab(dlg, os.path.join(outdir, 'wm-2-options.png'))
            xdotool('windowfocus', '--sync', str(dlg))
            xdotool('key', 'Escape')
            time.sleep(0.5)

            # The window manager's close (Alt+F4: openbox sends WM_DELETE_WINDOW) of the locked
            # console asks for the login and ends within 5 s of it. (The caption's own close is
            # the last step's.)
            system_menu(p.pid, main_w, ['Down'])  # 锁定
            time.sleep(1)
            xdotool('windowactivate', '--sync', str(main_w), check=False)
            before = top_windows(p.pid)
            xdotool('key', 'alt+F4')
            asked = [d for d in new_windows(p.pid, before, 10 * xr.slowdown(prog)) if title(d).startswith('登录')]
            if not asked:
                fail('the window manager\'s close of the locked console asks no login: %s'
                     % [title(d) for d in top_windows(p.pid)])
            xdotool('windowfocus', '--sync', str(asked[0]))
            time.sleep(0.3)
            xdotool('type', '--delay', '20', 'admin')
            begun = time.time()
            xdotool('key', 'Return')
            xr.ended(p, 'the window manager\'s close')
            took = time.time() - begun
            limit = 5 * xr.slowdown(prog) + xr.exit_grace(prog)
            print('  the window manager\'s close ended the console %.1f s after the login' % took, flush=True)
            if took > limit:
                fail('the window manager\'s close took %.1f s after the login (limit %.0f s)' % (took, limit))

            # 4. The installation's doors and a live list; events in their colours.
            subprocess.run([sys.executable, eventfeed, '--folder', folder, 'seed'], check=True,
                           stdout=subprocess.DEVNULL)
            p = xr.start(prog, env)
            xr.login(p.pid, 'admin', 'admin', typed_code=False)
            main_w = event_colours(p, folder, eventfeed, outdir)

            # 5. The login after a wrong password; 6. F11's window.
            login_above_and_cleared(p, main_w)
            map_window(p, main_w, folder)
            x, y, w, h = geometry(main_w)
            xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
            xdotool('click', '1')
            xr.ended(p, 'the close')
            print('velmora under a window manager: centred, moved by captions, sized by edges: ok')
    finally:
        xr.stop_all()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    main()
