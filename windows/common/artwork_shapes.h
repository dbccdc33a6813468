#pragma once
// Small helpers of the drawings: places inside a rectangle as fractions.

#include <QRectF>
#include <algorithm>

namespace zv::art {

// The largest square centred in r.
inline QRectF square(const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

// A point of r given as fractions of its width and height.
inline QPointF at(const QRectF& r, qreal fx, qreal fy) {
    return {r.left() + fx * r.width(), r.top() + fy * r.height()};
}

inline QRectF part(const QRectF& r, qreal fx, qreal fy, qreal fw, qreal fh) {
    return {at(r, fx, fy), QSizeF(fw * r.width(), fh * r.height())};
}

} // namespace zv::art
