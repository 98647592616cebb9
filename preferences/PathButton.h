#pragma once

#include <QPushButton>

class QFontMetrics;

// A button showing a folder's path: shortened in the middle to the button's width, so that
// both ends stay readable and a long path never makes the window wider than the screen. The
// whole path is the tooltip and the accessible name; '&' shows as it is.
class PathButton : public QPushButton
{
    Q_OBJECT

public:
    // The widest the button asks to be, in average characters of its font.
    static constexpr int widestCharacters = 60;

    explicit PathButton(QWidget *parent = nullptr);

    void setPath(const QString &path);
    // Shows `title` where no usable path is (the button then keeps no path).
    void showNoPath(const QString &title);
    QString path() const { return fullPath; }

    // `path` shortened in the middle with "…" to fit in `width` pixels.
    static QString elided(const QString &path, const QFontMetrics &metrics, int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the style puts around the text, and a margin.
    int padding() const;
    void refit();

    QString fullPath;
    QString noPathTitle;
};
