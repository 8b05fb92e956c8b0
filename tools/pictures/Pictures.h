// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>

#include <string>

// Every family of pictures the game shows. Each function paints one picture of
// the given size into a painter whose origin is the picture's top left corner.
namespace pictures {

void DrawNoJob(QPainter& p, QSizeF size);      // nothing loaded, nothing selected
void DrawEmptyPlace(QPainter& p, QSizeF size); // a machine place without a machine
void DrawMachine(QPainter& p, QSizeF size, int model);
void DrawItem(QPainter& p, QSizeF size, const std::string& name);
void DrawBuilding(QPainter& p, QSizeF size, int building);
void DrawTitle(QPainter& p, QSizeF size);
void DrawFoilRolls(QPainter& p, QSizeF size);
void DrawFoilShop(QPainter& p, QSizeF size);
void DrawNewspaper(QPainter& p, QSizeF size);
void DrawRadioAndTv(QPainter& p, QSizeF size);
// A strip of six frames of one word, dim, brighter, brightest (fourth), back to dim.
void DrawSelectorStrip(QPainter& p, QSizeF size, const QString& word);

} // namespace pictures
