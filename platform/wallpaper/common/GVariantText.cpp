/*
 * Turns a QString into GVariant's quoted text and back, one character at a time and without
 * keeping state. The writer uses single quotes and a small set of escapes. The reader takes either
 * quote and more escapes than the writer produces, and gives nullopt as soon as the text cannot be
 * one literal.
 */
#include "GVariantText.h"

QString GVariantText::stringLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '\'':
            literal += QLatin1String("\\'");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        case '\t':
            literal += QLatin1String("\\t");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

std::optional<QString> GVariantText::parseString(const QString &literal)
{
    const QString trimmed = literal.trimmed();
    // A lone quote would otherwise pass as both its opening and its closing quote.
    if (trimmed.size() < 2)
        return std::nullopt;
    const QChar quote = trimmed.front();
    if ((quote != QLatin1Char('\'') && quote != QLatin1Char('"')) || trimmed.back() != quote)
        return std::nullopt;

    QString text;
    const qsizetype end = trimmed.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = trimmed.at(i);
        // A bare quote before the last one, as in 'a' 'b', means more than one literal.
        if (c == quote)
            return std::nullopt;
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        // The backslash escapes the final quote, which leaves the literal unclosed.
        if (++i >= end)
            return std::nullopt;
        // Serves only to pick the case: a character outside Latin-1 becomes 0 here, and the
        // default branch copies the original.
        const char escaped = trimmed.at(i).toLatin1();
        switch (escaped) {
        case 'a':
            text += QLatin1Char('\a');
            break;
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'v':
            text += QLatin1Char('\v');
            break;
        case 'u':
        case 'U': {
            const qsizetype digits = escaped == 'u' ? 4 : 8;
            if (i + digits >= end)
                return std::nullopt;
            bool ok = false;
            const uint code = trimmed.mid(i + 1, digits).toUInt(&ok, 16);
            if (!ok || code > 0x10ffff)
                return std::nullopt;
            const char32_t character = code;
            text += QString::fromUcs4(&character, 1);
            i += digits;
            break;
        }
        default:
            // Any other escaped character stands for itself: \\ \' \" and the rest.
            text += trimmed.at(i);
        }
    }
    return text;
}
