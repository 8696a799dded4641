// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What both programs do with their command line before anything else: help
// asked for is printed on standard output, and an option neither they nor
// the toolkit know is answered with the same help and status 2, instead of
// being taken for a file or a folder to open.

#include <QStringList>

#include <optional>

namespace zembrolle {

// "--help" or "-h" among the arguments (the program's name left out).
bool asksForHelp(const QStringList& arguments);

// The first argument that looks like an option and is none of `known`
// (each with its leading dashes). The toolkit's own options are taken off
// the arguments before they are looked at here, except those written with
// two dashes, which only the toolkit takes that way: look before it with
// `doubleDashOnly`, then again after.
std::optional<QString> unknownOption(const QStringList& arguments, const QStringList& known, bool doubleDashOnly);

// Prints `usage` on standard output; returns `status` to exit with.
int printUsage(const char* usage, int status);

}  // namespace zembrolle
