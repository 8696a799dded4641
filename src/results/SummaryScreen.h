// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The labels of the main window the end of a round writes its summary into.
// The main window implements it; tests record what is written.

#include <QString>

namespace zembrolle {

class SummaryScreen {
 public:
  virtual ~SummaryScreen() = default;
  virtual void setLabel1(const QString& text) = 0;
  virtual void setLabel2(const QString& text) = 0;
  // `index` 0 or 1: the text and its highlight copy.
  virtual void setLabel3(int index, const QString& text) = 0;
  virtual QString label3(int index) const = 0;
};

}  // namespace zembrolle
