// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>

// The one drawing style of the game's pictures: warm workshop colours, soft
// gradients lit from the top left, dark brown ink outlines.
namespace pictures {

namespace palette {
inline const QColor Ink(0x2b, 0x1b, 0x12);
inline const QColor Cream(0xfb, 0xf1, 0xdc);
inline const QColor Sand(0xe2, 0xc7, 0x9a);
inline const QColor Wood(0xa8, 0x6b, 0x35);
inline const QColor DarkWood(0x5c, 0x36, 0x1c);
inline const QColor Cardboard(0xc9, 0x9a, 0x5e);
inline const QColor Amber(0xe8, 0x9a, 0x2c);
inline const QColor Brick(0xa8, 0x44, 0x2a);
inline const QColor Red(0xc8, 0x32, 0x24);
inline const QColor Yellow(0xf6, 0xc8, 0x3a);
inline const QColor Steel(0x9a, 0xa3, 0xa6);
inline const QColor DarkSteel(0x4d, 0x53, 0x57);
inline const QColor Teal(0x3e, 0x8a, 0x7a);
inline const QColor Blue(0x3d, 0x6f, 0xa8);
inline const QColor Green(0x5a, 0x9a, 0x3c);
inline const QColor Foil(0xdc, 0xe6, 0xea);
inline const QColor White(0xff, 0xff, 0xff);
// Family colours of the machines, matching the shop's card colours.
inline const QColor HandMachine(0x8c, 0xa0, 0xaa);
inline const QColor HalfMachine(0xe0, 0xb0, 0x5a);
inline const QColor FullMachine(0x4f, 0x95, 0x72);
} // namespace palette

enum class Light {
    TopLeft, // a flat face lit from the top left
    Across,  // a standing cylinder: highlight left of the middle
    Down,    // a lying cylinder: highlight above the middle
    Round,   // a ball or a round body
    Flat,    // one colour
};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double t);
QColor Darker(const QColor& c, double t);
QColor WithAlpha(const QColor& c, int alpha);

QPen InkPen(double width);
QFont Font(double pixels, bool bold = true);

// Fills a shape with the lit gradient of its colour and outlines it in ink
// (no outline when ink is 0).
void Solid(QPainter& p, const QPainterPath& shape, const QColor& colour, double ink,
           Light light = Light::TopLeft);
// A soft round shadow on the floor.
void SoftShadow(QPainter& p, const QRectF& ellipse, int alpha = 90);
// The glossy shrink film hugging a shape: a haze, a film edge and highlights.
void ShrinkFilm(QPainter& p, const QPainterPath& hull, double scale = 1.0);
// Text centred in a box, optionally with an ink outline around the letters.
void Text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
          const QColor& colour, int flags = Qt::AlignCenter);
void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& outline, double width,
                  int flags = Qt::AlignCenter);

// Shape builders.
QPainterPath Box(double x, double y, double w, double h, double radius = 0);
QPainterPath Oval(double cx, double cy, double rx, double ry);
QPainterPath Poly(std::initializer_list<QPointF> points);

} // namespace pictures
