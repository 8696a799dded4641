#include "audio/player/GamePlayers.h"

namespace zembrolle {

GamePlayers::GamePlayers(QObject* parent)
    : QObject(parent),
      mci33_(QStringLiteral("trentatre.mid")),
      mciDiscesa_(QStringLiteral("discesa01.mid")),
      mciEsplosione_(QStringLiteral("Esplosione15.wav")) {
  connect(&mci33_, &MediaPlayer::done, this, &GamePlayers::musicDone);
}

void GamePlayers::send(Player which, PlayerCommand command) { player(which).command(command); }

MediaPlayer& GamePlayers::player(Player which) {
  switch (which) {
    case Player::Mci33: return mci33_;
    case Player::MciDiscesa: return mciDiscesa_;
    case Player::MciEsplosione: break;
  }
  return mciEsplosione_;
}

void GamePlayers::musicDone(int notifyCode) {
  if (notifyCode != MediaPlayer::Successful) return;
  mci33_.command(PlayerCommand::Prev);
  mci33_.command(PlayerCommand::Play);
}

}  // namespace zembrolle
