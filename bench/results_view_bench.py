#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The results view on a whole school's year: a log of 100,000 rounds
(600 pupils, every level, some names with ";" both quoted and in the older
plain form, a repeated header and a few broken lines).

Prints, as the median of several runs (lowest and highest beside it):
- `--export-summary` on it, and a plain reference in the same run: Python's
  csv module reading the same file and grouping it the same way;
- opening it in the window (Qt's offscreen platform): from the start of the
  process to the class view filled, and the peak memory (VmHWM);
- a new round appended while the view is open: the program's own work from
  noticing the file's growth to the view updated (its trace line), and the
  time from the append to that line.

  results_view_bench.py --exe zembrolle-risultati [--runs N] [--rounds 100000]
"""

import argparse
import csv
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from pupil_names import FIRST, LAST

HEADER = "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n"


def make_log(path, rounds, seed=15):
    rnd = random.Random(seed)
    pupils = [f"{l} {f}" for l in LAST for f in FIRST][:600]
    lines = [HEADER]
    for i in range(rounds):
        name = rnd.choice(pupils)
        level = rnd.randint(1, 18)
        points, errors = rnd.randint(0, 4000), rnd.randint(0, 40)
        day = 1 + i * 300 // rounds
        month, mday = 9 + (day - 1) // 30, 1 + (day - 1) % 28
        year = 2024 + (month - 1) // 12
        month = (month - 1) % 12 + 1
        when = f"{month:02d}-{mday:02d}-{year} {8 + i % 6:02d}:{i % 60:02d}:{(i * 7) % 60:02d}"
        if i % 997 == 0:
            field = f'"{name}; 3B"'  # quoted, as the game writes a ";" today
        elif i % 991 == 0:
            field = f"{name}; 3B"  # plain, as older copies hold it
        else:
            field = name.upper() if i % 13 == 0 else name
        lines.append(f"{field};Liv.{level} - esercizio; {points}; {errors};{when}; 40\r\n")
        if i == rounds // 2:
            lines.append(HEADER)
            lines.append("riga rovinata\r\n")
    with open(path, "w", encoding="cp1252", newline="") as f:
        f.writelines(lines)


def reference_summary(path, out):
    """The same reading and grouping with Python's csv module."""
    pupils = {}
    with open(path, encoding="cp1252", newline="") as f:
        for row in csv.reader(f, delimiter=";"):
            if len(row) < 6 or row[0] == "Nome alunno":
                continue
            name = ";".join(row[:-5]) if len(row) > 6 else row[0]
            exercise, points, errors, when = row[-5], row[-4], row[-3], row[-2]
            try:
                p, e = int(points), int(errors)
                m, d, y = when[0:2], when[3:5], when[6:10]
            except ValueError:
                continue
            key = " ".join(name.split()).casefold()
            level = int(re.match(r"Liv\.(\d+)", exercise).group(1)) if exercise.startswith("Liv.") else 0
            stamp = f"{y}{m}{d}{when[11:]}"
            g = pupils.setdefault(key, [name, 0, "", -10**9, 0, 0, 0])
            g[1] += 1
            if stamp >= g[2]:
                g[2], g[0] = stamp, name
            g[3] = max(g[3], p)
            g[4] += p
            g[5] += e
            g[6] = max(g[6], level)
    with open(out, "w", encoding="cp1252", newline="") as f:
        f.write("Alunno;Partite;Ultima partita;Punti migliori;Punti medi;Errori medi;Livello più alto\r\n")
        for key in sorted(pupils):
            name, n, stamp, best, ps, es, level = pupils[key]
            f.write(f"{name};{n};{stamp};{best};{ps / n:.1f};{es / n:.1f};{level}\r\n")
    return len(pupils)


def timed(fn):
    began = time.perf_counter()
    fn()
    return time.perf_counter() - began


def run_export(exe, log, out):
    began = time.perf_counter()
    proc = subprocess.Popen([exe, "--export-summary", out, log], stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    seconds = time.perf_counter() - began
    err = proc.stderr.read().decode()
    proc.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"--export-summary failed: {err}")
    return seconds, usage.ru_maxrss / 1024, err.strip()


def read_status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def wait_for(proc, log_path, pattern, after=0, timeout=60):
    deadline = time.monotonic() + timeout
    regex = re.compile(pattern)
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise RuntimeError("the results view ended")
        with open(log_path, errors="replace") as f:
            matches = [m for m in map(regex.search, f.read().splitlines()) if m]
        if len(matches) > after:
            return matches[after]
        time.sleep(0.002)
    raise RuntimeError(f"no '{pattern}' within {timeout} s")


def open_view(exe, log, rounds, appends, work):
    trace = os.path.join(work, "trace.log")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="zembrolle.trace.debug=true")
    with open(trace, "w") as out:
        began = time.monotonic_ns() // 1000
        proc = subprocess.Popen([exe, log], stdout=out, stderr=subprocess.STDOUT, env=env)
    try:
        m = wait_for(proc, trace, rf"(\d+) results view \d+ pupils {rounds} rounds")
        open_ms = (int(m.group(1)) - began) / 1000
        memory = read_status(proc.pid, "VmHWM")
        work_us, cpu_us, reach_ms = [], [], []
        for i in range(appends):
            time.sleep(0.3)
            line = f"Nuovo Alunno {i};Liv.3 - esercizio; 100; 2;06-14-2025 10:00:{i:02d}; 40\r\n"
            sent = time.monotonic_ns() // 1000
            with open(log, "a", encoding="cp1252", newline="") as f:
                f.write(line)
            m = wait_for(proc, trace, r"(\d+) results live 1 rounds in (\d+) us, (\d+) us of processor", after=i, timeout=10)
            reach_ms.append((int(m.group(1)) - sent) / 1000)
            work_us.append(int(m.group(2)))
            cpu_us.append(int(m.group(3)))
        memory = max(memory, read_status(proc.pid, "VmHWM"))
        return open_ms, memory, work_us, cpu_us, reach_ms
    finally:
        proc.kill()
        proc.wait()


