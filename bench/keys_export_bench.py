#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The per-key table of a school's year: a synthetic detailed log of 100,000
rounds (about 4 million items, 8 million rows; bench/make_detail_log.py) in
a temporary folder, with a merges file beside it.

In one run, alternating A B A B: `zembrolle-risultati --export-keys` on it,
and a plain reference, Python's csv module reading the same file and
computing the same table. Prints every time, the ratio (the goal: ours under
a fifth of Python's), whether the two tables are equal byte for byte, and
our peak memory (VmHWM) on a log of 10,000 rounds and on the whole one, to
show that it does not grow with the rows.

  keys_export_bench.py --exe build-release/zembrolle-risultati [--rounds 100000] [--small 10000] [--runs 2]
"""

import argparse
import csv
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_detail_log  # noqa: E402

HEADER = "Alunno;Carattere;Attesi;Giusti;Mancati;Errori;Tempo medio (ms)\r\n"


def unguard(text):
    if text.startswith("'") and text[1:].lstrip("'")[:1] in ("=", "+", "-", "@") and text[1:].lstrip("'"):
        return text[1:]
    return text


def pupil_key(name):
    return " ".join(sorted(name.casefold().split()))


def read_merges(path):
    links = {}
    if not os.path.exists(path):
        return links
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line == "Nome scritto\tAlunno" or "\t" not in line:
                continue
            name, pupil = line.split("\t")
            links[pupil_key(name)] = pupil_key(pupil)
    return links


def resolve(links, key):
    seen = set()
    while key in links and key not in seen:
        seen.add(key)
        key = links[key]
    return key


def reference_keys(log, merges, out):
    """The same table with Python's csv module."""
    names = {}  # name key -> [latest end, spelling, {key: [expected, right, missed, errors, millis]}]
    with open(log, encoding="cp1252", newline="") as f:
        for row in csv.reader(f, delimiter=";"):
            if len(row) != 16 or row[0] == "Turno":
                continue
            outcome, state = row[10], row[13]
            if state == "battuto" and (row[14] == "" or int(row[14]) < 0):
                continue
            spelling = unguard(row[2])
            key = pupil_key(spelling)
            entry = names.get(key)
            if entry is None:
                entry = names[key] = ["", "", {}]
            if row[5] >= entry[0]:
                entry[0], entry[1] = row[5], " ".join(spelling.split())
            if outcome == "interrotto" or state == "non raggiunto":
                continue
            char = unguard(row[11])
            up = char.upper()
            if len(up) == 1:
                char = up
            figures = entry[2].get(char)
            if figures is None:
                figures = entry[2][char] = [0, 0, 0, 0, 0]
            figures[0] += 1
            if state == "battuto":
                figures[1] += 1
                figures[4] += int(row[14])
            else:
                figures[2] += 1
            wrong = unguard(row[15])
            figures[3] += len(wrong) - wrong.count("\x1b")
    links = read_merges(merges)
    pupils = {}
    for key in sorted(names):
        latest, spelling, table = names[key]
        pupil = resolve(links, key)
        group = pupils.get(pupil)
        if group is None:
            group = pupils[pupil] = [latest, spelling, {}]
        elif latest > group[0]:
            group[0], group[1] = latest, spelling
        for char, f in table.items():
            g = group[2].setdefault(char, [0, 0, 0, 0, 0])
            for i in range(5):
                g[i] += f[i]
    lines = [HEADER]
    for pupil, (_, spelling, table) in sorted(pupils.items(),
                                              key=lambda p: (p[1][1].casefold(), p[1][1], p[0])):
        name = make_detail_log.field(spelling)
        for char in sorted(table):
            expected, right, missed, errors, millis = table[char]
            mean = str((2 * millis + right) // (2 * right)) if right else ""
            lines.append(f"{name};{make_detail_log.field(char)};{expected};{right};{missed};{errors};{mean}\r\n")
    with open(out, "w", encoding="cp1252", newline="") as f:
        f.writelines(lines)


def timed(command):
    """Wall time, processor time (user + system) and peak resident memory
    (VmHWM, in MiB) of one process. The processor time is the fairer figure
    on a machine that other work shares."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    errors = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({process.returncode}): {errors}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True, help="zembrolle-risultati, built in Release")
    parser.add_argument("--rounds", type=int, default=100_000)
    parser.add_argument("--small", type=int, default=10_000)
    parser.add_argument("--runs", type=int, default=2, help="pairs of runs, ours then Python's")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="zb-keys-bench-") as tmp:
        folders = {}
        for rounds in (args.small, args.rounds):
            folder = os.path.join(tmp, f"r{rounds}")
            os.makedirs(folder)
            log = os.path.join(folder, "DatiZembDettaglio.csv")
            start = time.perf_counter()
            make_detail_log.write_detail_log(log, rounds)
            with open(os.path.join(folder, "ZembNomiUniti.txt"), "w", encoding="utf-8", newline="") as f:
                f.write("Nome scritto\tAlunno\r\n")
                for name, pupil in make_detail_log.MERGES:
                    f.write(f"{name}\t{pupil}\r\n")
            print(f"log of {rounds} rounds: {os.path.getsize(log) / 2**20:.0f} MiB, "
                  f"{sum(1 for _ in open(log, 'rb')) - 1} rows (written in {time.perf_counter() - start:.0f} s)",
                  flush=True)
            folders[rounds] = folder

        folder = folders[args.rounds]
        log = os.path.join(folder, "DatiZembDettaglio.csv")
        merges = os.path.join(folder, "ZembNomiUniti.txt")
        ours_out, python_out = os.path.join(tmp, "ours.csv"), os.path.join(tmp, "python.csv")
        python_cmd = [sys.executable, os.path.abspath(__file__), "--reference", log, merges, python_out]
        ours, python = [], []
        for _ in range(args.runs):
            ours.append(timed([args.exe, "--export-keys", ours_out, folder]))
            print(f"  A zembrolle-risultati --export-keys: {ours[-1][0]:6.2f} s wall, {ours[-1][1]:6.2f} s processor",
                  flush=True)
            python.append(timed(python_cmd))
            print(f"  B Python csv module:                 {python[-1][0]:6.2f} s wall, "
                  f"{python[-1][1]:6.2f} s processor", flush=True)
        equal = open(ours_out, "rb").read() == open(python_out, "rb").read()
        for what, index in (("wall", 0), ("processor", 1)):
            mine = statistics.median(run[index] for run in ours)
            theirs = statistics.median(run[index] for run in python)
            print(f"{args.rounds} rounds, {what} time (medians): ours {mine:.2f} s, Python {theirs:.2f} s, "
                  f"ratio ours/Python {mine / theirs:.3f} (goal: under 0.200)")
        print(f"tables equal byte for byte: {'yes' if equal else 'NO'} "
              f"({sum(1 for _ in open(ours_out, 'rb')) - 1} rows)")
        for rounds in (args.small, args.rounds):
            _, _, peak = timed([args.exe, "--export-keys", ours_out, folders[rounds]])
            print(f"peak memory (VmHWM) of --export-keys on {rounds} rounds: {peak:.1f} MiB")
        if not equal:
            sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--reference":
        reference_keys(*sys.argv[2:])
    else:
        main()
