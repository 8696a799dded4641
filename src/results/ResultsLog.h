#pragma once
// Where the end of a round stores its record: the two results logs.

#include <QString>

#include "results/RoundRecord.h"
#include "results/WallClock.h"

namespace zembrolle {

enum class RecordStore {
  DataFolder,  // the log in the teacher's data folder has it
  Fallback,    // only the local fallback copy has it
  Lost,        // nothing has it
};

struct LogOutcome {
  RecordStore textLog = RecordStore::Lost;
  RecordStore csvLog = RecordStore::Lost;
  QString fallbackFolder;  // where fallback copies went, with "/" separators

  // One short line for the summary screen when a log missed the data folder,
  // so the teacher knows where to look; empty when both reached it.
  QString notice() const;
};

class ResultsLog {
 public:
  virtual ~ResultsLog() = default;
  // Appends the round to the text log, then to the spreadsheet log; `now`
  // is read once for each.
  virtual LogOutcome append(const RoundRecord& record, const WallClock& now) = 0;
};

}  // namespace zembrolle
