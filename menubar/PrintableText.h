#pragma once

#include <QString>
#include <QStringView>

// Text that came from outside (a command-line argument, a caller on the bus) made safe to quote
// in a message on a terminal: control characters, which could move the cursor or change the
// terminal's state, are written as \xHH or \uHHHH, and a backslash as two.
class PrintableText
{
public:
    PrintableText() = delete;

    static QString of(QStringView text)
    {
        QString printable;
        printable.reserve(text.size());
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code == u'\\')
                printable += QStringLiteral("\\\\");
            else if (code < 0x20 || code == 0x7f)
                printable += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
            else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                     c.category() == QChar::Separator_Line ||
                     c.category() == QChar::Separator_Paragraph)
                printable += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
            else
                printable += c;
        }
        return printable;
    }
};
