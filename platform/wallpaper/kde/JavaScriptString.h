#pragma once

#include <QString>

// Puts text into a script as data, never as code.
class JavaScriptString
{
public:
    JavaScriptString() = delete;

    // A double-quoted JavaScript string literal that evaluates to `text`. The literal is
    // printable ASCII only: quotes, backslashes, '/', '<', '>', control characters and every
    // non-ASCII code unit (line and paragraph separators included) are escaped, and only with
    // the escapes JSON shares with JavaScript, so a JSON parser reads it back as well.
    static QString literal(const QString &text);
};
