#pragma once

#include <QWidget>

#include <functional>

// A frameless window that hangs below (or above) an anchor such as the tray icon and holds the
// popover's content. It shows and hides only when told; Esc asks its owner to close it.
class Popover : public QWidget
{
    Q_OBJECT

public:
    explicit Popover(QWidget *parent = nullptr);

    void setContentView(QWidget *view);
    // Makes the content on first use, so that a popover nobody opens costs no widgets.
    void setContentLoader(std::function<QWidget *()> loader);
    // The content, made first if it is still to be made.
    QWidget *contentView();
    bool isContentLoaded() const { return content != nullptr; }
    // Deletes the content of a popover that is not shown; the loader makes it again when it is
    // next needed. Nothing happens while the popover is shown or without a loader.
    void releaseContent();

    // Shows the popover next to `anchor` (global coordinates): below it, or above it when the
    // anchor sits in the lower half of its screen, always wholly on that screen.
    void showRelativeToRect(const QRect &anchor);
    // Hides the popover; closing one that is not shown does nothing.
    void close();
    bool isShown() const { return isVisible(); }

    // Where the popover goes for `anchor` on a screen whose free area is `available`.
    static QPoint placement(const QRect &anchor, const QSize &size, const QRect &available);

signals:
    void closeRequested();
    // The popover was shown, or hidden.
    void shown();
    void hidden();
    // releaseContent() deleted the content.
    void contentReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Moves the popover to where it hangs from `shownAnchor`.
    void place();

    QWidget *content = nullptr;
    QRect shownAnchor;
    std::function<QWidget *()> contentLoader;
};
