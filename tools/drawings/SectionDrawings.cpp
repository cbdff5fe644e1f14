#include "tools/drawings/SectionDrawings.h"

#include "tools/drawings/Sketch.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kord {
namespace {

// Section drawings: the picture box of the input window.
constexpr int kSectionW = 270;
constexpr int kSectionH = 200;

// Flexure: bars, the soffit laminate and the dimensions shared by the T and the rectangle.
// Web from xl to xr, from top to bottom; the labels of the bars go on the left of the web.
struct FlexureFrame {
    double xl, xr, top, bottom;
};

void flexureCommon(Sketch& s, const FlexureFrame& f, double topBarsLeft, double topBarsRight,
                   int topBars) {
    const double d2 = 12, d12 = 30, d11 = 14;
    const double y2 = f.top + d2;
    const double y12 = f.bottom - d12;
    const double y11 = f.bottom - d11;

    for (int i = 0; i < topBars; ++i)
        s.bar({topBarsLeft + (topBarsRight - topBarsLeft) * i / (topBars - 1), y2}, 2.8);
    const double bl = f.xl + 9, br = f.xr - 9;
    for (int i = 0; i < 3; ++i) s.bar({bl + (br - bl) * i / 2, y11});
    s.bar({bl, y12});
    s.bar({br, y12});

    // Laminate bonded to the soffit.
    const double lw = (f.xr - f.xl) * 0.7;
    const double lx = (f.xl + f.xr - lw) / 2;
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kFrp);
    s.p().drawRect(QRectF(lx, f.bottom + 0.8, lw, 4.2));

    // Bar labels on the left of the web.
    const double lab = f.xl - 22;
    s.leader({bl, y12}, {lab, y12});
    s.symbol({lab, y12}, QStringLiteral("A_s12"), At::Left, 2);
    s.leader({bl, y11}, {lab, y11 + 6});
    s.symbol({lab, y11 + 6}, QStringLiteral("A_s11"), At::Left, 2);
    s.leader({lx + 4, f.bottom + 4}, {lab, f.bottom + 18});
    s.symbol({lab, f.bottom + 18}, QStringLiteral("A_f"), At::Left, 2);

    // Bar depths on the right: d2 from the top face, d12 and d11 from the soffit.
    const double xd11 = f.xr + 14, xd12 = f.xr + 44;
    s.extension({f.xr, f.bottom}, {xd12, f.bottom});
    s.extension({br, y11}, {xd11, y11});
    s.extension({br, y12}, {xd12, y12});
    s.dimension({xd11, y11}, {xd11, f.bottom});
    s.dimension({xd12, y12}, {xd12, f.bottom});
    s.symbol({xd11, (y11 + f.bottom) / 2}, QStringLiteral("d_11"), At::Right, 2);
    s.symbol({xd12, (y12 + f.bottom) / 2 - 6}, QStringLiteral("d_12"), At::Right, 2);

    // Web width under the section.
    const double yb = f.bottom + 14;
    s.extension({f.xl, f.bottom}, {f.xl, yb});
    s.extension({f.xr, f.bottom}, {f.xr, yb});
    s.dimension({f.xl, yb}, {f.xr, yb});
    s.symbol({(f.xl + f.xr) / 2, yb}, QStringLiteral("b"), At::Below, 3);
}

}  // namespace

bool flexureT(const QString& dir) {
    Sketch s(kSectionW, kSectionH);
    const double fl = 62, fr = 202, top = 32, fb = 60;
    const FlexureFrame f{102, 162, top, 164};
    s.concrete(tShape(fl, fr, top, fb, f.xl, f.xr, f.bottom));
    flexureCommon(s, f, fl + 12, fr - 12, 5);

    // Flange width above.
    const double yt = 18;
    s.extension({fl, top}, {fl, yt});
    s.extension({fr, top}, {fr, yt});
    s.dimension({fl, yt}, {fr, yt});
    s.symbol({(fl + fr) / 2, yt}, QStringLiteral("b_eff"), At::Above, 2);

    // Overall depth and flange thickness on the left.
    const double xh = fl - 28;
    s.extension({fl, top}, {xh, top});
    s.extension({f.xl, f.bottom}, {xh, f.bottom});
    s.dimension({xh, top}, {xh, f.bottom});
    s.symbol({xh, (top + f.bottom) / 2 + 14}, QStringLiteral("h"), At::Left, 3);
    const double xhf = fl - 12;
    s.extension({fl, fb}, {xhf, fb});
    s.dimension({xhf, top}, {xhf, fb});
    s.symbol({xhf, (top + fb) / 2}, QStringLiteral("h_f"), At::Left, 18);

    // Top bars: depth on the right of the flange.
    const double y2 = top + 12;
    const double xd2 = fr + 14;
    s.extension({fr - 12, y2}, {xd2, y2});
    s.extension({fr, top}, {xd2, top});
    s.dimension({xd2, top}, {xd2, y2});
    s.symbol({xd2, y2 + 10}, QStringLiteral("d_2"), At::Right, 2);
    s.leader({fr - 12, y2}, {fr + 30, y2 - 22});
    s.symbol({fr + 30, y2 - 22}, QStringLiteral("A_s2"), At::Right, 1);
    return s.saveJpeg(dir + QStringLiteral("/flexure-1.jpg"));
}

