// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/WaitForMessage.h"

#include "shared/QuitOnSignals.h"
#include "shared/Trace.h"

namespace zembrolle {

void waitForMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  ZB_TRACE("message" << box.text());
  // The session is ending: nobody is left to read it.
  if (terminationRequested()) return;
  onTermination(&box, [&box] { box.done(QMessageBox::Ok); });
  box.exec();
}

}  // namespace zembrolle
