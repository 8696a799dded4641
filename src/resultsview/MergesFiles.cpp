// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/MergesFiles.h"

#include <QDateTime>
#include <QFileInfo>

namespace zembrolle {
namespace {

// Whether `merges` link `name` to anything or anything to it.
bool mentions(const PupilMerges& merges, const QString& name) {
  // Names are compared by pupilKey, so case, spacing and word order don't matter: "Rossi  Mario"
  // matches "mario rossi".
  const QString key = pupilKey(name);
  for (const PupilMerges::Merge& m : merges.merges()) {
    if (pupilKey(m.name) == key || pupilKey(m.pupil) == key) return true;
  }
  return false;
}

}  // namespace

// Reopening replaces everything. Two logs in one folder share one File, kept in the order of the
// first log found in each folder.
void MergesFiles::open(const QStringList& logPaths) {
  files_.clear();
  QStringList folders;
  for (const QString& log : logPaths) {
    const QString folder = QFileInfo(log).absolutePath();
    if (folders.contains(folder)) continue;
    folders.append(folder);
    const QString path = mergesFileIn(folder);
    // The stamp is taken before the read, so a save landing between the two shows as a changed
    // stamp and is read again at the next refresh.
    files_.push_back({path, stampOf(path), readMergesFile(path)});
  }
  combine();
}

// A missing file gives an empty stamp, so its later appearance differs from it. Otherwise the
// stamp is size, modification and metadata-change times, e.g. "120 <ms> <ms>".
QString MergesFiles::stampOf(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  // Replaced whole by every save: a new change time even at the same size.
  return QStringLiteral("%1 %2 %3")
      .arg(info.size())
      .arg(info.lastModified().toMSecsSinceEpoch())
      .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

bool MergesFiles::refresh() {
  bool changed = false;
  for (File& file : files_) {
    const QString stamp = stampOf(file.path);
    if (stamp == file.stamp) continue;
    file.stamp = stamp;
    file.read = readMergesFile(file.path);
    changed = true;
  }
  // Only files whose stamp moved are read again. The result is true only when the combined merges
  // differ, so a file rewritten with the same merges reports no change.
  if (!changed) return false;
  const PupilMerges before = merges_;
  combine();
  return !(merges_ == before);
}

bool MergesFiles::change(File& file, const MergesChange& change, QString* error) {
  MergesRead now;
  // changeMergesFile applies the change under the folder's lock to what the file holds now. Taking
  // the stamp after the write keeps refresh from reading our own save again.
  if (!changeMergesFile(file.path, change, &now, error)) return false;
  file.read = std::move(now);
  file.stamp = stampOf(file.path);
  return true;
}

bool MergesFiles::merge(const QString& name, const QString& pupil, QString* error) {
  if (files_.empty()) {
    if (error) *error = QStringLiteral("nessuna cartella aperta");
    return false;
  }
  // The target is the first file whose merges mention either name, else the first folder's file.
  File* target = &files_.front();
  for (File& file : files_) {
    if (mentions(file.read.merges, name) || mentions(file.read.merges, pupil)) {
      target = &file;
      break;
    }
  }
  // A merge already made elsewhere is no failure: the file's as it is.
  if (!change(*target, [&](PupilMerges& merges) { return merges.merge(name, pupil); }, error)) return false;
  combine();
  return true;
}

bool MergesFiles::unmerge(const QString& name, QString* error) {
  for (File& file : files_) {
    if (!mentions(file.read.merges, name)) continue;
    // Every folder's file that mentions the name is changed. A failure returns at once, without
    // combining.
    if (!change(file, [&](PupilMerges& merges) { return merges.unmerge(name); }, error)) return false;
  }
  combine();
  return true;
}

void MergesFiles::combine() {
  // The result is rebuilt from scratch, adding each folder's merges in folder order through
  // PupilMerges::add.
  merges_ = {};
  for (const File& file : files_) merges_.add(file.read.merges);
}

}  // namespace zembrolle
