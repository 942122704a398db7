"""How long a program's window stands still, seen from outside: the window manager's ping.

A window that lists _NET_WM_PING in its WM_PROTOCOLS (Qt's windows do) answers the ping client
message by sending it back to the root window, from its event loop: while the loop stands still
nothing comes back. Pinger sends a ping to each of the program's viewable windows every 20 ms
on a thread of its own and keeps the longest time between two answers (from any of them) while
one of the windows was on the screen, less the time the program's window thread waited, ready
to run, for a processor within it (the kernel's schedstat: a loaded machine's share, not the
program's). A stand-still counts from the later of the last answer and the sending of the ping
that ends it: a ping sent late (the pinger itself kept from running) shows the window no more
still than it was. Each gap over 100 ms keeps the window thread's kernel states sampled in it
and how late the pinger was. libxcb through ctypes: no module beyond Python's own.
"""
import ctypes
import ctypes.util
import os
import select
import subprocess
import threading
import time

PERIOD = 0.02  # seconds between two rounds of pings
LIST_EVERY = 5  # rounds between two listings of the program's viewable windows

XCB_CLIENT_MESSAGE, XCB_UNMAP_NOTIFY, XCB_DESTROY_NOTIFY = 33, 18, 17
XCB_CW_EVENT_MASK = 1 << 11
XCB_EVENT_MASK_STRUCTURE_NOTIFY, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY = 1 << 17, 1 << 19


class _Cookie(ctypes.Structure):
    _fields_ = [('sequence', ctypes.c_uint)]


class _ScreenIterator(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(ctypes.c_uint32)), ('rem', ctypes.c_int), ('index', ctypes.c_int)]


class _AtomReply(ctypes.Structure):
    _fields_ = [('response_type', ctypes.c_uint8), ('pad0', ctypes.c_uint8), ('sequence', ctypes.c_uint16),
                ('length', ctypes.c_uint32), ('atom', ctypes.c_uint32)]


class _Event(ctypes.Structure):
    # The first 32 bytes of any event or error; a client message's five data words follow its
    # window and type.
    _fields_ = [('response_type', ctypes.c_uint8), ('detail', ctypes.c_uint8), ('sequence', ctypes.c_uint16),
                ('words', ctypes.c_uint32 * 7)]


def _lib():
    xcb = ctypes.CDLL(ctypes.util.find_library('xcb') or 'libxcb.so.1')
    libc = ctypes.CDLL(None)
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = _ScreenIterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_intern_atom.restype = _Cookie
    xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
    xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(_AtomReply)
    xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
    xcb.xcb_change_window_attributes.restype = _Cookie
    xcb.xcb_change_window_attributes.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                 ctypes.POINTER(ctypes.c_uint32)]
    xcb.xcb_send_event.restype = _Cookie
    xcb.xcb_send_event.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32,
                                   ctypes.c_void_p]
    xcb.xcb_flush.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_file_descriptor.argtypes = [ctypes.c_void_p]
    xcb.xcb_poll_for_event.restype = ctypes.POINTER(_Event)
    xcb.xcb_poll_for_event.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    libc.free.argtypes = [ctypes.c_void_p]
    return xcb, libc


def run_queue_wait_ms(pid):
    """How long the process's first thread (Qt's window thread) has waited for a processor."""
    try:
        with open('/proc/%d/task/%d/schedstat' % (pid, pid)) as f:
            return int(f.read().split()[1]) / 1e6
    except (OSError, IndexError, ValueError):
        return None


def thread_state(pid):
    """The window thread's state letter and where in the kernel it sleeps (R: working or ready,
    S with futex_wait: a lock or condition, D: waiting for the disk)."""
    try:
        with open('/proc/%d/task/%d/stat' % (pid, pid)) as f:
            state = f.read().rsplit(')', 1)[1].split()[0]
        with open('/proc/%d/task/%d/wchan' % (pid, pid)) as f:
            return '%s:%s' % (state, f.read().strip() or '-')
    except (OSError, IndexError):
        return '?'


