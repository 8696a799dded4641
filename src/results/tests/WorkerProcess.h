// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the append worker helper (its path comes from the build).

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>

namespace zembrolle::testing {

inline std::unique_ptr<QProcess> startAppendWorker(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment);
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->start(QStringLiteral(RESULTS_APPEND_WORKER), arguments);
  return process;
}

}  // namespace zembrolle::testing
