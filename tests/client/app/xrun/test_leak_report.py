#!/usr/bin/env python3
"""The X runs' reading of a sanitized console's end: leaks inside system libraries alone pass
(printed), anything of the program's or of the sanitizers' other reports fails."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from velmora_xrun import system_leaks_only  # noqa: E402

HEAD = '==18786==ERROR: LeakSanitizer: detected memory leaks\n\n'
NEW = '    #0 0x7fd7f24b94c8 in operator new(unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:95\n'
MALLOC = '    #0 0x7fd7f24b89cf in __interceptor_malloc ../../../../src/libsanitizer/asan/asan_malloc_linux.cpp:69\n'
QT_CORE = '    #1 0x7fd7eebf3481  (/lib/x86_64-linux-gnu/libQt6Core.so.6+0x1f3481)\n'
QT_ARRAY = ('    #1 0x7fd7eebf72b2 in QArrayData::allocate(QArrayData**, long long, long long, long long, '
            'QArrayData::AllocationOption) (/lib/x86_64-linux-gnu/libQt6Core.so.6+0x1f72b2)\n')
UNKNOWN = '    #2 0xd7637566d7cd49ff  (<unknown module>)\n'
QT_DBUS = '    #3 0x7fd7e81fe9ff  (/lib/x86_64-linux-gnu/libQt6DBus.so.6+0xb19ff)\n'
OURS = '    #1 0x55d3c1a2b3c4 in TEventCaptures::Post(int) /work/main/client/video/TEventCaptures.cpp:120\n'
OURS_BARE = '    #1 0x55d3c1a2b3c4  (/tmp/velmora-camxrun-x/prog/velmora+0x2b3c4)\n'
TAIL = ('\n-----------------------------------------------------\nSuppressions used:\n  count      bytes template\n'
        '      1       1032 libdbus-1.so.3\n-----------------------------------------------------\n\n'
        'SUMMARY: AddressSanitizer: 252 byte(s) leaked in 3 allocation(s).\n')


def leak(kind, *frames):
    return '%s leak of 152 byte(s) in 1 object(s) allocated from:\n%s\n' % (kind, ''.join(frames))


class SystemLeaksOnly(unittest.TestCase):
    def test_cases(self):
        qt_close = HEAD + leak('Direct', NEW, QT_CORE) + leak('Indirect', MALLOC, QT_ARRAY, UNKNOWN, QT_DBUS) + TAIL
        cases = [
            ('the close of the lane: Qt alone', qt_close, True),
            ('the same before the program\'s last words', 'velmora.serial: RS485 library not loaded\n' + qt_close, True),
            ('a direct leak of ours (symbolized)', HEAD + leak('Direct', NEW, OURS, QT_CORE) + TAIL, False),
            ('a leak of ours beside Qt\'s', qt_close.replace(TAIL, '') + leak('Direct', NEW, OURS_BARE) + TAIL, False),
            ('an indirect leak of ours', HEAD + leak('Direct', NEW, QT_CORE) + leak('Indirect', MALLOC, OURS) + TAIL, False),
            ('frames unknown beyond the sanitizer\'s', HEAD + leak('Direct', NEW, UNKNOWN) + TAIL, False),
            ('the sanitizer\'s frame only', HEAD + leak('Direct', NEW) + TAIL, False),
            ('an address error besides', '==1==ERROR: AddressSanitizer: heap-use-after-free\n' + qt_close, False),
            ('undefined behaviour besides', 'x.cpp:3:5: runtime error: signed integer overflow\n' + qt_close, False),
            ('no leak report', 'velmora.serial: RS485 library not loaded\n', False),
            ('a report cut off before its leaks', HEAD, False),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                self.assertEqual(system_leaks_only(text), want)


if __name__ == '__main__':
    unittest.main()
