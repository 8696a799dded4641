#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program as a pupil would and prints its figures.

Runs on the private X display and sound server that bench/run starts (DISPLAY
and XDG_RUNTIME_DIR set). Each run starts the program twice:
- with its trace lines on (QT_LOGGING_RULES), for the in-process times: the
  start-up, the frames of 20 s of falling items, the time from a key to the
  paint that shows it (the falling letters typed with xdotool), and the peak
  memory once the round is abandoned;
- with its trace lines off, as pupils run it, for the processor time: 20 s on
  the main window, then 20 s of a round nobody types in.
Then more starts for the start-up alone, and an empty Qt window with a timer
(zb_timer_floor) for the cost of waking up at all on this machine.

  program_bench.py --exe PROGRAM --launcher ZB_LAUNCH_TIMED [--floor ZB_TIMER_FLOOR] [--runs N]
"""

import argparse
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

WINDOW_CAPTION = "Zembrolle v.03 settembre 2006"
NAME_PROMPT = "Inserimento nome alunno"
LEVEL_DIALOG = "Scelta Livello"


class BenchError(Exception):
    pass


class DisplayRefused(BenchError):
    """The program could not connect to the X display: a start to try again."""


class Trace:
    """The program's output: trace lines "<microseconds> <event ...>"."""

    LINE = re.compile(r"^(?:zembrolle\.trace: )?(\d+) (.*)$")

    def __init__(self, path, process):
        self.path = path
        self.process = process
        self.events = []  # (microseconds, text)
        self._offset = 0
        self._partial = ""

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self._offset)
            chunk = f.read()
            self._offset = f.tell()
        lines = (self._partial + chunk).split("\n")
        self._partial = lines.pop()
        for line in lines:
            if line.startswith("launch "):
                self.events.append((int(line.split()[1]), "launch"))
                continue
            m = self.LINE.match(line)
            if m and line.startswith("zembrolle.trace: "):
                self.events.append((int(m.group(1)), m.group(2)))

    def find(self, pattern, after=0):
        """The first event at or after index `after` matching `pattern`: (index, time, text)."""
        rx = re.compile(pattern)
        for i in range(after, len(self.events)):
            if rx.search(self.events[i][1]):
                return i, self.events[i][0], self.events[i][1]
        return None

    def wait(self, pattern, timeout, after=0):
        deadline = time.monotonic() + timeout
        while True:
            self.read()
            found = self.find(pattern, after)
            if found:
                return found
            if self.process.poll() is not None:
                self.read()
                with open(self.path, encoding="utf-8", errors="replace") as f:
                    if "could not connect to display" in f.read():
                        raise DisplayRefused("the program could not connect to the X display")
                raise BenchError(f"the program ended while waiting for '{pattern}'")
            if time.monotonic() > deadline:
                raise BenchError(f"no '{pattern}' within {timeout} s")
            time.sleep(0.01)


def monotonic_micros():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000


