// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/NamePrompt.h"

#include <QInputDialog>

namespace zembrolle {

// On Cancel the name is cleared, not kept, and the box is given the same value so the two never
// differ.
void ChiediNomeAlunno(QWidget* parent, GameState& state, QLineEdit& alunnoTxt) {
  QInputDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("namePrompt"));
  dialog.setWindowTitle(QStringLiteral("Inserimento nome alunno"));
  dialog.setLabelText(QStringLiteral("Inserisci prima il Cognome e poi il Nome"));
  dialog.setTextValue(alunnoTxt.text());
  state.NomeAlunno = dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
  alunnoTxt.setText(state.NomeAlunno);
}

}  // namespace zembrolle
