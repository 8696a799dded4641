// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the key panels and the family pages find a pupil's key figures:
// the source's own pupil lookup when it has one, else the pupil picked out
// of all by key or by the key of the name; the family pages get the pupils
// of the table, by name.
#include <gtest/gtest.h>

#include "resultsview/KeySources.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

PupilKeys keysOf(const char* key, const char* name) {
  PupilKeys pupil;
  pupil.key = QString::fromUtf8(key);
  pupil.name = QString::fromUtf8(name);
  return pupil;
}

PupilFigures row(const char* name) {
  PupilFigures figures;
  figures.name = QString::fromUtf8(name);
  return figures;
}

const std::vector<PupilKeys> Class = {keysOf("verdi anna", "Verdi Anna"), keysOf("id-7", "Bianchi Luca"),
                                      keysOf("rossi mario", "Rossi Mario")};

}  // namespace

TEST(KeySources, FindAPupilByKeyOrByName) {
  KeySources sources;
  EXPECT_FALSE(sources.any());
  EXPECT_FALSE(sources.pupil(QStringLiteral("rossi mario"), {}, {}));
  sources.set([](const QDate&, const QDate&) { return Class; });
  const struct { const char* key; const char* name; } cases[] = {
      {"rossi mario", "Rossi Mario"},
      {"bianchi luca", "Bianchi Luca"},  // by the key of the name
      {"id-7", "Bianchi Luca"},
      {"neri", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<PupilKeys> found = sources.pupil(QString::fromUtf8(c.key), {}, {});
    EXPECT_EQ(found ? found->name : QString(), QString::fromUtf8(c.name)) << c.key;
  }
  // A lookup of its own is asked instead.
  QList<QString> asked;
  sources.set([](const QDate&, const QDate&) { return Class; },
              [&](const QString& key, const QDate&, const QDate&) -> std::optional<PupilKeys> {
                asked << key;
                return std::nullopt;
              });
  EXPECT_FALSE(sources.pupil(QStringLiteral("rossi mario"), {}, {}));
  EXPECT_EQ(asked, QList<QString>{QStringLiteral("rossi mario")});
}

TEST(KeySources, GiveTheTablesPupilsByName) {
  KeySources sources;
  EXPECT_TRUE(sources.shownPupils({row("Rossi Mario")}, {}, {}).empty());
  QList<std::pair<QDate, QDate>> asked;
  sources.set([&](const QDate& from, const QDate& to) {
    asked.append({from, to});
    return Class;
  });
  const std::vector<PupilKeys> shown =
      sources.shownPupils({row("rossi  mario"), row("Bianchi Luca")}, QDate(2026, 3, 1), QDate(2026, 3, 7));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "Bianchi Luca");
  EXPECT_EQ(shown[1].name, "Rossi Mario");
  EXPECT_EQ(asked.back(), std::make_pair(QDate(2026, 3, 1), QDate(2026, 3, 7)));
}
