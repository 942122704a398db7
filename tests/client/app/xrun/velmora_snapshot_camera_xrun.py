#!/usr/bin/env python3
"""Velmora with two HTTP snapshot cameras (tools/httpcam), on the test Xvfb (the ways and helpers
of velmora_camera_xrun.py: xdotool, ffmpeg's x11grab, pictures left in OUTDIR).

  velmora_snapshot_camera_xrun.py VELMORA MORVANE EVENTFEED HTTPCAM_DIR ENGINE OUTDIR

1. A first start makes the database and the first map; eventfeed seeds a controller, a door and
   two cameras, made HTTP snapshot cameras on httpcam; the first camera's object goes to a second
   map (a page not shown), the second one's far below the first map's view (never drawn).
2. One entry event: each camera asks httpcam for its picture and a JPEG of it is written, though
   neither panel was ever drawn.
3. The map is scrolled until the second camera's panel shows: its pixels are its last picture
   (not what lay there before), and again after scrolling away and back.
"""
import os
import subprocess
import sys
import time
import json

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import velmora_xrun as xr  # noqa: E402
from velmora_xrun import fail, wait_window, geometry, login, start, xdotool  # noqa: E402

cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')

VHTTP = 4
PICTURE_SIZE = (352, 268)
PSNR_MIN = 25.0
WAIT = 30  # seconds for a picture to be fetched and written


