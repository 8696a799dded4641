#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the round model's figures from zb_round_bench's JSON output
(run with --benchmark_repetitions): median rounds per second with min and max.

  zb_round_bench --benchmark_format=json --benchmark_repetitions=5 | round_model_figures.py
"""

import json
import statistics
import sys

LABELS = {
    "NobodyTyping": "round model, nobody typing",
    "PupilTypesEveryItemAfterOneSecond": "round model, typing each item at 1 s",
}


def main():
    report = json.load(sys.stdin)
    runs = {}
    for b in report["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue  # the library's own aggregates
        runs.setdefault(b["run_name"], []).append(b)
    for name, results in runs.items():
        rates = [r["rounds/s"] for r in results]
        frames = results[0]["frames/round"]
        label = LABELS.get(name, name)
        print(f"{label:<38} {statistics.median(rates):>8.0f} rounds/s (min {min(rates):.0f}, max {max(rates):.0f});"
              f" 40 items, {frames:.0f} frames of 1/60 s each, virtual time")


if __name__ == "__main__":
    main()
