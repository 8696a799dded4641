// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts (the buttons of standard dialogs, the context menus of text
// fields) in Italian, like everything else the pupils and teachers read,
// whatever language the computer is set to.

class QCoreApplication;

namespace zembrolle {

// Installs Qt's Italian translations on `app`. Without them (the
// translations package missing) Qt keeps its English texts, with a warning
// saying what is missing; false then.
bool installQtItalian(QCoreApplication& app);

}  // namespace zembrolle
