#include "Pictures.h"
namespace pictures {
void DrawTitle(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
}