def start_httpcam(run):
    jpeg = os.path.join(run.tmp, 'snapshot.jpg')
    cam.ffmpeg(['-f', 'lavfi', '-i', 'smptebars=size=%dx%d' % PICTURE_SIZE, '-frames:v', '1', jpeg])
    log = os.path.join(run.outdir, '%s-httpcam-requests.jsonl' % run.engine)
    if os.path.exists(log):
        os.remove(log)
    # Standard input stays a pipe: the camera ends when this script does.
    p = subprocess.Popen([sys.executable, os.path.join(run.devsim_dir, 'httpcam.py'), '--log', log, '--jpeg', jpeg],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = p.stdout.readline().split()
    if len(line) != 2 or line[0] != 'READY':
        fail('httpcam did not start: %s' % line)
    return p, int(line[1]), log, jpeg


def requests(log):
    if not os.path.exists(log):
        return []
    with open(log) as f:
        return [json.loads(x) for x in f if x.strip()]


def place(run, screen_h):
    """The first camera's object onto a second map, the second one's below the first map's view."""
    ef = run.feed
    maps_path = cam.xr_path(run.folder, 'Map/Map.xml')
    root = ef.read_store(maps_path)
    ef.add_record(ef.list_node(root, 'MapList'), 'MapID', ef.MAP_FIELDS,
                  {'MapID': 2, 'MapName': '地图2', 'MapfileName': '', 'Left': 0, 'Top': 0, 'ShowImage': 0,
                   'Color': 0x00FFFFFF})
    ef.write_store(maps_path, root)
    items_path = cam.xr_path(run.folder, 'Map/MapItem.xml')
    root = ef.read_store(items_path)
    videos = []
    for rid, rec in ef.records(ef.list_node(root, 'List'), 'MapItemID'):
        if int(rec.get('DevType') or 0) == ef.KIND_VIDEO:
            videos.append((rid, int(rec.get('ObjID') or 0)))
    if len(videos) != 2:
        fail('the seed placed %d video objects, not 2' % len(videos))
    videos.sort(key=lambda v: v[1])
    (hidden_item, hidden_id), (below_item, below_id) = videos
    for node in ef.list_node(root, 'List'):
        mid = node.find('MapItemID')
        if mid is not None and int(mid.text) == hidden_item:
            node.find('MapID').text = '2'
    ef.write_store(items_path, root)
    ef.store_settings(run.folder, below_item, [('Config', [('Left', 10), ('Top', screen_h + 200)])])
    return hidden_id, below_id


def pictures_of(folder, video_id):
    return [f for f in cam.find_jpegs(folder)
            if os.path.splitext(os.path.basename(f))[0].split('!')[-1].split('-')[0] == str(video_id)]


def panel_rect(pid, main):
    """The second camera's video area (the only viewable one: the other lies on a hidden page)."""
    area = cam.video_area(set(cam.top_windows(pid)))
    if not area:
        return None
    wid, wins = area
    g = wins[wid]
    return g['x'], g['y'], g['w'], g['h']


def inside(rect, outer):
    x, y, w, h = rect
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh - 30  # above the status bar


def wheel(x, y, button, notches):
    xdotool('mousemove', str(x), str(y))
    for _ in range(notches):
        xdotool('click', str(button))
        time.sleep(0.05)
    time.sleep(0.8)  # the map settles and repaints


def panel_is_its_picture(rect, jpeg, name):
    x, y, w, h = rect
    png = os.path.join(xr.OUTDIR, '%s-%s.png' % (xr.ENGINE, name))
    cam.grab_rect(x, y, w, h, png)
    db = cam.best_psnr(png, jpeg, w, h)
    print('  %s: the panel against its last picture, PSNR %.1f dB' % (name, db), flush=True)
    if db < PSNR_MIN:
        fail('%s: the panel does not show its last picture (PSNR %.1f dB, see %s)' % (name, db, png))


def main():
    run = cam.Run(sys.argv)
    cam.EF = run.feed
    httpcam = None
    try:
        run.database()
        httpcam, port, log, jpeg = start_httpcam(run)
        run.first_start()
        run.run_feed('seed', '--controllers', '1', '--doors', '1', '--cameras', '2', '--camera-port', str(port))
        run.sql('update TVideo set VideoType = %(t)s, ip = %(ip)s', {'t': VHTTP, 'ip': '127.0.0.1:%d' % port})
        screen_h = int(subprocess.run(['xdotool', 'getdisplaygeometry'], capture_output=True, text=True,
                                      check=True).stdout.split()[1])
        hidden_id, below_id = place(run, screen_h)

        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        time.sleep(3)
        if requests(log):
            fail('a picture was asked before any event')
        outer = geometry(main_b)
        rect = panel_rect(b.pid, main_b)
        if rect and inside(rect, outer):
            fail('the second camera shows before any scroll: it is not below the view')

        # 2. One entry event: both cameras take their picture, drawn or not.
        run.run_feed('events', '--count', '1', '--type', str(xr.ENTRY))
        end = time.time() + WAIT * xr.slowdown(run.prog)
        while time.time() < end and not (pictures_of(run.folder, hidden_id) and pictures_of(run.folder, below_id)):
            time.sleep(0.5)
        asked = requests(log)
        print('  %d requests; pictures: page not shown %s, below the view %s'
              % (len(asked), pictures_of(run.folder, hidden_id), pictures_of(run.folder, below_id)), flush=True)
        for what, vid in (('on the map page not shown', hidden_id), ('below the view', below_id)):
            found = pictures_of(run.folder, vid)
            if not found:
                fail('the camera %s took no event picture (%d requests reached httpcam)' % (what, len(asked)))
            probe = json.loads(subprocess.run(['ffprobe', '-v', 'error', '-show_streams', '-of', 'json', found[0]],
                                              capture_output=True, text=True, check=True).stdout)
            if probe['streams'][0].get('codec_name') != 'mjpeg':
                fail('the picture of the camera %s is not a JPEG' % what)
        if len([r for r in asked if r.get('path') == '/cgi-bin/image.cgi']) < 2:
            fail('%d picture requests reached httpcam, not 2' % len(asked))

        # 3. Scrolled into view: the panel shows its last picture, and again after a scroll away
        # and back.
        ox, oy, ow, oh = outer
        mx, my = ox + 150, oy + oh - 80  # bare map, left of the live event list
        for _ in range(40):
            rect = panel_rect(b.pid, main_b)
            if rect and inside(rect, outer):
                break
            wheel(mx, my, 5, 4)
        else:
            fail('the second camera never scrolled into view (last %s in %s)' % (rect, outer))
        xr.grab(main_b, os.path.join(run.outdir, '%s-snapshot-scrolled.png' % run.engine))
        panel_is_its_picture(rect, jpeg, 'snapshot-scrolled')
        wheel(mx, my, 4, 4)
        wheel(mx, my, 5, 4)
        rect = panel_rect(b.pid, main_b)
        if not rect or not inside(rect, outer):
            fail('the second camera is out of view after scrolling back (%s in %s)' % (rect, outer))
        panel_is_its_picture(rect, jpeg, 'snapshot-scrolled-back')
        xr.close_main(b, main_b)
        print('velmora snapshot camera X run (%s): ok' % run.engine)
    finally:
        if httpcam and httpcam.poll() is None:
            httpcam.stdin.close()
            try:
                httpcam.wait(timeout=10)
            except subprocess.TimeoutExpired:
                httpcam.kill()
        run.cleanup()


if __name__ == '__main__':
    main()
