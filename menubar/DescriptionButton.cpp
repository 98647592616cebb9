#include "DescriptionButton.h"

#include "ButtonTitle.h"
#include "PlainToolTip.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace {

const QString ellipsis = QStringLiteral("…");

// `line` with "…" at its end, shortened so that both fit in `width`.
QString withEllipsis(const QString &line, const QFontMetrics &metrics, int width)
{
    const int room = std::max(0, width - metrics.horizontalAdvance(ellipsis));
    QString shortened = metrics.elidedText(line, Qt::ElideRight, room);
    if (shortened.endsWith(ellipsis))
        return shortened;
    while (shortened.endsWith(QLatin1Char(' ')))
        shortened.chop(1);
    return shortened + ellipsis;
}

} // namespace

DescriptionButton::DescriptionButton(QWidget *parent) : QPushButton(parent) {}

void DescriptionButton::setDescription(const QString &description)
{
    if (!hintTaken) {
        hint = toolTip();
        hintTaken = true;
    }
    fullText = description;
    refit();
}

void DescriptionButton::show(QPushButton *button, const QString &description)
{
    if (auto *fitting = qobject_cast<DescriptionButton *>(button))
        fitting->setDescription(description);
    else
        button->setText(ButtonTitle::literal(description));
}

QStringList DescriptionButton::fittedLines(const QString &text, const QFont &font, int width,
                                           int lines, bool *wasCut)
{
    QStringList fitted;
    if (wasCut)
        *wasCut = false;
    if (lines <= 0)
        return fitted;
    const QFontMetrics metrics(font);
    // Every character takes at least a pixel, so no more of a paragraph can show than this;
    // laying out the rest of a huge text would only cost time.
    const qsizetype shownAtMost = qsizetype(lines + 1) * std::max(width, 1);
    bool more = false;
    qsizetype start = 0;
    while (start <= text.size() && !more) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString paragraph = text.mid(start, std::min(end - start, shownAtMost));
        start = end + 1;
        if (paragraph.isEmpty()) {
            fitted.append(QString());
        } else {
            QTextLayout layout(paragraph, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString part = paragraph.mid(line.textStart(), line.textLength());
                // Where a line breaks, its trailing spaces only widen it.
                if (line.textStart() + line.textLength() < paragraph.size())
                    while (part.endsWith(QLatin1Char(' ')))
                        part.chop(1);
                fitted.append(part);
                if (fitted.size() > lines)
                    break;
            }
            layout.endLayout();
        }
        more = fitted.size() > lines || (fitted.size() == lines && start <= text.size());
    }
    if (more) {
        fitted = fitted.mid(0, lines);
        fitted.last() = withEllipsis(fitted.last(), metrics, width);
    }
    if (wasCut)
        *wasCut = more;
    return fitted;
}

void DescriptionButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

int DescriptionButton::textWidth() const
{
    const int padding = ButtonTitle::stylePadding(*this);
    const int widest = maximumWidth() < QWIDGETSIZE_MAX ? maximumWidth() : 320 + padding;
    return std::max(1, widest - padding);
}

void DescriptionButton::refit()
{
    const QStringList lines = fittedLines(fullText, font(), textWidth(), maximumLines, &cut);
    setText(ButtonTitle::literal(lines.join(QLatin1Char('\n'))));
    // Plain text: a description holding markup shows it as it is written.
    setToolTip(cut ? plainToolTip(fullText) : hint);
    setAccessibleName(fullText);
}
