# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first and last names the benchmarks' made-up classes are drawn from."""

FIRST = ["Mario", "Luca", "Anna", "Giulia", "Sofia", "Marco", "Nicolò", "Chiara", "Elena", "Paolo",
         "Francesca", "Andrea", "Sara", "Matteo", "Giorgia", "Davide", "Alessia", "Simone", "Irene", "Lorenzo"]
LAST = ["Rossi", "Bianchi", "Verdi", "Russo", "Ferrari", "Esposito", "Romano", "Colombo", "Ricci",
        "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano",
        "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi",
        "Caruso", "Ferrara", "Galli", "Martini"]
