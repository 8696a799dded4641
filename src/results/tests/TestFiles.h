// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small file helpers the results tests share.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "results/DataFolder.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zembrolle::testing {

inline QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Points the data-folder file in `workingDir` at `folder`, as a teacher would.
// Adds `bytes` at the end of the file at `path`, made when missing.
inline bool appendBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

inline bool pointDataFolderAt(const QString& workingDir, const QString& folder) {
  return writeBytes(workingDir + u'/' + QString::fromLatin1(DataFolderFileName), folder.toUtf8() + "\r\n");
}

#if defined(Q_OS_UNIX) && defined(F_OFD_SETLK)
#define ZB_CAN_HOLD_LOG_LOCKS 1
// Another writer holding a log's lock: created empty when missing, and held
// until destroyed.
class HeldLock {
 public:
  explicit HeldLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &whole) == 0;
  }
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};
#endif

}  // namespace zembrolle::testing
