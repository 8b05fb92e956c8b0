#include "Pictures.h"
namespace pictures {
void DrawNewspaper(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
void DrawRadioAndTv(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(), size), Qt::gray); }
}