bool flexureRect(const QString& dir) {
    Sketch s(kSectionW, kSectionH);
    const FlexureFrame f{100, 180, 26, 164};
    s.concrete(rectPath(f.xl, f.top, f.xr - f.xl, f.bottom - f.top));
    flexureCommon(s, f, f.xl + 9, f.xr - 9, 3);

    const double xh = f.xl - 70;
    s.extension({f.xl, f.top}, {xh, f.top});
    s.extension({f.xl, f.bottom}, {xh, f.bottom});
    s.dimension({xh, f.top}, {xh, f.bottom});
    s.symbol({xh, (f.top + f.bottom) / 2 - 20}, QStringLiteral("h"), At::Left, 3);

    const double y2 = f.top + 12;
    const double xd2 = f.xr + 16;
    s.extension({f.xr - 9, y2}, {xd2, y2});
    s.extension({f.xr, f.top}, {xd2, f.top});
    s.dimension({xd2, f.top}, {xd2, y2});
    s.symbol({xd2, y2 + 10}, QStringLiteral("d_2"), At::Right, 2);
    s.leader({f.xl + 9, y2}, {f.xl - 22, y2 + 12});
    s.symbol({f.xl - 22, y2 + 12}, QStringLiteral("A_s2"), At::Left, 2);
    return s.saveJpeg(dir + QStringLiteral("/flexure-2.jpg"));
}

// ---- Shear -----------------------------------------------------------------------------

