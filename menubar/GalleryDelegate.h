#pragma once

#include <QSize>
#include <QStyledItemDelegate>

// Draws one day of the gallery: its thumbnail (a placeholder while it loads or when the picture
// is refused), its date and title below, and its marks: a frame and "Shown" for the day shown,
// a star for a favourite, a struck eye and a dimmed picture for a hidden day. Every cell has
// the same size, so a view lays out thousands of them at once.
//
// The widget over a cell (the selected day's buttons) is placed over the bottom of its picture.
class GalleryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GalleryDelegate(QObject *parent = nullptr);

    // The picture's box in a cell, in the view's coordinates (device-independent pixels).
    static constexpr QSize pictureSize{192, 108};
    static QRect pictureRect(const QRect &cell);
    // Every cell's size, for `font`.
    static QSize cellSize(const QFont &font);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    void paintPicture(QPainter &painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index, const QRect &picture) const;
    void paintMarks(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    const QRect &picture) const;
    void paintTexts(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    const QRect &cell, const QRect &picture) const;
};
