// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace rollopack::ui {

// The colour a fraction t (0..1) of the way from a to b.
QColor Mix(const QColor& a, const QColor& b, double t);

// Halfway to white and halfway to black: the two shades of a bevel or an engraving.
QColor Lighter(const QColor& c);
QColor Darker(const QColor& c);

} // namespace rollopack::ui
