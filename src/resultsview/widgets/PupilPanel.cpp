// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilPanel.h"

#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "round/Round.h"

namespace zembrolle {
namespace {

// The columns of the rounds' table. The items a pupil let fall, read from
// the detailed log, belong beside the errors as "Mancati" once that log is
// read here.
enum RoundColumn { When, Exercise, Points, Errors, Progress, RoundColumnCount };

// The log holds wall-clock times without a zone; the charts' time axis
// counts in the local zone.
qint64 chartTime(const QDateTime& when) {
  return QDateTime(when.date(), when.time()).toMSecsSinceEpoch();
}

QChartView* makeChartView(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(150);
  return view;
}

int pointsOf(const LoggedRound& round) { return round.punti; }
int errorsOf(const LoggedRound& round) { return round.errori; }

// One line per level through the rounds in time order.
void fill(QChart* chart, const std::vector<LoggedRound>& rounds, int (*value)(const LoggedRound&),
          const QString& axisTitle) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
  if (rounds.empty()) return;
  QMap<int, QLineSeries*> byLevel;
  int lowest = 0;
  int highest = 1;
  for (const LoggedRound& shown : rounds) {
    const LoggedRound* round = &shown;
    QLineSeries*& series = byLevel[round->livello];
    if (!series) {
      series = new QLineSeries;
      series->setName(round->livello > 0 ? QStringLiteral("Liv.%1").arg(round->livello)
                                         : QStringLiteral("Altro"));
      series->setColor(levelColour(round->livello));
      series->setPointsVisible(true);
      QPen pen = series->pen();
      pen.setWidthF(2);
      series->setPen(pen);
    }
    const int v = value(*round);
    series->append(double(chartTime(round->quando)), v);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  auto* time = new QDateTimeAxis;
  time->setFormat(QStringLiteral("dd/MM"));
  const qint64 first = chartTime(rounds.front().quando);
  const qint64 last = chartTime(rounds.back().quando);
  const qint64 margin = std::max<qint64>((last - first) / 20, 60'000);
  time->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                 QDateTime::fromMSecsSinceEpoch(last + margin));
  time->setTickCount(5);
  auto* values = new QValueAxis;
  values->setTitleText(axisTitle);
  values->setRange(lowest, highest + (highest - lowest) / 10 + 1);
  values->applyNiceNumbers();  // ticks at round figures
  values->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  for (QLineSeries* series : byLevel) {
    chart->addSeries(series);
    series->attachAxis(time);
    series->attachAxis(values);
  }
}

}  // namespace

QColor levelColour(int level) {
  if (level <= 0) return QColor(Qt::darkGray);
  // Neighbouring levels far apart on the colour wheel, darker every third.
  return QColor::fromHsv((level - 1) * 137 % 360, 210, level % 3 == 0 ? 150 : 215);
}

PupilPanel::PupilPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      points_(makeChartView(QStringLiteral("Punti per partita"))),
      errors_(makeChartView(QStringLiteral("Errori per partita"))),
      table_(new QTableWidget(this)) {
  title_->setTextFormat(Qt::PlainText);  // it shows a pupil's name as typed
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  title_->setFont(big);
  table_->setColumnCount(RoundColumnCount);
  table_->setHorizontalHeaderLabels({QStringLiteral("Data e ora"), QStringLiteral("Esercizio"),
                                     QStringLiteral("Punti"), QStringLiteral("Errori"),
                                     QStringLiteral("Avanzamento")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(Exercise, QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(points_, 3);
  layout->addWidget(errors_, 3);
  layout->addWidget(table_, 2);
  clear();
}

void PupilPanel::clear() {
  name_.clear();
  shown_.clear();
  title_->setText(QStringLiteral("Scegli un alunno nella tabella"));
  fill(points_->chart(), {}, nullptr, {});
  fill(errors_->chart(), {}, nullptr, {});
  table_->setRowCount(0);
}

void PupilPanel::showPupil(const ResultsBook& book, int pupil, const RoundFilter& filter) {
  const Pupil& who = book.pupils()[static_cast<std::size_t>(pupil)];
  shown_.clear();
  for (const int index : who.rounds) {
    const LoggedRound& round = book.rounds()[static_cast<std::size_t>(index)];
    if (filter.accepts(round)) shown_.push_back(round);
  }
  std::stable_sort(shown_.begin(), shown_.end(),
                   [](const LoggedRound& a, const LoggedRound& b) { return a.quando < b.quando; });
  const std::vector<LoggedRound>& rounds = shown_;
  name_ = who.name;
  title_->setText(title());
  fill(points_->chart(), rounds, pointsOf, QStringLiteral("Punti"));
  fill(errors_->chart(), rounds, errorsOf, QStringLiteral("Errori"));

  table_->setSortingEnabled(false);
  table_->setRowCount(static_cast<int>(rounds.size()));
  int row = 0;
  for (auto it = rounds.rbegin(); it != rounds.rend(); ++it, ++row) {
    const LoggedRound& round = *it;
    const bool finished = isFinished(round);
    const auto cell = [&](int column, const QString& text, bool number) {
      auto* item = new QTableWidgetItem(text);
      if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (column == Exercise) item->setForeground(levelColour(round.livello).darker(130));
      // An abandoned round is shown, set apart: it counts in no mean.
      if (!finished) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        if (column != Exercise) item->setForeground(palette().color(QPalette::PlaceholderText));
      }
      table_->setItem(row, column, item);
    };
    cell(When, roundTimeText(round.quando), false);
    cell(Exercise, round.esercizio, false);
    cell(Points, QString::number(round.punti), true);
    cell(Errors, QString::number(round.errori), true);
    cell(Progress,
         finished ? QString::number(round.avanzamento)
                  : QStringLiteral("interrotta a %1/%2").arg(round.avanzamento).arg(Round::ItemsPerRound),
         true);
  }
  table_->resizeColumnToContents(When);
  table_->resizeColumnToContents(Progress);
}

QString PupilPanel::title() const {
  if (name_.isEmpty()) return QStringLiteral("Scegli un alunno nella tabella");
  return QStringLiteral("%1: %2 partite").arg(name_).arg(shown_.size());
}

QImage PupilPanel::chartsImage() const {
  // Laid out at a page's proportions and drawn at 2.5 times the size, so the
  // printed lines and labels stay sharp.
  const QSizeF chartSize(700, 300);
  constexpr qreal Scale = 2.5;
  QImage image(QSize(int(chartSize.width() * Scale), int(2 * chartSize.height() * Scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const struct { QString title; int (*value)(const LoggedRound&); QString axis; } charts[] = {
      {QStringLiteral("Punti per partita"), pointsOf, QStringLiteral("Punti")},
      {QStringLiteral("Errori per partita"), errorsOf, QStringLiteral("Errori")},
  };
  for (int i = 0; i < 2; ++i) {
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    chart->setTitle(charts[i].title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    fill(chart, shown_, charts[i].value, charts[i].axis);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), chartSize));
    scene.setSceneRect(QRectF(QPointF(0, 0), chartSize));
    const QRectF target(0, i * chartSize.height() * Scale, chartSize.width() * Scale,
                        chartSize.height() * Scale);
    scene.render(&painter, target, scene.sceneRect());
  }
  return image;
}

}  // namespace zembrolle
