# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""When a picture reaches the X display, as a client outside the program sees it.

The X server reports every change of the screen's contents (the DAMAGE
extension, on the root window, which covers every window on it). After a
launch, the first reported change over the watched region that leaves a
tenth of it different from the bare screen, in eight colours or more, is the
picture: a window mapped over it that only fills its background in one
colour does not count.
"""

import threading
import time

from Xlib import X, display
from Xlib.ext import damage


def monotonic_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


class ScreenWatcher:
    def __init__(self, region):
        self.region = region  # x, y, width, height on the root window
        self._display = display.Display()
        if not self._display.has_extension("DAMAGE"):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._display.damage_query_version()
        self._root = self._display.screen().root
        self._damage = self._root.damage_create(damage.DamageReportRawRectangles)
        self._display.sync()
        self._lock = threading.Lock()
        self._changes = []  # monotonic ns of each damage over the region
        self._stop = False
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()
        # A second connection for grabbing, so that the reader never blocks it.
        self._grabber = display.Display()
        self._grab_root = self._grabber.screen().root

    def _overlaps(self, area):
        x, y, w, h = self.region
        return area.x < x + w and area.x + area.width > x and area.y < y + h and area.y + area.height > y

    def _run(self):
        while not self._stop:
            try:
                event = self._display.next_event()
            except Exception:  # the connection closed by close()
                return
            now = monotonic_ns()
            if type(event).__name__ == "DamageNotify":  # a copy of the class is registered
                if self._overlaps(event.area):
                    with self._lock:
                        self._changes.append(self._server_time(event.timestamp, now))

    @staticmethod
    def _server_time(millis, now_ns):
        """The event's own time: the X server stamps it with its monotonic
        clock in milliseconds (32 bits), the clock launches are timed with,
        so a reader slowed by a busy machine does not move it."""
        now_ms = now_ns // 1_000_000
        stamped = (now_ms & ~0xFFFFFFFF) | millis
        if stamped > now_ms + (1 << 31):
            stamped -= 1 << 32
        if abs(now_ms - stamped) > 2000:  # a server on another clock: the reading time
            return now_ns
        return stamped * 1_000_000

    def grab(self):
        x, y, w, h = self.region
        return self._grab_root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def bare(self):
        """The region's pixels now, before a launch."""
        with self._lock:
            self._changes.clear()
        return self.grab()

    def _is_picture(self, pixels, bare):
        """A tenth of the region changed, in eight colours or more."""
        if len(pixels) != len(bare):
            return False
        step = 4
        differ = sum(1 for i in range(0, len(pixels), step) if pixels[i:i + 3] != bare[i:i + 3])
        distinct = {pixels[i:i + 3] for i in range(0, len(pixels), step * 3)}
        return differ * step * 10 > len(pixels) and len(distinct) >= 8

    def wait_picture(self, bare, since_ns, timeout, alive=lambda: True):
        """The moment (monotonic ns) of the first change after `since_ns` that
        shows a picture over the region; None when none came in time."""
        deadline = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < deadline and alive():
            with self._lock:
                changes = [t for t in self._changes[seen:]]
            if changes:
                seen += len(changes)
                if self._is_picture(self.grab(), bare):
                    # Shown by the last change reported before the grab.
                    later = [t for t in changes if t >= since_ns]
                    return later[-1] if later else None
            time.sleep(0.002)
        return None

    def close(self):
        self._stop = True
        self._grabber.close()
        self._display.close()
