#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game beside Tux Typing (Debian's `tuxtype`), a typing game for children
a school could pick instead, measured the same way in the same run, the two
programs taking turns so that a busy machine weighs on both alike:

- start-up: from the launch to the first picture of the main window on the
  display, as an X client outside the program sees it (screen_watch.py);
- a round: processor time of the program, of the sound server and of the X
  server over 20 s of falling items with sound (for Tux Typing its "Fish
  Cascade" game, reached from its menu with the keys a child would press);
- peak memory (VmHWM) of each program by the end of its round.

Runs on the private X display and sound server that bench/run starts.

  peer_bench.py --exe ZEMBROLLE [--peer /usr/games/tuxtype] [--starts N] [--rounds N]
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_bench import (BenchError, CpuMeter, NAME_PROMPT, LEVEL_DIALOG, WINDOW_CAPTION,  # noqa: E402
                           peak_memory_kb, point_at, window_id, xdotool)
from screen_watch import ScreenWatcher, monotonic_ns  # noqa: E402

# Where both main windows show their first picture: the game's city (its
# window at the screen's corner) and the logo Tux Typing shows first, in the
# middle of its 640x480 window at the corner.
REGION = (200, 180, 240, 80)
PEER_CAPTION = "Tux Typing"
# From Tux Typing's first menu to falling fish: Return, Return, Right, Down,
# Down, Down, Return.
PEER_KEYS = ["Return", "Return", "Right", "Down", "Down", "Down", "Return"]


class Program:
    """One start of one of the two programs, in a folder and home of its own."""

    def __init__(self, argv, env_extra, name):
        self.name = name
        self.dir = tempfile.mkdtemp(prefix=f"zb-peer-{name}-")
        home = os.path.join(self.dir, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home)
        for key in ("QT_LOGGING_RULES", "SDL_AUDIODRIVER"):
            env.pop(key, None)
        env.update(env_extra)
        self._argv = argv
        self._env = env
        self.process = None

    def launch(self):
        self.launched = monotonic_ns()
        self.process = subprocess.Popen(self._argv, cwd=self.dir, env=self._env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.launched

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(2)  # Tux Typing takes no notice of it
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def ours(args, traced=False):
    env = {"QT_LOGGING_RULES": "zembrolle.trace.debug=true"} if traced else {}
    return Program([args.exe], env, "zembrolle")


def peer(args):
    # Windowed, as the game is; its sound through the same server.
    return Program([args.peer, "--window"], {"SDL_AUDIODRIVER": "pulse"}, "tuxtype")


def floor(args):
    return Program([args.floor], {}, "floor")


def wait_bare(watcher, timeout=10):
    """The region's pixels once no window is over it any more."""
    deadline = time.monotonic() + timeout
    first = watcher.grab()
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = watcher.grab()
        if now == first:
            return watcher.bare()
        first = now
    raise BenchError("the screen did not settle after a program ended")


def startup(args, watcher, make, memory=None):
    """Milliseconds from launch to the first picture on the display. A start
    that ends before any picture (a busy X server sometimes refuses a
    connection) is tried again. With `memory` (a list), the program's peak
    memory by the end of its start-up is added to it, in 10^6 bytes."""
    for attempt in range(3):
        program = make(args)
        try:
            bare = wait_bare(watcher)
            launched = program.launch()
            shown = watcher.wait_picture(bare, launched, 20, program.alive)
            if shown is None:
                if not program.alive():
                    print(f"  {program.name} ended at start-up; starting it again", file=sys.stderr)
                    continue
                raise BenchError(f"{program.name}: no picture on the display")
            time.sleep(args.settle)  # let its start-up finish before the next start
            if memory is not None:
                memory.append(peak_memory_kb(program.process.pid) * 1024 / 1e6)
            return (shown - launched) / 1e6
        finally:
            program.stop()
    raise BenchError(f"{program.name} ended at start-up three times")


def start_button(args):
    """Where the game's start button is, from its trace lines."""
    program = ours(args, traced=True)
    log = os.path.join(program.dir, "trace.log")
    with open(log, "w") as out:
        program.process = subprocess.Popen([args.exe], cwd=program.dir, env=program._env,
                                           stdout=out, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with open(log, encoding="utf-8", errors="replace") as f:
                m = re.search(r"ui start (\d+) (\d+)", f.read())
            if m:
                return m.group(1), m.group(2)
            time.sleep(0.1)
        raise BenchError("the game did not tell where its start button is")
    finally:
        program.stop()


def wake_ups(pid):
    """Times the threads of a process have gone to sleep and been woken."""
    total = 0
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 0
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def cpu(args, program):
    pids = {"program": program.process.pid, "sound": args.pulse_pid, "x": args.xvfb_pid}
    woken = {key: wake_ups(pid) for key, pid in pids.items()}
    meter = CpuMeter(list(pids.values()))
    meter.start()
    time.sleep(args.seconds)
    whole, _ = meter.stop()
    # Wake-ups a second: a count the machine's load leaves alone.
    wakes = {key: (wake_ups(pid) - woken[key]) / args.seconds for key, pid in pids.items()}
    figures = {"program": whole[program.process.pid], "sound": whole.get(args.pulse_pid, 0.0),
               "x": whole.get(args.xvfb_pid, 0.0)}
    figures["machine"] = figures["program"] + figures["sound"] + figures["x"]
    figures.update({f"{key} wakes": value for key, value in wakes.items()})
    figures["memory"] = peak_memory_kb(program.process.pid) * 1024 / 1e6
    return figures


def our_round(args, button):
    program = ours(args)
    try:
        program.launch()
        main_window = window_id(WINDOW_CAPTION, 20)
        time.sleep(args.settle)
        xdotool("mousemove", *button, "click", "1")
        point_at(NAME_PROMPT)
        xdotool("type", "--delay", "30", "Bianchi Anna")
        xdotool("key", "Return")
        point_at(LEVEL_DIALOG)
        xdotool("key", "Return")
        deadline = time.monotonic() + 10
        while window_id(WINDOW_CAPTION) == main_window:
            if time.monotonic() > deadline:
                raise BenchError("the game window did not appear")
            time.sleep(0.05)
        point_at(WINDOW_CAPTION)
        time.sleep(1.0)  # the round's opening pauses: then the first item falls
        return cpu(args, program)
    finally:
        program.stop()


def peer_round(args):
    program = peer(args)
    try:
        program.launch()
        window_id(PEER_CAPTION, 20)
        # Keys go to the window under the pointer; over a menu entry the
        # pointer would choose it, so it rests in the window's empty corner.
        xdotool("mousemove", 620, 20)
        time.sleep(args.settle)
        for key in PEER_KEYS:
            xdotool("key", key)
            time.sleep(0.5)
        time.sleep(1.0)
        if not program.alive():
            raise BenchError("Tux Typing ended before its game")
        figures = cpu(args, program)
        if figures["x wakes"] < 5:  # nothing drawn: the keys missed its menu
            raise BenchError("Tux Typing's game did not start")
        return figures
    finally:
        program.stop()


def retried(measure):
    """A round whose program did not come up (a busy X server sometimes
    refuses a connection) is tried again."""
    for attempt in range(3):
        try:
            return measure()
        except BenchError as error:
            if attempt == 2:
                raise
            print(f"  {error}; starting it again", file=sys.stderr, flush=True)
            time.sleep(1)


def spread(values):
    return f"{statistics.median(values):8.2f} (min {min(values):.2f}, max {max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--peer", default="/usr/games/tuxtype")
    parser.add_argument("--starts", type=int, default=10, help="starts of each program, taking turns")
    parser.add_argument("--rounds", type=int, default=3, help="rounds of each program, taking turns")
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--settle", type=float, default=2.5)
    parser.add_argument("--xvfb-pid", type=int, default=0)
    parser.add_argument("--pulse-pid", type=int, default=0)
    parser.add_argument("--skip-rounds", action="store_true")
    parser.add_argument("--floor", help="an empty Qt Widgets window (zb_startup_floor), started in turn "
                        "with the two programs: the toolkit's own start-up and memory")
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe)
    if args.floor:
        args.floor = os.path.abspath(args.floor)
    if not os.access(args.peer, os.X_OK):
        raise BenchError(f"no {args.peer}: install Debian's tuxtype (bench/packages.txt)")

    watcher = ScreenWatcher(REGION)
    starts = {"ours": [], "peer": [], "floor": []}
    floor_memory = []
    for i in range(args.starts):
        order = [("ours", ours), ("peer", peer)] + ([("floor", floor)] if args.floor else [])
        order = order[i % len(order):] + order[:i % len(order)]
        for key, make in order:
            starts[key].append(startup(args, watcher, make, floor_memory if key == "floor" else None))
        print(f"  start {i + 1} of {args.starts}: game {starts['ours'][-1]:.0f} ms, "
              f"Tux Typing {starts['peer'][-1]:.0f} ms"
              + (f", empty Qt window {starts['floor'][-1]:.0f} ms" if args.floor else ""),
              file=sys.stderr, flush=True)
    watcher.close()

    rounds = {"ours": [], "peer": []}
    if not args.skip_rounds:
        button = start_button(args)
        for i in range(args.rounds):
            order = [("ours", lambda: our_round(args, button)), ("peer", lambda: peer_round(args))]
            if i % 2:
                order.reverse()
            for key, measure in order:
                rounds[key].append(retried(measure))
            print(f"  round {i + 1} of {args.rounds}: game {rounds['ours'][-1]['machine']:.2f} %, "
                  f"Tux Typing {rounds['peer'][-1]['machine']:.2f} %", file=sys.stderr, flush=True)

    print(f"beside Tux Typing, taking turns; load average {open('/proc/loadavg').read().split()[0]}")
    o, p = statistics.median(starts["ours"]), statistics.median(starts["peer"])
    print(f"start-up to the first picture on the display ({len(starts['ours'])} starts each), ms")
    print(f"  game       {spread(starts['ours'])}")
    print(f"  Tux Typing {spread(starts['peer'])}")
    pairs = [a / b for a, b in zip(starts["ours"], starts["peer"])]
    print(f"  ratio {o / p:.2f} (paired: median {statistics.median(pairs):.2f}, "
          f"min {min(pairs):.2f}, max {max(pairs):.2f}); target <= 1: {'met' if o <= p else 'NOT met'}")
    if starts["floor"]:
        f = statistics.median(starts["floor"])
        print(f"  an empty Qt Widgets window painting one picture, the toolkit's floor: {spread(starts['floor'])}, "
              f"ratio to Tux Typing {f / p:.2f}; peak memory {statistics.median(floor_memory):.1f} MB")
        above = [a - b for a, b in zip(starts["ours"], starts["floor"])]
        print(f"  the game above the floor: {o - f:.0f} ms (paired: median {statistics.median(above):.0f}, "
              f"min {min(above):.0f}, max {max(above):.0f}); target <= 25 ms: "
              f"{'met' if o - f <= 25 else 'NOT met'}")
    if rounds["ours"]:
        print(f"a round, {args.seconds:g} s of falling items with sound ({len(rounds['ours'])} each), % of a core")
        for key, label in (("program", "program"), ("sound", "sound server"), ("x", "X server"),
                           ("machine", "all three")):
            print(f"  {label:<13} game {spread([r[key] for r in rounds['ours']])}   "
                  f"Tux Typing {spread([r[key] for r in rounds['peer']])}")
        for key, label in (("program wakes", "program"), ("sound wakes", "sound server"), ("x wakes", "X server")):
            print(f"  wake-ups/s, {label:<13} game {spread([r[key] for r in rounds['ours']])}   "
                  f"Tux Typing {spread([r[key] for r in rounds['peer']])}")
        om = statistics.median(r["machine"] for r in rounds["ours"])
        pm = statistics.median(r["machine"] for r in rounds["peer"])
        pairs = [a["machine"] / b["machine"] for a, b in zip(rounds["ours"], rounds["peer"])]
        print(f"  ratio {om / pm:.2f} (paired: median {statistics.median(pairs):.2f}, min {min(pairs):.2f}, "
              f"max {max(pairs):.2f}); target <= 1: {'met' if om <= pm else 'NOT met'}")
        om = statistics.median(r["memory"] for r in rounds["ours"])
        pm = statistics.median(r["memory"] for r in rounds["peer"])
        print(f"peak memory (VmHWM, 10^6 bytes): game {om:.1f} MB, Tux Typing {pm:.1f} MB, "
              f"ratio {om / pm:.2f}; target <= 1: {'met' if om <= pm else 'NOT met'}")


if __name__ == "__main__":
    try:
        main()
    except BenchError as error:
        print(f"benchmark failed: {error}", file=sys.stderr)
        sys.exit(1)