namespace {

// Geometry of the shear sketches: the section on the left, the side view on the right.
struct ShearGeometry {
    double top;         // top face of the member (slab top for the open wrap)
    double slabBottom;  // underside of the slab (open wrap only)
    double bottom;      // soffit
    double xl, xr;      // web faces in the section
    double dBars;       // level of the tension bars
};

ShearGeometry shearGeometry(Wrap wrap) {
    if (wrap == Wrap::Open) return {24, 46, 158, 50, 100, 146};
    return {30, 30, 158, 50, 100, 146};
}

void shearSection(Sketch& s, Wrap wrap, Form form) {
    const ShearGeometry g = shearGeometry(wrap);
    const double slabL = 28, slabR = 122;
    if (wrap == Wrap::Open)
        s.concrete(tShape(slabL, slabR, g.top, g.slabBottom, g.xl, g.xr, g.bottom));
    else
        s.concrete(rectPath(g.xl, g.top, g.xr - g.xl, g.bottom - g.top));

    // Bars: stirrup corners and the tension bars.
    const double ytop = wrap == Wrap::Open ? g.top + 9 : g.top + 10;
    s.bar({g.xl + 9, ytop}, 2.6);
    s.bar({g.xr - 9, ytop}, 2.6);
    if (wrap == Wrap::Open) {
        s.bar({slabL + 9, ytop}, 2.4);
        s.bar({slabR - 9, ytop}, 2.4);
    }
    for (int i = 0; i < 3; ++i) s.bar({g.xl + 9 + (g.xr - g.xl - 18) * i / 2, g.dBars});

    const double o = 2.6;  // offset of the composite from the concrete face
    const double r = 4;    // the wrap is laid round rounded corners
    const double wl = g.xl - o, wr = g.xr + o, wb = g.bottom + o;
    if (wrap == Wrap::Open && form == Form::Sheet) {
        QPainterPath u;
        u.moveTo(wl, g.slabBottom);
        u.lineTo(wl, wb - r);
        u.quadTo(wl, wb, wl + r, wb);
        u.lineTo(wr - r, wb);
        u.quadTo(wr, wb, wr, wb - r);
        u.lineTo(wr, g.slabBottom);
        s.wrap(u);
    } else if (wrap == Wrap::Open) {
        // Two L pieces, their soffit legs overlapping under the web.
        const double o2 = o + 3;
        QPainterPath left;
        left.moveTo(wl, g.slabBottom);
        left.lineTo(wl, wb - r);
        left.quadTo(wl, wb, wl + r, wb);
        left.lineTo(g.xr - 8, wb);
        s.wrap(left, kFrp);
        QPainterPath right;
        right.moveTo(g.xr + o2, g.slabBottom);
        right.lineTo(g.xr + o2, g.bottom + o2 - r);
        right.quadTo(g.xr + o2, g.bottom + o2, g.xr + o2 - r, g.bottom + o2);
        right.lineTo(g.xl + 8, g.bottom + o2);
        s.wrap(right, kFrpSecond);
    } else if (form == Form::Sheet) {
        QPainterPath ring;
        ring.addRoundedRect(QRectF(wl, g.top - o, wr - wl, wb - g.top + o), r + 1, r + 1);
        s.wrap(ring);
    } else {
        // Two L pieces closing the wrap, each lapping round the other's corner.
        const double o2 = o + 3;
        const double wt = g.top - o;
        QPainterPath first;  // left face and top
        first.moveTo(wl, g.bottom - 14);
        first.lineTo(wl, wt + r);
        first.quadTo(wl, wt, wl + r, wt);
        first.lineTo(wr - r, wt);
        first.quadTo(wr, wt, wr, wt + r);
        first.lineTo(wr, g.top + 16);
        s.wrap(first, kFrp);
        const double l2 = g.xl - o2, r2 = g.xr + o2, b2 = g.bottom + o2;
        QPainterPath second;  // right face and soffit
        second.moveTo(r2, g.top + 2);
        second.lineTo(r2, b2 - r);
        second.quadTo(r2, b2, r2 - r, b2);
        second.lineTo(l2 + r, b2);
        second.quadTo(l2, b2, l2, b2 - r);
        second.lineTo(l2, g.bottom - 30);
        s.wrap(second, kFrpSecond);
    }

    // Width under the section.
    const double yb = g.bottom + 18;
    s.extension({g.xl, g.bottom + 6}, {g.xl, yb});
    s.extension({g.xr, g.bottom + 6}, {g.xr, yb});
    s.dimension({g.xl, yb}, {g.xr, yb});
    s.symbol({(g.xl + g.xr) / 2, yb}, QStringLiteral("b"), At::Below, 3);

    // Effective depth on the left.
    const double xd = 14;
    const double topLeft = wrap == Wrap::Open ? slabL : g.xl - 6;
    s.extension({topLeft, g.top}, {xd, g.top});
    s.extension({g.xl + 9, g.dBars}, {xd, g.dBars});
    s.dimension({xd, g.top}, {xd, g.dBars});
    s.symbol({xd, (g.top + g.dBars) / 2 + 12}, QStringLiteral("d"), At::Right, 4);
}

// Side view of the web with the composite: a sheet with its fibre direction, or strips of
// width b_f at spacing s_f, both at the angle alpha to the member's axis.
void shearElevation(Sketch& s, Wrap wrap, Form form) {
    const ShearGeometry g = shearGeometry(wrap);
    const double x0 = 150, x1 = 262;
    const double alpha = 60;  // drawn fibre angle, degrees
    const double cot = 1.0 / std::tan(alpha * kDeg);
    const double bf = 13;                            // drawn strip width, square to the strip
    const double bfH = bf / std::sin(alpha * kDeg);  // the same measured along the axis

    // Concrete seen from the side, both ends cut short.
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kConcreteSide);
    s.p().drawRect(QRectF(x0, g.top, x1 - x0, g.bottom - g.top));
    s.line({x0 - 4, g.top}, {x1 + 4, g.top}, kOutline, kInk);
    s.line({x0 - 4, g.bottom}, {x1 + 4, g.bottom}, kOutline, kInk);
    if (wrap == Wrap::Open) s.line({x0 - 4, g.slabBottom}, {x1 + 4, g.slabBottom}, kOutline, kInk);

