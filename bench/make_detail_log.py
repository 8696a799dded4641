#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A synthetic detailed log (DatiZembDettaglio.csv) as the game writes it: a
school year of rounds by 600 pupils, every level's items drawn from its own
pools (1 to 3 characters each), wrong keys, landed items, rounds cut short
by Escape, names typed in several spellings and one hostile name.

  make_detail_log.py FILE [--rounds 100000] [--seed 26]
"""

import argparse
import datetime
import random

from pupil_names import FIRST, LAST

HEADER = ("Turno;PC;Nome alunno;Esercizio;Inizio turno;Fine turno;Turno interrotto;N. oggetto;"
          "Inizio caduta;Oggetto;Esito;Carattere;Pos. carattere;Stato;Tempo ms;Tasti sbagliati\r\n")

LETTERE = "QAEBRCTDUEIFOGPHAISLDMFNGOHPLQZRCSVTBUNVMZKYJXW"
CONSONANTI = "RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ"
VOCALI = "AEIOU"
CONSONANTI_CIFRE = "RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ1235467890"
VOCALI_CIFRE = "AEIOU1627384950"
CONSONANTI_CIFRE2 = "RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ1627384950"
SPECIALI = "!£$%&/()=?^èé*+òçà°ù;,:."
VOCALI_CIFRE_SPECIALI = "AEIOU1627384950!£$%&/()=?^èé*+òçà°ù;,:."
COMPLETO = "QAEBRCTDUEIFOGPHAISLDMFNGOHPLQZRCSVTBUNVMZKYJXW1627384950!£$%&/()=?^èé*+òçà°ù;,:."

# Text, capitals, pools per position: the game's 18 levels.
LEVELS = [
    ("Liv.1 - 1 LETTERA MAIUSCOLA", True, [LETTERE]),
    ("Liv.2 - 1 Lettera minuscola", False, [LETTERE]),
    ("Liv.3 - 2 LETTERE MAIUSCOLE", True, [CONSONANTI, VOCALI]),
    ("Liv.4 - 2 Lettere minuscole", False, [CONSONANTI, VOCALI]),
    ("Liv.5 - 3 LETTERE MAIUSCOLE", True, [CONSONANTI, VOCALI, CONSONANTI]),
    ("Liv.6 - 3 Lettere minuscole", False, [CONSONANTI, VOCALI, CONSONANTI]),
    ("Liv.7 - 1 NUMERO&LETTERA MAIUSCOLA", True, [CONSONANTI_CIFRE]),
    ("Liv.8 - 1 Numero&Lettera minuscola", False, [CONSONANTI_CIFRE]),
    ("Liv.9 - 2 NUMERI&LETTERE MAIUSCOLE", True, [CONSONANTI, VOCALI_CIFRE]),
    ("Liv.10 - 2 Numeri&Lettere minuscole", False, [CONSONANTI, VOCALI_CIFRE]),
    ("Liv.11 - 3 NUMERI&LETTERE MAIUSCOLE", True, [CONSONANTI, VOCALI_CIFRE, CONSONANTI_CIFRE2]),
    ("Liv.12 - 3 Numeri&Lettere minuscole", False, [CONSONANTI, VOCALI_CIFRE, CONSONANTI_CIFRE2]),
    ("Liv.13 - 1 NUMERO&LETTERA MAIUSCOLA & CARATTERI SPECIALI", True, [COMPLETO]),
    ("Liv.14 - 1 Numero&Lettera minuscola & caratteri speciali", False, [COMPLETO]),
    ("Liv.15 - 2 NUMERI&LETTERE MAIUSCOLE & CARATTERI SPECIALI", True, [CONSONANTI, VOCALI_CIFRE_SPECIALI]),
    ("Liv.16 - 2 Numeri&Lettere minuscole & caratteri speciali", False, [CONSONANTI, VOCALI_CIFRE_SPECIALI]),
    ("Liv.17 - 3 NUMERI&LETTERE MAIUSCOLE & CARATTERI SPECIALI", True,
     [CONSONANTI, VOCALI_CIFRE_SPECIALI, SPECIALI]),
    ("Liv.18 - 3 Numeri&Lettere minuscole & caratteri speciali", False,
     [CONSONANTI, VOCALI_CIFRE_SPECIALI, SPECIALI]),
]

HOSTILE = '=Ver"di; Anna'
# The merges file the benchmark puts beside the log: these names are the
# pupils named after them.
MERGES = [("Mario", "Rossi Mario"), ("anna", HOSTILE)]


def field(text):
    """A text as the game writes it in a cell: formula guard, then quoting."""
    stripped = text.lstrip("'")
    if stripped and stripped[0] in "=+-@":
        text = "'" + text
    if ";" in text or '"' in text:
        text = '"' + text.replace('"', '""') + '"'
    return text


def spelling(rnd, last, first):
    r = rnd.random()
    if r < 0.70:
        return f"{last} {first}"
    if r < 0.80:
        return f"{first} {last}"
    if r < 0.90:
        return f"{last} {first}".upper()
    return f"  {last}  {first.lower()} "


def write_detail_log(path, rounds, seed=26):
    rnd = random.Random(seed)
    pupils = [(l, f) for l in LAST for f in FIRST][:598]
    school_start = datetime.datetime(2025, 9, 15, 8, 0, 0)
    school_days = 270
    with open(path, "w", encoding="cp1252", newline="") as out:
        out.write(HEADER)
        for n in range(rounds):
            r = rnd.random()
            if r < 0.002:
                name = HOSTILE
            elif r < 0.004:
                name = "anna"
            elif r < 0.006:
                name = "Mario"
            else:
                name = spelling(rnd, *rnd.choice(pupils))
            level_text, capitals, level_pools = LEVELS[rnd.randrange(18)]
            start = school_start + datetime.timedelta(
                days=n * school_days // rounds, seconds=(n * 97) % 28000)
            items = 40
            abandoned = rnd.random() < 0.03
            if abandoned:
                items = rnd.randint(1, 40)
            end = start + datetime.timedelta(seconds=60 + items * 3)
            pc = f"PC{n % 25 + 1:02d}"
            round_id = f"{pc}-{end:%Y%m%d%H%M%S}-{rnd.getrandbits(32):08x}"
            prefix = ";".join([round_id, pc, field(name), field(level_text), f"{start:%Y-%m-%d %H:%M:%S}",
                               f"{end:%Y-%m-%d %H:%M:%S}", "sì" if abandoned else "no"]) + ";"
            rows = []
            for position in range(1, items + 1):
                chars = "".join(rnd.choice(pool) for pool in level_pools)
                if not capitals:
                    chars = chars.lower()
                fall = start + datetime.timedelta(milliseconds=position * 2900 + rnd.randrange(100))
                fall_text = fall.strftime("%Y-%m-%d %H:%M:%S.") + f"{fall.microsecond // 1000:03d}"
                if abandoned and position == items:
                    outcome = "interrotto"
                    typed = rnd.randrange(len(chars))
                elif rnd.random() < 0.15:
                    outcome = "atterrato"
                    typed = rnd.randrange(len(chars))
                else:
                    outcome = "colpito"
                    typed = len(chars)
                head = f"{prefix}{position};{fall_text};{field(chars)};{outcome};"
                for i, c in enumerate(chars):
                    wrong = ""
                    if i <= typed and rnd.random() < 0.12:
                        wrong = "".join(rnd.choice(level_pools[0]).lower() for _ in range(rnd.randint(1, 2)))
                    if i < typed:
                        state, ms = "battuto", str(rnd.randint(150, 2500))
                    elif i == typed:
                        state, ms = "non battuto", ""
                    else:
                        state, ms, wrong = "non raggiunto", "", ""
                    rows.append(f"{head}{field(c)};{i + 1};{state};{ms};{field(wrong)}\r\n")
            out.write("".join(rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("file")
    parser.add_argument("--rounds", type=int, default=100_000)
    parser.add_argument("--seed", type=int, default=26)
    args = parser.parse_args()
    write_detail_log(args.file, args.rounds, args.seed)


if __name__ == "__main__":
    main()
