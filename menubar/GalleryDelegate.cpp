#include "GalleryDelegate.h"

#include "DescriptionButton.h"

#include "GalleryIcons.h"
#include "GalleryModel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int margin = 8;
constexpr int gap = 6;
constexpr int titleLines = 2;
constexpr int frameWidth = 3;
constexpr int badgeSide = 22;

QFont dateFontOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// A round badge in a corner of the picture, with a symbol on it.
void paintBadge(QPainter &painter, const QPointF &centre, GalleryIcons::Symbol symbol, QColor fill,
                QColor ink, bool filled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, badgeSide / 2.0, badgeSide / 2.0);
    painter.restore();
    const QRectF box(centre - QPointF(badgeSide / 2.0 - 4, badgeSide / 2.0 - 4),
                     QSizeF(badgeSide - 8, badgeSide - 8));
    GalleryIcons::paint(painter, symbol, box, ink, filled);
}

} // namespace

GalleryDelegate::GalleryDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QRect GalleryDelegate::pictureRect(const QRect &cell)
{
    return QRect(cell.left() + (cell.width() - pictureSize.width()) / 2, cell.top() + margin,
                 pictureSize.width(), pictureSize.height());
}

QSize GalleryDelegate::cellSize(const QFont &font)
{
    const int height = margin + pictureSize.height() + gap +
                       QFontMetrics(dateFontOf(font)).height() +
                       titleLines * QFontMetrics(font).lineSpacing() + margin;
    return {pictureSize.width() + 2 * margin, height};
}

QSize GalleryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return cellSize(option.font);
}

void GalleryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &given,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The whole cell is the selection, as in a file manager's icon view; hovering tints it.
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (selected || hovered) {
        QColor fill = option.palette.color(QPalette::Highlight);
        if (!selected)
            fill.setAlpha(40);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 5, 5);
        painter->restore();
    }

    const QRect cell = option.rect;
    const QRect picture = pictureRect(cell);
    paintPicture(*painter, option, index, picture);
    paintMarks(*painter, option, index, picture);
    paintTexts(*painter, option, index, cell, picture);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = cell.adjusted(1, 1, -1, -1);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

void GalleryDelegate::paintPicture(QPainter &painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index, const QRect &picture) const
{
    const QPalette &palette = option.palette;
    painter.fillRect(picture, palette.color(QPalette::Mid));
    const auto state =
        GalleryModel::ThumbnailState(index.data(GalleryModel::ThumbnailStateRole).toInt());
    if (state == GalleryModel::ThumbnailState::Refused) {
        const int side = picture.height() / 2;
        GalleryIcons::paint(
            painter, GalleryIcons::Symbol::Refused,
            QRectF(picture.center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side)),
            palette.color(QPalette::Base));
        return;
    }
    const QImage image = index.data(GalleryModel::ThumbnailRole).value<QImage>();
    if (image.isNull())
        return;
    // Delivered at the size drawn; a thumbnail of another shape is centred.
    const QSizeF shown = image.deviceIndependentSize();
    const QPointF at(picture.left() + (picture.width() - shown.width()) / 2,
                     picture.top() + (picture.height() - shown.height()) / 2);
    painter.save();
    if (index.data(GalleryModel::HiddenRole).toBool())
        painter.setOpacity(0.35);
    painter.setClipRect(picture);
    painter.drawImage(at, image);
    painter.restore();
}

void GalleryDelegate::paintMarks(QPainter &painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index, const QRect &picture) const
{
    const QPalette &palette = option.palette;
    const QColor badgeFill(0, 0, 0, 150);
    qreal right = picture.right() - 4 - badgeSide / 2.0;
    const qreal top = picture.top() + 4 + badgeSide / 2.0;
    if (index.data(GalleryModel::FavouriteRole).toBool()) {
        paintBadge(painter, QPointF(right, top), GalleryIcons::Symbol::Favourite, badgeFill,
                   QColor(0xff, 0xc8, 0x30), true);
        right -= badgeSide + 4;
    }
    if (index.data(GalleryModel::HiddenRole).toBool())
        paintBadge(painter, QPointF(right, top), GalleryIcons::Symbol::Hide, badgeFill, Qt::white,
                   true);

    if (!index.data(GalleryModel::ShownRole).toBool())
        return;
    painter.save();
    const QColor highlight = palette.color(QPalette::Highlight);
    QPen pen(highlight, frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(picture).adjusted(frameWidth / 2.0, frameWidth / 2.0, -frameWidth / 2.0,
                                              -frameWidth / 2.0));
    // "Shown" on the frame's upper left corner.
    const QString label = tr("Shown");
    QFont font = option.font;
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QRect box(picture.left(), picture.top(), metrics.horizontalAdvance(label) + 12,
                    metrics.height() + 4);
    painter.fillRect(box, highlight);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

void GalleryDelegate::paintTexts(QPainter &painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index, const QRect &cell,
                                 const QRect &picture) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor ink =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const int width = picture.width();
    painter.save();
    painter.setPen(ink);

    const QFont dateFont = dateFontOf(option.font);
    const QFontMetrics dateMetrics(dateFont);
    int y = picture.bottom() + 1 + gap;
    painter.setFont(dateFont);
    painter.drawText(QRect(picture.left(), y, width, dateMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    y += dateMetrics.height();

    const QFontMetrics metrics(option.font);
    painter.setFont(option.font);
    const QString title = index.data(GalleryModel::TitleRole).toString();
    for (const QString &line :
         DescriptionButton::fittedLines(title, option.font, width, titleLines)) {
        if (y + metrics.height() > cell.bottom() + 1)
            break;
        painter.drawText(QRect(picture.left(), y, width, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
    painter.restore();
}

void GalleryDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    const QRect picture = pictureRect(option.rect);
    const QSize hint = editor->sizeHint().boundedTo(picture.size());
    editor->setGeometry(picture.left() + (picture.width() - hint.width()) / 2,
                        picture.bottom() + 1 - hint.height() - 4, hint.width(), hint.height());
}
