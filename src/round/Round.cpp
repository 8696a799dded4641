#include "round/Round.h"

#include <algorithm>
#include <cmath>

#include "content/ItemGeneration.h"
#include "round/Surface.h"
#include "state/Palette.h"
#include "state/Text.h"

namespace zembrolle {

namespace {

constexpr int ExplosionDraws = 32;  // the 16 palette colours, twice, from white down

bool onlySpaces(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

Round::Round(GameState& state, UniformRandom& random, std::function<std::uint32_t()> seedSource,
             PlayerCommands& players, RoundListener& window)
    : s_(state), random_(random), seedSource_(std::move(seedSource)), players_(players),
      window_(window) {}

void Round::resetCounters() {
  s_.ColoreCorrente = palette::colour(palette::LightRed);
  players_.send(Player::Mci33, PlayerCommand::Stop);
  players_.send(Player::MciEsplosione, PlayerCommand::Open);
  players_.send(Player::MciDiscesa, PlayerCommand::Open);
  s_.Abbandono = false;
  s_.Errori = 0;
  s_.Avanzamento = 0;
  s_.Punti = 0;
}

void Round::loadPass() {
  resetCounters();
  s_.InGioco = true;
  // The window is hidden, so the driver stops before any item is built.
  prepareRound();
}

void Round::activate(double now) {
  visible_ = true;
  resetCounters();
  phase_ = Phase::Opening;
  deadline_ = now + OpeningPause;
}

Round::DriverStart Round::prepareRound() {
  s_.EsercizioCorrente = s_.DescrLivello;
  window_.setHeader(infoLine(s_.NomeAlunno, window_.levelDialogText()));
  random_.seed(seedSource_());
  s_.NumeroElementi = 40;
  fontSize_ = surface::fontSizeFor(s_.NumeroElementi);
  s_.Passo = s_.Velocita / 10.0;
  if (s_.Passo == 0) s_.Passo = 0.5;
  if (onlySpaces(s_.Messaggio)) return DriverStart::Stopped;
  surfaceEnabled_ = true;
  if (!visible_) return DriverStart::Stopped;
  if (!Preparalettere(s_, random_)) {
    // Without items there is no round to play or to record.
    window_.showNoLevelMessage();
    hide();
    return DriverStart::NoLevel;
  }
  return DriverStart::Ready;
}

void Round::advance(double now) {
  for (;;) {
    switch (phase_) {
      case Phase::Idle:
        return;
      case Phase::Opening: {
        if (now < deadline_) return;
        if (s_.Abbandono) {  // Escape during the opening: nothing falls, nothing is recorded
          s_.Cadendo = 0;
          phase_ = Phase::Idle;
          window_.roundFinished();
          return;
        }
        s_.InGioco = true;
        const DriverStart start = prepareRound();
        if (start == DriverStart::Stopped) {
          finishActivation();
          return;
        }
        if (start == DriverStart::NoLevel) {
          phase_ = Phase::Idle;
          window_.roundFinished();
          return;
        }
        phase_ = Phase::Preparing;
        deadline_ += PreparationPause;
        break;
      }
      case Phase::Preparing:
        if (now < deadline_) return;
        s_.LunElemento = static_cast<int>(s_.Elementi[1].size());
        itemActive_ = true;
        s_.Indice = 1;
        startItem(deadline_);
        break;
      case Phase::Falling:
        if (s_.Cadendo == 0) {  // completed or abandoned since the last frame
          players_.send(Player::MciDiscesa, PlayerCommand::Stop);
          nextItem(now);
          break;
        }
        drawFrame(now);
        if (phase_ == Phase::Falling) return;  // one frame per call
        break;
      case Phase::Exploding:
        if (now < deadline_) return;
        if (++explosionStep_ < ExplosionDraws) {
          explosionDraw();
          deadline_ += ExplosionStep;
        } else {
          phase_ = Phase::ExplosionTail;
          deadline_ += ExplosionTail;
        }
        break;
      case Phase::ExplosionTail:
        if (now < deadline_) return;
        players_.send(Player::MciEsplosione, PlayerCommand::Stop);
        s_.Passo -= s_.Passo / 2.0;
        if (s_.Passo < MinimumPasso) s_.Passo = MinimumPasso;
        nextItem(deadline_);
        break;
    }
  }
}

void Round::nextItem(double now) {
  if (++s_.Indice > s_.NumeroElementi) {
    finishItemLoop();
    return;
  }
  startItem(now);
}

void Round::startItem(double now) {
  const int i = s_.Indice;
  s_.PosCarattere = 1;
  s_.InGioco = true;
  s_.Messaggio = QString(i - 1, u' ') + s_.Elementi[static_cast<std::size_t>(i)] +
                 QString(41 - i, u' ');
  s_.Cadendo = -1;
  if (s_.Abbandono) {
    finishItemLoop();
    return;
  }
  const auto columns = std::min<qsizetype>(s_.Messaggio.size(), GameState::MaxColori);
  for (qsizetype c = 1; c <= columns; ++c)
    s_.Colori[static_cast<std::size_t>(c)] = palette::colour(palette::White);
  fallStart_ = now;
  players_.send(Player::MciDiscesa, PlayerCommand::Prev);
  players_.send(Player::MciDiscesa, PlayerCommand::Play);
  phase_ = Phase::Falling;
}

double Round::fallen(double now) const {
  const double t = now - fallStart_;
  return 9.81 * s_.Passo * t * t;
}

std::optional<double> Round::fallingY(double now) const {
  if (phase_ != Phase::Falling || s_.Cadendo == 0) return std::nullopt;
  const double y = fallen(now);
  if (y >= surface::floorFor(fontSize_)) return std::nullopt;
  return y;
}

void Round::drawFrame(double now) {
  drawing_.clear();
  const int length = static_cast<int>(s_.Messaggio.size());
  const double floorY = surface::floorFor(fontSize_);
  const double fallen = this->fallen(now);
  const double y = std::min(fallen, floorY);
  s_.NumElemento = static_cast<std::int16_t>(s_.Indice);
  for (int i = 1; i <= length; ++i) {
    const double x = surface::columnX(i, length, fontSize_);
    // The item lands when its own first column reaches the floor; the
    // columns before it have been drawn in this frame already.
    if (i == s_.Indice && y >= floorY) {
      land(x, y, now);
      return;
    }
    const QString text = s_.Messaggio.mid(i - 1, s_.LunElemento);
    if (!onlySpaces(text))
      drawing_.push_back({text, x, y, s_.Colori[static_cast<std::size_t>(std::min(i, 100))]});
  }
  s_.PuntiColpo = static_cast<int>(std::floor(2.0 * s_.Passo * (surface::ScaleHeight - fallen)));
}

void Round::land(double x, double y, double now) {
  s_.Cadendo = 0;
  players_.send(Player::MciDiscesa, PlayerCommand::Stop);
  players_.send(Player::MciEsplosione, PlayerCommand::Prev);
  players_.send(Player::MciEsplosione, PlayerCommand::Play);
  explosion_ = {s_.Elementi[static_cast<std::size_t>(s_.Indice)], x, y, 0};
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

void Round::finishItemLoop() {
  s_.Cadendo = 0;
  itemActive_ = false;
  finishActivation();
}

void Round::finishActivation() {
  window_.endOfRound();
  hide();
  phase_ = Phase::Idle;
  window_.roundFinished();
}

void Round::hide() {
  if (!visible_) return;
  visible_ = false;
  window_.hideWindow();
}

std::optional<QChar> Round::expectedCharacter() const {
  if (!itemActive_) return std::nullopt;
  const QString& item = s_.Elementi[static_cast<std::size_t>(s_.Indice)];
  if (s_.PosCarattere < 1 || s_.PosCarattere > item.size()) return std::nullopt;
  return item[s_.PosCarattere - 1];
}

void Round::keyPressed(QChar typed) {
  if (!visible_ || !surfaceEnabled_ || phase_ == Phase::Idle) return;
  if (typed.unicode() == 27) {
    s_.InGioco = false;
    s_.Cadendo = 0;
    s_.Abbandono = true;
    players_.send(Player::MciDiscesa, PlayerCommand::Stop);
    hide();
  }
  // Escape goes on like any other key: it expects nothing, so it is an error.
  const std::optional<QChar> expected = expectedCharacter();
  if (!expected || typed.toUpper() != expected->toUpper()) {
    ++s_.Errori;
    return;
  }
  const QString& item = s_.Elementi[static_cast<std::size_t>(s_.Indice)];
  if (s_.PosCarattere == item.size()) {
    s_.Colori[static_cast<std::size_t>(s_.Indice)] = s_.ColoreCorrente;
    s_.InGioco = false;
    s_.Cadendo = 0;
    s_.Punti += s_.PuntiColpo;
  }
  ++s_.PosCarattere;
  s_.Passo += 0.3 * s_.Passo / s_.LunElemento;
}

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
