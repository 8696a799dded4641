#pragma once
// The variables every window and module of the game shares. They are plain
// public members, read and written by name; one object lives for the whole
// program run and tests make a fresh one.

#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>

namespace zembrolle {

struct GameState {
  static constexpr int MaxElementi = 50;
  static constexpr int MaxColori = 100;

  QString NomeAlunno;          // pupil, surname first; empty means no pupil
  int Livello = 0;             // 1..18, 0 means no level chosen
  QString DescrLivello;        // text of the chosen level
  QString EsercizioCorrente;   // exercise of the round in progress
  QString EsercizioLog;        // exercise as written to the logs
  double TempoTrascorso = 0;   // seconds since launch, counted in 0.25 s ticks
  int Errori = 0;
  int Punti = 0;
  int PuntiColpo = 0;          // what completing the falling item is worth now
  bool InGioco = false;        // the current item still has to be typed
  bool Abbandono = false;      // the pupil pressed Escape
  bool MusicaAttiva = false;   // the sound switch
  std::int16_t Cadendo = 0;    // -1 while an item falls, 0 otherwise
  double Passo = 0;            // fall-speed factor of the round
  double Velocita = 0;         // calibration result, 3..6 seconds
  QRgb ColoreCorrente = 0;     // colour given to a completed item
  int Avanzamento = 0;         // how far the round got
  int NumeroElementi = 0;      // items per round
  int PosCarattere = 0;        // 1-based position of the next character to type
  std::int16_t NumElemento = 0;  // number of the item now falling
  std::array<QRgb, MaxColori + 1> Colori{};       // colour per column, 1-based
  QString Messaggio;                              // the line being shown
  std::array<QString, MaxElementi + 1> Elementi;  // the round's items, 1-based
  int LunElemento = 0;         // length of the round's items
  int Indice = 0;              // number of the current item, also its column
};

}  // namespace zembrolle
