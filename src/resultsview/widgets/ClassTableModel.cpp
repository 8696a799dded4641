// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ClassTableModel.h"

#include "resultsview/LevelName.h"
#include "typing/RoundRecord.h"

namespace zembrolle {

// Resets the whole model and rebuilds the two side tables in step with rows_. rowOfPupil_ is
// indexed by the pupil, with -1 for gaps. For example, rows for pupils 4 and then 1 give [-1, 1,
// -1, -1, 0].
void ClassTableModel::setRows(std::vector<PupilFigures> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  sortNames_.clear();
  rowOfPupil_.clear();
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    sortNames_.push_back(rows_[r].name.toCaseFolded());
    const auto pupil = std::size_t(rows_[r].pupil);
    if (pupil >= rowOfPupil_.size()) rowOfPupil_.resize(pupil + 1, -1);
    rowOfPupil_[pupil] = int(r);
  }
  endResetModel();
}

// A pupil already shown is replaced in its row, and every column of that row is reported changed.
// A new pupil with rounds is appended as the last row. A new pupil with no rounds is ignored.
void ClassTableModel::updateRows(const std::vector<PupilFigures>& rows) {
  for (const PupilFigures& figures : rows) {
    const auto pupil = std::size_t(figures.pupil);
    // Grows the lookup table so that indexing it below stays in range.
    if (pupil >= rowOfPupil_.size()) rowOfPupil_.resize(pupil + 1, -1);
    const int row = rowOfPupil_[pupil];
    if (row >= 0) {
      rows_[std::size_t(row)] = figures;
      sortNames_[std::size_t(row)] = figures.name.toCaseFolded();
      emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    } else if (figures.rounds > 0) {
      const int added = int(rows_.size());
      beginInsertRows({}, added, added);
      rows_.push_back(figures);
      sortNames_.push_back(figures.name.toCaseFolded());
      rowOfPupil_[pupil] = added;
      endInsertRows();
    }
  }
}

// Invalid for a negative pupil, one beyond the lookup table, or one marked -1.
QModelIndex ClassTableModel::indexOfPupil(int pupil) const {
  if (pupil < 0 || std::size_t(pupil) >= rowOfPupil_.size() || rowOfPupil_[std::size_t(pupil)] < 0) return {};
  return index(rowOfPupil_[std::size_t(pupil)], 0);
}

// A flat table: only the invisible root has rows and columns.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const PupilFigures& row = rows_[static_cast<std::size_t>(index.row())];
  // Means of the finished rounds; a pupil with none sorts as 0.
  const auto mean = [&](qint64 sum) { return double(sum) / qMax(row.finished, 1); };
  // Answered for every column, so any cell of a row leads back to its pupil.
  if (role == PupilRole) return row.pupil;
  if (role == Qt::TextAlignmentRole) {
    return index.column() == Name ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Raw values let the sorting proxy order numbers as numbers and dates as dates. Names use the
  // case-folded copy, so the order ignores case.
  if (role == SortRole) {
    switch (index.column()) {
      case Name: return sortNames_[std::size_t(index.row())];
      case Rounds: return row.rounds;
      case Abandoned: return row.abandoned();
      case Latest: return row.latest;
      case Best: return row.bestPoints;
      case MeanPoints: return mean(row.pointsSum);
      case MeanErrors: return mean(row.errorsSum);
      case Level: return row.highestLevel;
    }
  }
  // Only the columns built from finished rounds explain the ItemsPerRound rule.
  if (role == Qt::ToolTipRole) {
    if (index.column() == Abandoned || index.column() == MeanPoints || index.column() == MeanErrors ||
        index.column() == Level) {
      return QStringLiteral("Le partite interrotte prima del %1\u00b0 elemento non contano "
                            "nelle medie n\u00e9 nel livello pi\u00f9 alto.")
          .arg(ItemsPerRound);
    }
    return {};
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Name: return row.name;
    case Rounds: return row.rounds;
    case Abandoned: return row.abandoned();
    case Latest: return roundTimeText(row.latest);
    case Best: return row.bestPoints;
    // The displayed means are made by meanText from the sum and the finished count. The sort value
    // above uses its own division.
    case MeanPoints: return meanText(row.pointsSum, row.finished);
    case MeanErrors: return meanText(row.errorsSum, row.finished);
    case Level: return levelShortName(row.highestLevel);
  }
  return {};
}

// Vertical headers and every other role get nothing.
QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // On two lines, so the figures' columns are as narrow as their numbers.
  switch (section) {
    case Name: return QStringLiteral("Alunno");
    case Rounds: return QStringLiteral("Partite");
    case Abandoned: return QStringLiteral("Partite\ninterrotte");
    case Latest: return QStringLiteral("Ultima\npartita");
    case Best: return QStringLiteral("Punti\nmigliori");
    case MeanPoints: return QStringLiteral("Punti\nmedi");
    case MeanErrors: return QStringLiteral("Errori\nmedi");
    case Level: return QStringLiteral("Livello\npiù alto");
  }
  return {};
}

}  // namespace zembrolle
