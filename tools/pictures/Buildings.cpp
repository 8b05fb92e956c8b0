#include "Pictures.h"
namespace pictures {
void DrawBuilding(QPainter& p, QSizeF size, int) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
}
