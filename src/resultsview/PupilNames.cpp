// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/PupilNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>

#include "results/LockedAppend.h"
#include "results/NativePath.h"
#include "resultsview/LogInputs.h"

namespace zembrolle {
namespace {

constexpr QStringView Header = u"Nome scritto\tAlunno";
constexpr char Tab = '\t';
// A class's merges fill a few kilobytes; more is not a merges file.
constexpr qsizetype MaxFileBytes = 1 << 20;
constexpr qsizetype MaxLineBytes = 1024;
// Longer is no name a pupil types; a merge of two such names always fits
// in a line.
constexpr qsizetype MaxNameChars = 200;

}  // namespace

QString pupilKey(const QString& name) {
  QStringList words = name.simplified().toCaseFolded().split(u' ', Qt::SkipEmptyParts);
  std::sort(words.begin(), words.end());
  return words.join(u' ');
}

bool shownBefore(const QString& name, const QString& key, const QString& otherName, const QString& otherKey) {
  const QString folded = name.toCaseFolded();
  const QString otherFolded = otherName.toCaseFolded();
  if (folded != otherFolded) return folded < otherFolded;
  if (name != otherName) return name < otherName;
  return key < otherKey;
}

bool PupilMerges::merge(const QString& name, const QString& pupil) {
  const QString from = pupilKey(name);
  const QString to = pupilKey(pupil);
  // Already one pupil (a loop would be the only change).
  if (from.isEmpty() || to.isEmpty() || from.size() > MaxNameChars || to.size() > MaxNameChars ||
      pupilOf(from) == pupilOf(to)) {
    return false;
  }
  links_.insert(from, {to, {name.simplified(), pupil.simplified()}, next_++});
  return true;
}

bool PupilMerges::unmerge(const QString& name) { return links_.remove(pupilKey(name)) > 0; }

QString PupilMerges::pupilOf(const QString& key) const {
  // merge() never closes a loop; the guard keeps a walk finite regardless.
  QSet<QString> seen;
  QString at = key;
  for (auto link = links_.constFind(at); link != links_.cend() && !seen.contains(at); link = links_.constFind(at)) {
    seen.insert(at);
    at = link->to;
  }
  return at;
}

std::vector<PupilMerges::Merge> PupilMerges::merges() const {
  std::vector<const Link*> ordered;
  for (const Link& link : links_) ordered.push_back(&link);
  std::sort(ordered.begin(), ordered.end(), [](const Link* a, const Link* b) { return a->order < b->order; });
  std::vector<Merge> result;
  for (const Link* link : ordered) result.push_back(link->merge);
  return result;
}

void PupilMerges::add(const PupilMerges& other) {
  for (const Merge& m : other.merges()) merge(m.name, m.pupil);
}

QByteArray mergesFileBytes(const PupilMerges& merges) {
  QByteArray bytes = Header.toUtf8() + "\r\n";
  for (const PupilMerges::Merge& m : merges.merges()) bytes += m.name.toUtf8() + Tab + m.pupil.toUtf8() + "\r\n";
  return bytes;
}

MergesRead readMergesBytes(QByteArrayView bytes) {
  MergesRead read;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  if (bytes.size() > MaxFileBytes) {
    // The rest is not read: it counts as one line skipped.
    bytes = bytes.first(MaxFileBytes);
    bytes = bytes.first(bytes.lastIndexOf('\n') + 1);
    ++read.badLines;
  }
  qsizetype start = 0;
  bool first = true;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    QByteArrayView line = bytes.sliced(start, end - start);
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    // A BOM was taken off the file's start; within, U+FEFF is a character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(line);
    // The header names no merge only as the first line.
    if (std::exchange(first, false) && text == Header) continue;
    const qsizetype tab = text.indexOf(u'\t');
    if (line.size() > MaxLineBytes || utf8.hasError() || tab < 0 || text.indexOf(u'\t', tab + 1) >= 0 ||
        !read.merges.merge(text.left(tab), text.mid(tab + 1))) {
      ++read.badLines;
    }
  }
  return read;
}

QString mergesFileIn(const QString& folder) { return fileInFolder(folder, QString::fromLatin1(MergesFileName)); }

MergesRead readMergesFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  QFile file(path);
  // A pipe or a device under that name would hold the read for ever.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    MergesRead read;
    read.unreadable << path;
    return read;
  }
  const QByteArray bytes = file.read(MaxFileBytes + 1);
  return readMergesBytes(bytes);
}

bool writeMergesFile(const QString& path, const PupilMerges& merges, QString* error) {
  QSaveFile file(path);
  const QByteArray bytes = mergesFileBytes(merges);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

bool changeMergesFile(const QString& path, const MergesChange& change, MergesRead* now, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  std::string lockError;
  const QString lockPath = QFileInfo(path).absolutePath() + u'/' + QString::fromLatin1(MergesLockFileName);
  // Two teachers' saves take a moment each: a few seconds is plenty.
  const std::unique_ptr<FileLock> lock =
      FileLock::acquire(nativePath(lockPath), LockWait(std::chrono::seconds(5)), lockError);
  if (!lock) return fail(QString::fromStdString(lockError));
  MergesRead read = readMergesFile(path);
  if (!read.unreadable.isEmpty()) return fail(QStringLiteral("il file non si può leggere"));
  if (change(read.merges) && !writeMergesFile(path, read.merges, error)) return false;
  if (now) *now = std::move(read);
  return true;
}

MergesRead mergesBesideLogs(const QStringList& logPaths) {
  MergesRead all;
  QStringList folders;
  for (const QString& log : logPaths) {
    const QString folder = QFileInfo(log).absolutePath();
    if (folders.contains(folder)) continue;
    folders.append(folder);
    const MergesRead read = readMergesFile(mergesFileIn(folder));
    all.merges.add(read.merges);
    all.badLines += read.badLines;
    all.unreadable += read.unreadable;
  }
  return all;
}

}  // namespace zembrolle
