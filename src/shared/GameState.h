// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The variables that cross windows: who the pupil is, which level, the speed
// measured at start-up, the instructions' last line and what a round leaves
// for the status bar, the summary and the logs. They are plain public
// members, read and written by name; one object lives for the whole program
// run and tests make a fresh one. What only the round touches is the round's
// own (round/Round.h).

#include <QString>

#include <cstdint>

namespace zembrolle {

struct GameState {
  QString NomeAlunno;          // pupil, surname first; empty means no pupil
  int Livello = 0;             // 1..18, 0 means no level chosen
  QString DescrLivello;        // text of the chosen level
  QString EsercizioCorrente;   // exercise of the round in progress
  QString EsercizioLog;        // exercise as written to the logs
  double TempoTrascorso = 0;   // seconds since launch, counted in 0.25 s ticks
  int Errori = 0;
  int Punti = 0;
  bool MusicaAttiva = false;   // the sound switch
  double Velocita = 0;         // calibration result, 3..6 seconds
  int Avanzamento = 0;         // how far the round got
  std::int16_t NumElemento = 0;  // number of the item now falling
  QString Messaggio;           // the instructions' last line; the round starts only after it
};

}  // namespace zembrolle
