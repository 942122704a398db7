#!/usr/bin/env python3
"""Every test in a room of its own: reads the suite as ctest lists it (--show-only=json-v1) and
fails when a test is handed a path of the build that is not in its own output folder
(build/tests/<its name>/, cmake/VmTargets.cmake vm_test_out), when two tests are handed one path
outside the source tree, or when one test's folder lies in another's.

What a test is handed: its command's arguments, its environment's values and its working folder
(a "-DNAME=value" or "--name=value" argument by its value). What it reads, an existing file (a
program, a library, the build's list of tests), is no room of anyone's: the tests are handed
folders to write into.

  own_rooms.py CTEST BUILD_DIR/CTestTestfile.cmake SOURCE_DIR
"""

import json
import os
import re
import subprocess
import sys

# Paths of the machine, not of a test (the interpreter, the system's tools).
SYSTEM = ('/usr/', '/bin/', '/lib', '/etc/', '/dev/', '/proc/', '/sys/')


def own_folder(build, name):
    """The folder a test's name gives it: the same rule as vm_test_out."""
    name = re.sub(r'  #.*$', '', name)
    name = re.sub(r'[^-A-Za-z0-9._/+]', '_', name)
    return os.path.join(build, 'tests', name)


def handed(test):
    """The values a test is handed: arguments after the program, environment values, the
    working folder."""
    values = list(test.get('command', [])[1:])
    for prop in test.get('properties', []):
        if prop['name'] == 'ENVIRONMENT':
            values += [v.split('=', 1)[1] for v in prop['value'] if '=' in v]
        elif prop['name'] == 'WORKING_DIRECTORY':
            values.append(prop['value'])
    out = []
    for v in values:
        m = re.match(r'^-{1,2}[A-Za-z_][A-Za-z0-9_-]*=(.*)$', v)
        out.append(m.group(1) if m else v)
    return [v for v in out if v.startswith('/')]


def below(path, folder):
    return path == folder or path.startswith(folder.rstrip('/') + '/')


def is_read(path):
    return os.path.isfile(path) or path.endswith('.so')


def faults(tests, build, source):
    """The faults of the suite's rooms, one line each."""
    build, source = os.path.abspath(build), os.path.abspath(source)
    found = []
    users = {}
    folders = {}
    for t in tests:
        name = t['name']
        own = own_folder(build, name)
        if own in folders:
            found.append('%s and %s are given one folder, %s' % (folders[own], name, own))
        folders[own] = name
        for v in sorted(set(os.path.normpath(v) for v in handed(t))):
            if is_read(v):
                continue
            if below(v, build):
                if not below(v, own):
                    found.append('%s is handed %s, outside its own folder %s' % (name, v, own))
            elif below(v, source) or v.startswith(SYSTEM):
                continue  # what the tree and the machine hold, read by every test
            users.setdefault(v, []).append(name)
    for v, names in sorted(users.items()):
        if len(names) > 1:
            found.append('%s are all handed %s' % (', '.join(names), v))
    owners = sorted(folders)
    for a, b in zip(owners, owners[1:]):
        if below(b, a):
            found.append('the folder of %s lies in that of %s' % (folders[b], folders[a]))
    return found


def main(argv):
    ctest, testfile, source = argv[1:4]
    build = os.path.dirname(os.path.abspath(testfile))
    listing = subprocess.run([ctest, '--show-only=json-v1', '--test-dir', build], check=True,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    tests = json.loads(listing)['tests']
    if len(tests) < 100:
        print('own_rooms: only %d tests listed' % len(tests))
        return 1
    found = faults(tests, build, source)
    for f in found:
        print(f)
    print('own_rooms: %d tests, %d faults' % (len(tests), len(found)))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
