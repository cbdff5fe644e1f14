#include "tools/drawings/Logo.h"

#include "tools/drawings/Sketch.h"

#include <QPolygonF>

namespace kord {
namespace {

// The report stretches the logo to 1000 x 800 twips: a 5:4 picture keeps its shape.
constexpr int kLogoW = 80;
constexpr int kLogoH = 64;

}  // namespace

bool logo(const QString& path) {
    Sketch s(kLogoW, kLogoH);
    QPainter& p = s.p();
    const double w = 15;  // strip width along the top
    const double yTop = 8, yBot = 56;
    const double cx = kLogoW / 2.0;
    QPolygonF left;
    left << QPointF(cx - 30, yTop) << QPointF(cx - 30 + w, yTop) << QPointF(cx + 4, yBot)
         << QPointF(cx - 9, yBot);
    QPolygonF right;
    right << QPointF(cx + 30 - w, yTop) << QPointF(cx + 30, yTop) << QPointF(cx + 9, yBot)
          << QPointF(cx - 4, yBot);
    p.setPen(Qt::NoPen);
    // The member the strips are bonded to.
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(QRectF(cx - 28, yBot + 2, 56, 3));
    p.setBrush(kFrpSecond);
    p.drawPolygon(right);
    p.setBrush(kFrp);
    p.drawPolygon(left);
    // Fibres along the strips.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    for (double f : {0.33, 0.66}) {
        p.drawLine(QPointF(cx - 30 + w * f, yTop + 2), QPointF(cx - 9 + 13 * f, yBot - 2));
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
    for (double f : {0.33, 0.66}) {
        p.drawLine(QPointF(cx + 30 - w * f, yTop + 2), QPointF(cx + 9 - 13 * f, yBot - 2));
    }
    return s.savePng(path);
}

}  // namespace kord
