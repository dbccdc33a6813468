// The statistics window's chart, drawn by Qt Charts. Its libraries load
// only when the first chart is drawn, so they cost nothing at start.

#include "platform/wealth_chart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

QLineSeries* line(const QString& name, const QList<QPointF>& points, const QColor& colour,
                  qreal width, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    // The axis counts thousands of forints.
    for (const QPointF& p : points)
        series->append(p.x(), p.y() / 1000.0);
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    series->setPen(pen);
    return series;
}

} // namespace

// A chart view of the players' cash (dashed) and worth (solid), rounds
// along, thousands of forints up, a star where a player went bankrupt.
extern "C" Q_DECL_EXPORT QWidget* zorvanta_new_wealth_chart(const zv::WealthChart& data,
                                                            QWidget* parent) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* rounds = new QValueAxis;
    //: The title of the chart's axis along the game: the rounds played.
    rounds->setTitleText(QCoreApplication::translate("zv::WealthChart", "Kör"));
    rounds->setLabelFormat(QStringLiteral("%d"));
    auto* forints = new QValueAxis;
    //: The title of the chart's upward axis: thousands of forints.
    forints->setTitleText(QCoreApplication::translate("zv::WealthChart", "ezer Ft"));
    forints->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(rounds, Qt::AlignBottom);
    chart->addAxis(forints, Qt::AlignLeft);

    qreal lastRound = 1, low = 0, high = 1;
    auto* bankrupt = new QScatterSeries;
    //: The legend of the star where a player went bankrupt.
    bankrupt->setName(QCoreApplication::translate("zv::WealthChart", "csőd"));
    bankrupt->setMarkerShape(QScatterSeries::MarkerShapeStar);
    bankrupt->setMarkerSize(16);
    bankrupt->setColor(QColor(0x20, 0x20, 0x20));
    bankrupt->setBorderColor(Qt::white);
    const auto attach = [&](QAbstractSeries* s) {
        chart->addSeries(s);
        s->attachAxis(rounds);
        s->attachAxis(forints);
    };
    for (const zv::WealthSeries& player : data.players) {
        for (const QList<QPointF>* points : {&player.worth, &player.cash})
            for (const QPointF& p : *points) {
                lastRound = std::max(lastRound, p.x());
                low = std::min(low, p.y() / 1000.0);
                high = std::max(high, p.y() / 1000.0);
            }
        QLineSeries* worth = line(player.name, player.worth, player.colour, 2.6, Qt::SolidLine);
        //: A player's cash line; %1 is the player's name.
        QLineSeries* cash =
            line(QCoreApplication::translate("zv::WealthChart", "%1 (készpénz)").arg(player.name),
                 player.cash, player.colour.lighter(125), 1.4, Qt::DashLine);
        attach(worth);
        attach(cash);
        // The dashes are explained once, under the chart; the legend names
        // the players.
        for (QLegendMarker* marker : chart->legend()->markers(cash))
            marker->setVisible(false);
        if (player.bankrupt) bankrupt->append(player.bankrupt->x(), player.bankrupt->y() / 1000.0);
    }
    if (bankrupt->count() > 0)
        attach(bankrupt);
    else
        delete bankrupt;
    rounds->setRange(0, lastRound);
    rounds->setTickCount(std::clamp(int(lastRound) + 1, 2, 11));
    forints->setRange(low, high * 1.05);
    forints->applyNiceNumbers();

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(560, 360);
    return view;
}