    // The composite covers the web face; on a closed wrap, the full depth.
    const double cy0 = wrap == Wrap::Open ? g.slabBottom : g.top;
    const double cy1 = g.bottom;
    const double h = cy1 - cy0;
    s.p().save();
    s.p().setClipRect(QRectF(x0, cy0, x1 - x0, h));
    if (form == Form::Sheet) {
        s.p().setPen(Qt::NoPen);
        s.p().setBrush(kFrpSheet);
        s.p().drawRect(QRectF(x0 + 14, cy0, x1 - x0, h));
        // Fibre direction.
        s.p().setPen(QPen(kFrp, 1.0));
        s.p().setClipRect(QRectF(x0 + 14, cy0, x1 - x0 - 14, h));
        for (double xb = x0 - 60; xb < x1 + 60; xb += 8)
            s.p().drawLine(QPointF(xb, cy1), QPointF(xb + h * cot, cy0));
        // The sheet runs on along the span; its end is seen on the left.
        s.p().setClipping(false);
        s.p().setPen(QPen(kFrp, 1.4));
        s.p().setBrush(Qt::NoBrush);
        QPainterPath edge;
        edge.moveTo(x1, cy0);
        edge.lineTo(x0 + 14, cy0);
        edge.lineTo(x0 + 14, cy1);
        edge.lineTo(x1, cy1);
        s.p().drawPath(edge);
    } else {
        s.p().setPen(QPen(kFrp, 1.2));
        s.p().setBrush(kFrpSheet);
        for (double xb = x0 - 40; xb < x1; xb += 38) {
            QPolygonF strip;
            strip << QPointF(xb, cy1) << QPointF(xb + bfH, cy1) << QPointF(xb + bfH + h * cot, cy0)
                  << QPointF(xb + h * cot, cy0);
            s.p().drawPolygon(strip);
        }
    }
    s.p().restore();
    s.breakLine(x0, g.top, g.bottom);
    s.breakLine(x1, g.top, g.bottom);

    if (form == Form::Sheet) {
        // Fibre angle at the foot of one fibre line.
        const QPointF foot(x0 + 34, cy1);
        s.line(foot, foot + QPointF(h * 0.55 * cot, -h * 0.55), 1.8, kFrp);
        s.angleArc(foot, 22, 0, alpha);
        s.symbol(foot + QPointF(24, -10), QStringLiteral("α"), At::Right, 1, true);
    } else {
        // Strip width across one strip and spacing of the strip axes along the member.
        const double xa = x0 - 40 + 38;  // foot of the second strip
        const double xb2 = xa + 38;      // foot of the third strip
        // Fibre angle at the foot of the second strip.
        const QPointF foot(xa + bfH, cy1);
        s.angleArc(foot, 18, 0, alpha);
        s.symbol(foot + QPointF(18, -9), QStringLiteral("α"), At::Right, 1, true);
        // b_f square to the strip, near its top.
        const double t = 0.78;  // how far up the strip
        const QPointF e1(xa + h * t * cot, cy1 - h * t);
        const QPointF n(std::sin(alpha * kDeg), std::cos(alpha * kDeg));  // across the strip
        const QPointF e2 = e1 + n * bf;
        s.dimension(e1, e2);
        s.symbol(e2 + n * 14.0, QStringLiteral("b_f"), At::Right, 1, true);
        // s_f between the strip axes at the soffit.
        const double ys = g.bottom + 18;
        const double a1 = xa + bfH / 2, a2 = xb2 + bfH / 2;
        s.extension({a1, g.bottom - 2}, {a1, ys});
        s.extension({a2, g.bottom - 2}, {a2, ys});
        s.line({a1, cy1}, {a1 + h * 0.35 * cot, cy1 - h * 0.35}, 0.9, kDim, Qt::DashDotLine);
        s.line({a2, cy1}, {a2 + h * 0.35 * cot, cy1 - h * 0.35}, 0.9, kDim, Qt::DashDotLine);
        s.dimension({a1, ys}, {a2, ys});
        s.symbol({(a1 + a2) / 2, ys}, QStringLiteral("s_f"), At::Below, 3);
    }
}

}  // namespace

bool shear(const QString& dir, const QString& name, Wrap wrap, Form form) {
    Sketch s(kSectionW, kSectionH);
    shearSection(s, wrap, form);
    shearElevation(s, wrap, form);
    return s.saveJpeg(dir + QLatin1Char('/') + name);
}

// ---- Confinement ------------------------------------------------------------------------

