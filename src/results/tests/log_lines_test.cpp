// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small promises of the log lines: a record always starts its own line,
// names keep their letters as far as the files' character set allows, and
// the notice says per log what became of the record.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QDir>

#include <chrono>
#include <future>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "results/FileResultsLog.h"
#include "results/LockedAppend.h"
#include "results/LogFields.h"
#include "results/ResultsWriter.h"
#include "shared/Windows1252.h"

using namespace zembrolle;
using namespace zembrolle::testing;

TEST(LogLines, ARecordAlwaysStartsItsOwnLine) {
  const struct { const char* what; QByteArray before; QByteArray after; } rows[] = {
      {"empty file: header first", "", "H\r\nrecord\r\n"},
      {"complete last line", "H\r\nold\r\n", "H\r\nold\r\nrecord\r\n"},
      {"saved by hand without a line end", "H\r\nold", "H\r\nold\r\nrecord\r\n"},
      {"ends with a lone CR", "H\r\nold\r", "H\r\nold\r\nrecord\r\n"},
      {"ends with a bare LF", "H\r\nold\n", "H\r\nold\nrecord\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    if (!row.before.isEmpty()) {
      ASSERT_TRUE(writeBytes(path, row.before));
    }
    const AppendResult result = appendUnderLock(QFile::encodeName(path).toStdString(), "H\r\n",
                                                "record\r\n", std::chrono::milliseconds(100));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readBytes(path), row.after);
  }
}

TEST(LogLines, NamesKeepTheirLettersWhateverTheUsersLocale) {
  // In the "C" locale the library alone knows no letter's nearest form.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const struct { const char* utf8; const char* expected; } rows[] = {
      {"Łukasz Żółw", "Lukasz Zólw"},
      {"Ștefănuț Čapek", "Stefanut Capek"},
      {"Nicolò Ça €", "Nicolò Ça €"},           // already in the set: unchanged
      {"Rossi\tMario\x1B[31m", "Rossi Mario [31m"},  // controls become spaces
      {"a\r\nb\x7F" "c\xC2\x85" "d", "a  b c d"},
      {"Wang 中文", "Wang ??"},                  // no nearest letter
      {"a\xF0\x9F\x98\x80" "b", "a?b"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(logSafeText(QString::fromUtf8(row.utf8)), QString::fromUtf8(row.expected)) << row.utf8;
  }
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(LogLines, NoticeSaysPerLogWhatBecameOfTheRecord) {
  using S = RecordStore;
  const struct { const char* what; LogOutcome outcome; const char* notice; } rows[] = {
      {"both saved", {S::DataFolder, S::DataFolder, "/f/", {}, 0, 0, {}, {}}, ""},
      {"both kept", {S::Fallback, S::Fallback, "/f/", {}, 0, 0, {}, {}},
       "ATTENZIONE: risultati salvati su questo PC in /f/"},
      {"one kept", {S::DataFolder, S::Fallback, "/f/", {}, 0, 0, {}, {}},
       "ATTENZIONE: DatiZemb.csv salvato su questo PC in /f/"},
      {"one kept, one lost", {S::Fallback, S::Lost, "/f/", {}, 0, 0, {}, {}},
       "ATTENZIONE: DatiZemb.txt salvato su questo PC in /f/; DatiZemb.csv NON salvato!"},
      {"both lost", {S::Lost, S::Lost, "/f/", {}, 0, 0, {}, {}}, "ATTENZIONE: risultati NON salvati!"},
      {"unusable line", {S::Fallback, S::Fallback, "/f/", "lettera di unità di Windows", 0, 0, {}, {}},
       "ATTENZIONE: percorso.txt non usabile (lettera di unità di Windows); risultati salvati su "
       "questo PC in /f/"},
      {"kept rounds delivered", {S::DataFolder, S::DataFolder, "/f/", {}, 2, 2, {}, {}},
       "Consegnati 2 turni rimasti su questo PC."},
      {"one delivered", {S::DataFolder, S::DataFolder, "/f/", {}, 1, 1, {}, {}},
       "Consegnato 1 turno rimasto su questo PC."},
      {"delivered to one log only", {S::DataFolder, S::Fallback, "/f/", {}, 1, 0, {}, {}},
       "ATTENZIONE: DatiZemb.csv salvato su questo PC in /f/ Consegnato 1 turno rimasto su questo "
       "PC (DatiZemb.txt: 1, DatiZemb.csv: 0)."},
      {"delivery to a folder that is gone given up", {S::DataFolder, S::DataFolder, "/f/", {}, 2, 2, "/old/", {}},
       "ATTENZIONE: consegna interrotta verso /old/, che non c'è più: il turno va nella cartella di "
       "oggi, controlla che non sia anche là Consegnati 2 turni rimasti su questo PC."},
      {"rounds of an earlier version", {S::DataFolder, S::DataFolder, "/f/", {}, 0, 0, {}, "/vecchio/"},
       "ATTENZIONE: i turni lasciati da una versione precedente in /vecchio/ non vengono consegnati: "
       "copiali a mano se mancano"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.outcome.notice(), QDir::toNativeSeparators(QString::fromUtf8(row.notice)));
  }
}

namespace {

// A log whose files hang until the test lets them go, as a share would.
struct HangingLog : ResultsLog {
  std::shared_future<void> released;
  std::vector<QString>* written;
  HangingLog(std::shared_future<void> release, std::vector<QString>* into)
      : released(std::move(release)), written(into) {}
  LogOutcome append(const RoundRecord& record, const WallClock&) override {
    released.wait();
    written->push_back(record.nomeAlunno);
    return {};
  }
};

}  // namespace

TEST(LogLines, RoundsAreHandedInAtOnceAndAllWrittenInOrderWhenTheProgramEnds) {
  std::promise<void> release;
  std::vector<QString> written;
  bool answered = false;
  {
    ResultsWriter writer(std::make_unique<HangingLog>(release.get_future().share(), &written));
    // Handing rounds in never waits for the files, or this would hang.
    for (const char* name : {"primo", "secondo", "terzo"}) {
      writer.store({name, "", 0, 0, 0}, systemWallClock, [&](const LogOutcome&) { answered = true; });
    }
    release.set_value();
  }  // the program ends while the files are still being written
  EXPECT_EQ(written, (std::vector<QString>{"primo", "secondo", "terzo"}));
  EXPECT_FALSE(answered);  // nobody is left to answer once the program ends
}
