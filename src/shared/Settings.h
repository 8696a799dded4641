// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the school sets for every account of a computer, in small files a
// technician writes into one folder, and what each account sets for itself
// in its own settings. Both programs read their settings here.

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>
#include <QString>
#include <QStringView>

#include <optional>

namespace zembrolle {

// The school's folder; its files hold one line each, e.g. "percorso.txt"
// (the folder every new data-folder file names) and "tastiera.txt" (the
// on-screen keyboard's mode).
inline constexpr char SchoolSettingsFolder[] = "/etc/zembrolle/";

// The school's file `name`.
inline QString schoolSettingsFile(QStringView name) {
  return QString::fromLatin1(SchoolSettingsFolder) + name.toString();
}

// What a school file says: its line, or why it says nothing.
struct SchoolLine {
  std::optional<QString> line;  // the first line neither blank nor a "#" comment, trimmed
  QString problem;              // why a file that is there could not be read
  bool fileFound = false;       // false in the usual case: the school sets nothing
};

// Reads the school's file `path`. A pipe or a device under its name is
// never waited on; a file that is not ordinary, cannot be read or decoded
// gives a problem. Only the file's first `maxBytes` count, cut at a line end.
SchoolLine readSchoolLine(const QString& path, qsizetype maxBytes = 64 * 1024);

// The text of a settings file: UTF-16 or UTF-8 by its byte-order mark,
// UTF-8 when it is valid, Windows-1252 otherwise (a Windows editor saves
// its code page); nothing when the bytes are not what their mark says.
std::optional<QString> decodeSettingsText(QByteArrayView bytes);

// Up to `maxBytes` of an ordinary file; nothing when `path` is not one or
// cannot be read. A pipe or a device under the name is never waited on.
std::optional<QByteArray> readOrdinaryFileStart(const QString& path, qsizetype maxBytes);

// The programs whose settings an account keeps, each in a file of its own.
enum class AccountProgram { Game, Results };

// The account's settings for `program`, whatever name the running
// application object was given.
QSettings accountSettings(AccountProgram program);

// The names under which the account's choices are kept.
namespace accountkey {
inline constexpr char KeyboardMode[] = "tastiera";       // the game: the on-screen keyboard
inline constexpr char LastClassFolder[] = "ultimaCartella";  // the view: the folder opened last
}  // namespace accountkey

}  // namespace zembrolle
