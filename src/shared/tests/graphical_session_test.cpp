// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <vector>

#include "shared/GraphicalSession.h"

namespace {

// One way of starting a program with no usable display.
struct Start {
  const char* what;
  const char* program;
  const char* display;  // DISPLAY, or nullptr for none
};

// Nothing names a display (a text console, SSH without X forwarding), or
// DISPLAY names one that is not there (a forwarded display gone).
const Start starts[] = {
    {"game without DISPLAY", GAME_PROGRAM, nullptr},
    {"game with a DISPLAY that is not there", GAME_PROGRAM, ":987"},
    {"results view without DISPLAY", RESULTS_VIEW_PROGRAM, nullptr},
    {"results view with a DISPLAY that is not there", RESULTS_VIEW_PROGRAM, ":987"},
};

// Every display variable is removed from the child's environment. Each program must then end
// normally with status 1 and name, on standard error, both languages and both remedies.
TEST(GraphicalSession, WithoutADisplayEachProgramSaysWhatItNeedsAndExitsWithOne) {
  for (const Start& start : starts) {
    SCOPED_TRACE(start.what);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (start.display) env.insert(QStringLiteral("DISPLAY"), start.display);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(start.program, {});
    // A program that does not end within 30 s fails the test here instead of stalling the run.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
    for (const char* words : {"ha bisogno di una sessione grafica", "needs a graphical session",
                              "ssh -X", "xvfb-run"})
      EXPECT_TRUE(errors.contains(QLatin1String(words))) << words << " not in: " << errors.toStdString();
  }
}

// Calls nothingNamesADisplay in this process, so the test changes its own environment and puts the
// three variables back at the end.
TEST(GraphicalSession, ADisplayOrAPlatformNamedAnywhereLetsQtTry) {
  struct Case {
    const char* variable;  // set to a value, or nullptr
    std::vector<const char*> args;
    bool nothing;
  };
  // Only the bare program name, or one plain file argument, names nothing. The "-platform" option
  // counts in its two-word form and its "=" form.
  const Case cases[] = {
      {nullptr, {"prog"}, true},
      {nullptr, {"prog", "file.csv"}, true},
      {"DISPLAY", {"prog"}, false},
      {"WAYLAND_DISPLAY", {"prog"}, false},
      {"QT_QPA_PLATFORM", {"prog"}, false},
      {nullptr, {"prog", "-platform", "offscreen"}, false},
      {nullptr, {"prog", "-platform=offscreen"}, false},
  };
  const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable ? c.variable : (c.args.size() > 1 ? c.args[1] : "nothing"));
    // Cleared before every case, so a case sees only the variable it sets.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) qunsetenv(name);
    // Any non-empty value will do.
    if (c.variable) qputenv(c.variable, "x");
    std::vector<char*> argv;
    // Builds the char* array that a main() would receive.
    for (const char* arg : c.args) argv.push_back(const_cast<char*>(arg));
    EXPECT_EQ(zembrolle::nothingNamesADisplay(int(argv.size()), argv.data()), c.nothing);
  }
  // An empty variable names nothing.
  qputenv("DISPLAY", "");
  // A writable char array, since argv elements are char*, not const char*.
  char prog[] = "prog";
  char* argv[] = {prog};
  EXPECT_TRUE(zembrolle::nothingNamesADisplay(1, argv));
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  // isNull tells an unset variable from one set to empty. qgetenv gives a null array only for an
  // unset one, so an unset variable is unset again and not set to empty.
  for (int i = 0; i < 3; ++i) {
    if (saved[i].isNull()) qunsetenv(names[i]); else qputenv(names[i], saved[i]);
  }
}

}  // namespace

// Both programs answer help with their usage in Italian on standard output,
// with no display needed, and an option they do not know with the same
// usage and status 2, instead of taking it for a file to open.
TEST(CommandLine, HelpAndUnknownOptionsGetTheUsage) {
  // One command line, the status it must end with, and whether the toolkit gets a platform.
  struct Case {
    const char* what;
    const char* program;
    QStringList args;
    bool display;  // a platform named for the toolkit
    int status;
  };
  // The cases with `display` get past the check for a graphical session. Their arguments are
  // judged only after the toolkit has started.
  const Case cases[] = {
      {"game --help", GAME_PROGRAM, {"--help"}, false, 0},
      {"game -h", GAME_PROGRAM, {"-h"}, false, 0},
      {"game --nonsense", GAME_PROGRAM, {"--nonsense"}, false, 2},
      {"game given a file", GAME_PROGRAM, {"DatiZemb.csv"}, true, 2},
      {"view --help", RESULTS_VIEW_PROGRAM, {"--help"}, false, 0},
      {"view --help after a folder", RESULTS_VIEW_PROGRAM, {"lab", "--help"}, false, 0},
      {"view --nonsense", RESULTS_VIEW_PROGRAM, {"--nonsense"}, false, 2},
      {"view -x, once the toolkit took its own", RESULTS_VIEW_PROGRAM, {"-x"}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    // The offscreen platform lets the toolkit start without any real display.
    if (c.display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(c.program, c.args);
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // On failure, the child's standard error is shown to explain the status.
    EXPECT_EQ(process.exitCode(), c.status) << process.readAllStandardError().toStdString();
    // Help and a rejected argument alike must print the usage on standard output, starting "Uso: "
    // and naming --help.
    EXPECT_TRUE(out.startsWith(QStringLiteral("Uso: "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("--help"))) << out.toStdString();
  }
}
