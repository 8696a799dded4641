// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's merges of every folder the view shows, each kept in its own
// folder's file: read together, followed as they change on disk (another
// teacher merging on another computer), and changed one merge at a time on
// what the file holds at that moment, so nobody's merge is lost and no
// folder's merges are copied into another's file.

#include <QString>
#include <QStringList>

#include <vector>

#include "resultsview/PupilNames.h"

namespace zembrolle {

class MergesFiles {
 public:
  // The merges file of each folder that holds one of `logPaths`, in their
  // order, read now.
  void open(const QStringList& logPaths);
  // Every folder's merges, in the folders' order.
  const PupilMerges& merges() const { return merges_; }

  // Reads again the files that changed on disk since they were read; true
  // when the merges changed.
  bool refresh();
  // The rounds under `name` are `pupil`'s: saved in the file of the first
  // folder whose merges name either already, else of the first folder.
  bool merge(const QString& name, const QString& pupil, QString* error = nullptr);
  // The rounds under `name` are its own again, in every folder.
  bool unmerge(const QString& name, QString* error = nullptr);
  // The file a new merge goes to when nothing decides; empty with no folder.
  QString firstFile() const { return files_.empty() ? QString() : files_.front().path; }

 private:
  struct File {
    QString path;
    QString stamp;  // what the file looked like when read
    MergesRead read;
  };
  static QString stampOf(const QString& path);
  bool change(File& file, const MergesChange& change, QString* error);
  void combine();

  std::vector<File> files_;
  PupilMerges merges_;
};

}  // namespace zembrolle
