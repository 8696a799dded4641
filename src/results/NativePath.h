// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Qt path as the operating system's own calls take it, and back: the
// file layer under the logs and the merges is plain C++.

#include <QString>

#include <filesystem>

namespace zembrolle {

std::filesystem::path nativePath(const QString& path);
QString qtPath(const std::filesystem::path& path);

}  // namespace zembrolle
