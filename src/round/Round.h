// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One round of the game as a model: the game window's activation, its round
// driver, the falling animation, the key handler and the explosion. It never
// reads a clock: the window passes the time of a monotonic clock (seconds)
// to every call, and a test passes a clock it controls.
//
// Waits are timed phases, never loops: `advance(now)` runs every step whose
// time has come and draws one animation frame while an item falls. It calls
// nobody: what happened queues up as events (RoundEvent.h), which the caller
// takes once the call has returned.

#include <QChar>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/ItemGeneration.h"
#include "content/UniformRandom.h"
#include "round/ItemRecorder.h"
#include "round/RoundEvent.h"
#include "shared/GameState.h"
#include "typing/RoundRecord.h"

namespace zembrolle {

// One text drawn on the surface, at a position in character units.
struct TextDraw {
  QString text;
  double x;
  double y;
  QRgb colour;
  bool operator==(const TextDraw&) const = default;
};

// The round's own variables, under the names the rules give them. Only the
// round changes them; everyone else may read them.
struct RoundVariables {
  static constexpr int MaxElementi = 50;
  static constexpr int MaxColori = 100;

  int PuntiColpo = 0;          // what completing the falling item is worth now
  bool InGioco = false;        // the current item still has to be typed
  bool Abbandono = false;      // the pupil pressed Escape
  std::int16_t Cadendo = 0;    // -1 while an item falls, 0 otherwise
  double Passo = 0;            // fall-speed factor of the round
  QRgb ColoreCorrente = 0;     // colour given to a completed item
  int NumeroElementi = 0;      // items per round
  int PosCarattere = 0;        // 1-based position of the next character to type
  std::array<QRgb, MaxColori + 1> Colori{};       // colour per column, 1-based
  QString Messaggio;                              // the falling item's line
  std::array<QString, MaxElementi + 1> Elementi;  // the round's items, 1-based
  int LunElemento = 0;         // length of the round's items
  int Indice = 0;              // number of the current item, also its column
};

// Where a round's items come from: item generation, or a test's own.
using ItemSource =
    std::function<std::optional<std::vector<QString>>(int Livello, int NumeroElementi, UniformRandom&)>;

class Round {
 public:
  // The character Escape types: it abandons the round.
  static constexpr char16_t Escape = 27;
  static constexpr double OpeningPause = 0.5;
  static constexpr double PreparationPause = 0.3;
  static constexpr double ExplosionStep = 0.043;
  static constexpr double ExplosionTail = 0.1;
  static constexpr double MinimumPasso = 0.029;

  Round(GameState& state, UniformRandom& random, std::function<std::uint32_t()> seedSource,
        ItemSource items = Preparalettere);

  // The pass made when the game window is first loaded, hidden: resets the
  // counters and prepares header, font and speed, but nothing falls, nothing
  // is waited for and no end-of-round routine runs.
  void loadPass();

  // The window has been shown: a round starts at `now`.
  void activate(double now);

  // Runs everything due up to `now`; draws one frame while an item falls.
  void advance(double now);

  // A character typed on the surface.
  void keyPressed(QChar typed);
  // The same, typed at `now`: what is due by then (the frame the item is
  // in at that moment) comes first, so the points an item earns depend on
  // when it was typed, not on when the window last drew it.
  void keyPressed(QChar typed, double now);

  // What happened since the last call, oldest first.
  std::vector<RoundEvent> takeEvents();

  bool running() const { return phase_ != Phase::Idle; }
  // The view should draw a frame at every display refresh.
  bool falling() const { return phase_ == Phase::Falling; }
  // When the current timed phase ends, if one is running.
  std::optional<double> nextDeadline() const;
  // While an item falls, where a frame drawn at `now` would draw it (its
  // vertical position, in character units); nothing once it would have
  // landed by then, or when nothing falls.
  std::optional<double> fallingY(double now) const;

  // Everything drawn on the surface since it was last cleared.
  const std::vector<TextDraw>& drawing() const { return drawing_; }
  double fontSize() const { return fontSize_; }
  bool surfaceEnabled() const { return surfaceEnabled_; }
  const RoundVariables& variables() const { return v_; }
  // Every item of the current (or last) round and what became of it.
  const RoundItems& itemRecord() const { return recorder_.record(); }
  // The character the pupil should type next, if one is expected.
  std::optional<QChar> nextCharacter() const { return expectedCharacter(); }
  // How far the falling item has come, 0 at the top to 1 on the floor;
  // nothing when no item falls.
  std::optional<double> fallFraction(double now) const;

 private:
  enum class Phase { Idle, Opening, Preparing, Falling, Exploding, ExplosionTail };
  enum class DriverStart { Ready, Stopped, NoLevel };

  void happened(RoundEvent::Kind kind, QString text = {});
  void resetCounters();
  // The round driver up to its pause before the first item.
  DriverStart prepareRound();
  void startItem(double now);
  void nextItem(double now);
  void finishItemLoop();
  void finishActivation();
  // How far the falling item has come by `now`, in character units.
  double fallen(double now) const;
  void drawFrame(double now);
  void land(double x, double y, double now);
  void explosionDraw();
  void hide();
  std::optional<QChar> expectedCharacter() const;

  GameState& s_;
  UniformRandom& random_;
  std::function<std::uint32_t()> seedSource_;
  ItemSource items_;
  std::vector<RoundEvent> events_;

  RoundVariables v_;
  Phase phase_ = Phase::Idle;
  // End of the current timed phase. Chained waits follow on from one
  // another's deadline, as a wait that checks the clock continuously would.
  double deadline_ = 0;
  double fontSize_ = 0;
  bool surfaceEnabled_ = false;  // stays enabled once a round has prepared it
  bool visible_ = false;
  bool itemActive_ = false;      // an item of this round is current
  double fallStart_ = 0;
  int explosionStep_ = 0;
  TextDraw explosion_{};
  std::vector<TextDraw> drawing_;
  ItemRecorder recorder_;
  double lastNow_ = 0;  // the time of the last call that gave one
};

}  // namespace zembrolle
