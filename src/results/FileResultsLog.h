// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results logs on disk: "DatiZemb.txt" and "DatiZemb.csv" in the folder
// the data-folder file names, read afresh for every round, so a teacher's
// edit takes effect at the next round. A record the data folder refuses is
// kept in a fallback folder on this computer instead, and delivered before
// the next record that reaches the data folder (see KeptRounds.h).

#include <QString>

#include <atomic>
#include <chrono>

#include "results/KeptRounds.h"
#include "results/ResultsLog.h"

namespace zembrolle {

class FileResultsLog final : public ResultsLog {
 public:
  struct Places {
    QString workingDir;   // holds the data-folder file; empty: the current directory
    QString fallbackDir;  // empty: the user's application data folder
    // How long a log locked by another computer or program is waited for.
    std::chrono::milliseconds lockTimeout = std::chrono::seconds(2);
    DeliveryProbe probe = {};  // tests stop the program between two steps with it
  };

  FileResultsLog();
  explicit FileResultsLog(Places places);

  LogOutcome append(const RoundRecord& record, const WallClock& now) override;
  LogOutcome deliverKept() override;
  void giveUpWaiting() override { givingUp_ = true; }

 private:
  // `text` and `csv` empty: only the kept records are delivered.
  LogOutcome store(const QByteArray& text, const std::function<QByteArray()>& csv);

  Places places_;
  std::atomic<bool> givingUp_{false};
};

}  // namespace zembrolle
