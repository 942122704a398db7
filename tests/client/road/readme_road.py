#!/usr/bin/env python3
"""The top README's road, command by command, from a fresh program folder on the test Xvfb
(the X helpers of tests/client/app/xrun: xdotool, ffmpeg's x11grab, pictures left in OUTDIR).

  readme_road.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR   (ENGINE: sqlite or pg)

"build/bin" of the README is the fresh folder; nothing is made by hand there but what the README
says (for ENGINE pg the DataConfig.ini that names the test server).

1. The device: makemedia.py and devsim.py as the README writes them.
2. The first start and close make the database, the map and Config.ini with its [Sound] key.
3. The README's ffmpeg command makes the sound; `eventfeed seed` with one camera and that sound:
   the stores hold the camera, the employee object, the doors' time zones and names in the
   console's language (Chinese).
4. The README's edits: OpenDoorAskUser=0 in the style set, PcmDevice in [Sound] (the key is
   there to edit).
5. The start shows the simulator's live picture on the map.
6. `events --count 4 --type 11 --card 1001` (four entries of one card within a second): capture
   pictures of the camera, one per event.
7. Unlocked, a door's "开放时间..." opens its time zone list, whose rows open the editor.
8. The employee object on the map opens the employee dialog.
9. The program folder holds one folder for the map stores and settings ("Map") and one for the
   logs ("log"), whatever their case.
"""
import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'app', 'xrun'))
import velmora_xrun as xr  # noqa: E402
import velmora_camera_xrun as cx  # noqa: E402
from velmora_xrun import fail, xdotool, wait_window, geometry, login, start  # noqa: E402

CARD = '1001'
SOUND = 'saveok.wav'
EDITOR_TITLES = ('编辑门的开放时间', '新增门开放时间')


def item_place(run, kind):
    """(Left, Top) of the first map object of that kind as eventfeed stored it."""
    items = cx.EF.records(cx.EF.read_store(cx.xr_path(run.folder, 'Map/MapItem.xml')).find('List'), 'MapItemID')
    item = next((rid for rid, rec in items if rec.get('DevType') == str(kind)), None)
    if item is None:
        fail('eventfeed placed no map object of kind %d' % kind)
    cfg = cx.EF.read_store(cx.xr_path(run.folder, 'Map/MapObject/%d.xml' % item)).find('Config')
    return int(cfg.find('Left').text), int(cfg.find('Top').text)


