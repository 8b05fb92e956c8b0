#include "Pictures.h"
namespace pictures {
void DrawFoilShop(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
void DrawFoilRolls(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
}
