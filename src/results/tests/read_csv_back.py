#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a results spreadsheet log the way a spreadsheet program imports it
(";" separated, Windows-1252) and prints its rows as JSON, one list of
fields per row, for the tests to compare."""
import csv
import json
import sys

with open(sys.argv[1], encoding="cp1252", newline="") as log:
    rows = list(csv.reader(log, delimiter=";"))
json.dump(rows, sys.stdout, ensure_ascii=True)
