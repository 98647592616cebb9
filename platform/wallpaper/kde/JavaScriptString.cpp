#include "JavaScriptString.h"

QString JavaScriptString::literal(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'"':
            out += QLatin1String("\\\"");
            continue;
        case u'\\':
            out += QLatin1String("\\\\");
            continue;
        case u'\n':
            out += QLatin1String("\\n");
            continue;
        case u'\r':
            out += QLatin1String("\\r");
            continue;
        case u'\t':
            out += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        // '/', '<' and '>' keep "</script>" and "-->" from meaning anything to an embedder;
        // '\'' and '`' keep the text inert should it ever land in another kind of quotes.
        const bool plain = unit >= 0x20 && unit < 0x7f && unit != u'/' && unit != u'<' &&
                           unit != u'>' && unit != u'\'' && unit != u'`';
        if (plain)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(uint(unit), 4, 16, QLatin1Char('0'));
    }
    out += QLatin1Char('"');
    return out;
}
