/*
 * Paints each drawing onto a white RGB image through a single painter that stays open from
 * construction until the picture is saved as JPEG or PNG. Every primitive sets its own pen and
 * brush before drawing, so calls can come in any order without inheriting state from the one
 * before. Dimensions, leaders, extension lines and angle marks share one dark grey, thin lines and
 * arrowhead size. Labels are set in two sizes of the same face and snapped to whole pixels. The
 * free functions at the end build closed outlines of a rectangle and a T for concrete().
 */
#include "tools/drawings/Sketch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLineF>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>

namespace kord {
namespace {

// Italic 12 px face for the main letter of a label; symbol() switches Greek letters to upright 13
// px.
QFont symbolFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setItalic(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Upright 9 px face for subscripts.
QFont subscriptFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

}  // namespace

// The painter stays active until a save ends it, so all drawing must come before saving.
Sketch::Sketch(int w, int h) : image_(w, h, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
}

// On failure the path and the writer's error go to stderr and false is returned; the painter is
// already ended either way.
bool Sketch::saveJpeg(const QString& path) {
    p_.end();
    QImageWriter w(path, "jpeg");
    w.setQuality(92);
    if (!w.write(image_)) {
        QTextStream(stderr) << path << ": " << w.errorString() << "\n";
        return false;
    }
    return true;
}

bool Sketch::savePng(const QString& path) {
    p_.end();
    QImageWriter w(path, "png");
    if (!w.write(image_)) {
        QTextStream(stderr) << path << ": " << w.errorString() << "\n";
        return false;
    }
    return true;
}

// Square caps and mitre joins keep the concrete corners sharp.
void Sketch::concrete(const QPainterPath& shape, bool cut) {
    p_.setPen(QPen(kInk, kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p_.setBrush(cut ? kConcrete : kConcreteSide);
    p_.drawPath(shape);
}

void Sketch::bar(QPointF c, double r) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(kSteel);
    p_.drawEllipse(c, r, r);
}

// Flat caps make a strip end exactly where its path ends rather than half a pen width beyond.
void Sketch::wrap(const QPainterPath& path, const QColor& colour, double width) {
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

void Sketch::line(QPointF a, QPointF b, double width, const QColor& c, Qt::PenStyle style) {
    p_.setPen(QPen(c, width, style, Qt::FlatCap));
    p_.drawLine(a, b);
}

// Example: from (0,0) to (0,20) draws from (0,2) to (0,23). Spans under 4 px draw nothing.
void Sketch::extension(QPointF from, QPointF to) {
    QLineF l(from, to);
    const double len = l.length();
    if (len < 4) return;
    const QPointF u = (to - from) / len;
    line(from + u * 2.0, to + u * 3.0, 0.9, kDim);
}

// u points from tip to tail, so the triangle is 7 px long and 5.2 px wide and points at tip. A
// zero-length direction draws nothing.
void Sketch::arrowHead(QPointF tip, QPointF tail) {
    QLineF l(tip, tail);
    const double len = l.length();
    if (len <= 0) return;
    const QPointF u = (tail - tip) / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip + u * kArrowLen;
    QPolygonF head;
    head << tip << base + n * kArrowHalf << base - n * kArrowHalf;
    p_.setPen(Qt::NoPen);
    p_.setBrush(kDim);
    p_.drawPolygon(head);
}

void Sketch::dimension(QPointF a, QPointF b) {
    QLineF l(a, b);
    const double len = l.length();
    const QPointF u = (b - a) / len;
    if (len >= 2 * kArrowLen + 5) {
        line(a + u * 2, b - u * 2, kThin);
        arrowHead(a, b);
        arrowHead(b, a);
    } else {
        const double tail = kArrowLen + 6;
        line(a - u * tail, b + u * tail, kThin);
        arrowHead(a, a - u * tail);
        arrowHead(b, b + u * tail);
    }
}

// The line is 0.9 px wide, and the dot has a 1.6 px radius.
void Sketch::leader(QPointF thing, QPointF label, bool dot) {
    line(thing, label, 0.9, kDim);
    if (dot) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kDim);
        p_.drawEllipse(thing, 1.6, 1.6);
    }
}

// The text splits at its first underscore: "h_f" gives main "h" and subscript "f". Width is the
// main advance plus 0.5 px and the subscript advance. Height is the cap height, plus 4 px when
// there is a subscript. Returns the box the label takes.
QRectF Sketch::symbol(QPointF at, const QString& text, At where, double gap, bool backdrop) {
    const int us = static_cast<int>(text.indexOf(QLatin1Char('_')));
    const QString main = us < 0 ? text : text.left(us);
    const QString sub = us < 0 ? QString() : text.mid(us + 1);
    QFont mf = symbolFont();
    // Italic Greek letters at this size read as Latin ones.
    if (!main.isEmpty() && main.at(0).unicode() >= 0x370 && main.at(0).unicode() < 0x400) {
        mf.setItalic(false);
        mf.setPixelSize(13);
    }
    const QFont sf = subscriptFont();
    const QFontMetricsF mm(mf);
    const QFontMetricsF sm(sf);
    const double subGap = 0.5;
    const double w =
        mm.horizontalAdvance(main) + (sub.isEmpty() ? 0.0 : subGap + sm.horizontalAdvance(sub));
    const double cap = mm.capHeight();
    const double subDrop = 3.0;
    const double below = sub.isEmpty() ? 0.0 : subDrop + 1.0;
    const double h = cap + below;

    double left = at.x() - w / 2;
    double top = at.y() - h / 2;
    // The gap applies only on the named side. Along the other axis the label stays centred on the
    // anchor.
    switch (where) {
        case At::Left:
            left = at.x() - gap - w;
            break;
        case At::Right:
            left = at.x() + gap;
            break;
        case At::Above:
            top = at.y() - gap - h;
            break;
        case At::Below:
            top = at.y() + gap;
            break;
        case At::Centre:
            break;
        case At::AboveLeft:
            left = at.x() - gap - w;
            top = at.y() - gap - h;
            break;
        case At::AboveRight:
            left = at.x() + gap;
            top = at.y() - gap - h;
            break;
        case At::BelowLeft:
            left = at.x() - gap - w;
            top = at.y() + gap;
            break;
        case At::BelowRight:
            left = at.x() + gap;
            top = at.y() + gap;
            break;
    }
    // Whole-pixel baseline and left edge keep the fully hinted glyphs crisp.
    const double baseline = std::round(top + cap);
    left = std::round(left);
    if (backdrop) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        // The white patch reaches 2 px beyond the label on each side.
        p_.drawRect(QRectF(left - 2, baseline - cap - 2, w + 4, h + 4));
    }
    p_.setPen(kInk);
    p_.setFont(mf);
    p_.drawText(QPointF(left, baseline), main);
    if (!sub.isEmpty()) {
        p_.setFont(sf);
        // The subscript starts 0.5 px after the main text and sits 3 px below its baseline.
        p_.drawText(QPointF(left + mm.horizontalAdvance(main) + subGap, baseline + subDrop), sub);
    }
    return QRectF(left, top, w, h);
}

// The line overshoots y1 and y2 by 4 px. At the midpoint it swings 4 px left, then 4 px right,
// over a 12 px stretch.
void Sketch::breakLine(double x, double y1, double y2) {
    const double ym = (y1 + y2) / 2;
    QPainterPath path;
    path.moveTo(x, y1 - 4);
    path.lineTo(x, ym - 6);
    path.lineTo(x - 4, ym - 2);
    path.lineTo(x + 4, ym + 2);
    path.lineTo(x, ym + 6);
    path.lineTo(x, y2 + 4);
    p_.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

// Same zigzag as breakLine, turned horizontal: it overshoots x1 and x2 by 4 px.
void Sketch::breakLineAcross(double y, double x1, double x2) {
    const double xm = (x1 + x2) / 2;
    QPainterPath path;
    path.moveTo(x1 - 4, y);
    path.lineTo(xm - 6, y);
    path.lineTo(xm - 2, y - 4);
    path.lineTo(xm + 2, y + 4);
    path.lineTo(xm + 6, y);
    path.lineTo(x2 + 4, y);
    p_.setPen(QPen(kInk, 1.1));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

// arcMoveTo sets the start point first; without it arcTo would draw a straight line from the
// path's origin to the arc.
void Sketch::angleArc(QPointF centre, double radius, double a0, double a1) {
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, a0);
    arc.arcTo(box, a0, a1 - a0);
    p_.setPen(QPen(kDim, kThin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(arc);
}

QPainterPath rectPath(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// One closed eight-corner outline: the flange spans flangeLeft to flangeRight from top to
// flangeBottom, and the web hangs between webLeft and webRight down to bottom.
QPainterPath tShape(double flangeLeft, double flangeRight, double top, double flangeBottom,
                    double webLeft, double webRight, double bottom) {
    QPainterPath path;
    path.moveTo(flangeLeft, top);
    path.lineTo(flangeRight, top);
    path.lineTo(flangeRight, flangeBottom);
    path.lineTo(webRight, flangeBottom);
    path.lineTo(webRight, bottom);
    path.lineTo(webLeft, bottom);
    path.lineTo(webLeft, flangeBottom);
    path.lineTo(flangeLeft, flangeBottom);
    path.closeSubpath();
    return path;
}

}  // namespace kord
