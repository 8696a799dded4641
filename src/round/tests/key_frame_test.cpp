// A key that completes the falling item shows its effect in a frame drawn
// at once: the next item falls before the next refresh's frame is due.
#include <gtest/gtest.h>

#include <QTest>

#include "round/widgets/GameSurface.h"
#include "round/widgets/GameWindow.h"

using namespace zembrolle;

namespace {

struct NoPlayers : PlayerCommands {
  void send(Player, PlayerCommand) override {}
};

}  // namespace

TEST(KeyFrame, ACompletedItemMakesWayBeforeTheNextRefresh) {
  GameState state;
  state.Velocita = 3;
  state.Livello = 1;
  state.NomeAlunno = QStringLiteral("Gialli Eva");
  state.DescrLivello = QStringLiteral("Liv.1 - 1 LETTERA MAIUSCOLA");
  NoPlayers players;
  GameWindow window(state, players, GameWindow::Hooks{});
  window.loadPass();
  state.Messaggio = QStringLiteral("START per iniziare!");
  window.startRound();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.round().falling(); }, 3000));
  for (int item = 1; item <= 3; ++item) {
    ASSERT_EQ(window.round().variables().Indice, item);
    const QString letter = window.round().variables().Elementi[static_cast<std::size_t>(item)];
    QTest::keyClick(window.surface(), letter.at(0).toLower().toLatin1());
    // Only what is due at once runs here; a frame one refresh later would not.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.round().variables().Indice, item + 1) << "item " << letter.toStdString() << " still shown";
    ASSERT_FALSE(window.round().drawing().empty());
    EXPECT_EQ(window.round().drawing().front().y, 0.0) << "the next item starts at the top";
  }
}
