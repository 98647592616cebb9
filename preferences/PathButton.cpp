#include "PathButton.h"

#include "ButtonTitle.h"
#include "PlainToolTip.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

// An average character of a path. A CJK font's own average is that of its full-width glyphs,
// twice a Latin letter's, which would make the button twice as wide for the same path.
int pathCharacterWidth(const QFontMetrics &metrics)
{
    return std::min(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('x')));
}

} // namespace

PathButton::PathButton(QWidget *parent) : QPushButton(parent) {}

void PathButton::setPath(const QString &path)
{
    fullPath = path;
    noPathTitle.clear();
    // Plain text: a folder named like markup shows as it is named.
    setToolTip(plainToolTip(path));
    setAccessibleName(path);
    updateGeometry();
    refit();
}

void PathButton::showNoPath(const QString &title)
{
    fullPath.clear();
    noPathTitle = title;
    setToolTip(plainToolTip(title));
    setAccessibleName(title);
    updateGeometry();
    refit();
}

QString PathButton::elided(const QString &path, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(path, Qt::ElideMiddle, std::max(width, 0));
}

int PathButton::padding() const
{
    // And room on both sides, so that the text does not run into the frame.
    return ButtonTitle::stylePadding(*this) + 2 * fontMetrics().horizontalAdvance(QLatin1Char('x'));
}

QSize PathButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int text =
        std::min(metrics.horizontalAdvance(fullPath.isEmpty() ? noPathTitle : fullPath),
                 pathCharacterWidth(metrics) * widestCharacters);
    QSize hint = QPushButton::sizeHint();
    hint.setWidth(text + padding());
    return hint;
}

QSize PathButton::minimumSizeHint() const
{
    QSize hint = QPushButton::minimumSizeHint();
    hint.setWidth(std::min(sizeHint().width(), pathCharacterWidth(fontMetrics()) * 12 + padding()));
    return hint;
}

void PathButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    refit();
}

void PathButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void PathButton::refit()
{
    const QFontMetrics metrics = fontMetrics();
    const int room = width() - padding();
    if (fullPath.isEmpty()) {
        setText(ButtonTitle::literal(noPathTitle));
        return;
    }
    // elidedText measures finer than horizontalAdvance; a path that sizeHint made room for
    // shows whole.
    const QString shown =
        metrics.horizontalAdvance(fullPath) <= room ? fullPath : elided(fullPath, metrics, room);
    setText(ButtonTitle::literal(shown));
}
