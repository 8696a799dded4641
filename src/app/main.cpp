#include <QApplication>

#include "app/Game.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zembrolle"));
  QApplication::setOrganizationName(QStringLiteral("Zembrolle"));
  zembrolle::Game game;
  game.start();
  return QApplication::exec();
}
