#!/usr/bin/env python3
"""Velmora with 4 cameras on the device simulator closed 50 times, each close after a burst of
events, on the test Xvfb (the ways and helpers of velmora_camera_xrun.py).

  velmora_close_xrun.py VELMORA MORVANE EVENTFEED DEVSIM_DIR ENGINE OUTDIR [CLOSES]

1. A first start makes the database and the first map; eventfeed seeds 4 cameras on devsim.
2. Then, CLOSES times (50 unless given; a sanitized build fewer): a start with the cameras, eventfeed writes events at 200
   a second for BURST seconds, and a few seconds later the console is closed with the caption's
   close button and the password. Every close ends the process with 0 within CLOSE_LIMIT seconds
   of the password (the sanitizers' slowdown given): the shut-down never leaves the event loop
   running after its last step.
"""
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
BURST = 3          # seconds of events before each close
AFTER_BURST = 2    # seconds between the burst's end and the close
CLOSE_LIMIT = 5.0  # seconds from the password to the end of the process

cam = xr.load_module(os.path.join(HERE, 'velmora_camera_xrun.py'), 'velmora_camera_xrun')


def close_within(run, proc, main, limit, n):
    """The caption's close and the password; the process must end with 0 within limit."""
    x, y, w, h = xr.geometry(main)
    xr.xdotool('mousemove', '--sync', str(x + w - 16), str(y + 16))
    xr.xdotool('click', '1')
    # The bound counts from the moment the password is taken.
    if not xr.give_password(proc, 'admin', xr.slowdown(run.prog)):
        fail('close %d: the login dialog of the close does not take the password' % n)
    asked = time.time()
    try:
        rc = proc.wait(timeout=limit)
    except subprocess.TimeoutExpired:
        # Its state for the report, then it goes.
        stack = xr.stacks(proc.pid)
        proc.kill()
        proc.wait()
        fail('close %d: velmora still runs %.0f s after the password:\n%s\n%s'
             % (n, limit, xr.output(proc), stack))
    took = time.time() - asked
    fault = xr.exit_fault(proc, rc)
    if fault:
        fail('close %d: %s:\n%s' % (n, fault, xr.output(proc)))
    return took


def main():
    run = cam.Run(sys.argv)
    closes = int(sys.argv[7]) if len(sys.argv) > 7 else 50
    # A sanitized console starts and ends its slowdown times slower: fewer closes keep the run
    # within its time-out (every one still within the stretched bound).
    if xr.slowdown(run.prog) > 1:
        closes = max(10, closes // xr.slowdown(run.prog))
    try:
        run.cameras_on_one_device(CAMERAS)
        # The process's end under the address sanitizer includes its leak check (of the heap of a
        # console that took 600 events and their pictures), which the slowdown does not cover.
        limit = CLOSE_LIMIT * xr.slowdown(run.prog) + xr.exit_grace(run.prog)
        slowest = 0.0
        for n in range(1, closes + 1):
            b = start(run.prog, run.env)
            login(b.pid, 'admin', 'admin', typed_code=False)
            main_b = wait_window(b.pid, '^Velmora( |$)')
            time.sleep(2)  # the start timer runs (the close is refused before it) and the cameras log in
            subprocess.run([sys.executable, run.eventfeed, '--folder', run.folder, 'events', '--count',
                            str(RATE * BURST), '--rate', str(RATE), '--type', str(run.feed.EXIT)],
                           stdout=subprocess.DEVNULL, check=True, timeout=120)
            time.sleep(AFTER_BURST)
            took = close_within(run, b, main_b, limit, n)
            slowest = max(slowest, took)
            b.log.close()
        print('  %d closes after a burst, the slowest ended %.1f s after the password' % (closes, slowest))
        print('velmora closes X run (%s): ok' % run.engine)
    finally:
        run.cleanup()


if __name__ == '__main__':
    main()
