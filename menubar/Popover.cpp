#include "Popover.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

// Room between the anchor and the popover, and between the popover and the screen's edge.
constexpr int gap = 4;

} // namespace

Popover::Popover(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("popover"));
    setAccessibleName(QStringLiteral("Lumivale"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    // As large as its content, always: a longer description makes it taller, never wider. A
    // window whose least and largest sizes agree is also what Wayland compositors such as sway
    // and Hyprland float instead of tiling.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Popover::setContentView(QWidget *view)
{
    if (content)
        layout()->removeWidget(content);
    content = view;
    layout()->addWidget(view);
}

void Popover::setContentLoader(std::function<QWidget *()> loader)
{
    contentLoader = std::move(loader);
}

QWidget *Popover::contentView()
{
    if (!content && contentLoader)
        setContentView(contentLoader());
    return content;
}

void Popover::releaseContent()
{
    if (!content || !contentLoader || isVisible())
        return;
    layout()->removeWidget(content);
    delete std::exchange(content, nullptr);
    emit contentReleased();
}

void Popover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit shown();
}

void Popover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

void Popover::showRelativeToRect(const QRect &anchor)
{
    contentView();
    adjustSize();
    shownAnchor = anchor;
    place();
    show();
    raise();
    activateWindow();
}

void Popover::place()
{
    QScreen *screen = QGuiApplication::screenAt(shownAnchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), size());
    move(placement(shownAnchor, size(), available));
}

void Popover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The content grew or shrank while shown (a longer description, the welcome row going):
    // it stays hanging from its anchor and on the screen, where a window manager might
    // otherwise put the resized window anywhere.
    if (isVisible() && shownAnchor.isValid())
        place();
}

void Popover::close()
{
    hide();
}

QPoint Popover::placement(const QRect &anchor, const QSize &size, const QRect &available)
{
    const QRect free = available.adjusted(gap, gap, -gap, -gap);
    int x = anchor.center().x() - size.width() / 2;
    int y = anchor.center().y() <= available.center().y() ? anchor.bottom() + 1 + gap
                                                          : anchor.top() - gap - size.height();
    x = std::clamp(x, free.left(), std::max(free.left(), free.right() + 1 - size.width()));
    y = std::clamp(y, free.top(), std::max(free.top(), free.bottom() + 1 - size.height()));
    return {x, y};
}

void Popover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Popover::paintEvent(QPaintEvent *)
{
    // Without a frame from the window manager, a hairline keeps the popover apart from what
    // lies behind it.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
