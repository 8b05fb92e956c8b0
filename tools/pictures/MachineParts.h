// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Style.h"

#include <array>

// Parts the machine pictures are built from, in the 180 x 100 picture's units.
namespace pictures {

constexpr double MachineInk = 1.0;
// Where the machines stand.
constexpr double FloorTop = 64;
constexpr double FloorLine = 91;

// The workshop wall and concrete floor behind every machine place.
void Backdrop(QPainter& p, QSizeF size);
// Yellow and black tape along the four corners of a floor area.
void HazardTape(QPainter& p, const std::array<QPointF, 4>& corners, double width);
// A dark plate with the model name.
void Nameplate(QPainter& p, QPointF centre, const QString& text, double pixels);
// A steel leg with a foot, from top down to the floor line.
void Leg(QPainter& p, double x, double top, double width = 3);
// A belt conveyor whose belt runs from x0 to x1 at height top, on legs.
void Conveyor(QPainter& p, double x0, double x1, double top, const QColor& frame);
// A column of red, amber and green lamps on a stem.
void SignalTower(QPainter& p, QPointF base, double height);
// A control box with buttons, and a small screen when asked.
void ControlBox(QPainter& p, const QRectF& box, const QColor& colour, bool screen);
// Ventilation slots across a face.
void Vents(QPainter& p, const QRectF& area, int count);

} // namespace pictures
