#pragma once
// What the end of a round tells the pupil and the results logs.

#include <QString>

namespace zembrolle {

struct RoundRecord {
  QString nomeAlunno;
  QString esercizio;
  int punti = 0;
  int errori = 0;
  int avanzamento = 0;
};

}  // namespace zembrolle
