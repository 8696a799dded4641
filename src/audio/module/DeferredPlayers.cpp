// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/module/DeferredPlayers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "shared/Trace.h"

#ifdef ZEMBROLLE_SOUND_LINKED
// Declared only when the sound is linked into the program; open() then calls it directly and never
// searches `moduleFiles_`.
extern "C" zembrolle::SoundPlayers* zembrolle_open_sound(int version);
#endif

namespace zembrolle {

namespace {

#ifndef ZEMBROLLE_SOUND_LINKED
// The module's entry point from the first of `files` that has it; the
// reasons the others failed go to `problem`.
OpenSound findModule(const QStringList& files, QString& problem) {
  // One reason is kept for each file tried, and they are joined with "; " into `problem` only when
  // no file yields the entry point.
  QStringList reasons;
  for (const QString& file : files) {
    if (!QFileInfo::exists(file)) {
      reasons << QStringLiteral("%1: not found").arg(file);
      continue;
    }
    // Never unloaded: the players' code must stay until the program ends.
    QLibrary library(file);
    if (!library.load()) {
      reasons << library.errorString();
      continue;
    }
    // A library that loads but has no entry symbol is recorded as not being this program's sound
    // module, and the search goes on to the next file.
    if (auto entry = reinterpret_cast<OpenSound>(library.resolve(SoundModuleEntry))) return entry;
    reasons << QStringLiteral("%1: not a sound module of this program").arg(file);
  }
  problem = reasons.join(QStringLiteral("; "));
  return nullptr;
}
#endif

}  // namespace

QStringList soundModuleFiles() {
  const QString name = QStringLiteral(ZEMBROLLE_SOUND_MODULE_NAME);
  QStringList files;
  // Without a QCoreApplication instance the program's folder is unknown, so only the package
  // folder is listed.
  if (QCoreApplication::instance()) files << QDir(QCoreApplication::applicationDirPath()).filePath(name);
  files << QDir(QStringLiteral(ZEMBROLLE_SOUND_MODULE_DIR)).filePath(name);
  return files;
}

DeferredPlayers::DeferredPlayers(QStringList moduleFiles) : moduleFiles_(std::move(moduleFiles)) {}

DeferredPlayers::~DeferredPlayers() = default;

// There are three states. Before open(), commands are held. After a successful open(), they go
// straight to the players. After a failed one (`opened_` set, `players_` null), they are dropped.
void DeferredPlayers::send(Player player, PlayerCommand command) {
  if (players_) {
    players_->send(player, command);
  } else if (!opened_) {
    held_.emplace_back(player, command);
  }
}

bool DeferredPlayers::open() {
  // Later calls never retry; they report the outcome of the first one.
  if (opened_) return players_ != nullptr;
  opened_ = true;
  // `held_` is emptied whether or not a module opens, so a silent game lets go of the start-up
  // commands as well.
  const auto held = std::exchange(held_, {});
#ifdef ZEMBROLLE_SOUND_LINKED
  players_.reset(zembrolle_open_sound(SoundModuleVersion));
#else
  if (const OpenSound entry = findModule(moduleFiles_, problem_)) {
    players_.reset(entry(SoundModuleVersion));
    // The entry point returns null when its SoundModuleVersion differs from the one passed in.
    if (!players_) problem_ = QStringLiteral("the sound module is from another build of the program");
  }
#endif
  if (!players_) {
    // This catches an empty reason. That happens in the linked build, and when `moduleFiles_` is
    // empty so that findModule joins no reasons.
    if (problem_.isEmpty()) problem_ = QStringLiteral("no sound module");
    qWarning().noquote() << "No sound, the game plays silent:" << problem_;
    ZB_TRACE("sound module missing:" << problem_);
    return false;
  }
  // Replaying the kept commands inside hold()/release() lets the players drop a Play that is taken
  // back. For example, Mci33's Open, Prev, Play, Pause reach the player as Open, Prev, Pause.
  players_->hold();
  for (const auto& [player, command] : held) players_->send(player, command);
  players_->release();
  return true;
}

}  // namespace zembrolle
