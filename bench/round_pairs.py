#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two builds of the game measured in turns, A B A B ..., as peer_bench.py
measures the game: a round's processor time (program, sound server, X
server) over 20 s of falling items with sound, and the program's peak
memory (VmHWM) by the end of that round. For a change's before and after.

Runs on a private X display and sound server (scripts/lib/session.sh).

  round_pairs.py --a OLD-PROGRAM --b NEW-PROGRAM --xvfb-pid PID --pulse-pid PID [--pairs N]
"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peer_bench import our_round, retried, start_button  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--a", required=True)
    parser.add_argument("--b", required=True)
    parser.add_argument("--pairs", type=int, default=2)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--settle", type=float, default=2.5)
    parser.add_argument("--xvfb-pid", type=int, default=0)
    parser.add_argument("--pulse-pid", type=int, default=0)
    args = parser.parse_args()
    builds = {}
    for key in ("a", "b"):
        build = argparse.Namespace(**vars(args))
        build.exe = os.path.abspath(getattr(args, key))
        build.button = start_button(build)
        builds[key] = build
    rounds = {"a": [], "b": []}
    for i in range(args.pairs):
        for key in ("a", "b"):
            build = builds[key]
            rounds[key].append(retried(lambda: our_round(build, build.button)))
            r = rounds[key][-1]
            print(f"  pair {i + 1} {key.upper()}: peak memory {r['memory']:.1f} MB, program {r['program']:.2f} %, "
                  f"sound server {r['sound']:.2f} %, X server {r['x']:.2f} %, all three {r['machine']:.2f} %, "
                  f"wake-ups: program {r['program wakes']:.0f}/s, sound server {r['sound wakes']:.0f}/s",
                  flush=True)
    print(f"A = {args.a}\nB = {args.b}\nmedians of {args.pairs} pairs")
    for key, label, unit in (("memory", "peak memory (VmHWM)", "MB"), ("program", "program", "% of a core"),
                             ("sound", "sound server", "% of a core"), ("x", "X server", "% of a core"),
                             ("machine", "all three", "% of a core"), ("program wakes", "program wake-ups", "/s"),
                             ("sound wakes", "sound server wake-ups", "/s")):
        a = statistics.median(r[key] for r in rounds["a"])
        b = statistics.median(r[key] for r in rounds["b"])
        print(f"  {label:<22} A {a:7.2f}  B {b:7.2f} {unit}  (B - A {b - a:+.2f})")


if __name__ == "__main__":
    main()
