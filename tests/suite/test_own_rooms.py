"""The rules of own_rooms.py on small listings: each fault it must find, and a suite it must pass."""

import os
import stat
import tempfile
import unittest

import own_rooms


def test(name, args=(), env=(), cwd=None):
    props = [{'name': 'ENVIRONMENT', 'value': list(env)}]
    if cwd:
        props.append({'name': 'WORKING_DIRECTORY', 'value': cwd})
    return {'name': name, 'command': ['/usr/bin/python3'] + list(args), 'properties': props}


KINDS = ('outside its own folder', 'are all handed', 'one folder', 'lies in')


class Rules(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.build = os.path.join(self.tmp.name, 'build')
        self.source = os.path.join(self.tmp.name, 'src')
        os.makedirs(os.path.join(self.build, 'client', 'app'))
        os.makedirs(self.source)
        self.exe = os.path.join(self.build, 'client', 'app', 'velmora')
        with open(self.exe, 'w') as f:
            f.write('#!/bin/sh\n')
        os.chmod(self.exe, os.stat(self.exe).st_mode | stat.S_IXUSR)

    def tearDown(self):
        self.tmp.cleanup()

    def out(self, name):
        return os.path.join(self.build, 'tests', name)

    def test_cases(self):
        b, s = self.build, self.source
        xrun = os.path.join(b, 'tests', 'client', 'app', 'xrun')
        cases = [
            ('own folders, a program, the sources',
             [test('client/app/A.sqlite', [self.exe, s + '/x.py', self.out('client/app/A.sqlite')]),
              test('client/app/A.pg', [self.exe, s + '/x.py', self.out('client/app/A.pg')])], []),
            ('a case of a parameterised program, its folder and working folder',
             [test('sdk/api/R/T.C/0  # GetParam() = 3', env=['VM_TEST_OUT=' + self.out('sdk/api/R/T.C/0')],
                   cwd=self.out('sdk/api/R/T.C/0'))], []),
            ('two X runs handed one folder of the build',
             [test('client/app/A.sqlite', [self.exe, xrun]), test('client/app/B.sqlite', [self.exe, xrun])],
             ['outside its own folder', 'outside its own folder', 'are all handed']),
            ('a folder of the build in the environment, shared by the cases of a program',
             [test('client/video/T.A', env=['SHOTS=' + b + '/tests/client/video']),
              test('client/video/T.B', env=['SHOTS=' + b + '/tests/client/video'])],
             ['outside its own folder', 'outside its own folder', 'are all handed']),
            ('a -DNAME=value argument outside the own folder',
             [test('client/stype/Install', ['-DWORK=' + b + '/tests/client/stype/install-test'])],
             ['outside its own folder']),
            ('another test\'s folder',
             [test('client/app/A', [self.out('client/app/B')]), test('client/app/B', [self.out('client/app/B')])],
             ['outside its own folder', 'are all handed']),
            ('one fixed name outside the build, for two tests',
             [test('a/A', ['/tmp/shared.png']), test('a/B', ['--out=/tmp/shared.png'])], ['are all handed']),
            ('two names that make one folder',
             [test('a/T.C/0  # GetParam() = 1'), test('a/T.C/0  # GetParam() = 2')], ['one folder']),
            ('a test\'s folder inside another\'s',
             [test('a/T'), test('a/T/shard0')], ['lies in']),
        ]
        for what, tests, expected in cases:
            with self.subTest(what):
                found = own_rooms.faults(tests, b, s)
                kinds = [next((k for k in KINDS if k in f), f) for f in found]
                self.assertEqual(sorted(kinds), sorted(expected), found)

    def test_what_a_test_is_handed(self):
        self.assertEqual(own_rooms.handed(test('x', ['-DWORK=/a', '--out=/b', 'c'], ['E=/d'], '/e')),
                         ['/a', '/b', '/d', '/e'])


if __name__ == '__main__':
    unittest.main()
