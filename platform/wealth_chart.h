#pragma once
// What the statistics window draws: each player's cash and worth round by
// round, in his token's colour, and where he went bankrupt.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

namespace zv {

struct WealthSeries {
    QString name;
    QColor colour;
    QList<QPointF> cash;             // (round, forints)
    QList<QPointF> worth;            // cash + properties + houses
    std::optional<QPointF> bankrupt; // (round, worth then)
};

struct WealthChart {
    QList<WealthSeries> players;
};

} // namespace zv
