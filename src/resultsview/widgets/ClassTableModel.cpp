#include "resultsview/widgets/ClassTableModel.h"

namespace zembrolle {

void ClassTableModel::setRows(std::vector<PupilFigures> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  sortNames_.clear();
  for (const PupilFigures& row : rows_) sortNames_.push_back(row.name.toCaseFolded());
  endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const PupilFigures& row = rows_[static_cast<std::size_t>(index.row())];
  const auto mean = [&](qint64 sum) { return double(sum) / qMax(row.rounds, 1); };
  if (role == PupilRole) return row.pupil;
  if (role == Qt::TextAlignmentRole) {
    return index.column() == Name ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == SortRole) {
    switch (index.column()) {
      case Name: return sortNames_[std::size_t(index.row())];
      case Rounds: return row.rounds;
      case Latest: return row.latest;
      case Best: return row.bestPoints;
      case MeanPoints: return mean(row.pointsSum);
      case MeanErrors: return mean(row.errorsSum);
      case Level: return row.highestLevel;
    }
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Name: return row.name;
    case Rounds: return row.rounds;
    case Latest: return roundTimeText(row.latest);
    case Best: return row.bestPoints;
    case MeanPoints: return meanText(row.pointsSum, row.rounds);
    case MeanErrors: return meanText(row.errorsSum, row.rounds);
    case Level: return row.highestLevel > 0 ? QStringLiteral("Liv.%1").arg(row.highestLevel) : QString();
  }
  return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Name: return QStringLiteral("Alunno");
    case Rounds: return QStringLiteral("Partite");
    case Latest: return QStringLiteral("Ultima partita");
    case Best: return QStringLiteral("Punti migliori");
    case MeanPoints: return QStringLiteral("Punti medi");
    case MeanErrors: return QStringLiteral("Errori medi");
    case Level: return QStringLiteral("Livello più alto");
  }
  return {};
}

}  // namespace zembrolle
