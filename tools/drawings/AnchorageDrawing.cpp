#include "tools/drawings/AnchorageDrawing.h"

#include "tools/drawings/Sketch.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace kord {
namespace {

// The anchorage window's picture box is about 285 x 273 px and the report leaves 4300 twips
// for the drawing, so the anchorage drawing stays a little wider only.
constexpr int kBondW = 280;
constexpr int kBondH = 200;

}  // namespace

bool bond(const QString& dir) {
    Sketch s(kBondW, kBondH);
    const double top = 34, bottom = 108;  // beam faces
    const double sl = 14, sr = 50;        // support (column) faces
    const double colEnd = 190;            // column cut short below
    const double xEnd = 272;              // beam cut short towards the span
    const double stripStart = 82, xA = 190;

    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kConcreteSide);
    s.p().drawRect(QRectF(sl, top, xEnd - sl, bottom - top));
    s.p().drawRect(QRectF(sl, bottom, sr - sl, colEnd - bottom));
    QPainterPath outline;
    outline.moveTo(xEnd + 4, top);
    outline.lineTo(sl, top);
    outline.lineTo(sl, colEnd + 4);
    outline.moveTo(sr, colEnd + 4);
    outline.lineTo(sr, bottom);
    outline.lineTo(xEnd + 4, bottom);
    s.p().setPen(QPen(kInk, kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    s.p().setBrush(Qt::NoBrush);
    s.p().drawPath(outline);
    s.breakLine(xEnd, top, bottom);
    s.breakLineAcross(colEnd, sl, sr);

    // Main bars, hidden in the view.
    s.line({sl + 6, top + 8}, {xEnd - 2, top + 8}, 1.1, kInk, Qt::DashLine);
    s.line({sl + 6, bottom - 8}, {xEnd - 2, bottom - 8}, 1.1, kInk, Qt::DashLine);

    // Laminate on the soffit, ending short of the support.
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kFrp);
    s.p().drawRect(QRectF(stripStart, bottom + 0.8, xEnd - stripStart, 4.2));
    s.leader({stripStart + 34, bottom + 4}, {stripStart + 44, bottom + 22});
    s.symbol({stripStart + 44, bottom + 22}, QStringLiteral("A_f"), At::Right, 1);

    // Section A.
    const double aTop = top - 16, aBot = bottom + 22;
    s.line({xA, aTop}, {xA, aBot}, 1.0, kInk, Qt::DashDotLine);
    s.line({xA, aTop - 8}, {xA, aTop}, 2.4, kInk);
    s.line({xA, aBot}, {xA, aBot + 8}, 2.4, kInk);
    QFont af(QStringLiteral("Liberation Sans"));
    af.setPixelSize(13);
    af.setBold(true);
    af.setHintingPreference(QFont::PreferFullHinting);
    s.p().setFont(af);
    s.p().setPen(kInk);
    s.p().drawText(QRectF(xA - 17, aTop - 10, 14, 14), Qt::AlignCenter, QStringLiteral("A"));
    s.p().drawText(QRectF(xA - 17, aBot - 2, 14, 14), Qt::AlignCenter, QStringLiteral("A"));

    // Bending moment at A.
    {
        const QPointF c(xA, (top + bottom) / 2);
        const double r = 11;
        QPainterPath arc;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, 200);
        arc.arcTo(box, 200, -220);
        s.p().setPen(QPen(kInk, 1.3));
        s.p().setBrush(Qt::NoBrush);
        s.p().drawPath(arc);
        const QPointF tip = c + QPointF(r * std::cos(-20 * kDeg), -r * std::sin(-20 * kDeg));
        s.arrowHead(tip, tip + QPointF(-6, -4));
        s.symbol(c + QPointF(r + 2, -2), QStringLiteral("M_sd,A"), At::Right, 3);
    }

    // Tensile force in the laminate at A, pulling towards the span.
    const double yf = bottom + 12;
    s.line({xA + 2, yf}, {xA + 40, yf}, 1.8, kFrp);
    s.arrowHead({xA + 44, yf}, {xA, yf});
    s.symbol({xA + 44, yf}, QStringLiteral("N_fd,A"), At::Right, 3);

    // Anchorage length from the end of the laminate to section A.
    const double yl = bottom + 46;
    s.extension({stripStart, bottom + 6}, {stripStart, yl});
    s.line({xA, aBot + 10}, {xA, yl + 3}, 0.9, kDim);
    s.dimension({stripStart, yl}, {xA, yl});
    s.symbol({(stripStart + xA) / 2, yl}, QStringLiteral("l_b"), At::Below, 3);
    return s.saveJpeg(dir + QStringLiteral("/bond.jpg"));
}

}  // namespace kord
