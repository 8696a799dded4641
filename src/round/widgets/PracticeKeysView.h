// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Beside the end-of-round summary, on the main window's surface: the keys
// to practise, as key caps in the on-screen keyboard's colours. It keeps
// to the right part of its parent, which the summary leaves free, and
// shows nothing when there is nothing to say.

#include <QChar>
#include <QWidget>

#include <vector>

namespace zembrolle {

class PracticeKeysView : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeKeysView(QWidget* surface);
  void showKeys(const std::vector<QChar>& keys);
  void clear() { showKeys({}); }
  const std::vector<QChar>& keys() const { return keys_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();
  std::vector<QChar> keys_;
};

}  // namespace zembrolle
