// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A delivery journal is read back as it was written, whatever its paths and
// records hold; anything else under its name, a damaged one above all, is
// no journal, so it can never take off a record that was not sent.
#include <gtest/gtest.h>

#include <string>

#include "results/DeliveryJournal.h"

using namespace zembrolle;

TEST(DeliveryJournal, WrittenJournalsAreReadBackUnchanged) {
  const DeliveryJournal rows[] = {
      {false, 0, 1, "", "x\r\n"},
      {true, 18446744073709551615u, 3, "/srv/Quader\nnix/DatiZemb.txt", "Rossi;\"M\"\r\n"},
      {false, 96, 2147483647, std::string("C:\\Dati\0\xE8", 10), std::string("\n\n\0", 3)},
  };
  for (const DeliveryJournal& row : rows) {
    SCOPED_TRACE(row.target);
    EXPECT_EQ(parseDeliveryJournal(deliveryJournalBytes(row)), row);
  }
}

TEST(DeliveryJournal, AnythingElseIsNoJournal) {
  const std::string whole = deliveryJournalBytes({true, 7, 2, "/d/DatiZemb.txt", "r\r\n"});
  const struct { const char* what; std::string bytes; } rows[] = {
      {"empty", ""},
      {"cut short anywhere", whole.substr(0, whole.size() - 1)},
      {"cut after the phase", whole.substr(0, whole.find("7\n"))},
      {"another phase", "zembrolle consegna 1\nforse\n7\n2\n0\n\n1\nr\n"},
      {"a count below one", "zembrolle consegna 1\nconsegnato\n7\n0\n0\n\n1\nr\n"},
      {"a negative count", "zembrolle consegna 1\nconsegnato\n7\n-1\n0\n\n1\nr\n"},
      {"a signed offset", "zembrolle consegna 1\ninvio\n-7\n1\n0\n\n1\nr\n"},
      {"a size past the end", "zembrolle consegna 1\ninvio\n7\n1\n99\n/d\n1\nr\n"},
      {"no record", "zembrolle consegna 1\ninvio\n7\n1\n0\n\n0\n\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(parseDeliveryJournal(row.bytes).has_value());
  }
}