class CpuMeter:
    """Processor time of whole processes, every thread included, in
    nanoseconds, from the scheduler's per-thread counters. Threads are
    sampled every 50 ms so that one ending in the window still counts."""

    def __init__(self, pids):
        self.pids = [p for p in pids if p]
        self._first = {}
        self._last = {}
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def _sample(self):
        for pid in self.pids:
            try:
                tids = os.listdir(f"/proc/{pid}/task")
            except OSError:
                continue
            for tid in tids:
                try:
                    with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                        ns = int(f.read().split()[0])
                except (OSError, ValueError, IndexError):
                    continue
                key = (pid, tid)
                self._first.setdefault(key, ns)
                self._last[key] = ns

    def _run(self):
        while not self._stop.wait(0.05):
            self._sample()

    def start(self):
        self._sample()
        self._started = time.monotonic()
        self._thread.start()

    def stop(self):
        """Returns {pid: % of one core} and {pid: % of one core of its main thread}."""
        self._sample()
        seconds = time.monotonic() - self._started
        self._stop.set()
        self._thread.join()
        whole = {pid: 0 for pid in self.pids}
        main = {pid: 0 for pid in self.pids}
        for (pid, tid), ns in self._last.items():
            used = ns - self._first[(pid, tid)]
            whole[pid] += used
            if str(pid) == tid:
                main[pid] += used
        share = lambda ns: 100.0 * ns / 1e9 / seconds
        return ({pid: share(ns) for pid, ns in whole.items()},
                {pid: share(ns) for pid, ns in main.items()})


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def window_id(caption, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise BenchError(f"no window '{caption}'")


def point_at(caption):
    """Without a window manager, keys go to the window under the pointer."""
    geometry = dict(line.split("=", 1) for line in
                    xdotool("getwindowgeometry", "--shell", window_id(caption)).split())
    xdotool("mousemove", int(geometry["X"]) + int(geometry["WIDTH"]) // 2,
            int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2)
    time.sleep(0.2)


def status_number(path, field):
    """The number after `field:` in a /proc status file."""
    with open(path) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise BenchError(f"no {field} in {path}")


def peak_memory_kb(pid):
    return status_number(f"/proc/{pid}/status", "VmHWM")


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def frame_figures(events, begin, end, refresh_ms):
    """Intervals between the ends of frames (the model advanced, and the
    surface repainted where a pixel changed) while an item falls, within
    [begin, end]; the share of those frames that repainted; and the frames
    the program passed over because they would not have moved the item by a
    pixel ("frames unchanged N"): the interval spanning them is left out,
    being long by design, and they are counted apart."""
    intervals = []
    falling = False
    last_frame = None
    frames = painted = passed = 0
    paint_seen = False
    spans_passed = False
    for t, text in events:
        if t < begin or t > end:
            continue
        if text.startswith("fall end") or text.startswith("round over"):
            falling, last_frame = False, None
        elif text.startswith("fall "):
            falling, last_frame = True, None
        elif text == "paint game":
            paint_seen = True
        elif text.startswith("frames unchanged") and falling:
            passed += int(text.split()[2])
            spans_passed = True
        elif text == "frame" and falling:
            frames += 1
            painted += paint_seen
            if last_frame is not None and not spans_passed:
                intervals.append((t - last_frame) / 1000.0)
            last_frame = t
            spans_passed = False
        if text == "frame":
            paint_seen = False
    if not intervals:
        raise BenchError("no frames traced while items fell")
    return {
        "rate": 1000.0 / statistics.mean(intervals),
        "median": statistics.median(intervals),
        "p99": percentile(intervals, 0.99),
        "long": sum(1 for i in intervals if i > 2 * refresh_ms),
        "max": max(intervals),
        "count": len(intervals),
        "painted": 100.0 * painted / frames,
        "passed": 100.0 * passed / (frames + passed),
    }


class Session:
    """One start of the program, with its trace lines on or off."""

    def __init__(self, args, run, traced):
        self.args = args
        self.run = run
        self.traced = traced
        self.dir = tempfile.mkdtemp(prefix="zb-bench-")
        os.makedirs(os.path.join(self.dir, "home"))
        os.makedirs(os.path.join(self.dir, "cwd"))
        self.log_path = os.path.join(self.dir, "trace.log")
        self.process = None
        self.trace = None

    def __enter__(self):
        env = dict(os.environ, HOME=os.path.join(self.dir, "home"))
        env.pop("SDL_AUDIODRIVER", None)
        env.pop("QT_LOGGING_RULES", None)
        if self.traced:
            env["QT_LOGGING_RULES"] = "zembrolle.trace.debug=true"
        log = open(self.log_path, "w")
        self.process = subprocess.Popen([self.args.launcher, self.args.exe], cwd=os.path.join(self.dir, "cwd"),
                                        env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.trace = Trace(self.log_path, self.process)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if exc[0] is not None:
            keep = os.path.join(tempfile.gettempdir(), "zb-bench-last-trace.log")
            shutil.copy(self.log_path, keep)
            print(f"  (output kept in {keep})", file=sys.stderr)
        shutil.rmtree(self.dir, ignore_errors=True)
        return False

    def wait_for_window(self):
        """Waits for the main window; tells a refused display connection apart."""
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                with open(self.log_path, encoding="utf-8", errors="replace") as f:
                    if "could not connect to display" in f.read():
                        raise DisplayRefused("the program could not connect to the X display")
                raise BenchError("the program ended at start-up")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{WINDOW_CAPTION}$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.05)
        raise BenchError("the main window did not appear")

    def wake_ups(self):
        """How often the user-interface thread has gone to sleep and woken."""
        pid = self.process.pid
        return status_number(f"/proc/{pid}/task/{pid}/status", "voluntary_ctxt_switches")

    def cpu(self, seconds):
        """Over `seconds`: % of one core of the program, of its user-interface
        thread, of the X server and of the sound server; and the user-interface
        thread's wake-ups per second, a count the machine's noise leaves alone."""
        pids = [self.process.pid, self.args.xvfb_pid, self.args.pulse_pid]
        meter = CpuMeter(pids)
        begin = monotonic_micros()
        woken = self.wake_ups()
        meter.start()
        time.sleep(seconds)
        whole, main = meter.stop()
        end = monotonic_micros()
        figures = {"program": whole[self.process.pid], "ui": main[self.process.pid],
                   "wakes": (self.wake_ups() - woken) / seconds,
                   "x": whole.get(self.args.xvfb_pid, 0.0), "sound": whole.get(self.args.pulse_pid, 0.0)}
        return figures, begin, end

    def start_round(self, start_button):
        """A pupil clicks the start button, gives a name and takes the first level."""
        xdotool("mousemove", *start_button, "click", "1")
        point_at(NAME_PROMPT)
        xdotool("type", "--delay", "30", "Bianchi Anna")
        xdotool("key", "Return")
        point_at(LEVEL_DIALOG)
        xdotool("key", "Return")

    def full_screen(self):
        """F11 on the main window (a window manager runs on the display);
        returns once the window fills the screen."""
        main_window = self.wait_for_window()
        xdotool("windowactivate", "--sync", main_window)
        xdotool("key", "F11")
        screen = xdotool("getdisplaygeometry").split()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            geometry = dict(kv.split("=") for kv in
                            xdotool("getwindowgeometry", "--shell", main_window).split())
            if [geometry["WIDTH"], geometry["HEIGHT"]] == screen:
                time.sleep(0.5)  # the repaint at the new size
                return
            time.sleep(0.1)
        raise BenchError("F11 did not make the main window full screen")

    def measure_traced(self):
        """Start-up, frames, key latency and memory, from the trace lines."""
        figures = {}
        t = self.trace
        _, launched, _ = t.wait(r"^launch$", 20)
        i, _, _ = t.wait(r"^screen instructions", 20)
        _, painted, _ = t.wait(r"^paint main", 20, i)
        figures["startup"] = (painted - launched) / 1000.0
        _, ready, _ = t.wait(r"^startup players ready", 10)
        figures["players_ready"] = (ready - launched) / 1000.0
        _, _, ui = t.wait(r"^ui start", 5)
        if self.args.fullscreen:
            self.full_screen()
            t.read()
            ui = [text for _, text in t.events if text.startswith("ui start")][-1]
        figures["start_button"] = re.search(r"start (\d+) (\d+)", ui).groups()
        time.sleep(1)

        self.start_round(figures["start_button"])
        i, _, started = t.wait(r"^round start", 10)
        refresh = re.search(r"refresh ([\d.]+)", started)
        hz = float(refresh.group(1)) if refresh else 0.0
        figures["refresh_hz"] = hz
        figures["refresh_ms"] = 1000.0 / hz if hz > 1 else 1000.0 / 60.0
        point_at(WINDOW_CAPTION)
        _, begin, _ = t.wait(r"^fall 1 ", 10, i)
        time.sleep(self.args.seconds)
        t.read()
        figures["frames"] = frame_figures(t.events, begin, monotonic_micros(), figures["refresh_ms"])

        figures["latency"] = self.type_items(self.args.keys)
        xdotool("key", "Escape")
        t.wait(r"^round over", 10)
        figures["memory"] = peak_memory_kb(self.process.pid) * 1024 / 1e6
        return figures

    def measure_startup(self):
        """Start-up alone: from the launch to the main window's first paint."""
        t = self.trace
        _, launched, _ = t.wait(r"^launch$", 20)
        i, _, _ = t.wait(r"^screen instructions", 20)
        _, painted, _ = t.wait(r"^paint main", 20, i)
        t.wait(r"^startup players ready", 10)  # let it finish before the next start
        return (painted - launched) / 1000.0

    def measure_quiet(self, start_button):
        """Processor use with the trace lines off, as pupils run the game."""
        figures = {}
        main_window = self.wait_for_window()
        if self.args.fullscreen:
            self.full_screen()
        time.sleep(self.args.settle)  # the start-up's work after the first paint
        figures["idle"], _, _ = self.cpu(self.args.seconds)
        self.start_round(start_button)
        deadline = time.monotonic() + 10
        while window_id(WINDOW_CAPTION) == main_window:
            if time.monotonic() > deadline:
                raise BenchError("the game window did not appear")
            time.sleep(0.05)
        point_at(WINDOW_CAPTION)
        time.sleep(1.0)  # the round's opening pauses: then the first item falls
        figures["round"], _, _ = self.cpu(self.args.seconds)
        figures["memory"] = peak_memory_kb(self.process.pid) * 1024 / 1e6
        return figures

    def type_items(self, keys):
        """Types the falling letter a moment after each item appears; returns
        the times from each key's arrival to the end of the paint showing the
        next item in its place."""
        t = self.trace
        rng = random.Random(self.run)
        latencies = []
        t.read()
        after = len(t.events)
        attempts = 0
        while len(latencies) < keys:
            attempts += 1
            if attempts > 3 * keys:
                raise BenchError("the falling items could not be typed")
            i, _, fall = t.wait(r"^fall \d+ ", 15, after)
            number, item = fall.split()[1:3]
            time.sleep(rng.uniform(0.05, 0.3))
            xdotool("key", item.lower())
            try:
                k, pressed, _ = t.wait(rf"^key {ord(item.upper())}$", 2, i)
                j, _, _ = t.wait(rf"^fall {int(number) + 1} |^round over", 2, k)
                _, shown, _ = t.wait(r"^paint game", 2, j)
            except BenchError:
                after = len(t.events)  # landed before the key: try the next item
                continue
            latencies.append((shown - pressed) / 1000.0)
            after = j
        return latencies


def timer_floor(exe, interval_ms, seconds):
    """% of one core an empty Qt window spends on a timer of `interval_ms`."""
    env = dict(os.environ)
    env.pop("QT_LOGGING_RULES", None)
    process = subprocess.Popen([exe, str(interval_ms)], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window_id("zb_timer_floor", 20)
        time.sleep(1)
        meter = CpuMeter([process.pid])
        meter.start()
        time.sleep(seconds)
        whole, _ = meter.stop()
        return whole[process.pid]
    finally:
        process.terminate()
        process.wait()


def session(args, run, traced, measure):
    """One start of the program measured by `measure(session)`; a start the
    X display refused (it happens on a busy machine) is tried again."""
    for attempt in range(3):
        try:
            with Session(args, run, traced) as started:
                return measure(started)
        except DisplayRefused as refused:
            print(f"  {refused}; starting it again", file=sys.stderr, flush=True)
            time.sleep(1)
    raise BenchError("the X display refused the program three times")


def spread(values):
    return statistics.median(values), min(values), max(values)


def line(label, values, unit, fmt, target=None, met=None):
    median, low, high = spread(values)
    text = f"{label:<38} {fmt.format(median):>8} {unit:<4} (min {fmt.format(low)}, max {fmt.format(high)})"
    if target:
        text = f"{text:<78} target {target}: {'met' if met(median, high) else 'NOT met'}"
    print(text, flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--starts", type=int, default=10, help="extra starts measured for the start-up alone")
    parser.add_argument("--seconds", type=float, default=20.0, help="length of each processor-time window")
    parser.add_argument("--keys", type=int, default=10, help="keys typed per run for the latency")
    parser.add_argument("--settle", type=float, default=2.0,
                        help="seconds between the main window's appearance and the idle window")
    parser.add_argument("--floor", help="zb_timer_floor, for the cost of waking up at all")
    parser.add_argument("--xvfb-pid", type=int, default=0)
    parser.add_argument("--pulse-pid", type=int, default=0)
    parser.add_argument("--fullscreen", action="store_true",
                        help="switch the windows to full screen (F11) before measuring; "
                             "the display needs a window manager")
    args = parser.parse_args()

    runs = []
    for run in range(1, args.runs + 1):
        print(f"  run {run} of {args.runs} ...", file=sys.stderr, flush=True)
        figures = session(args, run, True, Session.measure_traced)
        quiet = session(args, run, False, lambda s: s.measure_quiet(figures["start_button"]))
        figures.update(idle=quiet["idle"], round=quiet["round"],
                       memory=max(figures["memory"], quiet["memory"]))
        runs.append(figures)

    startups = [r["startup"] for r in runs]
    for start in range(args.starts):
        startups.append(session(args, start, True, Session.measure_startup))

    refresh_ms = runs[0]["refresh_ms"]
    hz = runs[0]["refresh_hz"]
    floors = {}
    if args.floor:
        floors["idle"] = timer_floor(args.floor, 250, args.seconds)
        floors["round"] = timer_floor(args.floor, round(refresh_ms), args.seconds)
    frame_budget = f"{refresh_ms:.1f} ms"
    print(f"program: median of {len(runs)} runs; display refresh {1000 / refresh_ms:.0f} Hz "
          f"(the screen reports {hz:g} Hz)")
    line(f"start-up to painted main window ({len(startups)})", startups, "ms", "{:.1f}",
         "<= 150 ms", lambda m, h: m <= 150)
    line("  then sound ready (soundfont read)", [r["players_ready"] for r in runs], "ms", "{:.1f}")
    late = [r["players_ready"] for r in runs if r["players_ready"] > 1000 * args.settle]
    if late:
        print(f"  warning: sound got ready after {max(late):.0f} ms, inside the idle window", file=sys.stderr)
    for key, label, target, digits in (("idle", "idle CPU, {:g} s on the main window", 0.1, "{:.3f}"),
                                       ("round", "round CPU, {:g} s of falling items", 1.0, "{:.2f}")):
        line(label.format(args.seconds), [r[key]["program"] for r in runs], "%", digits,
             f"<= {target:g} %", lambda m, h, t=target: m <= t)
        line("  of which the user-interface thread", [r[key]["ui"] for r in runs], "%", digits)
        line("  its wake-ups per second", [r[key]["wakes"] for r in runs], "/s", "{:.1f}")
        if floors.get(key) is not None:
            interval = 250 if key == "idle" else round(refresh_ms)
            line(f"  (an empty Qt window, {interval} ms timer)", [floors[key]], "%", digits)
        line("  X server meanwhile", [r[key]["x"] for r in runs], "%", digits)
        line("  sound server meanwhile", [r[key]["sound"] for r in runs], "%", digits)
    line("frame rate while an item falls", [r["frames"]["rate"] for r in runs], "Hz", "{:.1f}")
    line("frame interval, median", [r["frames"]["median"] for r in runs], "ms", "{:.1f}")
    line("frame interval, 99th percentile", [r["frames"]["p99"] for r in runs], "ms", "{:.1f}",
         f"<= {2 * refresh_ms:.1f} ms", lambda m, h: h <= 2 * refresh_ms)
    line(f"frame intervals over {2 * refresh_ms:.1f} ms", [r["frames"]["long"] for r in runs], "", "{:.0f}")
    line("frame interval, longest", [r["frames"]["max"] for r in runs], "ms", "{:.1f}",
         "none > 50 ms", lambda m, h: h <= 50)
    line("frame intervals measured", [r["frames"]["count"] for r in runs], "", "{:.0f}")
    line("  frames repainted (a pixel changed)", [r["frames"]["painted"] for r in runs], "%", "{:.0f}")
    line("  refreshes skipped (no pixel moves)", [r["frames"]["passed"] for r in runs], "%", "{:.0f}")
    all_latencies = [x for r in runs for x in r["latency"]]
    line("key-to-screen latency, median per run", [statistics.median(r["latency"]) for r in runs], "ms",
         "{:.1f}", f"<= {frame_budget}", lambda m, h: h <= refresh_ms)
    line("key-to-screen latency, worst per run", [max(r["latency"]) for r in runs], "ms", "{:.1f}",
         f"<= {frame_budget}", lambda m, h: h <= refresh_ms)
    print(f"{'  keys measured':<38} {len(all_latencies):>8}")
    line("peak memory (VmHWM, 10^6 bytes)", [r["memory"] for r in runs], "MB", "{:.1f}", "<= 45 MB",
         lambda m, h: m <= 45)


if __name__ == "__main__":
    try:
        main()
    except BenchError as error:
        print(f"benchmark failed: {error}", file=sys.stderr)
        sys.exit(1)
