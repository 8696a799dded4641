// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/KeptRounds.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "results/DeliveryJournal.h"
#include "results/LockedAppend.h"
#include "results/SystemFile.h"

namespace zembrolle {
namespace {

namespace fs = std::filesystem;

constexpr char LockFileName[] = "consegna.lock";
constexpr char JournalSuffix[] = ".consegna";
constexpr char NewFileSuffix[] = ".nuovo";

// The lock file's two parts: one held through a whole delivery, share
// included; the other only while the kept files change on this computer,
// so a round is kept at once however long a delivery is stuck. Earlier
// versions lock the whole file, and so keep out both.
constexpr int SendingPart = 0;
constexpr int KeptFilesPart = 1;

std::unique_ptr<FileLock> lockPart(const fs::path& kept, int part, const LockWait& lockWait,
                                   std::string& error) {
  // A delivery may wait for the data folder's lock once for each log.
  return FileLock::acquire(kept.parent_path() / LockFileName, lockWait.times(4), error, part);
}

void reach(const DeliveryProbe& probe, DeliveryStep step) {
  if (probe) probe(step);
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path changed = path;
  changed += suffix;
  return changed;
}

// The whole file; an empty text for a missing one; nothing when it exists
// but cannot be read.
std::optional<std::string> readWhole(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    if (error) return std::nullopt;
    return std::string();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Writes `bytes` to a new file, forces it to the disk and puts it in place
// of `path` in one step: a reader sees the old file or the new one, whole.
bool replaceWhole(const fs::path& path, std::string_view bytes) {
  const fs::path fresh = withSuffix(path, NewFileSuffix);
  bool written = false;
  {
    SystemFile file(fresh, SystemFile::Mode::Replace);
    if (!file.isOpen()) return false;
    written = file.writeAll(bytes);
    written = file.sync() && written;
    written = file.close() && written;
  }
  std::error_code error;
  if (written) fs::rename(fresh, path, error);
  if (!written || error) {
    fs::remove(fresh, error);
    return false;
  }
  return true;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == line.npos; }

// A kept log: its records, each a whole line with its line end. A last line
// left without one (a write cut short) is a record too, completed.
std::vector<std::string> keptRecords(std::string_view bytes, std::string_view header) {
  std::vector<std::string> records;
  std::size_t at = 0;
  if (bytes.substr(0, header.size()) == header) at = header.size();
  while (at < bytes.size()) {
    const std::size_t end = bytes.find('\n', at);
    std::string line(bytes.substr(at, end == bytes.npos ? bytes.npos : end + 1 - at));
    at = end == bytes.npos ? bytes.size() : end + 1;
    if (isBlank(line)) continue;
    if (line.back() != '\n') line += line.back() == '\r' ? "\n" : "\r\n";
    records.push_back(std::move(line));
  }
  return records;
}

// How many copies of `block` (records in a row) the kept log begins with.
int leadingCopies(const std::vector<std::string>& records, const std::vector<std::string>& block) {
  if (block.empty()) return 0;
  int count = 0;
  for (std::size_t at = 0; at + block.size() <= records.size(); at += block.size()) {
    if (!std::equal(block.begin(), block.end(), records.begin() + static_cast<std::ptrdiff_t>(at))) break;
    ++count;
  }
  return count;
}

// Takes the first `count` records off the kept log; the file goes when none is left.
bool removeFirst(const fs::path& kept, const std::string& header, const std::vector<std::string>& records,
                 std::size_t count) {
  if (records.size() <= count) {
    std::error_code error;
    fs::remove(kept, error);
    return !error;
  }
  std::string bytes = header;
  for (std::size_t i = count; i < records.size(); ++i) bytes += records[i];
  return replaceWhole(kept, bytes);
}

// The kept records sent in one append: all of them, up to this many bytes (a
// round's detailed rows, one for every character, go together).
constexpr std::size_t LargestSending = 1 << 20;

using Journal = DeliveryJournal;

std::string pathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path pathFrom(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

// Unreadable: the log is there, but this account may only write it (a lab
// whose pupils may not read one another's results).
enum class Found { Yes, No, Unknown, Unreadable };

// Whether reading `file` is refused to this account, as opposed to failing
// for a reason that may pass (a share that does not answer).
bool readingRefused(const fs::path& file) {
  const SystemFile probe(file, SystemFile::Mode::Read);
  return !probe.isOpen() && probe.refused();
}

// Whether `record` starts a line of `target` at or after `offset`.
Found lookFor(const fs::path& target, std::uint64_t offset, const std::string& record) {
  std::error_code error;
  const bool exists = fs::exists(target, error);
  if (error) return Found::Unknown;
  if (!exists) {
    // A folder that is there without the log: the log was never written or
    // was removed. A folder that is not there may be a share not mounted yet.
    return fs::is_directory(target.parent_path(), error) ? Found::No : Found::Unknown;
  }
  std::ifstream in(target, std::ios::binary);
  if (!in) return readingRefused(target) ? Found::Unreadable : Found::Unknown;
  const std::uint64_t from = offset > 0 ? offset - 1 : 0;
  in.seekg(static_cast<std::streamoff>(from));
  if (!in) return Found::No;  // the log is shorter than it was: started afresh
  const std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Found::Unknown;
  for (std::size_t at = tail.find(record); at != tail.npos; at = tail.find(record, at + 1)) {
    const bool lineStart = from + at == 0 || (at > 0 && tail[at - 1] == '\n');
    if (from + at >= offset && lineStart) return Found::Yes;
  }
  return Found::No;
}

std::map<std::string, std::size_t> countEach(const std::vector<std::string>& records) {
  std::map<std::string, std::size_t> counts;
  for (const std::string& record : records) ++counts[record];
  return counts;
}

// Whether two paths name one file, through links and however they are
// spelled; a file not made yet is known by its folder and its name.
bool sameFile(const fs::path& one, const fs::path& other) {
  std::error_code error;
  if (fs::exists(one, error) && fs::exists(other, error)) return fs::equivalent(one, other, error);
  const fs::path oneFolder = one.parent_path().empty() ? fs::path(".") : one.parent_path();
  const fs::path otherFolder = other.parent_path().empty() ? fs::path(".") : other.parent_path();
  return one.filename() == other.filename() && fs::equivalent(oneFolder, otherFolder, error);
}

class KeptLog {
 public:
  KeptLog(const KeptLogFiles& files, const LockWait& lockWait,
          const DeliveryProbe& probe, std::string_view ownLine = {})
      : files_(files),
        ownLeft_(countEach(keptRecords(ownLine, {}))),
        journalPath_(withSuffix(files.kept, JournalSuffix)),
        lockWait_(lockWait),
        probe_(probe) {}

  // Finishes a delivery cut short. False when it cannot be finished yet.
  bool finishJournal() {
    std::error_code error;
    if (!fs::exists(journalPath_, error)) return !error;
    const std::optional<std::string> bytes = readWhole(journalPath_);
    if (!bytes) return false;
    std::optional<Journal> journal = parseDeliveryJournal(*bytes);
    // A journal cut short itself (the computer switched off while writing
    // it): the record may or may not have gone, and sending it again is
    // the choice that loses nothing.
    if (!journal) return clearJournal();
    if (!journal->delivered) {
      switch (lookFor(pathFrom(journal->target), journal->offset, journal->record)) {
        case Found::Unknown:
          if (!goneForGood(pathFrom(journal->target))) return false;
          unsettledFolder_ = pathFrom(journal->target).parent_path();
          return clearJournal();
        // Never to be known from here: sent again, a rare line twice (which
        // the teacher's view counts once) rather than a computer that never
        // delivers again.
        case Found::Unreadable:
        case Found::No: return clearJournal();
        case Found::Yes: break;
      }
      journal->delivered = true;
      if (!writeJournal(*journal)) return false;
      reach(probe_, DeliveryStep::MarkedDelivered);
    }
    return takeOffKept(*journal) && clearJournal();
  }

  // Sends the oldest kept record; false when it did not go.
  bool deliverOldest(int& delivered) {
    std::optional<std::string> bytes;
    {
      // A record being kept meanwhile is not read half written.
      const std::unique_ptr<FileLock> lock = lockKeptFiles();
      if (!lock) return false;
      bytes = readWhole(files_.kept);
    }
    if (!bytes) return false;
    const std::vector<std::string> records = keptRecords(*bytes, files_.header);
    // Records other copies keep meanwhile go too: each keeps one round and
    // then waits for this delivery, so the sending ends.
    if (records.empty()) return false;
    const std::size_t blockEnd = wholeRoundsEnd(records);
    const std::vector<std::string> block(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(blockEnd));
    std::string blockBytes;
    for (const std::string& record : block) blockBytes += record;
    Journal journal{false, 0, leadingCopies(records, block), pathText(files_.target), std::move(blockBytes)};
    const AppendResult sent = appendUnderLock(
        files_.target, files_.header, journal.record, lockWait_, [&](std::uint64_t size) {
          journal.offset = size;
          if (!writeJournal(journal)) return false;
          reach(probe_, DeliveryStep::JournalWritten);
          return true;
        });
    if (!sent.ok) {
      // A late error (a network share's close) can follow a write that
      // arrived: the journal tells.
      std::fprintf(stderr, "Kept record not delivered: %s\n", sent.error.c_str());
      finishJournal();
      return false;
    }
    reach(probe_, DeliveryStep::Appended);
    journal.delivered = true;
    if (!writeJournal(journal)) return false;
    reach(probe_, DeliveryStep::MarkedDelivered);
    if (!takeOffKept(journal) || !clearJournal()) return false;
    // This round's own records (one line, or a row for every character):
    // sent, but not counted among the kept ones delivered.
    std::size_t ownInBlock = 0;
    for (const std::string& record : block) {
      const auto own = ownLeft_.find(record);
      if (own == ownLeft_.end() || own->second == 0) continue;
      --own->second;
      ++ownInBlock;
    }
    delivered += static_cast<int>(block.size() - ownInBlock);
    return true;
  }

  // Whether some of this round's own records are still kept: not sent by
  // this call, they may have gone with another copy's delivery.
  bool ownStillKept() const {
    if (std::all_of(ownLeft_.begin(), ownLeft_.end(), [](const auto& own) { return own.second == 0; }))
      return false;
    const std::unique_ptr<FileLock> lock = lockKeptFiles();
    const std::optional<std::string> bytes = readWhole(files_.kept);
    if (!bytes) return true;  // not known: said kept rather than delivered
    for (const std::string& record : keptRecords(*bytes, files_.header)) {
      const auto own = ownLeft_.find(record);
      if (own != ownLeft_.end() && own->second > 0) return true;
    }
    return false;
  }

  const fs::path& unsettledFolder() const { return unsettledFolder_; }

  // Where the records sent in one append end: whole rounds from the first,
  // up to LargestSending bytes, the first round whole however large. Cut
  // mid-round, another computer's rows could land between its parts.
  std::size_t wholeRoundsEnd(const std::vector<std::string>& records) const {
    std::size_t end = 0;
    std::size_t bytes = 0;
    while (end < records.size()) {
      std::size_t roundEnd = end + 1;
      std::size_t roundBytes = records[end].size();
      while (roundEnd < records.size() && files_.roundOf &&
             files_.roundOf(records[roundEnd]) == files_.roundOf(records[end])) {
        roundBytes += records[roundEnd].size();
        ++roundEnd;
      }
      if (end > 0 && bytes + roundBytes > LargestSending) break;
      bytes += roundBytes;
      end = roundEnd;
    }
    return end;
  }

  bool hasKeptRecords() const {
    const std::optional<std::string> bytes = readWhole(files_.kept);
    return !bytes || !keptRecords(*bytes, files_.header).empty();
  }

  // Held while the kept files change, or are read to be sent.
  std::unique_ptr<FileLock> lockKeptFiles() const {
    std::string error;
    std::unique_ptr<FileLock> lock = lockPart(files_.kept, KeptFilesPart, lockWait_, error);
    if (!lock) std::fprintf(stderr, "Kept records not reachable: %s\n", error.c_str());
    return lock;
  }

 private:
  bool writeJournal(const Journal& journal) {
    return replaceWhole(journalPath_, deliveryJournalBytes(journal));
  }

  bool clearJournal() {
    std::error_code error;
    fs::remove(journalPath_, error);
    if (error) return false;
    reach(probe_, DeliveryStep::JournalCleared);
    return true;
  }

  bool takeOffKept(const Journal& journal) {
    const std::unique_ptr<FileLock> lock = lockKeptFiles();
    if (!lock) return false;
    const std::optional<std::string> bytes = readWhole(files_.kept);
    if (!bytes) return false;
    const std::vector<std::string> records = keptRecords(*bytes, files_.header);
    // Fewer copies at the head than when it was sent: already taken off.
    const std::vector<std::string> block = keptRecords(journal.record, {});
    if (leadingCopies(records, block) < journal.leading) return true;
    if (!removeFirst(files_.kept, files_.header, records, block.size())) return false;
    reach(probe_, DeliveryStep::Removed);
    return true;
  }

  // A log whose folder is not there while today's data folder is another
  // one that is: the share was moved, and waiting for it would hold up
  // every later record.
  bool goneForGood(const fs::path& target) const {
    std::error_code error;
    if (files_.target.empty() || !fs::is_directory(files_.target.parent_path(), error)) return false;
    const bool gone = !fs::exists(target.parent_path(), error) && !error;
    return gone && !sameFile(target, files_.target);
  }

  const KeptLogFiles& files_;
  // This round's records, kept before sending: each, and how many times it
  // is still to be sent.
  std::map<std::string, std::size_t> ownLeft_;
  fs::path unsettledFolder_;
  fs::path journalPath_;
  LockWait lockWait_;
  const DeliveryProbe& probe_;
};

bool appendTo(const fs::path& file, const std::string& header, std::string_view line,
              const LockWait& lockWait) {
  const AppendResult result = appendUnderLock(file, header, line, lockWait);
  if (!result.ok) std::fprintf(stderr, "Cannot append to a results log: %s\n", result.error.c_str());
  return result.ok;
}

}  // namespace

bool keepBeforeSending(const KeptLogFiles& files, std::string_view line, const LockWait& lockWait,
                       const DeliveryProbe& probe) {
  std::error_code error;
  fs::create_directories(files.kept.parent_path(), error);
  std::string lockError;
  // Only the kept files' part: a delivery stuck on the share, here or in
  // another copy of the program, does not keep the round out.
  const std::unique_ptr<FileLock> lock = lockPart(files.kept, KeptFilesPart, lockWait, lockError);
  if (!lock) {
    std::fprintf(stderr, "Round not kept before sending: %s\n", lockError.c_str());
    return false;
  }
  if (!appendTo(files.kept, files.header, line, lockWait)) return false;
  reach(probe, DeliveryStep::RoundKept);
  return true;
}

bool keepForLater(const std::vector<KeptLogFiles>& files, const std::vector<std::string_view>& lines,
                  const LockWait& lockWait, const DeliveryProbe& probe) {
  if (files.empty()) return true;
  std::error_code error;
  fs::create_directories(files.front().kept.parent_path(), error);
  std::string lockError;
  const std::unique_ptr<FileLock> lock = lockPart(files.front().kept, KeptFilesPart, lockWait, lockError);
  if (!lock) {
    std::fprintf(stderr, "Round not kept for the next start: %s\n", lockError.c_str());
    return false;
  }
  // Each log's size before its line, to take the lines back should a later
  // log refuse its own: a round written again in its turn must not be kept twice.
  std::vector<std::uint64_t> sizes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (lines[i].empty()) {
      sizes.push_back(0);
      continue;
    }
    const AppendResult kept = appendUnderLock(files[i].kept, files[i].header, lines[i], lockWait,
                                              [&](std::uint64_t size) {
                                                sizes.push_back(size);
                                                return true;
                                              });
    if (kept.ok) {
      reach(probe, DeliveryStep::RoundKept);
      continue;
    }
    std::fprintf(stderr, "Round not kept for the next start: %s\n", kept.error.c_str());
    for (std::size_t back = 0; back < i; ++back) {
      if (lines[back].empty()) continue;
      // Only keepers append there, and this one holds them off.
      if (sizes[back] == 0) {
        fs::remove(files[back].kept, error);
      } else {
        fs::resize_file(files[back].kept, sizes[back], error);
      }
      if (error) {
        std::fprintf(stderr, "A kept line of the round could not be taken back: %s\n", error.message().c_str());
      }
    }
    return false;
  }
  return true;
}

KeptLogResult deliverKeptThenStore(const KeptLogFiles& files, std::string_view line,
                                   const LockWait& lockWait, const DeliveryProbe& probe,
                                   std::string_view keptLine) {
  KeptLogResult result;
  std::error_code error;
  fs::create_directories(files.kept.parent_path(), error);
  std::string lockError;
  const std::unique_ptr<FileLock> lock = lockPart(files.kept, SendingPart, lockWait, lockError);
  if (!lock && !keptLine.empty()) {
    // Kept already: it goes with the next delivery.
    std::fprintf(stderr, "Kept records not reachable: %s\n", lockError.c_str());
    result.stillWaiting = true;
    result.line = LineStore::Kept;
    return result;
  }
  if (!lock) {
    // Another copy of the program is stuck delivering: the round still
    // goes straight to the data folder rather than nowhere.
    std::fprintf(stderr, "Kept records not reachable: %s\n", lockError.c_str());
    result.stillWaiting = true;
    if (!line.empty()) {
      result.line = !files.target.empty() && appendTo(files.target, files.header, line, lockWait)
                        ? LineStore::Target
                        : LineStore::Lost;
    }
    return result;
  }

  KeptLog kept(files, lockWait, probe, keptLine);
  // A journal names its own log, so it is finished even when today's line
  // names no folder.
  const bool journalFinished = kept.finishJournal();
  result.unsettledFolder = kept.unsettledFolder();
  if (!files.target.empty() && sameFile(files.target, files.kept)) {
    // The data folder is the fallback folder (a teacher wrote there the
    // folder a notice showed): what is kept is already where it belongs.
    if (!keptLine.empty()) result.line = LineStore::Target;
    if (!line.empty()) {
      result.line = appendTo(files.target, files.header, line, lockWait) ? LineStore::Target
                                                                             : LineStore::Lost;
    }
    return result;
  }
  if (journalFinished && !files.target.empty()) {
    while (kept.deliverOldest(result.delivered)) {
    }
  }
  bool waiting = kept.hasKeptRecords();
  if (!keptLine.empty()) {
    // Not sent by this call and no longer kept: another copy of the program
    // under this account delivered it meanwhile.
    result.line = kept.ownStillKept() ? LineStore::Kept : LineStore::Target;
  }
  if (!line.empty()) {
    if (!waiting && !files.target.empty() && appendTo(files.target, files.header, line, lockWait)) {
      result.line = LineStore::Target;
    } else if (const std::unique_ptr<FileLock> keptFiles = kept.lockKeptFiles();
               appendTo(files.kept, files.header, line, lockWait)) {
      // Kept even when that lock is slow to come: only a delivery, which
      // this call holds off, takes records off, and the line is appended
      // under the log's own lock.
      result.line = LineStore::Kept;
      waiting = true;
    } else {
      result.line = LineStore::Lost;
    }
  }
  result.stillWaiting = waiting;
  return result;
}

}  // namespace zembrolle
