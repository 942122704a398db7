"""A display of its own as a new user has it: Xvfb at 1366x768 with openbox (Debian's) as the
window manager (or, with wm=False, with none). Used by the window manager runs and by
scripts/screens; it never touches the shared test display.

    with WmDisplay() as display:   # DISPLAY is set while inside
        ...
"""
import os
import shutil
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 1366, 768
# Xvfb and openbox end with this process whatever ends it (a kill, a failed run), not only
# through __exit__.
WITH_PARENT = ['setpriv', '--pdeathsig', 'TERM']


class WmDisplay:
    def __init__(self, width=WIDTH, height=HEIGHT, wm=True):
        self.size = (width, height)
        self.wm = wm
        self.procs = []
        self.old = os.environ.get('DISPLAY')
        self.tmp = None

    def __enter__(self):
        for tool in ('Xvfb', 'openbox', 'xprop', 'setpriv'):
            if not shutil.which(tool):
                raise RuntimeError('%s not found (run scripts/setup)' % tool)
        self.tmp = tempfile.mkdtemp(prefix='velmora-wm-')
        rd, wr = os.pipe()
        xvfb = subprocess.Popen(WITH_PARENT + ['Xvfb', '-displayfd', str(wr), '-nolisten', 'tcp', '-noreset',
                                               '-screen', '0', '%dx%dx24' % self.size],
                                pass_fds=(wr,), stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.tmp, 'xvfb.log'), 'w'))
        self.procs.append(xvfb)
        os.close(wr)
        number = b''
        end = time.time() + 30
        while not number.endswith(b'\n') and time.time() < end:
            chunk = os.read(rd, 16)
            if not chunk:
                break
            number += chunk
        os.close(rd)
        if not number.strip():
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number.decode().strip()
        os.environ['DISPLAY'] = self.display
        if not self.wm:
            return self
        # openbox with its Debian configuration; its own settings folder stays in the temporary one.
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.tmp, 'config'),
                   XDG_CACHE_HOME=os.path.join(self.tmp, 'cache'))
        self.procs.append(subprocess.Popen(WITH_PARENT + ['openbox', '--sm-disable'], env=env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(self.tmp, 'openbox.log'), 'w')))
        end = time.time() + 30
        while time.time() < end:
            r = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True, text=True)
            if 'window id' in r.stdout:
                return self
            time.sleep(0.1)
        raise RuntimeError('openbox did not take the display')

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if self.old is None:
            os.environ.pop('DISPLAY', None)
        else:
            os.environ['DISPLAY'] = self.old
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False
