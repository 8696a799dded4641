// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one nested wait for a message box. Qt prefers open() and a
// signal, but the pupil must read these before anything else goes on: the
// start-up, the launch and the round wait here and nowhere else.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zembrolle {

// Shows `text` with an "OK" button and returns once the pupil has closed it.
void waitForMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace zembrolle
