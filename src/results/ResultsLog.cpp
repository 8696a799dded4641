#include "results/ResultsLog.h"

#include <QDir>

namespace zembrolle {

QString LogOutcome::notice() const {
  if (textLog == RecordStore::Lost || csvLog == RecordStore::Lost) {
    return QStringLiteral("ATTENZIONE: risultati NON salvati!");
  }
  if (textLog == RecordStore::Fallback || csvLog == RecordStore::Fallback) {
    return QStringLiteral("ATTENZIONE: risultati salvati in ") +
           QDir::toNativeSeparators(fallbackFolder);
  }
  return {};
}

}  // namespace zembrolle
