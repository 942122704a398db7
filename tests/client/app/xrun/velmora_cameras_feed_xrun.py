#!/usr/bin/env python3
"""Velmora with 4 cameras on the device simulator under 200 events a second, on the test Xvfb
(the ways and helpers of velmora_camera_xrun.py and velmora_frozen_cameras_xrun.py).

  velmora_cameras_feed_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR

1. A first start makes the database and the first map; eventfeed seeds 4 cameras on devsim and
   the entry type gets a colour of its own.
2. The second start shows the cameras' picture.
3. eventfeed writes 3,000 exit events at 200 a second, then one entry event: meanwhile the status
   bar clock keeps changing (never standing still for 2.5 s: the window is not held by the
   cameras' captures), and the entry's colour shows on the map within 5 s of its commit (every
   row before it has gone through: the road keeps up).
4. Every camera took pictures of the events: JPEG files below the program folder, none of them
   half written, and the program closes.
"""
import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402
from velmora_xrun import fail, wait_window, login, start  # noqa: E402

CAMERAS = 4
RATE = 200
EVENTS = 3000
SHOWN_LIMIT = 5.0  # seconds from the last commit to its colour on the map


cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')
frozen = xr.load_module(os.path.join(HERE, 'velmora_frozen_cameras_xrun.py'), 'velmora_frozen_cameras_xrun')


def marked(main):
    """Pixels of the entry colour above the cameras' row (the door, the newest rows of the live
    event list): the cameras' test picture has that colour too."""
    w, h, raw = xr.grab(main, os.path.join(xr.OUTDIR, '%s-feed-after.png' % xr.ENGINE))
    top, bottom = 40, min(h, 190)
    return xr.count(raw[top * w * 3:bottom * w * 3], xr.MARK)


def main():
    run = cam.Run(sys.argv)
    cam.EF = run.feed
    frozen.cam.EF = run.feed
    try:
        run.cameras_on_one_device(CAMERAS)
        xr.set_entry_colour(os.path.join(run.folder, 'config', 'EventTypeConfig.ini'))

        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        frozen.a_camera_shows(run, b.pid)
        time.sleep(3)  # the other cameras log in meanwhile
        if marked(main_b):
            fail('the entry colour shows before any entry event')

        # A sanitized console computes its slowdown times slower: it is fed at the rate it can
        # take at that pace (the plain lane feeds the full 200 a second), and the road must keep up.
        rate, events = RATE // xr.slowdown(run.prog), EVENTS // xr.slowdown(run.prog)
        begun = time.time()
        feed = subprocess.Popen([sys.executable, run.eventfeed, '--folder', run.folder, 'events', '--count',
                                 str(events), '--rate', str(rate), '--type', str(run.feed.EXIT)],
                                stdout=subprocess.DEVNULL)
        frozen.watch_clock(main_b, events / rate - 1, 'the feed at %d events a second' % rate)
        if feed.wait(timeout=120) != 0:
            fail('eventfeed failed')
        took = time.time() - begun
        print('  %d events fed in %.1f s (%.0f a second)' % (events, took, events / took), flush=True)
        run.run_feed('events', '--count', '1', '--type', str(xr.ENTRY))
        committed = time.time()
        limit = SHOWN_LIMIT * xr.slowdown(run.prog)
        waited = max(30, limit + 10)
        shown = None
        while time.time() < committed + waited:
            if marked(main_b) >= 200:
                shown = time.time() - committed
                break
            time.sleep(0.2)
        if shown is None:
            fail('the last event does not show %.0f s after its commit: the road fell behind' % waited)
        print('  the last event shows %.1f s after its commit' % shown, flush=True)
        if shown > limit:
            fail('the last event shows %.1f s after its commit (limit %.0f s)' % (shown, limit))

        # The captures: written whole, some of every camera.
        time.sleep(3)
        jpegs = cam.find_jpegs(run.folder)
        parts = [f for f in jpegs if f.endswith('.part')]
        for root, _, files in os.walk(run.folder):
            parts += [os.path.join(root, f) for f in files if f.endswith('.part')]
        if parts:
            fail('half-written captures are left: %s' % parts[:3])
        by_camera = {}
        for f in jpegs:
            name = os.path.splitext(os.path.basename(f))[0]
            if '!' in name:
                by_camera.setdefault(name.split('!')[1].split('-')[0], []).append(f)
        print('  captures per camera: %s' % {k: len(v) for k, v in sorted(by_camera.items())}, flush=True)
        if len(by_camera) < CAMERAS:
            fail('captures of %d cameras, not %d' % (len(by_camera), CAMERAS))
        probe = json.loads(subprocess.run(['ffprobe', '-v', 'error', '-show_streams', '-of', 'json',
                                           sorted(jpegs)[-1]], capture_output=True, text=True, check=True).stdout)
        if probe['streams'][0].get('codec_name') != 'mjpeg':
            fail('a capture is not a JPEG')
        xr.close_main(b, main_b)
        print('velmora cameras under a feed X run (%s): ok' % run.engine)
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