def viewable_windows(pid):
    r = subprocess.run(['xdotool', 'search', '--all', '--onlyvisible', '--pid', str(pid), '--name', ''],
                       capture_output=True, text=True)
    return {int(w) for w in r.stdout.split()}


class Pinger:
    """Pings the viewable windows of process pid on the display from start() to stop()."""

    def __init__(self, display, pid):
        self.pid = pid
        self.xcb, self.libc = _lib()
        self.conn = self.xcb.xcb_connect(display.encode(), None)
        if not self.conn or self.xcb.xcb_connection_has_error(self.conn):
            raise RuntimeError('xping: no connection to the display %s' % display)
        self.root = self.xcb.xcb_setup_roots_iterator(self.xcb.xcb_get_setup(self.conn)).data[0]
        self.protocols, self.ping = self._atom(b'WM_PROTOCOLS'), self._atom(b'_NET_WM_PING')
        # The answers go to the root window for the clients that select its structure (Qt's
        # mask; a window manager's, the substructure); the substructure also tells of a window
        # unmapped or destroyed.
        mask = (ctypes.c_uint32 * 1)(XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)
        self.xcb.xcb_change_window_attributes(self.conn, self.root, XCB_CW_EVENT_MASK, mask)
        self.xcb.xcb_flush(self.conn)
        self.fd = self.xcb.xcb_get_file_descriptor(self.conn)
        self.lock = threading.Lock()
        self.thread = None
        self.reset()

    def _atom(self, name):
        reply = self.xcb.xcb_intern_atom_reply(self.conn, self.xcb.xcb_intern_atom(self.conn, 0, len(name), name),
                                               None)
        atom = reply.contents.atom
        self.libc.free(reply)
        return atom

    def reset(self):
        """Starts the account over: longest own stand-still, that gap, the machine's share."""
        with self.lock:
            self.own = self.gap = self.machine = 0.0
            self.answers = 0
            self.longest_at = None
            self.begun = time.monotonic()
            # (start, length, window thread's states, the pinger's longest pause between two rounds in
            # ms) of each gap over 100 ms, seconds from the reset
            self.gaps = []
            self._states = {}  # the window thread's states sampled since the last answer, with counts
            self._pause = 0.0  # the pinger's longest pause between two rounds since the last answer
            # (time, run-queue wait) of the last answer, or of the first window seen, or of the
            # reset while a window is shown: a stand-still under way counts from the reset.
            shown = getattr(self, '_last', None) is not None
            self._last = (time.monotonic(), run_queue_wait_ms(self.pid)) if shown else None

    def start(self):
        self.running = True
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def stop(self):
        """Ends the pings; the time since the last answer counts while a window is still shown."""
        self.running = False
        if self.thread:
            self.thread.join()
            self.thread = None
        return self.result()

    def result(self):
        with self.lock:
            return {'own_ms': self.own * 1000, 'gap_ms': self.gap * 1000, 'machine_ms': self.machine * 1000,
                    'answers': self.answers, 'gaps': list(self.gaps)}

    def close(self):
        self.stop()
        self.xcb.xcb_disconnect(self.conn)

    def _account(self, now, asked=None):
        """An answer (or the end of the count) at now; asked: (time, run-queue wait) of the
        sending of the ping answered, when known."""
        wait = run_queue_wait_ms(self.pid)
        if self._last is not None:
            since = self._last if asked is None or asked[0] <= self._last[0] else asked
            gap = now - since[0]
            machine = (wait - since[1]) / 1000 if wait is not None and since[1] is not None else 0.0
            if gap > 0.1:
                self.gaps.append((round(since[0] - self.begun, 2), round(gap, 2),
                                  ' '.join('%s x%d' % kv for kv in sorted(self._states.items(), key=lambda kv: -kv[1])),
                                  round(self._pause * 1000)))
            if gap - machine > self.own:
                self.own, self.gap, self.machine, self.longest_at = gap - machine, gap, machine, now
        self._last = (now, wait)
        self._states = {}
        self._pause = 0.0

    def ask_to_close(self, win):
        """WM_DELETE_WINDOW, as a window manager's close button sends it (for a window whose own
        caption's close is off the screen)."""
        ev = _Event()
        ev.response_type, ev.detail = XCB_CLIENT_MESSAGE, 32
        ev.words[0], ev.words[1], ev.words[2], ev.words[3] = win, self.protocols, self._atom(b'WM_DELETE_WINDOW'), 0
        self.xcb.xcb_send_event(self.conn, 0, win, 0, ctypes.byref(ev))
        # A round trip: the server has handled the send once its reply is here. A connection
        # closed with events unread in it (the root's notifications) is reset, and the server
        # drops the requests it had not read yet: the close would never reach the window.
        self._atom(b'WM_DELETE_WINDOW')

    def _send(self, win, serial):
        ev = _Event()
        ev.response_type, ev.detail = XCB_CLIENT_MESSAGE, 32
        ev.words[0], ev.words[1] = win, self.protocols
        ev.words[2], ev.words[3], ev.words[4], ev.words[5] = self.ping, 0, win, serial
        cookie = self.xcb.xcb_send_event(self.conn, 0, win, 0, ctypes.byref(ev))
        return cookie.sequence & 0xffff

    def _run(self):
        # sent: the X request's sequence -> the window pinged; asked: the ping's serial -> (time,
        # run-queue wait) of its round.
        targets, sent, asked, serial, rounds = set(), {}, {}, 0, 0
        next_round = time.monotonic()
        last_round = None
        while self.running:
            now = time.monotonic()
            if now >= next_round:
                with self.lock:
                    if last_round is not None:
                        self._pause = max(self._pause, now - last_round)
                last_round = now
                if rounds % LIST_EVERY == 0:
                    shown = viewable_windows(self.pid)
                    with self.lock:
                        if shown and not targets:
                            self._last = (now, run_queue_wait_ms(self.pid))  # counts from the first window
                        elif targets and not shown:
                            self._account(now)
                            self._last = None
                    targets = shown
                rounds += 1
                state = thread_state(self.pid)
                with self.lock:
                    self._states[state] = self._states.get(state, 0) + 1
                round_at = (time.monotonic(), run_queue_wait_ms(self.pid))
                for win in targets:
                    serial += 1
                    sent[self._send(win, serial)] = win
                    asked[serial] = round_at
                self.xcb.xcb_flush(self.conn)
                next_round = now + PERIOD
            select.select([self.fd], [], [], max(0.0, min(PERIOD, next_round - time.monotonic())))
            while True:
                ev = self.xcb.xcb_poll_for_event(self.conn)
                if not ev:
                    break
                e = ev.contents
                kind = e.response_type & 0x7f
                at = time.monotonic()
                if kind == XCB_CLIENT_MESSAGE and e.words[1] == self.protocols and e.words[2] == self.ping:
                    # The answer is the ping sent back: its fifth word is the serial.
                    with self.lock:
                        self.answers += 1
                        self._account(at, asked.get(e.words[5]))
                elif kind in (XCB_UNMAP_NOTIFY, XCB_DESTROY_NOTIFY) or e.response_type == 0:
                    # A window gone from the screen (or one that is no more: the error of a ping
                    # sent to it) stops counting at once, not at the next listing.
                    gone = sent.get(e.sequence) if e.response_type == 0 else e.words[1]
                    if gone in targets:
                        targets = targets - {gone}
                        if not targets:
                            with self.lock:
                                self._account(at)
                                self._last = None
                self.libc.free(ev)
            if len(sent) > 4096:
                sent.clear()
            if len(asked) > 4096:
                asked = {k: v for k, v in asked.items() if k > serial - 256}
        with self.lock:
            if targets:
                self._account(time.monotonic())
