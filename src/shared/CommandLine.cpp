// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/CommandLine.h"

#include <cstdio>

namespace zembrolle {

bool asksForHelp(const QStringList& arguments) {
  // Exact matches only: "-hv" or "--help=yes" do not ask for help.
  return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

std::optional<QString> unknownOption(const QStringList& arguments, const QStringList& known, bool doubleDashOnly) {
  for (const QString& argument : arguments) {
    // "-" alone names no option; "--" ends them.
    if (argument == QStringLiteral("--")) break;
    // Single characters such as "-" and arguments without a leading dash are not options.
    if (argument.size() < 2 || !argument.startsWith(u'-')) continue;
    // On the pass before the toolkit, single-dash arguments are left for the pass after it.
    if (doubleDashOnly && !argument.startsWith(QStringLiteral("--"))) continue;
    // Compared whole, so "--x=1" is unknown unless that exact text is in `known`.
    if (!known.contains(argument)) return argument;
  }
  return std::nullopt;
}

int printUsage(const char* usage, int status) {
  std::fputs(usage, stdout);
  // Flushed so the help is written out before the caller exits with `status`.
  std::fflush(stdout);
  return status;
}

}  // namespace zembrolle
