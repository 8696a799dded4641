// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a round shows the summary at once and hands the round to the
// logs; what became of the record follows as one line when the writes end;
// a zero argument does neither.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "results/Chiusura.h"
#include "results/CsvLogFormat.h"
#include "results/FileResultsLog.h"
#include "results/ResultsWriter.h"
#include "results/SummaryText.h"
#include "results/TextLogFormat.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

// Keeps every label call in order so a test can compare the whole sequence. Label3's texts are
// also kept, so label3() returns what was set last.
struct RecordingScreen : SummaryScreen {
  std::vector<std::pair<QString, QString>> calls;  // label, text, in call order
  void setLabel1(const QString& text) override { calls.emplace_back("Label1", text); }
  void setLabel2(const QString& text) override { calls.emplace_back("Label2", text); }
  void setLabel3(int index, const QString& text) override {
    calls.emplace_back(QStringLiteral("Label3(%1)").arg(index), text);
    // Index 0 uses the first slot and any other index the second.
    label3s[index == 0 ? 0 : 1] = text;
  }
  QString label3(int index) const override { return label3s[index == 0 ? 0 : 1]; }
  QString label3s[2];
};

// Holds each round until the test says the writes have ended.
struct ScriptedLog : RoundStore {
  std::vector<RoundRecord> appended;
  std::vector<std::function<void(const LogOutcome&)>> waiting;
  // The callback waits here until finish() runs every waiting one with the same outcome and
  // empties the list, so a second finish reaches nothing.
  void store(const RoundRecord& record, WallClock, std::function<void(const LogOutcome&)> stored) override {
    appended.push_back(record);
    waiting.push_back(std::move(stored));
  }
  void finish(const LogOutcome& outcome) {
    for (const auto& stored : waiting) stored(outcome);
    waiting.clear();
  }
};

// Used where the test expects no notice after the summary.
const LogOutcome Saved{RecordStore::DataFolder, RecordStore::DataFolder, "/fallback/", {}, 0, 0, {}, {}};

// fixedClock stamps every record with When, so the real-file test can build the expected lines
// with the same moment.
const QDateTime When(QDate(2024, 5, 6), QTime(10, 11, 12));
QDateTime fixedClock() { return When; }

// Avanzamento starts at 0 and NumElemento at 27, and EsercizioLog starts empty, so a test can see
// both copied at the end of a round.
GameState roundJustPlayed() {
  GameState state;
  state.NomeAlunno = "Rossi Mario";
  state.EsercizioCorrente = "Liv.4 - 2 LETTERE MAIUSCOLE";
  state.Punti = 812;
  state.Errori = 5;
  state.NumElemento = 27;
  state.Avanzamento = 0;
  return state;
}

// One end of round: the round just played, the main window's labels, and
// logs that hold the round until the test ends their writes.
struct Closing {
  GameState state = roundJustPlayed();
  RecordingScreen screen;
  ScriptedLog log;
  // giusta defaults to 1. The tests expect 0 to record nothing and any other value, negatives
  // included, to record the round.
  void run(int giusta = 1) { CHIUSURA(giusta, state, screen, log, fixedClock, closingRecord(state)); }
};

}  // namespace

TEST(Chiusura, ZeroLeavesTheRoundUnrecorded) {
  Closing closing;
  closing.run(0);
  EXPECT_TRUE(closing.log.appended.empty());
  EXPECT_TRUE(closing.screen.calls.empty());
  EXPECT_EQ(closing.state.Avanzamento, 0);
  EXPECT_TRUE(closing.state.EsercizioLog.isEmpty());
}

TEST(Chiusura, AnyOtherValueStoresTheRoundAndShowsTheSummary) {
  for (const int giusta : {1, -1, 2}) {
    SCOPED_TRACE(giusta);
    Closing closing;
    closing.run(giusta);
    const GameState& state = closing.state;
    RecordingScreen& screen = closing.screen;
    ScriptedLog& log = closing.log;

    EXPECT_EQ(state.Avanzamento, 27);
    EXPECT_EQ(state.EsercizioLog, state.EsercizioCorrente);
    ASSERT_EQ(log.appended.size(), 1u);
    const RoundRecord& stored = log.appended.front();
    EXPECT_EQ(stored.nomeAlunno, "Rossi Mario");
    EXPECT_EQ(stored.esercizio, "Liv.4 - 2 LETTERE MAIUSCOLE");
    EXPECT_EQ(stored.punti, 812);
    EXPECT_EQ(stored.errori, 5);
    EXPECT_EQ(stored.avanzamento, 27);

    const QString summary = summaryText(stored);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Label1", ""}, {"Label2", ""}, {"Label3(0)", summary}, {"Label3(1)", summary}};
    // Label1 and Label2 are cleared and both Label3 slots get the summary before finish() runs, so
    // the summary does not wait on the files.
    EXPECT_EQ(screen.calls, expected);  // before the files are written
    log.finish(Saved);
    EXPECT_EQ(screen.calls, expected);  // a saved record needs no word
  }
}

