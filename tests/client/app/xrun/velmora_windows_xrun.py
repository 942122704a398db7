#!/usr/bin/env python3
"""Velmora's windows on a display of their own at 1366x768, under openbox (wm) or with no
window manager at all (bare), the pointer and keys driven through XTest (xdotool), window
states read with python3-xlib.

  velmora_windows_xrun.py VELMORA OUTDIR wm|bare

1. Every state the caption's buttons reach is followed by a caption drag: minimised (under
   openbox the window is iconified and brought back; without a window manager nothing can
   minimise it, and the stored mode stays normal), maximised (the whole screen), restored; the
   window moves by its caption in each state it can be moved in.
2. Every edge and corner of the main window and of the options dialog sizes it from 4 pixels
   inside the edge (the map and the dialog's pages lie under those points).
3. (wm) Six F11 presses go twice through docked, window and full screen, the second round with
   the main window maximised; each time the map is a window of its own its frame and caption are
   on the screen, also after it was left above and left of the screen.
4. (wm) A message box carries only the window manager's close, no minimise or maximise, and is
   wide enough for its title; (bare) it draws its own frame and a caption with its title.
"""
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402  (the shared X helpers)
from velmora_xrun import fail, xdotool, wait_window, geometry  # noqa: E402
from wmdisplay import WmDisplay, WIDTH, HEIGHT  # noqa: E402
from velmora_camera_xrun import ini_value, grab_rect, title  # noqa: E402
from velmora_wm_xrun import (top_windows, new_windows, system_menu, drag, settle, frame_geometry,  # noqa: E402
                             frame_extents)
from Xlib import X, display as xdisplay  # noqa: E402  (python3-xlib)

# The caption buttons from the main window's right end (their middles), the caption's middle row.
CLOSE, MAXIMISE, MINIMISE, CAPTION_Y = 15, 43, 71, 16
INSIDE = 4  # how far inside an edge a press must still size the window


def window_property(wid, name):
    d = xdisplay.Display()
    w = d.create_resource_object('window', wid)
    prop = w.get_full_property(d.intern_atom(name), X.AnyPropertyType)
    value = list(prop.value) if prop else None
    names = [d.get_atom_name(a) for a in value] if prop and prop.property_type == d.intern_atom('ATOM') else None
    d.close()
    return names if names is not None else value


def iconic(wid):
    state = window_property(wid, 'WM_STATE')
    return bool(state) and state[0] == 3


def click(x, y):
    xdotool('mousemove', '--sync', str(x), str(y))
    time.sleep(0.3)
    xdotool('click', '1')
    time.sleep(1)


def stored_mode(folder):
    return ini_value(os.path.join(folder, 'Config.ini'), 'MainFormSize', 'Mode') or '0'


