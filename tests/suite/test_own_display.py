"""scripts/owndisplay's folders: a run killed without its trap leaves its folder, which the next
run removes; the folders of running runs stay."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

OWNDISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'owndisplay')


def started(pid):
    with open('/proc/%d/stat' % pid) as f:
        return f.read().rsplit(')', 1)[1].split()[19]


class Leftovers(unittest.TestCase):
    def setUp(self):
        # VM_TEST_OUT is this test's own folder; the folders are made under it.
        self.root = tempfile.mkdtemp(dir=os.environ.get('VM_TEST_OUT'))
        self.env = dict(os.environ, VM_DISPLAY_ROOT=self.root)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def folders(self):
        return sorted(n for n in os.listdir(self.root) if n.startswith('velmora-display.'))

    def make(self, name, owner=None):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.join(path, 'tmp'))
        if owner is not None:
            with open(os.path.join(path, 'owner'), 'w') as f:
                f.write(owner + '\n')
        return name

    def test_a_killed_runs_folder_goes_with_the_next_run_and_living_ones_stay(self):
        # A run killed by SIGKILL while its command runs: its folder stays behind.
        killed = subprocess.Popen([OWNDISPLAY, 'sleep', '60'], env=self.env, start_new_session=True)
        end = time.time() + 10
        while time.time() < end and not any(os.path.exists(os.path.join(self.root, n, 'display'))
                                            for n in self.folders()):
            time.sleep(0.05)
        left = self.folders()
        self.assertEqual(len(left), 1, left)
        os.killpg(killed.pid, signal.SIGKILL)
        killed.wait()
        self.assertEqual(self.folders(), left)

        # An id reused by another process (the start time differs), one whose owner runs (this
        # test), and one not yet given its owner.
        reused = self.make('velmora-display.reused', '%d 1' % os.getpid())
        living = self.make('velmora-display.living', '%d %s' % (os.getpid(), started(os.getpid())))
        fresh = self.make('velmora-display.fresh')

        seen = subprocess.run([OWNDISPLAY, 'sh', '-c', 'dirname "$TMPDIR"'], env=self.env,
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(seen.returncode, 0, seen.stderr)
        own = os.path.basename(seen.stdout.strip())
        self.assertTrue(own.startswith('velmora-display.'), seen.stdout)
        self.assertNotIn(own, left + [reused, living, fresh])
        # The killed run's folder and the reused id's are gone, the run's own is removed at its end.
        self.assertEqual(self.folders(), sorted([living, fresh]))


if __name__ == '__main__':
    unittest.main()