TEST(Chiusura, WhatBecameOfTheRecordFollowsTheSummaryAsOneLine) {
  // A Lost first store is expected to name DatiZemb.txt, and a Fallback second store to name the
  // folder given as the string. With both counts at 3 the notice is expected to say "Consegnati 3
  // turni".
  const LogOutcome inFallback{RecordStore::DataFolder, RecordStore::Fallback, "/home/pupil/.local/zb/", {}, 0, 0, {}, {}};
  const LogOutcome lost{RecordStore::Lost, RecordStore::DataFolder, "/nowhere/", {}, 0, 0, {}, {}};
  const LogOutcome delivered{RecordStore::DataFolder, RecordStore::DataFolder, "/f/", {}, 3, 3, {}, {}};
  // An empty outcome, {}, stands for a log that threw, and the notice is expected to say the
  // results were not saved.
  const struct { const char* what; LogOutcome outcome; const char* mentions; } rows[] = {
      {"one log in the fallback folder", inFallback, "/home/pupil/.local/zb"},
      {"one log lost", lost, "DatiZemb.txt NON salvato!"},
      {"the log threw", {}, "risultati NON salvati!"},
      {"kept rounds delivered", delivered, "Consegnati 3 turni"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Closing closing;
    closing.run();
    RecordingScreen& screen = closing.screen;
    ScriptedLog& log = closing.log;
    // The summary makes four calls, and finish() must add exactly two more: the fifth carries the
    // summary with the notice after it, and the sixth sets Label3(1) to the same text.
    ASSERT_EQ(screen.calls.size(), 4u);
    log.finish(row.outcome);

    ASSERT_EQ(screen.calls.size(), 6u);
    const QString shown = screen.calls[4].second;
    const QString ordinary = summaryText(log.appended.front());
    ASSERT_TRUE(shown.startsWith(ordinary));
    // The notice is whatever follows the unchanged summary; it must be one line ending in a
    // newline. Paths are compared with native separators, so on Windows they are looked for with
    // backslashes.
    const QString notice = shown.mid(ordinary.size());
    EXPECT_TRUE(notice.endsWith(u'\n'));
    EXPECT_EQ(notice.count(u'\n'), 1);
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(QString::fromUtf8(row.mentions))))
        << notice.toStdString();
    EXPECT_EQ(screen.calls[5], std::make_pair(QStringLiteral("Label3(1)"), shown));
  }
}

TEST(Chiusura, ALateNoticeLeavesAnotherScreenAlone) {
  Closing closing;
  closing.run();
  closing.screen.setLabel3(0, "instructions");
  closing.screen.setLabel3(1, "instructions");
  // The labels already hold other text, as when another screen has taken them. The failure outcome
  // would otherwise add a notice, yet both labels must stay as they are.
  closing.log.finish({});
  EXPECT_EQ(closing.screen.label3(0), "instructions");
  EXPECT_EQ(closing.screen.label3(1), "instructions");
}

TEST(Chiusura, UnwritableDataFolderStillShowsTheSummaryAndKeepsTheRecordLocally) {
  QTemporaryDir work;
  // A plain file stands where the data folder's parent would be, so the folder cannot be made and
  // the logs are expected in the fallback.
  ASSERT_TRUE(writeBytes(work.filePath("blocker"), "a file, not a folder"));
  ASSERT_TRUE(pointDataFolderAt(work.path(), work.filePath("blocker/Quadernix/")));
  const QString fallback = work.filePath("fallback");
  Closing closing;  // its own log left aside for the real files
  GameState& state = closing.state;
  RecordingScreen& screen = closing.screen;
  {
    ResultsWriter writer(std::make_unique<FileResultsLog>(
        FileResultsLog::Places{work.path(), fallback, std::chrono::milliseconds(100)}));
    CHIUSURA(1, state, screen, writer, fixedClock, closingRecord(state));
    // The test waits until the writes end, then runs the events posted to the writer, which is
    // expected to bring the notice to the screen (six calls). The writer is destroyed before the
    // files are read.
    writer.waitUntilWritten();
    QCoreApplication::sendPostedEvents(&writer);
  }

  // The record the files should hold: EsercizioLog, 812 points, 5 errors and advance 27. Each file
  // is expected to be its header plus this one line stamped When.
  const RoundRecord record{state.NomeAlunno, state.EsercizioLog, 812, 5, 27};
  EXPECT_EQ(readBytes(fallback + "/DatiZemb.txt"), textLogHeader() + textLogRecord(record, When));
  EXPECT_EQ(readBytes(fallback + "/DatiZemb.csv"), csvLogHeader() + csvLogRecord(record, When));
  ASSERT_EQ(screen.calls.size(), 6u);
  EXPECT_TRUE(screen.calls[4].second.startsWith(summaryText(record)));
  EXPECT_TRUE(screen.calls[4].second.contains(QDir::toNativeSeparators(fallback)));
}

TEST(Chiusura, TheRoundsItemsGoWithItsRecord) {
  Closing closing;
  RoundItems items;
  items.activatedAt = 3.0;
  items.abandoned = true;
  items.items = {{1, 4.0, "q", ItemRecord::Outcome::Interrotto,
                  {{u'q', 1, CharRecord::State::Untyped, std::nullopt, "w"}}}};
  const QDateTime started(QDate(2024, 5, 6), QTime(10, 9, 0));
  // A start time and the items are passed to closingRecord; both are expected to reach the stored
  // record unchanged.
  CHIUSURA(1, closing.state, closing.screen, closing.log, fixedClock, closingRecord(closing.state, started, items));
  ASSERT_EQ(closing.log.appended.size(), 1u);
  EXPECT_EQ(closing.log.appended.front().items, items);
  EXPECT_EQ(closing.log.appended.front().startedAt, started);
}
