// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the end of a round stores its record: the two results logs.

#include <QString>

#include <functional>

#include "typing/RoundRecord.h"
#include "results/WallClock.h"

namespace zembrolle {

enum class RecordStore {
  DataFolder,  // the log in the teacher's data folder has it
  Fallback,    // only the local fallback copy has it, until it can be delivered
  Lost,        // nothing has it
};

struct LogOutcome {
  RecordStore textLog = RecordStore::Lost;
  RecordStore csvLog = RecordStore::Lost;
  QString fallbackFolder;     // where fallback copies go, with "/" separators
  QString dataFolderProblem;  // why the data-folder line could not be used, when it could not
  // Rounds kept on this computer earlier that reached the data folder's
  // logs just before this one.
  int deliveredText = 0;
  int deliveredCsv = 0;
  // A folder named by an earlier data-folder line that is gone, where a
  // delivery was cut short: its round went to today's folder instead and
  // may be in the old one too. Empty when there was none.
  QString unsettledFolder;
  // A folder where earlier versions left rounds that are not delivered,
  // said once; empty otherwise.
  QString earlierRoundsFolder;
  // The detailed log: a round without items has no rows, and is stored
  // wherever its other logs are.
  RecordStore detailLog = RecordStore::DataFolder;
  int deliveredDetail = 0;  // rows, not rounds: the detailed log has one per character

  // One short line for the summary screen: which log missed the data folder
  // and where its record is, and how many kept rounds were delivered; empty
  // when there is nothing to say.
  QString notice() const;
};

class ResultsLog {
 public:
  virtual ~ResultsLog() = default;
  // Appends the round to the text log, then to the spreadsheet log, then its
  // rows to the detailed log; `now` is read once, and all carry that moment.
  virtual LogOutcome append(const RoundRecord& record, const WallClock& now) = 0;
  // The program is quitting: from now on no lock is waited for, so what is
  // left to write ends quickly, kept on this computer where a lock holds it up.
  // Called from another thread than the writes.
  virtual void giveUpWaiting() {}
  // Whether the write under way (if any) has put all it must keep where it
  // stays, so that the program may end in the middle of it: what it is still
  // sending is sent at the next start. Called from another thread.
  virtual bool onlyKeptLeft() const { return false; }
  // The program is quitting while a write is stuck on the data folder: keeps
  // a round that was waiting its turn on this computer, all of its lines or
  // none, without sending it (the next start does), and without any lock
  // the stuck write may hold. False when it could not be kept. Called from
  // another thread than the writes.
  virtual bool keepForLater(const RoundRecord& /*record*/, const WallClock& /*now*/) { return false; }
  // Delivers rounds kept on this computer, with no round of its own.
  virtual LogOutcome deliverKept() {
    LogOutcome outcome;
    outcome.textLog = outcome.csvLog = outcome.detailLog = RecordStore::DataFolder;
    return outcome;
  }
};

// Stores rounds without holding up the caller: `stored` runs later, on the
// caller's thread, with what happened to the record. `now` is read at the
// call, the round's end, however late the lines are written.
class RoundStore {
 public:
  virtual ~RoundStore() = default;
  virtual void store(const RoundRecord& record, WallClock now,
                     std::function<void(const LogOutcome&)> stored) = 0;
};

}  // namespace zembrolle
