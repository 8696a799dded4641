#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records per second when a lab of pupil computers appends rounds to the
same two results logs at once: 16 processes of the results' append worker,
each writing its rounds as fast as it can. One record is one round, written
as one line in each of the two logs. Prints the median of several runs.

  append_bench.py --worker results_append_worker [--runs N] [--writers 16] [--rounds 200]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def one_run(worker, writers, rounds):
    lab = tempfile.mkdtemp(prefix="zb-append-")
    try:
        shared = os.path.join(lab, "shared", "Quadernix") + os.sep
        os.makedirs(shared)  # the teacher makes the folder; the game never does
        with open(os.path.join(lab, "percorso.txt"), "w", newline="") as f:
            f.write(shared + "\r\n")
        fallback = os.path.join(lab, "fallback")
        began = time.monotonic()
        processes = [subprocess.Popen([worker, lab, fallback, str(w), str(rounds)]) for w in range(writers)]
        codes = [p.wait() for p in processes]
        seconds = time.monotonic() - began
        if any(codes):
            raise RuntimeError(f"append workers ended with {codes}: records missed the shared logs")
        for log in ("DatiZemb.txt", "DatiZemb.csv"):
            with open(shared + log, "rb") as f:
                lines = f.read().count(b"\n")
            if lines != writers * rounds + 1:  # and the header
                raise RuntimeError(f"{log} has {lines} lines, expected {writers * rounds + 1}")
        return writers * rounds / seconds
    finally:
        shutil.rmtree(lab, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--worker", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--writers", type=int, default=16)
    parser.add_argument("--rounds", type=int, default=200, help="rounds each writer appends")
    args = parser.parse_args()
    rates = [one_run(args.worker, args.writers, args.rounds) for _ in range(args.runs)]
    label = f"results appends, {args.writers} processes at once"
    print(f"{label:<38} {statistics.median(rates):>8.0f} rec/s (min {min(rates):.0f}, max {max(rates):.0f});"
          f" one record = one round in both logs, {args.writers} x {args.rounds} per run")


if __name__ == "__main__":
    try:
        main()
    except (RuntimeError, OSError) as error:
        print(f"benchmark failed: {error}", file=sys.stderr)
        sys.exit(1)
