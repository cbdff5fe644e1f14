#pragma once

// The drawing kit of the generator: a white picture of a given pixel size with the pens,
// colours, fonts and dimensioning marks every drawing shares, and the outlines of the sections.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <numbers>

namespace kord {

inline const QColor kInk(0x1a, 0x1a, 0x1a);
inline const QColor kDim(0x33, 0x33, 0x33);
inline const QColor kConcrete(0xdc, 0xdc, 0xdc);
inline const QColor kConcreteSide(0xe8, 0xe8, 0xe8);
inline const QColor kSteel(0x10, 0x10, 0x10);
inline const QColor kFrp(0x1c, 0x3c, 0x9c);
inline const QColor kFrpSecond(0x4f, 0x78, 0xd8);
inline const QColor kFrpSheet(0xc6, 0xd3, 0xf2);

constexpr double kOutline = 1.7;
constexpr double kThin = 1.0;
constexpr double kArrowLen = 7.0;
constexpr double kArrowHalf = 2.6;
constexpr double kBarRadius = 3.2;
constexpr double kDeg = std::numbers::pi / 180.0;

// Where a label stands relative to its anchor point.
enum class At { Left, Right, Above, Below, Centre, AboveLeft, AboveRight, BelowLeft, BelowRight };

class Sketch {
  public:
    Sketch(int w, int h);

    QPainter& p() { return p_; }

    bool saveJpeg(const QString& path);
    bool savePng(const QString& path);

    // Concrete cut by the section plane (darker) or seen from the side (lighter).
    void concrete(const QPainterPath& shape, bool cut = true);

    void bar(QPointF c, double r = kBarRadius);

    // A bonded sheet or strip seen in section: a thick line along the concrete face.
    void wrap(const QPainterPath& path, const QColor& colour = kFrp, double width = 3.0);

    void line(QPointF a, QPointF b, double width = kThin, const QColor& c = kDim,
              Qt::PenStyle style = Qt::SolidLine);

    // Extension line from a point of the object towards the dimension line; it starts a small
    // gap away from the object and runs a little past the dimension line.
    void extension(QPointF from, QPointF to);

    void arrowHead(QPointF tip, QPointF tail);

    // Dimension line between a and b with arrowheads on its ends; a short span gets its arrows
    // from outside.
    void dimension(QPointF a, QPointF b);

    // Leader from a label to the thing it names, ending in a small dot on the thing.
    void leader(QPointF thing, QPointF label, bool dot = true);

    // Symbol with an optional subscript: "h_f" is an italic h with an upright f below the
    // line.
    // With a backdrop the label sits on a white patch, for labels over hatching.
    QRectF symbol(QPointF at, const QString& text, At where, double gap = 3.0,
                  bool backdrop = false);

    // The end of a member cut short in a view: a line with a small zigzag.
    void breakLine(double x, double y1, double y2);

    // The end of an upright member cut short in a view: a line across it at y, from x1 to x2,
    // with a small zigzag.
    void breakLineAcross(double y, double x1, double x2);

    // Mark of an angle: an arc of the given radius from direction a0 to a1 (degrees,
    // counter-clockwise on the page, 0 pointing right).
    void angleArc(QPointF centre, double radius, double a0, double a1);

  private:
    QImage image_;
    QPainter p_;
};

QPainterPath rectPath(double x, double y, double w, double h);

QPainterPath tShape(double flangeLeft, double flangeRight, double top, double flangeBottom,
                    double webLeft, double webRight, double bottom);

}  // namespace kord
