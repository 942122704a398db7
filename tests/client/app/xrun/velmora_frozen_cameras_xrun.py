#!/usr/bin/env python3
"""Velmora with 16 cameras on one device simulator that then freezes (SIGSTOP), on the test Xvfb
(the ways and helpers of velmora_camera_xrun.py).

  velmora_frozen_cameras_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR

1. A first start makes the database and the first map; eventfeed seeds 16 cameras on devsim.
2. The second start shows the cameras' picture; then the device is stopped.
3. F11 through the window and full screen modes and back (each re-creates the cameras' windows, so every player is
   closed and opened again on the frozen device): each switch is done within 5 s, and then the
   status bar clock (HH:mm:ss) keeps changing, never standing still for 2.5 s.
4. The program is closed (shut-down closes every camera on the frozen device): it ends within
   5 s of the close query's login while the device stays stopped.
"""
import os
import signal
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402
from velmora_xrun import fail, wait_window, geometry, login, start  # noqa: E402

CAMERAS = 16
STILL_LIMIT = 2.5  # seconds the clock may show one text: it changes every second
SWITCH_LIMIT = 5.0  # seconds for F11's mode to be switched and stored
# The shut-down ends within 5 s whatever the device does (the cameras' closes get 3 s, then the
# program ends without waiting for a worker the device holds); closing them one after another on
# the UI thread took about 60 s here. One second more for the X round trips of this run.
SHUTDOWN_LIMIT = 6.0
# The shut-down's own work (the forms, the database, the cameras' closes handed to their workers)
# takes about 2 s of the 6 here in the plain build; an instrumented build runs it several times
# slower (the thread sanitizer's took 6 to 14 s on a loaded machine), so the bound is stretched by
# the build's slowdown (velmora_xrun.slowdown), as the console's other bounds are. An
# address-sanitizer build's end of the process gets its leak check's time (velmora_xrun.exit_grace),
# which a library exit hook waiting on the stopped device uses up.


cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')


def status_strip(main):
    """The bottom 24 rows of the main window (the status bar with its clock), as raw RGB."""
    w, h, raw = xr.grab(main, os.path.join(xr.OUTDIR, '%s-frozen-status.png' % xr.ENGINE))
    return raw[(h - 24) * w * 3:]


def watch_clock(main, seconds, what):
    """Grabs the status bar for the given seconds; fails when it shows the same pixels longer
    than STILL_LIMIT (the event loop stood still). Answers how many changes it saw."""
    end = time.time() + seconds
    last, since, longest, changes = None, time.time(), 0.0, 0
    while time.time() < end:
        strip = status_strip(main)
        now = time.time()
        if strip != last:
            if last is not None:
                changes += 1
            last, since = strip, now
        longest = max(longest, now - since)
        time.sleep(0.2)
    print('  clock during %s: %d changes, longest still %.1f s' % (what, changes, longest), flush=True)
    if longest > STILL_LIMIT or changes == 0:
        fail('the status bar clock stood still for %.1f s during %s' % (longest, what))


def a_camera_shows(run, pid, timeout=90):
    """Waits until one video area on the screen shows the clip (the row of 16 runs off it)."""
    end = time.time() + timeout
    while time.time() < end:
        tops = set(cam.top_windows(pid))
        wins = cam.window_tree()

        def under(wid):
            while wid is not None:
                if wid in tops:
                    return True
                wid = wins[wid]['parent']
            return False
        for wid, g in wins.items():
            if not (200 <= g['w'] <= 352 and 150 <= g['h'] <= 288 and under(wid)):
                continue
            if g['x'] < 0 or g['y'] < 0 or g['x'] + g['w'] > 1280 or g['y'] + g['h'] > 1024 or not cam.viewable(wid):
                continue
            png = os.path.join(xr.OUTDIR, '%s-frozen-before.png' % xr.ENGINE)
            cam.grab_rect(g['x'], g['y'], g['w'], g['h'], png)
            if cam.best_psnr(png, run.clip_path, g['w'], g['h']) >= cam.PSNR_MIN:
                return
        time.sleep(1)
    fail('no camera picture shows')


def main():
    run = cam.Run(sys.argv)
    cam.EF = run.feed
    try:
        run.cameras_on_one_device(CAMERAS)

        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        a_camera_shows(run, b.pid)
        time.sleep(3)  # the other cameras log in meanwhile
        run.sim.send_signal(signal.SIGSTOP)
        print('device stopped', flush=True)
        # The window mode lays the map over the main window (its clock hidden): there the
        # switch itself must be quick; back in the docked mode the clock is watched while the
        # cameras' players are closed and opened again on the frozen device.
        for mode in ('1', '2', '0'):
            begun = time.time()
            cam.press_f11(run, b.pid, mode)
            took = time.time() - begun
            print('  F11 to mode %s took %.1f s' % (mode, took), flush=True)
            if took > SWITCH_LIMIT:
                fail('F11 to mode %s took %.1f s with the device stopped' % (mode, took))
        watch_clock(main_b, 8, 'the cameras reopening after F11')
        # The end of the program while the device is still stopped.
        x, y, w, h = geometry(main_b)
        xr.xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
        xr.xdotool('click', '1')
        login(b.pid, 'admin', 'admin', typed_code=False)
        begun = time.time()  # the close query's login is confirmed: the shut-down runs
        xr.ended(b, 'the close with the device stopped', timeout=180)
        took = time.time() - begun
        print('  the program ended %.1f s after the close' % took, flush=True)
        limit = SHUTDOWN_LIMIT * xr.slowdown(run.exe) + xr.exit_grace(run.exe)
        if took > limit:
            fail('the shut-down waited %.1f s on the stopped device (limit %.0f s)' % (took, limit))
        run.sim.send_signal(signal.SIGCONT)
        print('velmora frozen cameras X run (%s): ok' % run.engine)
    finally:
        if run.sim and run.sim.poll() is None:
            run.sim.send_signal(signal.SIGCONT)
        run.cleanup()


if __name__ == '__main__':
    main()
