// The end of a round silences the effects, stores the round and shows the
// summary, also when the logs fail; a zero argument only silences.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>
#include <utility>
#include <vector>

#include "results/Chiusura.h"
#include "results/CsvLogFormat.h"
#include "results/FileResultsLog.h"
#include "results/SummaryText.h"
#include "results/TextLogFormat.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

struct RecordingPlayers : PlayerCommands {
  std::vector<std::pair<Player, PlayerCommand>> sent;
  void send(Player player, PlayerCommand command) override { sent.emplace_back(player, command); }
};

struct RecordingScreen : SummaryScreen {
  std::vector<std::pair<QString, QString>> calls;  // label, text, in call order
  void setLabel1(const QString& text) override { calls.emplace_back("Label1", text); }
  void setLabel2(const QString& text) override { calls.emplace_back("Label2", text); }
  void setLabel3(int index, const QString& text) override {
    calls.emplace_back(QStringLiteral("Label3(%1)").arg(index), text);
  }
};

struct ScriptedLog : ResultsLog {
  LogOutcome outcome{RecordStore::DataFolder, RecordStore::DataFolder, "/fallback/"};
  bool fails = false;
  std::vector<RoundRecord> appended;
  LogOutcome append(const RoundRecord& record, const WallClock&) override {
    appended.push_back(record);
    if (fails) throw std::runtime_error("disk on fire");
    return outcome;
  }
};

const QDateTime When(QDate(2024, 5, 6), QTime(10, 11, 12));
QDateTime fixedClock() { return When; }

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

const std::vector<std::pair<Player, PlayerCommand>> BothEffectsStopped = {
    {Player::MciDiscesa, PlayerCommand::Stop}, {Player::MciEsplosione, PlayerCommand::Stop}};

}  // namespace

TEST(Chiusura, ZeroOnlyStopsTheEffects) {
  GameState state = roundJustPlayed();
  RecordingPlayers players;
  RecordingScreen screen;
  ScriptedLog log;
  CHIUSURA(0, state, players, screen, log, fixedClock);
  EXPECT_EQ(players.sent, BothEffectsStopped);
  EXPECT_TRUE(log.appended.empty());
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_EQ(state.Avanzamento, 0);
  EXPECT_TRUE(state.EsercizioLog.isEmpty());
}

TEST(Chiusura, AnyOtherValueStoresTheRoundAndShowsTheSummary) {
  for (const int giusta : {1, -1, 2}) {
    SCOPED_TRACE(giusta);
    GameState state = roundJustPlayed();
    RecordingPlayers players;
    RecordingScreen screen;
    ScriptedLog log;
    CHIUSURA(giusta, state, players, screen, log, fixedClock);

    EXPECT_EQ(players.sent, BothEffectsStopped);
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
    EXPECT_EQ(screen.calls, expected);
  }
}

TEST(Chiusura, ARecordThatMissedTheDataFolderAddsOneLineToTheSummary) {
  LogOutcome inFallback{RecordStore::DataFolder, RecordStore::Fallback, "/home/pupil/.local/zb/"};
  LogOutcome lost{RecordStore::Lost, RecordStore::DataFolder, "/nowhere/"};
  const struct { const char* what; LogOutcome outcome; bool fails; const char* mentions; } rows[] = {
      {"one log in the fallback folder", inFallback, false, "/home/pupil/.local/zb"},
      {"one log lost", lost, false, "NON salvati"},
      {"the log threw", {}, true, "NON salvati"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    GameState state = roundJustPlayed();
    RecordingPlayers players;
    RecordingScreen screen;
    ScriptedLog log;
    log.outcome = row.outcome;
    log.fails = row.fails;
    CHIUSURA(1, state, players, screen, log, fixedClock);

    ASSERT_EQ(screen.calls.size(), 4u);
    const QString shown = screen.calls[2].second;
    const QString ordinary = summaryText(log.appended.front());
    ASSERT_TRUE(shown.startsWith(ordinary));
    const QString notice = shown.mid(ordinary.size());
    EXPECT_TRUE(notice.endsWith(u'\n'));
    EXPECT_EQ(notice.count(u'\n'), 1);
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(QString::fromUtf8(row.mentions))))
        << notice.toStdString();
    EXPECT_EQ(screen.calls[3].second, shown);
  }
}

TEST(Chiusura, UnwritableDataFolderStillShowsTheSummaryAndKeepsTheRecordLocally) {
  QTemporaryDir work;
  ASSERT_TRUE(writeBytes(work.filePath("blocker"), "a file, not a folder"));
  ASSERT_TRUE(pointDataFolderAt(work.path(), work.filePath("blocker/Quadernix/")));
  const QString fallback = work.filePath("fallback");
  FileResultsLog log({work.path(), fallback, std::chrono::milliseconds(100)});
  GameState state = roundJustPlayed();
  RecordingPlayers players;
  RecordingScreen screen;
  CHIUSURA(1, state, players, screen, log, fixedClock);

  const RoundRecord record{state.NomeAlunno, state.EsercizioLog, 812, 5, 27};
  EXPECT_EQ(readBytes(fallback + "/DatiZemb.txt"), textLogHeader() + textLogRecord(record, When));
  EXPECT_EQ(readBytes(fallback + "/DatiZemb.csv"), csvLogHeader() + csvLogRecord(record, When));
  ASSERT_EQ(screen.calls.size(), 4u);
  EXPECT_TRUE(screen.calls[2].second.startsWith(summaryText(record)));
  EXPECT_TRUE(screen.calls[2].second.contains(QDir::toNativeSeparators(fallback)));
}
