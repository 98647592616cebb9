#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <chrono>

// What the desktop shows, read back as pixels: grim under Wayland, the X root window
// (ImageMagick's import) under X11.
class DesktopPixels
{
public:
    struct Expectation
    {
        QRect screen;
        QColor colour;
    };

    DesktopPixels() = delete;

    // The whole desktop in its own coordinates; a null image when it cannot be read.
    static QImage grab();
    // Colours as a desktop shows a JPEG of that colour: equal within a small tolerance.
    static bool looksLike(QColor shown, QColor expected);
    // Whether `colour` fills more than a fifth of `area` (every fourth pixel of every fourth
    // row looked at): a picture shown in a window.
    static bool fillsAFifth(const QImage &area, QColor colour);
    // Waits until the centre of each screen shows its colour (desktops redraw in their own
    // time) and says what the screens showed last, for the failure message.
    static bool waitFor(const QList<Expectation> &expected, QString *shown,
                        std::chrono::milliseconds patience = std::chrono::seconds(15));
};
