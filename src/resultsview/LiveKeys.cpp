// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LiveKeys.h"

#include <algorithm>

namespace zembrolle {
namespace {

// As often as the other logs are looked at: a round reaches the view within
// a second.
constexpr int PollMillis = 500;

// Only the day the round ended counts; an invalid date leaves that side open, so with `from`
// invalid and `to` on 10 March, every round ended up to 10 March is kept.
bool endsWithin(const RoundKeys& round, const QDate& from, const QDate& to) {
  const QDate day = round.end.date();
  return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

}  // namespace

LiveKeys::LiveKeys(QObject* parent) : QObject(parent) {
  // The timer is only started in loaded(), so no tail is polled while the loader is still reading.
  poll_.setInterval(PollMillis);
  connect(&poll_, &QTimer::timeout, this, &LiveKeys::refresh);
  connect(&loader_, &DetailLoader::progress, this, &LiveKeys::progress);
  // Each batch is merged as it arrives, so the view shows partial figures during loading; its
  // contents are moved out of the shared KeyBook.
  connect(&loader_, &DetailLoader::batch, this, [this](const std::shared_ptr<KeyBook>& batch) {
    book_.merge(std::move(*batch));
    emit changed();
  });
  connect(&loader_, &DetailLoader::finished, this, &LiveKeys::loaded);
}

// The timer is stopped before the tails are cleared; loading_ then makes refresh() return at once
// until loaded() runs.
void LiveKeys::open(const QStringList& logPaths, const PupilMerges& merges) {
  poll_.stop();
  paths_ = logPaths;
  merges_ = merges;
  book_.clear();
  tails_.clear();
  loading_ = true;
  loader_.start(paths_);
  emit changed();
}

void LiveKeys::setMerges(const PupilMerges& merges) {
  merges_ = merges;
  emit changed();
}

// The tails go on from where the loader stopped, so no row is read twice.
void LiveKeys::loaded(const std::shared_ptr<DetailLoad>& load) {
  loading_ = false;
  tails_ = std::move(load->tails);
  poll_.start();
  emit changed();
}

void LiveKeys::refresh() {
  if (loading_) return;
  qint64 rows = 0;
  for (DetailTail& tail : tails_) {
    const DetailTail::Update update = tail.poll([this](const DetailRow& row) { book_.add(row); });
    // Rows this call already added from earlier tails are dropped with the rest, because open()
    // clears the book.
    if (update.restarted) {
      // A log was shortened or replaced: what was read of it is void.
      open(paths_, merges_);
      return;
    }
    rows += update.rows;
  }
  // Nothing is emitted when no log had a new row.
  if (rows > 0) emit changed();
}

std::vector<PupilKeys> LiveKeys::pupils(const QDate& from, const QDate& to) const {
  std::vector<PupilKeys> pupils = book_.pupils(merges_);
  // With no dates, the figures come back as the book built them, without being computed again.
  if (!from.isValid() && !to.isValid()) return pupils;
  std::vector<PupilKeys> shown;
  for (PupilKeys& pupil : pupils)
    if (keepPeriod(pupil, from, to)) shown.push_back(std::move(pupil));
  return shown;
}

std::optional<PupilKeys> LiveKeys::pupil(const QString& key, const QDate& from, const QDate& to) const {
  std::optional<PupilKeys> pupil = book_.pupil(merges_, key);
  if (!pupil || (!from.isValid() && !to.isValid())) return pupil;
  if (!keepPeriod(*pupil, from, to)) return std::nullopt;
  return pupil;
}

// pupil.keys were built from every round, so they are rebuilt from the book for the period and
// this pupil's key alone.
bool LiveKeys::keepPeriod(PupilKeys& pupil, const QDate& from, const QDate& to) const {
  std::erase_if(pupil.rounds, [&](const RoundKeys& round) { return !endsWithin(round, from, to); });
  if (pupil.rounds.empty()) return false;
  pupil.keys = book_.keysOf(merges_, {pupil.key}, from, to);
  return true;
}

std::size_t LiveKeys::pupilCount() const { return book_.pupilCount(merges_); }

// tails_ is empty between open() and loaded(), so this is 0 while loading.
int LiveKeys::unreadableLines() const {
  int lines = 0;
  for (const DetailTail& tail : tails_) lines += tail.follower().unreadableLines();
  return lines;
}

}  // namespace zembrolle
