// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/Round.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "round/Surface.h"
#include "shared/Palette.h"
#include "shared/Text.h"

namespace zembrolle {

namespace {

// land draws step 0, and advance draws steps 1 to 31 before moving to the tail, which makes 32
// draws in all.
constexpr int ExplosionDraws = 32;  // the 16 palette colours, twice, from white down

// Also true for an empty string.
bool onlySpaces(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

Round::Round(GameState& state, UniformRandom& random, std::function<std::uint32_t()> seedSource,
             ItemSource items)
    : s_(state), random_(random), seedSource_(std::move(seedSource)), items_(std::move(items)) {}

// Hands over the queue and leaves it empty, so each event is taken once.
std::vector<RoundEvent> Round::takeEvents() { return std::exchange(events_, {}); }

void Round::happened(RoundEvent::Kind kind, QString text) { events_.push_back({kind, std::move(text)}); }

// Shared by loadPass and activate; each call queues its own Opened event.
void Round::resetCounters() {
  v_.ColoreCorrente = palette::colour(palette::LightRed);
  happened(RoundEvent::Kind::Opened);
  v_.Abbandono = false;
  s_.Errori = 0;
  s_.Avanzamento = 0;
  s_.Punti = 0;
  // Until the first item falls, the round has got nowhere: a round abandoned
  // in its opening must not report the last round's progress.
  s_.NumElemento = 0;
}

void Round::loadPass() {
  resetCounters();
  v_.InGioco = true;
  // The window is hidden, so the driver stops before any item is built.
  prepareRound();
}

// Nothing is prepared yet: the round driver runs only when advance reaches the end of the opening
// pause.
void Round::activate(double now) {
  visible_ = true;
  lastNow_ = now;
  recorder_.roundActivated(now);
  resetCounters();
  phase_ = Phase::Opening;
  deadline_ = now + OpeningPause;
}

// Runs in order: header, a fresh seed from seedSource_, item count, font size and speed, and only
// then the checks that may stop. surfaceEnabled_ is set before the visibility check, so the hidden
// loadPass also enables the surface.
Round::DriverStart Round::prepareRound() {
  s_.EsercizioCorrente = s_.DescrLivello;
  happened(RoundEvent::Kind::HeaderReady, infoLine(s_.NomeAlunno, s_.DescrLivello));
  random_.seed(seedSource_());
  v_.NumeroElementi = ItemsPerRound;
  fontSize_ = surface::fontSizeFor(v_.NumeroElementi);
  v_.Passo = s_.Velocita / 10.0;
  // A zero speed would leave every item hanging, so 0.5 is used, as for Velocita 5.
  if (v_.Passo == 0) v_.Passo = 0.5;
  // Not before the instructions have been shown once.
  if (onlySpaces(s_.Messaggio)) return DriverStart::Stopped;
  surfaceEnabled_ = true;
  if (!visible_) return DriverStart::Stopped;
  const std::optional<std::vector<QString>> items = items_(s_.Livello, v_.NumeroElementi, random_);
  if (!items) {
    // Without items there is no round to play or to record.
    happened(RoundEvent::Kind::NoItems);
    hide();
    return DriverStart::NoLevel;
  }
  // Elementi is 1-based with MaxElementi slots after index 0, so at most 50 items are copied.
  const auto count = std::min<std::size_t>(items->size(), RoundVariables::MaxElementi);
  for (std::size_t i = 1; i <= count; ++i) {
    v_.Elementi[i] = (*items)[i - 1];
    v_.Colori[i] = palette::colour(palette::White);
  }
  return DriverStart::Ready;
}

// Loops through every phase whose deadline has passed, so one late call can catch up several
// steps. It returns when a deadline lies ahead, after one falling frame, or when Idle.
void Round::advance(double now) {
  lastNow_ = now;
  for (;;) {
    switch (phase_) {
      case Phase::Idle:
        return;
      case Phase::Opening: {
        if (now < deadline_) return;
        if (v_.Abbandono) {  // Escape during the opening: nothing falls, nothing is recorded
          v_.Cadendo = 0;
          phase_ = Phase::Idle;
          happened(RoundEvent::Kind::Finished);
          return;
        }
        v_.InGioco = true;
        const DriverStart start = prepareRound();
        if (start == DriverStart::Stopped) {
          finishActivation();
          return;
        }
        if (start == DriverStart::NoLevel) {
          phase_ = Phase::Idle;
          happened(RoundEvent::Kind::Finished);
          return;
        }
        phase_ = Phase::Preparing;
        // Added to the old deadline rather than to now, so a late call does not stretch the chain
        // of waits.
        deadline_ += PreparationPause;
        break;
      }
      case Phase::Preparing:
        if (now < deadline_) return;
        // Taken from the first item and used for every item of the round.
        v_.LunElemento = static_cast<int>(v_.Elementi[1].size());
        itemActive_ = true;
        v_.Indice = 1;
        // The fall is timed from when the pause ended, not from now, so a late call finds the item
        // already part of the way down.
        startItem(deadline_);
        break;
      case Phase::Falling:
        // keyPressed clears these on completion and Escape clears them on abandon; the next call
        // moves on without drawing.
        if (v_.Cadendo == 0 || !v_.InGioco) {  // completed or abandoned since the last frame
          happened(RoundEvent::Kind::ItemEnded);
          nextItem(now);
          break;
        }
        drawFrame(now);
        // Landing switches to Exploding; the loop then runs that phase, which returns until its
        // first step is due.
        if (phase_ == Phase::Falling) return;  // one frame per call
        break;
      case Phase::Exploding:
        if (now < deadline_) return;
        if (++explosionStep_ < ExplosionDraws) {
          explosionDraw();
          happened(RoundEvent::Kind::ExplosionStep);
          deadline_ += ExplosionStep;
        } else {
          phase_ = Phase::ExplosionTail;
          deadline_ += ExplosionTail;
        }
        break;
      case Phase::ExplosionTail:
        if (now < deadline_) return;
        happened(RoundEvent::Kind::ExplosionOver);
        // Halves the speed after each landing, never going below MinimumPasso: 0.5 becomes 0.25,
        // then 0.125, and so on, until 0.03125 drops to 0.015625, which is raised to 0.029.
        v_.Passo -= v_.Passo / 2.0;
        if (v_.Passo < MinimumPasso) v_.Passo = MinimumPasso;
        // Chained on the tail's deadline, like the other waits.
        nextItem(deadline_);
        break;
    }
  }
}

void Round::nextItem(double now) {
  // Indice runs from 1 to NumeroElementi; stepping past the last item ends the round.
  if (++v_.Indice > v_.NumeroElementi) {
    finishItemLoop();
    return;
  }
  startItem(now);
}

// The line is always NumeroElementi + LunElemento long: with 3 items, item 2 "ab" gives " ab  ", 1
// + 2 + 2 characters.
void Round::startItem(double now) {
  const int i = v_.Indice;
  v_.PosCarattere = 1;
  v_.InGioco = true;
  // The item stands in column i of a line one column longer than the round
  // has items, plus the item's own length.
  v_.Messaggio = QString(i - 1, u' ') + v_.Elementi[static_cast<std::size_t>(i)] +
                 QString(v_.NumeroElementi + 1 - i, u' ');
  v_.Cadendo = -1;
  // An Escape during the previous item ends the loop here, before this item is recorded as
  // started.
  if (v_.Abbandono) {
    finishItemLoop();
    return;
  }
  // Clears the colour of every column the line has, within Colori's 1-based bound.
  const auto columns = std::min<qsizetype>(v_.Messaggio.size(), RoundVariables::MaxColori);
  for (qsizetype c = 1; c <= columns; ++c)
    v_.Colori[static_cast<std::size_t>(c)] = palette::colour(palette::White);
  fallStart_ = now;
  recorder_.itemStarted(i, v_.Elementi[static_cast<std::size_t>(i)], now);
  happened(RoundEvent::Kind::ItemStarted, v_.Elementi[static_cast<std::size_t>(i)]);
  phase_ = Phase::Falling;
}

double Round::fallen(double now) const {
  const double t = now - fallStart_;
  // Fall distance is 9.81 · Passo · t²; for example, Passo 0.5 after 1 s gives 4.905 units.
  return 9.81 * v_.Passo * t * t;
}

std::optional<double> Round::fallingY(double now) const {
  if (phase_ != Phase::Falling || v_.Cadendo == 0) return std::nullopt;
  const double y = fallen(now);
  // Nothing at or past the floor tells the view that the next advance lands the item instead of
  // drawing it.
  if (y >= surface::floorFor(fontSize_)) return std::nullopt;
  return y;
}

void Round::drawFrame(double now) {
  drawing_.clear();
  const int length = static_cast<int>(v_.Messaggio.size());
  const double floorY = surface::floorFor(fontSize_);
  const double fallen = this->fallen(now);
  const double y = std::min(fallen, floorY);
  // Set only once a frame is drawn, so the status bar shows 0 until the first item appears.
  s_.NumElemento = static_cast<std::int16_t>(v_.Indice);
  const double shift = surface::itemShift(v_.Indice, length, fontSize_, v_.LunElemento);
  for (int i = 1; i <= length; ++i) {
    const double x = surface::columnX(i, length, fontSize_) + shift;
    // The item lands when its own first column reaches the floor; the
    // columns before it have been drawn in this frame already.
    if (i == v_.Indice && y >= floorY) {
      land(x, y, now);
      return;
    }
    // Each column draws the LunElemento-wide slice that starts there, so every character shows at
    // its own column: " ab  " draws " a", "ab" and "b ".
    const QString text = v_.Messaggio.mid(i - 1, v_.LunElemento);
    if (!onlySpaces(text))
      drawing_.push_back({text, x, y, v_.Colori[static_cast<std::size_t>(std::min(i, RoundVariables::MaxColori))]});
  }
  // Points fall as the item drops; with Passo 0.5 and 4.905 fallen, floor(1.0 × (29 − 4.905))
  // gives 24.
  v_.PuntiColpo = static_cast<int>(std::floor(2.0 * v_.Passo * (surface::ScaleHeight - fallen)));
}

// Ends the fall and draws the first explosion step at the landing point at once; the next step is
// due one ExplosionStep later.
void Round::land(double x, double y, double now) {
  v_.Cadendo = 0;
  recorder_.itemLanded();
  happened(RoundEvent::Kind::ItemLanded);
  explosion_ = {v_.Elementi[static_cast<std::size_t>(v_.Indice)], x, y, 0};
  explosionStep_ = 0;
  explosionDraw();
  phase_ = Phase::Exploding;
  deadline_ = now + ExplosionStep;
}

void Round::explosionDraw() {
  // Nothing is cleared: each drawing covers the previous one.
  explosion_.colour = palette::colour(palette::White - explosionStep_ % 16);
  drawing_.push_back(explosion_);
}

// The recorder closes the item before Closing asks for the summary and the record.
void Round::finishItemLoop() {
  recorder_.itemEnded();
  v_.Cadendo = 0;
  itemActive_ = false;
  finishActivation();
}

void Round::finishActivation() {
  happened(RoundEvent::Kind::Closing);
  hide();
  phase_ = Phase::Idle;
  happened(RoundEvent::Kind::Finished);
}

// A round already hidden, by Escape for example, queues no second Hidden event.
void Round::hide() {
  if (!visible_) return;
  visible_ = false;
  happened(RoundEvent::Kind::Hidden);
}

// Once the last character is typed, PosCarattere is past the item's end and nothing is expected
// until the next item starts.
std::optional<QChar> Round::expectedCharacter() const {
  if (!itemActive_) return std::nullopt;
  const QString& item = v_.Elementi[static_cast<std::size_t>(v_.Indice)];
  if (v_.PosCarattere < 1 || v_.PosCarattere > item.size()) return std::nullopt;
  return item[v_.PosCarattere - 1];
}

void Round::keyPressed(QChar typed, double now) {
  // Catching up first brings PuntiColpo to this moment's frame before any points are added.
  advance(now);
  keyPressed(typed);
}

void Round::keyPressed(QChar typed) {
  // After Escape has hidden the round, every further key is ignored.
  if (!visible_ || !surfaceEnabled_ || phase_ == Phase::Idle) return;
  if (typed.unicode() == Escape) {
    v_.InGioco = false;
    v_.Cadendo = 0;
    v_.Abbandono = true;
    recorder_.abandoned();
    happened(RoundEvent::Kind::Abandoned);
    hide();
  }
  // Escape goes on like any other key: it expects nothing, so it is an error.
  const std::optional<QChar> expected = expectedCharacter();
  // Case-insensitive: 'A' counts for an expected 'a'.
  if (!expected || typed.toUpper() != expected->toUpper()) {
    ++s_.Errori;
    // Escape abandons the round; it is no attempt at the character.
    if (expected && typed.unicode() != Escape) {
      recorder_.wrongKey(v_.PosCarattere, typed);
      happened(RoundEvent::Kind::KeyWrong);
    }
    return;
  }
  // Timed at lastNow_, the time of the last call that passed one, since this overload has no time
  // of its own.
  recorder_.correctKey(v_.PosCarattere, lastNow_);
  const QString& item = v_.Elementi[static_cast<std::size_t>(v_.Indice)];
  if (v_.PosCarattere == item.size()) {
    recorder_.itemCompleted();
    // Completed during its explosion, the item has already burst.
    if (phase_ == Phase::Falling) happened(RoundEvent::Kind::ItemCompleted);
    v_.Colori[static_cast<std::size_t>(v_.Indice)] = v_.ColoreCorrente;
    v_.InGioco = false;
    v_.Cadendo = 0;
    // Adds the worth of the last frame drawn.
    s_.Punti += v_.PuntiColpo;
  }
  ++v_.PosCarattere;
  // Each correct key speeds the round up by 30 % / LunElemento; a 3-character item typed in full
  // multiplies Passo by 1.1³ ≈ 1.33.
  v_.Passo += 0.3 * v_.Passo / v_.LunElemento;
}

std::optional<double> Round::fallFraction(double now) const {
  if (phase_ != Phase::Falling || v_.Cadendo == 0) return std::nullopt;
  return std::min(1.0, fallen(now) / surface::floorFor(fontSize_));
}

// Falling has no deadline because the view draws at every refresh; Idle waits for nothing.
std::optional<double> Round::nextDeadline() const {
  switch (phase_) {
    case Phase::Opening:
    case Phase::Preparing:
    case Phase::Exploding:
    case Phase::ExplosionTail:
      return deadline_;
    case Phase::Idle:
    case Phase::Falling:
      break;
  }
  return std::nullopt;
}

}  // namespace zembrolle
