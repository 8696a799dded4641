// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QWidget>

#include "shared/GameState.h"

namespace zembrolle {

// Asks the pupil's name, proposing the text of `alunnoTxt`; the answer,
// unchanged (empty on Cancel), goes into `NomeAlunno` and back into the box.
void ChiediNomeAlunno(QWidget* parent, GameState& state, QLineEdit& alunnoTxt);

}  // namespace zembrolle