def caption_moves(main, what):
    """A caption drag moves the window by the pointer's way and keeps its size."""
    x, y, w, h = geometry(main)
    # A way that keeps the window on the screen, so that the screen's edges never stop it.
    dx = 40 if x + 40 + w <= WIDTH else -40
    dy = 20 if y + 20 + h <= HEIGHT else -20
    drag(x + w // 3, y + CAPTION_Y, dx, dy)
    settle(main, (x + dx, y + dy, w, h), 'caption drag after %s' % what)


def caption_states(p, main, folder, wm):
    x, y, w, h = geometry(main)
    # Minimise.
    click(x + w - MINIMISE, y + CAPTION_Y)
    if wm:
        end = time.time() + 5
        while not iconic(main) and time.time() < end:
            time.sleep(0.2)
        if not iconic(main):
            fail('the caption\'s minimise does not minimise under the window manager')
        xdotool('windowactivate', '--sync', str(main))
        time.sleep(1)
        if iconic(main):
            fail('the minimised window does not come back')
    elif stored_mode(folder) == '2':
        fail('without a window manager the minimise stored Mode=2, which nothing carries out')
    if stored_mode(folder) != '0':
        fail('after the minimise the stored mode is %s, the window normal' % stored_mode(folder))
    caption_moves(main, 'the minimise')

    # Maximise: the whole screen, the caption does not move it; restore: it moves again.
    x, y, w, h = geometry(main)
    click(x + w - MAXIMISE, y + CAPTION_Y)
    settle(main, (0, 0, WIDTH, HEIGHT), 'the caption\'s maximise')
    if stored_mode(folder) != '1':
        fail('the maximised window stored mode %s' % stored_mode(folder))
    drag(WIDTH // 3, CAPTION_Y, 40, 30)
    settle(main, (0, 0, WIDTH, HEIGHT), 'a caption drag of the maximised window')
    click(WIDTH - MAXIMISE, CAPTION_Y)
    end = time.time() + 5
    while geometry(main) == (0, 0, WIDTH, HEIGHT) and time.time() < end:
        time.sleep(0.2)
    x, y, w, h = geometry(main)
    if (w, h) == (WIDTH, HEIGHT) or x < 0 or y < 0 or x + w > WIDTH or y + h > HEIGHT:
        fail('the restored window %s is not a normal window whole on the screen' % ((x, y, w, h),))
    if stored_mode(folder) != '0':
        fail('the restored window stored mode %s' % stored_mode(folder))
    caption_moves(main, 'the restore')


def edges_size(win, what, outward):
    """Each of the four edges and four corners, pressed 4 pixels inside, sizes the window:
    outward grows it (room around the window), else it shrinks."""
    s = 20 if outward else -20
    i = INSIDE
    # (zone, point in a window of w x h, pointer way, change of x, y, w, h) for growing.
    cases = [
        ('left edge', lambda w, h: (i, h // 2), (-s, 0), (-s, 0, s, 0)),
        ('right edge', lambda w, h: (w - 1 - i, h // 2), (s, 0), (0, 0, s, 0)),
        ('top edge', lambda w, h: (w // 2, i), (0, -s), (0, -s, 0, s)),
        ('bottom edge', lambda w, h: (w // 2, h - 1 - i), (0, s), (0, 0, 0, s)),
        ('top-left corner', lambda w, h: (i, i), (-s, -s), (-s, -s, s, s)),
        ('top-right corner', lambda w, h: (w - 1 - i, i), (s, -s), (0, -s, s, s)),
        ('bottom-left corner', lambda w, h: (i, h - 1 - i), (-s, s), (-s, 0, s, s)),
        ('bottom-right corner', lambda w, h: (w - 1 - i, h - 1 - i), (s, s), (0, 0, s, s)),
    ]
    for zone, point, (dx, dy), change in cases:
        x, y, w, h = geometry(win)
        px, py = point(w, h)
        drag(x + px, y + py, dx, dy)
        settle(win, tuple(a + b for a, b in zip((x, y, w, h), change)),
               '%s: %s pressed %d pixels inside' % (what, zone, INSIDE))


def unlock(p, main):
    system_menu(p.pid, main, ['Down'])
    if not xr.give_password(p, 'admin', xr.slowdown(p.args[0])):
        fail('the unlock\'s login does not take the password')


def options_dialog(p, main):
    before = top_windows(p.pid)
    system_menu(p.pid, main, ['Down', 'Down'])
    dialogs = [d for d in new_windows(p.pid, before, 10) if title(d).startswith('选项')]
    if not dialogs:
        fail('the options dialog does not open: %s' % [title(d) for d in top_windows(p.pid)])
    time.sleep(1)
    return dialogs[0]


def map_windows(p, main):
    return [w for w in top_windows(p.pid) if w != main and title(w).startswith('地图')]


def f11_round(p, main, folder, outdir, name):
    """Three F11 presses: a window of its own on the screen, full screen, docked."""
    for want in ('1', '2', '0'):
        maps = map_windows(p, main)
        target = maps[0] if maps else main
        xdotool('windowfocus', '--sync', str(target))
        time.sleep(0.3)
        xdotool('key', 'F11')
        end = time.time() + 10
        mode = None
        while time.time() < end:
            mode = ini_value(os.path.join(folder, 'Config.ini'), 'Map', 'Mode') or '0'
            maps = map_windows(p, main)
            shown = {'0': not maps, '1': bool(maps), '2': bool(maps)}[want]
            if mode == want and shown:
                break
            time.sleep(0.3)
        if mode != want:
            fail('%s: F11 gave display mode %s, wanted %s' % (name, mode, want))
        time.sleep(1)
        maps = map_windows(p, main)
        if want == '0':
            if maps:
                fail('%s: the docked map still has a window of its own' % name)
            continue
        if not maps:
            fail('%s: display mode %s shows no map window' % (name, want))
        m = maps[0]
        fx, fy, fw, fh = frame_geometry(m)
        if want == '2':
            if (fx, fy, fw, fh) != (0, 0, WIDTH, HEIGHT):
                fail('%s: the full-screen map covers %s, not the screen' % (name, (fx, fy, fw, fh)))
            continue
        ext = frame_extents(m)
        if not ext or ext[2] < 10:
            fail('%s: the map window has no caption of the window manager (frame %s)' % (name, ext))
        if fx < 0 or fy < 0 or fx + fw > WIDTH or fy + fh > HEIGHT:
            grab_rect(0, 0, WIDTH, HEIGHT, os.path.join(outdir, 'windows-%s-map.png' % name))
            fail('%s: the map window\'s frame %s is not on the screen' % (name, (fx, fy, fw, fh)))
        # Left above and left of the screen: the next time it comes back on it.
        xdotool('windowmove', str(m), '-300', '-200')
        time.sleep(0.8)


def own_frame_box(box):
    """Without a window manager nothing frames the box: it draws its own frame line and a caption
    band with its title across its top."""
    w, h, raw = xr.grab(box, os.path.join(xr.OUTDIR, 'windows-bare-message.png'))

    def px(x, y):
        i = (y * w + x) * 3
        return tuple(raw[i:i + 3])
    body, edge = px(4, h // 2), px(0, h // 2)
    if edge == body:
        fail('the message box has no frame: its edge %s is its body %s' % (edge, body))
    band = px(4, 3)
    if band == body:
        fail('the message box has no caption: its top %s is its body %s' % (band, body))
    # The title's text is drawn on the band: some of its pixels differ from the band's colour.
    inked = sum(1 for y in range(2, 18) for x in range(4, w // 2) if px(x, y) != band)
    if inked < 60:
        fail('the message box\'s caption shows no title (%d pixels of text)' % inked)
    xdotool('windowfocus', '--sync', str(box))
    xdotool('key', 'Return')
    time.sleep(0.5)


def message_box(p, main, wm):
    """Locked, "选项" answers with a message box: the window manager's close only, wide enough
    for its title."""
    before = top_windows(p.pid)
    system_menu(p.pid, main, ['Down', 'Down'])
    boxes = new_windows(p.pid, before, 10)
    if not boxes:
        fail('a locked client\'s "选项" shows no message')
    box = boxes[0]
    time.sleep(0.5)
    if not wm:
        own_frame_box(box)
        return
    # The buttons the box asks the window manager for (Motif hints: flags, functions,
    # decorations); openbox then leaves out the title bar's minimise and maximise.
    motif = window_property(box, '_MOTIF_WM_HINTS') or [0, 0, 1]
    decor_all, decor_minimise, decor_maximise = 1, 1 << 5, 1 << 6
    if not motif[0] & 2 or motif[2] & (decor_all | decor_minimise | decor_maximise):
        fail('the message box asks for a minimise or maximise button (Motif hints %s)' % motif)
    allowed = window_property(box, '_NET_WM_ALLOWED_ACTIONS') or []
    for action in ('_NET_WM_ACTION_MAXIMIZE_HORZ', '_NET_WM_ACTION_MAXIMIZE_VERT', '_NET_WM_ACTION_RESIZE'):
        if action in allowed:
            fail('the message box offers %s (%s)' % (action, allowed))
    if '_NET_WM_ACTION_CLOSE' not in allowed:
        fail('the message box offers no close (%s)' % allowed)
    fx, fy, fw, fh = frame_geometry(box)
    name = title(box)
    # A character of the title bar's font is at most about 14 pixels; the title bar keeps
    # room for its icon and close button.
    if fw < max(300, 14 * len(name) + 100):
        fail('the message box is %d pixels wide: too narrow for its title "%s"' % (fw, name))
    grab_rect(fx, fy, fw, fh, os.path.join(xr.OUTDIR, 'windows-wm-message.png'))
    xdotool('windowfocus', '--sync', str(box))
    xdotool('key', 'Return')
    time.sleep(0.5)


def main():
    exe, outdir, kind = sys.argv[1:4]
    wm = kind == 'wm'
    os.makedirs(outdir, exist_ok=True)
    xr.OUTDIR, xr.ENGINE = outdir, 'windows-' + kind
    tmp = tempfile.mkdtemp(prefix='velmora-windows-')
    folder = os.path.join(tmp, 'prog')
    runtime = os.path.join(tmp, 'rt')
    os.makedirs(folder)
    os.makedirs(runtime, mode=0o700)
    shutil.copy(exe, folder)
    prog = os.path.join(folder, os.path.basename(exe))
    try:
        with WmDisplay(wm=wm):
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb')
            env.pop('QT_QPA_PLATFORMTHEME', None)
            p = xr.start(prog, env)
            xr.login(p.pid, 'admin', 'admin')
            main_w = wait_window(p.pid, '^Velmora( |$)')
            time.sleep(2)
            xdotool('windowfocus', '--sync', str(main_w))

            caption_states(p, main_w, folder, wm)
            message_box(p, main_w, wm)
            edges_size(main_w, 'main window', outward=False)
            unlock(p, main_w)
            dlg = options_dialog(p, main_w)
            edges_size(dlg, 'options dialog', outward=True)
            xr.grab(dlg, os.path.join(outdir, 'windows-%s-options.png' % kind))
            xdotool('windowfocus', '--sync', str(dlg))
            xdotool('key', 'Escape')
            time.sleep(0.5)

            if wm:
                xdotool('windowfocus', '--sync', str(main_w))
                f11_round(p, main_w, folder, outdir, 'main window normal')
                x, y, w, h = geometry(main_w)
                click(x + w - MAXIMISE, y + CAPTION_Y)
                settle(main_w, (0, 0, WIDTH, HEIGHT), 'the maximise before the second F11 round')
                f11_round(p, main_w, folder, outdir, 'main window maximised')

            x, y, w, h = geometry(main_w)
            click(x + w - CLOSE, y + CAPTION_Y)
            xr.ended(p, 'the close')
            print('velmora\'s windows (%s): caption states, edges, F11, message box: ok' % kind)
    finally:
        xr.stop_all()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    main()