def readme_commands(run):
    """The README's device commands, as written (build/bin is the fresh folder)."""
    run.clip_path = os.path.join(run.tmp, 'clip.h264')
    subprocess.run([sys.executable, os.path.join(run.devsim_dir, 'makemedia.py'), '--codec', 'h264', '--seconds',
                    '2', run.clip_path], check=True, stdout=subprocess.DEVNULL)
    run.sim = subprocess.Popen([sys.executable, os.path.join(run.devsim_dir, 'devsim.py'), '--port', '0', '--media',
                                run.clip_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=open(os.path.join(run.outdir, '%s-devsim.log' % run.engine), 'w'), text=True)
    ready = json.loads(run.sim.stdout.readline() or '{}')
    if ready.get('event') != 'ready':
        fail('devsim did not start: %s' % ready)
    run.sim.stdout.close()
    return ready['port']


def first_start(run):
    a = start(run.prog, run.env)
    login(a.pid, 'admin', 'admin')
    main_a = wait_window(a.pid, '^Velmora( |$)')
    time.sleep(2)  # the close is refused until the start timer has run
    xr.close_main(a, main_a)
    device = cx.ini_value(run.config(), 'Sound', 'PcmDevice')
    if device != 'default':
        fail('after the first start Config.ini has no [Sound] PcmDevice=default to edit (%r)' % device)


def seeded(run):
    rows = run.feed.Db(type('A', (), {'folder': run.folder, 'sqlite': None, 'pg_db': None})())
    name = rows.run('select Name from TControl order by ControlID').fetchone()[0]
    if name != '控制器1':
        fail('the seed names its controller %r in a Chinese console' % name)
    zones = rows.run('select count(*) from TDoorTime').fetchone()[0]
    if zones < 2:
        fail('the seed gave the doors %d time zones' % zones)
    item_place(run, cx.EF.KIND_EMPLOYEE)


def captures(run):
    """Four entries of one card within a second: a picture each."""
    before = set(cx.find_jpegs(run.folder))
    started = time.time()
    run.run_feed('events', '--count', '4', '--type', str(cx.ENTRY), '--card', CARD)
    if time.time() - started > 5:
        print('  (the four rows took %.1f s to write)' % (time.time() - started), flush=True)
    end, new = time.time() + 45, []
    while time.time() < end:
        new = [f for f in cx.find_jpegs(run.folder) if f not in before and os.path.getsize(f) > 0]
        if len(new) >= 4:
            break
        time.sleep(0.5)
    time.sleep(1)
    new = [f for f in cx.find_jpegs(run.folder) if f not in before and os.path.getsize(f) > 0]
    if len(new) != 4:
        fail('four events of one card in one second left %d pictures: %s' % (len(new), sorted(new)))
    for jpeg in new:
        db = cx.best_psnr(jpeg, run.clip_path, 320, 240)
        if db < cx.PSNR_MIN:
            fail('the capture %s is not the camera\'s picture: PSNR %.1f dB' % (jpeg, db))


def time_zone_rows(run, b, main_b, point):
    """"开放时间..." opens the door's time zone list; a double-click on a row opens the editor."""
    keep = cx.top_windows(b.pid)
    lists = []
    for index in range(1, 12):
        got = cx.open_time_zones(run, b.pid, main_b, point, index)
        if got is None:
            fail('no menu opens on a door of the unlocked client')
        came, keep = got
        lists = [w for w in came if cx.is_time_zone_list(w)]
        if lists:
            break
        cx.close_dialogs(b.pid, keep)
    if not lists:
        fail('no item of the door menu opens the time zone list')
    x, y, w, h = geometry(lists[0])
    cx.grab_rect(x, y, w, h, os.path.join(run.outdir, '%s-door-time-zones.png' % run.engine))
    with_list = cx.top_windows(b.pid)
    seen = set()
    # Down the upper half of the list: a double-click on a row opens the editor.
    for dy in range(40, h // 2, 8):
        cx.move_to(x + 60, y + dy)
        xdotool('click', '--repeat', '2', '--delay', '80', '1')
        came = cx.new_windows(b.pid, with_list, 1.5)
        seen.update(cx.title(e) for e in came)
        editors = [e for e in came if cx.title(e).startswith(EDITOR_TITLES)]
        if editors:
            ex, ey, ew, eh = geometry(editors[0])
            cx.grab_rect(ex, ey, ew, eh, os.path.join(run.outdir, '%s-door-time-zone-editor.png' % run.engine))
            cx.close_dialogs(b.pid, keep)
            return
        cx.close_dialogs(b.pid, with_list)
    cx.close_dialogs(b.pid, keep)
    fail('no row of the time zone list opens the editor (an empty list?); windows that came: %s' % sorted(seen))


def employee_dialog(run, b, origin):
    left, top = item_place(run, cx.EF.KIND_EMPLOYEE)
    keep = cx.top_windows(b.pid)
    w, h = cx.EF.EMPLOYEE_SIZE
    cx.move_to(origin[0] + left + w // 2, origin[1] + top + h // 2)
    xdotool('click', '--repeat', '2', '--delay', '80', '1')
    came = cx.new_windows(b.pid, keep, 10)
    dialogs = [d for d in came if geometry(d)[2] >= 800 and geometry(d)[3] >= 500]
    if not dialogs:
        fail('a double-click on the employee object opens no employee dialog (came: %s)'
             % [cx.title(d) for d in came])
    x, y, dw, dh = geometry(dialogs[0])
    cx.grab_rect(x, y, dw, dh, os.path.join(run.outdir, '%s-employee-dialog.png' % run.engine))
    cx.close_dialogs(b.pid, keep)


def main():
    run = cx.Run(sys.argv)
    cx.EF = run.feed
    try:
        run.database()
        port = readme_commands(run)
        first_start(run)
        # The README's sound, by its command.
        subprocess.run(['ffmpeg', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i', 'sine=frequency=880:duration=0.3',
                        '-ac', '1', '-ar', '8000', '-c:a', 'pcm_s16le', os.path.join(run.folder, SOUND)], check=True)
        run.run_feed('seed', '--controllers', '1', '--doors', '2', '--cameras', '1', '--camera-port', str(port),
                     '--camera-sound', SOUND)
        seeded(run)
        cx.edit_ini(cx.xr_path(run.folder, 'Config/Stype/Stype0/Stype.ini'), 'Config', {'OpenDoorAskUser': 0})
        run.sound_out = os.path.join(run.tmp, 'sound.raw')
        cx.edit_ini(run.config(), 'Sound', {'PcmDevice': 'file:FILE=%s,FORMAT=raw' % run.sound_out})

        b = start(run.prog, run.env)
        login(b.pid, 'admin', 'admin', typed_code=False)
        main_b = wait_window(b.pid, '^Velmora( |$)')
        cx.picture_shows(b.pid, run.clip_path, 'road-live-video')
        camera_place = item_place(run, cx.EF.KIND_VIDEO)
        canvas = cx.map_canvas(b.pid, camera_place)
        origin = canvas['x'], canvas['y']
        print('live video on the map: ok', flush=True)

        # Each check stands on its own: a failure is reported and the next one still runs, the
        # client unlocked (the door menu and the employee object need it).
        checks = [('a capture per event', lambda: captures(run)),
                  ('the door time zone list has rows',
                   lambda: time_zone_rows(run, b, main_b, cx.door_point(b.pid, 1, camera_place))),
                  ('the employee dialog from its map object', lambda: employee_dialog(run, b, origin))]
        failed = []
        for name, check in checks:
            print('check:', name, flush=True)
            cx.set_lock(b.pid, main_b, False)
            windows = cx.top_windows(b.pid)
            try:
                check()
                print('  ok', flush=True)
            except SystemExit:
                failed.append(name)
                cx.close_dialogs(b.pid, windows)
        cx.set_lock(b.pid, main_b, True)
        xr.close_main(b, main_b)
        # One folder each for the map and for the logs, as the README names them.
        names = os.listdir(run.folder)
        for want in ('Map', 'log'):
            same = sorted(n for n in names if n.lower() == want.lower())
            if same != [want]:
                failed.append('one folder "%s" (the folder holds %s)' % (want, same))
        if failed:
            fail('%d of %d checks failed: %s' % (len(failed), len(checks) + 2, ', '.join(failed)))
        print('README road (%s): ok' % run.engine)
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
