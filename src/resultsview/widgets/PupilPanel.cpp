// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilPanel.h"

#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTextDocument>
#include <QMap>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "resultsview/LevelName.h"
#include "content/Levels.h"
#include "resultsview/widgets/FillingColumn.h"
#include "resultsview/ChartPlan.h"
#include "round/Round.h"

namespace zembrolle {
namespace {

// The columns of the rounds' table. The errors count wrong keys only: the
// items a pupil let fall, from the detailed log, stand beside them.
enum RoundColumn { When, Exercise, Points, Errors, Missed, Progress, RoundColumnCount };

// A round's end to the second, as both logs write it.
QString endKey(const QDateTime& end) { return end.toString(QStringLiteral("yyyyMMddHHmmss")); }

// The log holds wall-clock times without a zone; the charts' time axis
// counts in the local zone.
qint64 chartTime(const QDateTime& when) {
  return QDateTime(when.date(), when.time()).toMSecsSinceEpoch();
}

QChartView* makeChartView() {
  auto* chart = new QChart;
  // One legend, under both charts, names the levels: a chart's own legend
  // has no room for them.
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(120);
  return view;
}

int pointsOf(const LoggedRound& round) { return round.punti; }
int errorsOf(const LoggedRound& round) { return round.errori; }

struct ChartKind {
  QString perRound;  // the title when every round is a point
  QString perGroup;  // the title when a point is a day's or week's mean
  QString axis;
  int (*value)(const LoggedRound&);
};

const ChartKind PointsChart{QStringLiteral("Punti per partita"), QStringLiteral("Punti medi"),
                            QStringLiteral("Punti"), pointsOf};
const ChartKind ErrorsChart{QStringLiteral("Errori per partita"), QStringLiteral("Errori medi"),
                            QStringLiteral("Errori"), errorsOf};

QString chartTitle(const ChartKind& kind, ChartStep step) {
  switch (step) {
    case ChartStep::Round: return kind.perRound;
    case ChartStep::Day: return kind.perGroup + QStringLiteral(" al giorno");
    case ChartStep::Week: return kind.perGroup + QStringLiteral(" alla settimana");
  }
  return kind.perRound;
}

ChartStep stepFor(const std::vector<LoggedRound>& rounds) {
  std::vector<QDateTime> times;
  times.reserve(rounds.size());
  for (const LoggedRound& round : rounds) times.push_back(round.quando);
  return chartStep(times);
}

const QColor AbandonedColour(110, 110, 110);

// One line per level through the points in time order; abandoned rounds,
// shown one by one, as grey diamonds off the lines.
void fill(QChart* chart, const std::vector<LoggedRound>& rounds, const ChartKind& kind, int maxTicks,
          int maxValueTicks) {
  chart->removeAllSeries();
  // A removed axis is handed back to us, not deleted.
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  const ChartStep step = stepFor(rounds);
  chart->setTitle(chartTitle(kind, step));
  const std::vector<ChartPoint> points = chartPoints(rounds, step, kind.value);
  if (points.empty()) return;
  QMap<int, QLineSeries*> byLevel;
  QScatterSeries* abandoned = nullptr;
  double lowest = 0;
  double highest = 1;
  for (const ChartPoint& point : points) {
    QXYSeries* series = nullptr;
    if (point.abandoned) {
      if (!abandoned) {
        abandoned = new QScatterSeries;
        abandoned->setName(QStringLiteral("Interrotta"));
        abandoned->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        abandoned->setMarkerSize(9);
        abandoned->setColor(AbandonedColour);
        abandoned->setBorderColor(Qt::white);
      }
      series = abandoned;
    } else {
      QLineSeries*& line = byLevel[point.level];
      if (!line) {
        line = new QLineSeries;
        line->setName(levelShortName(point.level, QStringLiteral("Altro")));
        line->setColor(levelColour(point.level));
        QPen pen = line->pen();
        pen.setWidthF(2);
        line->setPen(pen);
      }
      series = line;
    }
    series->append(double(chartTime(point.at)), point.value);
    lowest = std::min(lowest, point.value);
    highest = std::max(highest, point.value);
  }
  for (QLineSeries* line : byLevel) line->setPointsVisible(line->count() <= MaxChartPoints);
  const TimeAxis span = timeAxis(points.front().at, points.back().at, maxTicks);
  auto* time = new QDateTimeAxis;
  time->setFormat(span.format);
  time->setRange(QDateTime::fromMSecsSinceEpoch(chartTime(span.from)),
                 QDateTime::fromMSecsSinceEpoch(chartTime(span.to)));
  time->setTickCount(span.tickCount);
  auto* values = new QValueAxis;
  values->setTitleText(kind.axis);
  const ValueAxis scale = valueAxis(lowest, highest, maxValueTicks);
  values->setRange(scale.from, scale.to);
  values->setTickType(QValueAxis::TicksDynamic);
  values->setTickAnchor(scale.from);
  values->setTickInterval(scale.step);
  values->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  for (QLineSeries* line : byLevel) {
    chart->addSeries(line);
    line->attachAxis(time);
    line->attachAxis(values);
  }
  if (abandoned) {
    chart->addSeries(abandoned);
    abandoned->attachAxis(time);
    abandoned->attachAxis(values);
  }
}

// As many value labels as a chart of that height holds without eliding one.
int valueTicksFor(int height, const QFont& font) {
  // The title, the time axis and the margins take about this much.
  constexpr int Around = 95;
  const int label = QFontMetrics(font).lineSpacing() * 9 / 5;
  return std::clamp((height - Around) / std::max(label, 1) + 1, 2, 6);
}

// As many time labels as the width holds without cutting one short.
int ticksFor(int width, const QFont& font) {
  const int label = QFontMetrics(font).horizontalAdvance(QStringLiteral("00/00/00")) + 24;
  constexpr int ValueAxisWidth = 70;
  return std::clamp((width - ValueAxisWidth) / label, 2, 7);
}

// The levels of the charts, each named beside its colour, wrapping as the
// width needs; and what the grey diamonds or the left-out rounds are.
QString legendHtml(const std::vector<LoggedRound>& rounds) {
  std::set<int> levels;
  int abandoned = 0;
  for (const LoggedRound& round : rounds) {
    if (isFinished(round)) {
      levels.insert(round.livello);
    } else {
      ++abandoned;
    }
  }
  QStringList entries;
  for (const int level : levels) {
    entries << QStringLiteral("<span style='color:%1'>&#9632;</span>&nbsp;%2")
                   .arg(levelColour(level).name(),
                        levelShortName(level, QStringLiteral("Altro")));
  }
  if (abandoned > 0) {
    if (stepFor(rounds) == ChartStep::Round) {
      entries << QStringLiteral("<span style='color:%1'>&#9670;</span>&nbsp;partita&nbsp;interrotta")
                     .arg(AbandonedColour.name());
    } else {
      entries << QStringLiteral("<i>%1&nbsp;partite&nbsp;interrotte&nbsp;non&nbsp;contate</i>").arg(abandoned);
    }
  }
  return entries.join(QStringLiteral(" &nbsp; "));
}

// The full names of the levels shown, for the legend's tool tip.
QString levelNames(const std::vector<LoggedRound>& rounds) {
  std::map<int, QString> names;
  for (const LoggedRound& round : rounds) names.emplace(round.livello, round.esercizio);
  QStringList lines;
  for (const auto& [level, exercise] : names) {
    const std::optional<Level> known = findLevel(level);
    lines << (known ? QString::fromUtf16(known->text) : exercise);
  }
  return lines.join(u'\n');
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
      points_(makeChartView()),
      errors_(makeChartView()),
      legend_(new QLabel(this)),
      table_(new QTableWidget(this)) {
  legend_->setWordWrap(true);
  legend_->setTextFormat(Qt::RichText);
  title_->setTextFormat(Qt::PlainText);  // it shows a pupil's name as typed
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  title_->setFont(big);
  table_->setColumnCount(RoundColumnCount);
  table_->setHorizontalHeaderLabels({QStringLiteral("Data e ora"), QStringLiteral("Esercizio"),
                                     QStringLiteral("Punti"), QStringLiteral("Errori"),
                                     QStringLiteral("Mancati"), QStringLiteral("Avanzamento")});
  table_->horizontalHeaderItem(Missed)->setToolTip(
      QStringLiteral("Oggetti lasciati cadere senza batterli (dal registro dettagliato)"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The exercise takes what the other columns leave, but keeps its level in sight.
  new FillingColumn(table_, Exercise, [this] {
    return table_->fontMetrics().horizontalAdvance(levelShortName(LevelCount) + QStringLiteral(" - …")) + 12;
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(points_, 3);
  layout->addWidget(errors_, 3);
  layout->addWidget(legend_);
  layout->addWidget(table_, 2);
  clear();
}

void PupilPanel::clear() {
  name_.clear();
  shown_.clear();
  title_->setText(QStringLiteral("Scegli un alunno nella tabella"));
  fillCharts();
  table_->setRowCount(0);
}

void PupilPanel::showPupil(const ResultsBook& book, int pupil, const RoundFilter& filter,
                           const std::vector<RoundKeys>& detail) {
  QHash<QString, int> landed;
  for (const RoundKeys& round : detail) landed.insert(endKey(round.end), round.itemsLanded);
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
  fillCharts();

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
    const auto missed = landed.constFind(endKey(round.quando));
    cell(Missed, missed == landed.cend() ? QString() : QString::number(*missed), true);
    cell(Progress,
         finished ? QString::number(round.avanzamento)
                  : QStringLiteral("interrotta a %1/%2").arg(round.avanzamento).arg(Round::ItemsPerRound),
         true);
  }
}

void PupilPanel::fillCharts() {
  ticks_ = ticksFor(points_->width(), points_->chart()->font());
  valueTicks_ = valueTicksFor(errors_->height(), errors_->chart()->font());
  fill(points_->chart(), shown_, PointsChart, ticks_, valueTicks_);
  fill(errors_->chart(), shown_, ErrorsChart, ticks_, valueTicks_);
  legend_->setText(legendHtml(shown_));
  legend_->setToolTip(levelNames(shown_));
}

void PupilPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (ticksFor(points_->width(), points_->chart()->font()) != ticks_ ||
      valueTicksFor(errors_->height(), errors_->chart()->font()) != valueTicks_)
    fillCharts();
}

QString PupilPanel::title() const {
  if (name_.isEmpty()) return QStringLiteral("Scegli un alunno nella tabella");
  return QStringLiteral("%1: %2 %3")
      .arg(name_)
      .arg(shown_.size())
      .arg(shown_.size() == 1 ? QStringLiteral("partita") : QStringLiteral("partite"));
}

QImage PupilPanel::chartsImage() const {
  // Laid out at a page's proportions and drawn at 2.5 times the size, so the
  // printed lines and labels stay sharp; the legend below both charts.
  const QSizeF chartSize(700, 300);
  constexpr qreal Scale = 2.5;
  QTextDocument legend;
  legend.setHtml(legendHtml(shown_));
  legend.setTextWidth(chartSize.width() - 16);
  const qreal legendHeight = legend.size().height() + 8;
  QImage image(QSize(int(chartSize.width() * Scale), int((2 * chartSize.height() + legendHeight) * Scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const ChartKind* charts[] = {&PointsChart, &ErrorsChart};
  for (int i = 0; i < 2; ++i) {
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    fill(chart, shown_, *charts[i], ticksFor(int(chartSize.width()), chart->font()),
         valueTicksFor(int(chartSize.height()), chart->font()));
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), chartSize));
    scene.setSceneRect(QRectF(QPointF(0, 0), chartSize));
    const QRectF target(0, i * chartSize.height() * Scale, chartSize.width() * Scale,
                        chartSize.height() * Scale);
    scene.render(&painter, target, scene.sceneRect());
  }
  painter.translate(8 * Scale, 2 * chartSize.height() * Scale);
  painter.scale(Scale, Scale);
  legend.drawContents(&painter);
  return image;
}

}  // namespace zembrolle
