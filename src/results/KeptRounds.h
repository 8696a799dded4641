// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rounds kept on this computer while the data folder refused them, and their
// delivery to the data folder's logs once it takes them again.
//
// The kept records wait in the fallback folder in the logs' own formats
// (a header, then one record per line, oldest first), so they stay readable
// there. The logs carry no record identifier, so each delivery is recorded
// beside them, and a delivery cut short at any moment (the program killed,
// the computer switched off between two steps) is finished by the next one
// without losing or repeating a record:
//
//   * A delivery holds one part of the lock on "consegna.lock" in the
//     fallback folder from start to end, so two copies of the program under
//     one account take turns. Every change to the kept records (a record
//     kept, records taken off) and the reading of the records to send
//     happen under its other part, held only while this computer's files
//     change: a delivery stuck on the share for good never keeps a round
//     out of the fallback folder. New records are only ever appended at the
//     end, and only a delivery takes records off the head.
//   * To deliver the oldest kept records R of a log (all of them, up to a
//     megabyte of whole rounds: a round's rows of the detailed log go in
//     one append, alone when it is larger than that), under
//     the data folder log's own lock: the log's size S is measured, a journal
//     beside the kept log is written, naming the log, S, R and how many
//     copies of R in a row the kept log begins with (phase "sending"), and
//     only then is R appended. Other computers only ever append, so R, if it was written,
//     starts a line at or after S.
//   * After the append the journal turns to phase "delivered"; R is then
//     taken off the head of the kept log (the kept log is replaced whole by a
//     new file, or removed when empty), and the journal is deleted.
//   * The next holder of the lock first finishes a journal it finds: in
//     phase "sending" it looks for R at a line start from S on in the named
//     log; found, the delivery happened, and it goes on as after the append;
//     not found, it did not, and the journal is dropped. A log this
//     account may write but not read cannot tell: the journal is dropped
//     and R sent again, so R may stand twice in the log, identical, which
//     the teacher's view counts once; a computer that never delivered
//     again would be worse. In phase
//     "delivered" R is taken off only if the kept log still begins with as
//     many copies of R as the journal says; appends at the tail cannot
//     change that count.
//   * A new round's record is first kept like any other (step "round
//     kept"), before the data folder is touched at all, and then delivered
//     with the kept records: a share that hangs for ever while it is sent
//     holds up nothing that is not kept, so the program may end there and
//     the next start finishes the delivery as above.
//   * Rounds still waiting their turn when the program quits while a
//     delivery is stuck are kept the same way by the quitting program,
//     after the others, and never handed to the delivery: the next start
//     sends them with the rest.
//   * While a journal cannot be finished (the data folder unreachable), the
//     log's kept records are not delivered, and new rounds are kept after
//     them: each computer's records reach a log in the order they were made.
//     A journal in phase "sending" whose folder is gone while the data folder
//     is now another one can never be finished: it is dropped, so its record,
//     still the first kept one, goes to today's folder, and the caller says
//     that the old folder may hold it too.
//
// Plain C++ with the operating system's own calls, like the appends.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "results/LockedAppend.h"

namespace zembrolle {

struct KeptLogFiles {
  std::filesystem::path target;  // the log in the data folder; empty when it has none
  std::filesystem::path kept;    // the same log in the fallback folder
  std::string header;            // the log's header line, CR LF included
  // The part of a record that the other records of its round share and no
  // other round's do, for a log with several records a round; unset: each
  // record is a round of its own.
  std::function<std::string_view(std::string_view record)> roundOf = {};
};

enum class LineStore { None, Target, Kept, Lost };

struct KeptLogResult {
  int delivered = 0;         // kept records appended to the target this time
  bool stillWaiting = false; // kept records remain (this round's included)
  LineStore line = LineStore::None;
  // The folder of a delivery cut short that can no longer be settled (its
  // folder is gone and the data folder is now another): its record was kept
  // and goes to today's folder, and may be in that old folder too.
  std::filesystem::path unsettledFolder;
};

// The points between two steps of a delivery, where a test stops the program.
enum class DeliveryStep { JournalWritten, Appended, MarkedDelivered, Removed, JournalCleared, RoundKept };
using DeliveryProbe = std::function<void(DeliveryStep)>;

// Keeps a new round's `line` after the kept records, without touching the
// target; false when it could not be kept (it is then handed to
// deliverKeptThenStore as `line`, to be stored as before).
bool keepBeforeSending(const KeptLogFiles& files, std::string_view line, const LockWait& lockWait,
                       const DeliveryProbe& probe = {});

// The program is quitting while a delivery may be stuck on the share: keeps
// a round's lines, one for each log (an empty one: none for that log),
// after the kept records, without sending them; all or none of them.
bool keepForLater(const std::vector<KeptLogFiles>& files, const std::vector<std::string_view>& lines,
                  const LockWait& lockWait, const DeliveryProbe& probe = {});

// Delivers the kept records of one log, oldest first, while the target takes
// them; then stores `line` (when not empty): in the target when nothing is
// left waiting, else after the kept records, so the order holds. A line
// neither place takes is lost. `keptLine` is this round's line that
// keepBeforeSending kept: the result says whether it reached the target or
// is still kept, and it is not counted among the delivered ones. `lockWait`
// bounds each wait for a lock.
KeptLogResult deliverKeptThenStore(const KeptLogFiles& files, std::string_view line,
                                   const LockWait& lockWait,
                                   const DeliveryProbe& probe = {},
                                   std::string_view keptLine = {});

}  // namespace zembrolle
