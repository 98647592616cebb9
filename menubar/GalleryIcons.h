#pragma once

#include <QColor>
#include <QIcon>

class QPainter;
class QRectF;

// The gallery's symbols, drawn in a given colour at every size and scale, so that they read on
// the dark bar over a picture as in a menu of a light or dark theme, with or without an icon
// theme installed.
class GalleryIcons
{
public:
    GalleryIcons() = delete;

    enum class Symbol {
        Show,        // a screen: make the day the desktop picture
        Favourite,   // a star; filled when the day is one
        Hide,        // an eye; struck through when the day is hidden
        ImageViewer, // a picture with an arrow out of it
        Page,        // a globe: the day's page on the web
        Refused,     // a picture struck through: the placeholder of a picture that fails the check
    };

    // The symbol as an icon; with `checkedFilled`, its On state is the filled (or struck)
    // form, for a toggling button.
    static QIcon icon(Symbol symbol, QColor colour, bool checkedFilled = false);
    // Draws the symbol into `box`; `filled` as for the On state.
    static void paint(QPainter &painter, Symbol symbol, const QRectF &box, QColor colour,
                      bool filled = false);
};
