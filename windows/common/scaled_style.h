#pragma once
// The game's look: the style it is given, with the marks of tick boxes and
// round option buttons, the sliders and the scroll bars grown with the
// window they stand in, as its letters grow with the board.

#include <QProxyStyle>

namespace zv {

class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ScaledStyle(QStyle* base) : QProxyStyle(base) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace zv
