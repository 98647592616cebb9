#include "GalleryIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Draws its symbol at whatever size the icon is asked for, device pixels included.
class SymbolEngine final : public QIconEngine
{
public:
    SymbolEngine(GalleryIcons::Symbol drawn, QColor ink, bool filledWhenOn)
        : symbol(drawn), colour(ink), checkedFilled(filledWhenOn)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QColor ink = colour;
        if (mode == QIcon::Disabled)
            ink.setAlphaF(ink.alphaF() * 0.4);
        GalleryIcons::paint(*painter, symbol, rect, ink, checkedFilled && state == QIcon::On);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new SymbolEngine(symbol, colour, checkedFilled); }

private:
    GalleryIcons::Symbol symbol;
    QColor colour;
    bool checkedFilled;
};

QPainterPath starPath(const QRectF &box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 ? inner : outer;
        const qreal angle = qDegreesToRadians(-90.0 + point * 36.0);
        const QPointF at(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (point == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A framed landscape: a sun and a hill in a rectangle.
void paintPicture(QPainter &painter, const QRectF &frame, qreal line)
{
    painter.drawRoundedRect(frame, line, line);
    QPainterPath hill;
    hill.moveTo(frame.left(), frame.bottom() - frame.height() * 0.15);
    hill.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.45);
    hill.lineTo(frame.left() + frame.width() * 0.65, frame.top() + frame.height() * 0.7);
    hill.lineTo(frame.left() + frame.width() * 0.8, frame.top() + frame.height() * 0.55);
    hill.lineTo(frame.right(), frame.top() + frame.height() * 0.8);
    painter.drawPath(hill);
    const qreal sun = frame.height() * 0.18;
    painter.drawEllipse(
        QPointF(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.3), sun, sun);
}

} // namespace

QIcon GalleryIcons::icon(Symbol symbol, QColor colour, bool checkedFilled)
{
    return QIcon(new SymbolEngine(symbol, colour, checkedFilled));
}

void GalleryIcons::paint(QPainter &painter, Symbol symbol, const QRectF &area, QColor colour,
                         bool filled)
{
    // Square, inset a little, strokes a twelfth of the side.
    const qreal side = qMin(area.width(), area.height());
    const QRectF box = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side))
                           .adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    const qreal line = qMax(1.0, side / 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    switch (symbol) {
    case Symbol::Show: {
        const QRectF screen(box.left(), box.top() + box.height() * 0.1, box.width(),
                            box.height() * 0.62);
        painter.drawRoundedRect(screen, line, line);
        const qreal foot = box.bottom() - box.height() * 0.05;
        painter.drawLine(QPointF(box.center().x(), screen.bottom()),
                         QPointF(box.center().x(), foot));
        painter.drawLine(QPointF(box.left() + box.width() * 0.3, foot),
                         QPointF(box.right() - box.width() * 0.3, foot));
        // A filled triangle on the screen: show it.
        QPainterPath play;
        const QPointF middle = screen.center();
        const qreal size = screen.height() * 0.28;
        play.moveTo(middle.x() - size * 0.8, middle.y() - size);
        play.lineTo(middle.x() + size, middle.y());
        play.lineTo(middle.x() - size * 0.8, middle.y() + size);
        play.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(play);
        break;
    }
    case Symbol::Favourite:
        if (filled)
            painter.setBrush(colour);
        painter.drawPath(starPath(box));
        break;
    case Symbol::Hide: {
        QPainterPath eye;
        const qreal middle = box.center().y();
        eye.moveTo(box.left(), middle);
        eye.quadTo(box.center().x(), box.top() + box.height() * 0.05, box.right(), middle);
        eye.quadTo(box.center().x(), box.bottom() - box.height() * 0.05, box.left(), middle);
        painter.drawPath(eye);
        painter.setBrush(colour);
        const qreal pupil = box.height() * 0.14;
        painter.drawEllipse(box.center(), pupil, pupil);
        if (filled) {
            painter.setPen(QPen(colour, line * 1.3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(box.bottomLeft() + QPointF(box.width() * 0.1, -box.height() * 0.1),
                             box.topRight() + QPointF(-box.width() * 0.1, box.height() * 0.1));
        }
        break;
    }
    case Symbol::ImageViewer: {
        paintPicture(painter,
                     QRectF(box.left(), box.top() + box.height() * 0.25, box.width() * 0.75,
                            box.height() * 0.75),
                     line);
        // An arrow out of its upper right corner.
        const QPointF tip = box.topRight();
        const QPointF from(box.left() + box.width() * 0.55, box.top() + box.height() * 0.45);
        painter.drawLine(from, tip);
        painter.drawLine(tip, tip + QPointF(-box.width() * 0.32, 0));
        painter.drawLine(tip, tip + QPointF(0, box.height() * 0.32));
        break;
    }
    case Symbol::Page: {
        painter.drawEllipse(box);
        painter.drawEllipse(
            QRectF(box.left() + box.width() * 0.28, box.top(), box.width() * 0.44, box.height()));
        painter.drawLine(QPointF(box.left(), box.center().y()),
                         QPointF(box.right(), box.center().y()));
        painter.drawLine(QPointF(box.center().x(), box.top()),
                         QPointF(box.center().x(), box.bottom()));
        break;
    }
    case Symbol::Refused: {
        paintPicture(painter, box.adjusted(0, box.height() * 0.12, 0, -box.height() * 0.12), line);
        painter.setPen(QPen(colour, line * 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    }
    }
    painter.restore();
}
