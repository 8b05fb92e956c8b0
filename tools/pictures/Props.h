// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Style.h"

// Things that appear in several scenes: foil rolls and wrapped parcels.
namespace pictures {

// The three visible faces of a box seen from the front, a little from above
// and from the right; depth is how far the box reaches back.
struct BoxFaces {
    QPainterPath front, top, side;
};
BoxFaces MakeBox(const QRectF& front, double depth);
void SolidBox(QPainter& p, const QRectF& front, double depth, const QColor& colour, double ink);

// A roll of foil lying on its side, its left end towards the viewer.
void FoilRollLying(QPainter& p, const QRectF& body, double ink, const QColor& tint = palette::Foil);
// A roll of foil standing on its end; bottom is the middle of its lower edge.
void FoilRollStanding(QPainter& p, QPointF bottom, double height, double radius, double ink,
                      const QColor& tint = palette::Foil);
// A roll of foil lying with one end towards the viewer, its body reaching back
// by depth to the upper right.
void FoilRollEndOn(QPainter& p, QPointF centre, double radius, double depth, double ink,
                   const QColor& tint = palette::Foil);
// A cardboard parcel in glossy shrink film, with a printed label.
void Parcel(QPainter& p, const QRectF& front, double depth, const QColor& colour, double ink);

} // namespace pictures
