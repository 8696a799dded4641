// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "shared/Windows1252.h"

namespace zembrolle {

// Tries the encodings in a fixed order: a UTF-16 mark, then a UTF-8 mark, then bare UTF-8, then
// Windows-1252. A file with a mark whose body fails to decode gives nothing; it never falls
// through to a later guess.
std::optional<QString> decodeSettingsText(QByteArrayView bytes) {
  // The decoder is stateless and checked for errors, so a single bad sequence anywhere rejects the
  // whole text instead of leaving replacement characters in it.
  const auto strictly = [](QStringDecoder::Encoding encoding, QByteArrayView body) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    return decoder.hasError() ? std::nullopt : std::optional<QString>(text);
  };
  if (bytes.startsWith("\xFF\xFE")) {
    // Rounds the body down to whole 16-bit units, so a stray last byte is dropped: 9 bytes in all
    // leave 7 after the mark, and 6 are decoded.
    return strictly(QStringDecoder::Utf16LE, bytes.sliced(2).first((bytes.size() - 2) & ~qsizetype(1)));
  }
  if (bytes.startsWith("\xFE\xFF")) {
    return strictly(QStringDecoder::Utf16BE, bytes.sliced(2).first((bytes.size() - 2) & ~qsizetype(1)));
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) return strictly(QStringDecoder::Utf8, bytes.sliced(3));
  // Linux tools and this program's own files write UTF-8, which
  // Windows-1252 text almost never forms.
  if (auto utf8 = strictly(QStringDecoder::Utf8, bytes)) return utf8;
  // Every byte has a character in this set, so this last choice always gives a text.
  return fromWindows1252(bytes);
}

// Opening without blocking keeps a FIFO with no writer from hanging the open. fstat checks the
// file that was actually opened, not the name again. Reads retry on EINTR and stop at end of file.
// Any read error discards everything read so far.
std::optional<QByteArray> readOrdinaryFileStart(const QString& path, qsizetype maxBytes) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<QByteArray> bytes;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    QByteArray read(maxBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    bool failed = false;
    while (filled < read.size()) {
      const ssize_t n = ::read(fd, read.data() + filled, static_cast<size_t>(read.size() - filled));
      if (n < 0 && errno == EINTR) continue;
      failed = n < 0;
      if (n <= 0) break;
      filled += n;
    }
    read.truncate(filled);
    if (!failed) bytes = read;
  }
  ::close(fd);
  return bytes;
#else
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(maxBytes);
#endif
}

// Reads one byte past the limit, which tells a file exactly `maxBytes` long apart from a longer
// one.
SchoolLine readSchoolLine(const QString& path, qsizetype maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return {};  // the usual case: the school sets nothing
  if (!info.isFile()) return {std::nullopt, QStringLiteral("not a plain file"), true};
  std::optional<QByteArray> bytes = readOrdinaryFileStart(path, maxBytes + 1);
  if (!bytes) return {std::nullopt, QStringLiteral("cannot be read"), true};
  // For example, with a limit of 10 and a newline at index 4, the min of 10 and 5 keeps 5 bytes. A
  // newline at index 10, the extra byte, keeps all 10. With no newline, -1 + 1 keeps nothing.
  if (bytes->size() > maxBytes) {
    // A line cut short by the limit is no line.
    bytes->truncate(std::min<qsizetype>(maxBytes, bytes->lastIndexOf('\n') + 1));
  }
  const std::optional<QString> text = decodeSettingsText(*bytes);
  if (!text) return {std::nullopt, QStringLiteral("its text cannot be decoded"), true};
  // trimmed() also drops a "\r", so files with CRLF line ends give the same line.
  for (const QStringView raw : QStringView(*text).split(u'\n')) {
    const QStringView line = raw.trimmed();
    if (!line.isEmpty() && !line.startsWith(u'#')) return {line.toString(), {}, true};
  }
  // The file is there but holds only blank or "#" lines: no line and no problem.
  return {std::nullopt, {}, true};
}

// Fixed organisation and application names, so each program finds the same file whatever the
// QCoreApplication is called.
QSettings accountSettings(AccountProgram program) {
  return QSettings(QStringLiteral("Zembrolle"), program == AccountProgram::Game
                                                    ? QStringLiteral("Zembrolle")
                                                    : QStringLiteral("zembrolle-risultati"));
}

}  // namespace zembrolle