def spread(values, unit, digits=0):
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"({min(values):.{digits}f}-{max(values):.{digits}f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=100_000)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="zb-results-view-")
    try:
        log = os.path.join(work, "DatiZemb.csv")
        make_log(log, args.rounds)
        size_mb = os.path.getsize(log) / 1e6
        ours, theirs, export_rss = [], [], []
        for _ in range(args.runs):
            seconds, rss, err = run_export(args.exe, log, os.path.join(work, "ours.csv"))
            ours.append(seconds * 1000)
            export_rss.append(rss)
            theirs.append(timed(lambda: reference_summary(log, os.path.join(work, "ref.csv"))) * 1000)
        with open(os.path.join(work, "ours.csv"), "rb") as f:
            rows = f.read().count(b"\n") - 1
        opens, memories, works, cpus, reaches = [], [], [], [], []
        for _ in range(args.runs):
            copy = os.path.join(work, "view.csv")
            shutil.copyfile(log, copy)
            open_ms, memory, work_us, cpu_us, reach_ms = open_view(args.exe, copy, args.rounds, 5, work)
            opens.append(open_ms)
            memories.append(memory)
            works += work_us
            cpus += cpu_us
            reaches += reach_ms
        ratio = statistics.median(theirs) / statistics.median(ours)
        print(f"results view, a log of {args.rounds} rounds ({size_mb:.1f} MB, {rows} pupils); {err}")
        print(f"  --export-summary                  {spread(ours, 'ms')}; peak memory {spread(export_rss, 'MB', 1)}")
        print(f"  Python csv reference, same run    {spread(theirs, 'ms')}")
        print(f"  ours faster by                    {ratio:.1f} x")
        print(f"  window open, class view filled    {spread(opens, 'ms')}; peak memory {spread(memories, 'MB', 1)}")
        print(f"  a new round, program's own work   {spread([w / 1000 for w in works], 'ms', 1)} "
              f"of which processor {spread([c / 1000 for c in cpus], 'ms', 1)}")
        print(f"  a new round, append to view       {spread(reaches, 'ms', 1)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except (RuntimeError, OSError) as error:
        print(f"benchmark failed: {error}", file=sys.stderr)
        sys.exit(1)
