#include "windows/common/scaled_style.h"

#include "windows/common/board_widgets.h"

#include <QWidget>
#include <cmath>

namespace zv {

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        break;
    default:
        return base;
    }
    // Only ever grown: below the board's own size the marks keep theirs,
    // which is as small as they read well.
    const double f = widget ? windowScale(widget->window()) : 1.0;
    return f > 1.0 ? int(std::lround(base * f)) : base;
}

} // namespace zv
