// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Shade.h"

#include <algorithm>
#include <cmath>

namespace rollopack::ui {

namespace {

int Blend(int a, int b, double t) {
    return static_cast<int>(std::lround(a + (b - a) * t));
}

} // namespace

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(Blend(a.red(), b.red(), t), Blend(a.green(), b.green(), t),
                  Blend(a.blue(), b.blue(), t));
}

// Mixing rather than QColor::lighter keeps black faces shaded too.
QColor Lighter(const QColor& c) {
    return Mix(c, Qt::white, 0.5);
}
QColor Darker(const QColor& c) {
    return Mix(c, Qt::black, 0.5);
}

} // namespace rollopack::ui
