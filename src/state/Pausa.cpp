/*
 * Waits in a local event loop that a single-shot timer ends.
 */
#include "state/Pausa.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace zembrolle {

void Pausa(double seconds) {
  // The negated test also returns at once on NaN.
  if (!(seconds > 0)) return;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::ceil(seconds * 1000.0)));
  loop.exec();
}

}  // namespace zembrolle
