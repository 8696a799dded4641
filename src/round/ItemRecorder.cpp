// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/ItemRecorder.h"

#include <cmath>

namespace zembrolle {

// Throws away the previous round's items without ending them, so no item is current until
// itemStarted.
void ItemRecorder::roundActivated(double now) {
  record_ = {};
  record_.activatedAt = now;
  open_ = false;
}

// Null before the first item and after itemEnded, so key and end calls then do nothing.
ItemRecord* ItemRecorder::current() { return open_ && !record_.items.empty() ? &record_.items.back() : nullptr; }

void ItemRecorder::itemStarted(int position, const QString& item, double now) {
  // A still-open item is ended first, so it gets its outcome and character states before the next
  // one is pushed.
  itemEnded();
  ItemRecord r;
  r.position = position;
  r.fallStart = now;
  r.item = item;
  // Each character starts NotReached, numbered from 1, with no time and no wrong keys.
  for (qsizetype i = 0; i < item.size(); ++i) r.characters.push_back({item[i], static_cast<int>(i + 1), CharRecord::State::NotReached, std::nullopt, {}});
  record_.items.push_back(std::move(r));
  open_ = true;
  landed_ = completed_ = abandonedWhileFalling_ = false;
  nextSince_ = now;
}

void ItemRecorder::correctKey(int position, double now) {
  ItemRecord* r = current();
  if (!r || position < 1 || position > static_cast<int>(r->characters.size())) return;
  CharRecord& c = r->characters[static_cast<std::size_t>(position - 1)];
  c.state = CharRecord::State::Typed;
  // Milliseconds since the item started or since the last right key: next since 2.0 s and right at
  // 2.35 s gives 350.
  c.millis = static_cast<int>(std::lround((now - nextSince_) * 1000.0));
  nextSince_ = now;
}

void ItemRecorder::wrongKey(int position, QChar typed) {
  ItemRecord* r = current();
  if (!r || position < 1 || position > static_cast<int>(r->characters.size())) return;
  r->characters[static_cast<std::size_t>(position - 1)].wrongKeys += typed;
}

void ItemRecorder::itemLanded() { landed_ = true; }

void ItemRecorder::itemCompleted() { completed_ = true; }

void ItemRecorder::abandoned() {
  record_.abandoned = true;
  // Once landed, the item's fall was over before Escape came.
  if (current() && !landed_ && !completed_) abandonedWhileFalling_ = true;
}

void ItemRecorder::itemEnded() {
  ItemRecord* r = current();
  if (!r) return;
  // Completion wins, so an item hit after Escape is Colpito, and one that landed before Escape is
  // Atterrato.
  r->outcome = completed_                ? ItemRecord::Outcome::Colpito
               : abandonedWhileFalling_  ? ItemRecord::Outcome::Interrotto
                                         : ItemRecord::Outcome::Atterrato;
  // Only the first character not typed becomes Untyped, where the pupil stopped; for "ciao" with c
  // and i typed, a is Untyped and o stays NotReached.
  bool first = true;
  for (CharRecord& c : r->characters) {
    if (c.state == CharRecord::State::Typed) continue;
    c.state = first ? CharRecord::State::Untyped : CharRecord::State::NotReached;
    first = false;
  }
  open_ = false;
}

}  // namespace zembrolle
