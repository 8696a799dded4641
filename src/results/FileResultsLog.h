// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results logs on disk: "DatiZemb.txt", "DatiZemb.csv" and
// "DatiZembDettaglio.csv" in the folder
// the data-folder file names, read afresh for every round, so a teacher's
// edit takes effect at the next round. A record the data folder refuses is
// kept in a fallback folder on this computer instead, and delivered before
// the next record that reaches the data folder (see KeptRounds.h).

#include <QString>

#include <atomic>
#include <chrono>

#include "results/DataFolder.h"
#include "results/KeptRounds.h"
#include "results/ResultsLog.h"

namespace zembrolle {

class FileResultsLog final : public ResultsLog {
 public:
  struct Places {
    QString workingDir;   // holds the data-folder file; empty: the current directory
    // Where rounds are kept; empty: "DaConsegnare" in the user's application
    // data folder. Only what this program kept there is ever delivered.
    QString fallbackDir;
    // How long a log locked by another computer or program is waited for.
    std::chrono::milliseconds lockTimeout = std::chrono::seconds(2);
    DeliveryProbe probe = {};  // tests stop the program between two steps with it
    // Where earlier versions left rounds for the teacher to fetch by hand;
    // empty: the application data folder itself when `fallbackDir` is empty,
    // else none. Those rounds are never delivered (a teacher may have copied
    // them already), only mentioned once.
    QString earlierFallbackDir = {};
  };

  FileResultsLog();
  explicit FileResultsLog(Places places);

  LogOutcome append(const RoundRecord& record, const WallClock& now) override;
  LogOutcome deliverKept() override;
  void giveUpWaiting() override { givingUp_ = true; }
  bool onlyKeptLeft() const override { return onlyKeptLeft_; }
  bool keepForLater(const RoundRecord& record, const WallClock& now) override;

 private:
  // `text`, `csv` and `detail` empty: only the kept records are delivered.
  LogOutcome store(const QByteArray& text, const std::function<QByteArray()>& csv,
                   const std::function<QByteArray()>& detail);
  // The earlier versions' folder, when it holds rounds not mentioned yet.
  QString earlierRoundsToMention(const QString& fallbackFolder, const DataFolderChoice& choice) const;

  Places places_;
  std::atomic<bool> givingUp_{false};
  // Every line of the round in hand is kept on this computer: what is left
  // is sending kept records, which the next start can finish.
  std::atomic<bool> onlyKeptLeft_{false};
};

}  // namespace zembrolle
