#!/usr/bin/env python3
"""Velmora with two stream cameras on its map, on the test Xvfb (the ways of velmora_xrun.py):
one on the loopback RTSP server (tools/rtspserve --count, which prints each DESCRIBE), one on
the loopback MJPEG camera (tests/client/video/mjpegserve.py, which prints each request).

  velmora_stream_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR   (ENGINE: sqlite or pg)

1. A first start makes the database and the first map; eventfeed seeds a controller and a door;
   two camera rows of the stream family (type 8) get video objects on the first map.
2. The start opens each camera's address once (one DESCRIBE, one request).
3. F11 through every display mode (window, full screen, docked) opens none of them again.
"""
import os
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402
import velmora_camera_xrun as cx  # noqa: E402
from velmora_xrun import fail, wait_window, login, start  # noqa: E402

STREAM = 8  # the stream camera family (RSTP)
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))


class Server:
    """A camera server whose lines after "READY " are kept (a thread reads them)."""

    def __init__(self, args, log):
        self.proc = subprocess.Popen([sys.executable, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=open(log, 'w'), text=True)
        self.ready, self.lines = None, []
        line = self.proc.stdout.readline()
        while line and not line.startswith('READY '):
            line = self.proc.stdout.readline()
        if not line:
            fail('%s did not start' % args[0])
        self.ready = line.split(' ', 1)[1].strip()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.proc.stdout:
            self.lines.append(line.strip())

    def count(self, prefix):
        return sum(1 for line in list(self.lines) if line.startswith(prefix))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def opens(rtsp, mjpeg):
    return rtsp.count('DESCRIBE '), mjpeg.count('REQ ')


def main():
    run = cx.Run(sys.argv)
    cx.EF = run.feed
    servers = []
    try:
        run.database()
        clip = os.path.join(run.tmp, 'clip.ts')
        jpegs = os.path.join(run.tmp, 'mjpeg')
        os.makedirs(jpegs)
        subprocess.run(['ffmpeg', '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=25', '-t', '4',
                        '-c:v', 'libx264', '-bf', '0', '-g', '25', '-pix_fmt', 'yuv420p', '-f', 'mpegts', clip],
                       check=True)
        subprocess.run(['ffmpeg', '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=10',
                        '-frames:v', '10', '-q:v', '3', os.path.join(jpegs, 'f%02d.jpg')], check=True)
        rtsp = Server([os.path.join(ROOT, 'tools', 'rtspserve', 'rtspserve.py'), '--clip', clip, '--count'],
                      os.path.join(run.outdir, '%s-rtspserve.log' % run.engine))
        servers.append(rtsp)
        mjpeg = Server([os.path.join(ROOT, 'tests', 'client', 'video', 'mjpegserve.py'), '--jpegs', jpegs],
                       os.path.join(run.outdir, '%s-mjpegserve.log' % run.engine))
        servers.append(mjpeg)

        # 1. The installation and its two stream cameras on the first map.
        run.first_start()
        run.run_feed('seed', '--controllers', '1', '--doors', '1', '--employees', '0')
        cameras = []
        for n, location in enumerate((rtsp.ready, 'http://127.0.0.1:%s/video.mjpg' % mjpeg.ready), start=1):
            run.sql('insert into TVideo (username, password, VideoType, connectType, ip, Port, VideoName, Location, '
                    "Enable) values ('', '', %(type)s, 0, '127.0.0.1', 0, %(name)s, %(loc)s, %(t)s)",
                    {'type': STREAM, 'name': '流摄像机%d' % n, 'loc': location, 't': True})
        db = run.feed.Db(type('A', (), {'folder': run.folder, 'sqlite': None, 'pg_db': None})())
        cameras = [r[0] for r in db.run('select VideoID from TVideo order by VideoID').fetchall()]
        controls = [r[0] for r in db.run('select ControlID from TControl order by ControlID').fetchall()]
        doors = [r[0] for r in db.run('select DoorID from TDoor order by DoorID').fetchall()]
        run.feed.place_objects(run.folder, cameras, [], controls, doors, '')

        # 2. The start: each address opened once.
        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        end = time.time() + 60
        while time.time() < end and min(opens(rtsp, mjpeg)) < 1:
            time.sleep(0.5)
        time.sleep(4)  # any second opening of the start would come within this
        xr.grab(main_b, os.path.join(run.outdir, '%s-streams.png' % run.engine))
        at_start = opens(rtsp, mjpeg)
        print('  openings at start (RTSP DESCRIBEs, MJPEG requests):', at_start, flush=True)
        if at_start != (1, 1):
            fail('the start opened the RTSP camera %d times and the MJPEG camera %d times, not once each'
                 % at_start)

        # 3. F11 through the display modes: no camera opened again.
        for want in ('1', '2', '0'):
            cx.press_f11(run, b.pid, want)
            time.sleep(2)
        after = opens(rtsp, mjpeg)
        print('  openings after three F11 steps:', after, flush=True)
        if after != at_start:
            fail('F11 opened the cameras again: RTSP %d, MJPEG %d times in all' % after)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        xr.close_main(b, main_b)
        print('velmora stream X run (%s): one opening per camera at start, none at F11: ok' % run.engine)
    finally:
        for s in servers:
            s.stop()
        run.cleanup()


if __name__ == '__main__':
    main()