namespace {

// Side view of a wrapped column, its ends cut short.
void columnElevation(Sketch& s, double x0, double x1) {
    const double y0 = 14, y1 = 186;
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kConcreteSide);
    s.p().drawRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    s.line({x0, y0 - 4}, {x0, y1 + 4}, kOutline, kInk);
    s.line({x1, y0 - 4}, {x1, y1 + 4}, kOutline, kInk);
    // Sheet wound round the column, fibres running round it.
    const double w0 = y0 + 14, w1 = y1 - 14;
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(kFrpSheet);
    s.p().drawRect(QRectF(x0 - 2.5, w0, x1 - x0 + 5, w1 - w0));
    s.p().setPen(QPen(kFrp, 1.0));
    for (double y = w0 + 5; y < w1; y += 7)
        s.p().drawLine(QPointF(x0 - 2.5, y), QPointF(x1 + 2.5, y));
    s.p().setPen(QPen(kFrp, 1.5));
    s.p().setBrush(Qt::NoBrush);
    s.p().drawRect(QRectF(x0 - 2.5, w0, x1 - x0 + 5, w1 - w0));
    // Cut ends: horizontal break lines.
    for (double y : {y0, y1}) s.breakLineAcross(y, x0, x1);
}

}  // namespace

bool confinementRect(const QString& dir) {
    Sketch s(kSectionW, kSectionH);
    const double x0 = 44, x1 = 144, y0 = 34, y1 = 158, r = 18;
    QPainterPath col;
    col.addRoundedRect(QRectF(x0, y0, x1 - x0, y1 - y0), r, r);
    s.concrete(col);
    const double o = 2.6;
    QPainterPath ring;
    ring.addRoundedRect(QRectF(x0 - o, y0 - o, x1 - x0 + 2 * o, y1 - y0 + 2 * o), r + o, r + o);
    s.wrap(ring);
    const double c = 13;
    for (double x : {x0 + c, (x0 + x1) / 2, x1 - c})
        for (double y : {y0 + c, y1 - c}) s.bar({x, y});
    s.bar({x0 + c, (y0 + y1) / 2});
    s.bar({x1 - c, (y0 + y1) / 2});

    // b above, h on the left.
    const double yb = 16;
    s.extension({x0, y0 + r}, {x0, yb});
    s.extension({x1, y0 + r}, {x1, yb});
    s.dimension({x0, yb}, {x1, yb});
    s.symbol({(x0 + x1) / 2, yb}, QStringLiteral("b"), At::Above, 2);
    const double xh = 20;
    s.extension({x0 + r, y0}, {xh, y0});
    s.extension({x0 + r, y1}, {xh, y1});
    s.dimension({xh, y0}, {xh, y1});
    s.symbol({xh, (y0 + y1) / 2}, QStringLiteral("h"), At::Left, 3);

    // Corner radius, marked from outside along the radius onto the concrete arc.
    const QPointF cc(x1 - r, y1 - r);
    const QPointF radial(std::cos(45 * kDeg), std::sin(45 * kDeg));
    const QPointF onArc = cc + radial * r;
    const QPointF out = onArc + radial * 20.0;
    s.line(onArc, out, kThin);
    s.arrowHead(onArc, out);
    s.line(out, out + QPointF(10, 0), kThin);
    s.symbol(out + QPointF(10, 0), QStringLiteral("R"), At::Right, 2);

    columnElevation(s, 196, 244);
    return s.saveJpeg(dir + QStringLiteral("/confinement-1.jpg"));
}

bool confinementCircle(const QString& dir) {
    Sketch s(kSectionW, kSectionH);
    const QPointF c(94, 100);
    const double r = 60;
    QPainterPath col;
    col.addEllipse(c, r, r);
    s.concrete(col);
    QPainterPath ring;
    ring.addEllipse(c, r + 2.6, r + 2.6);
    s.wrap(ring);
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45 * i) * kDeg;
        s.bar(c + QPointF((r - 12) * std::cos(a), (r - 12) * std::sin(a)));
    }
    // Diameter through the centre.
    s.dimension(c - QPointF(r, 0), c + QPointF(r, 0));
    s.symbol(c, QStringLiteral("D"), At::Above, 3);

    columnElevation(s, 196, 244);
    return s.saveJpeg(dir + QStringLiteral("/confinement-2.jpg"));
}

}  // namespace kord
