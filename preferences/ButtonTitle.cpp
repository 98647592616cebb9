#include "ButtonTitle.h"

#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

QString ButtonTitle::literal(const QString &text)
{
    QString title = text;
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

int ButtonTitle::stylePadding(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    return button.style()
        ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button)
        .width();
}
