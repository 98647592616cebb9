#pragma once

#include <QString>

#include <optional>

// GVariant's text format for strings, as gsettings reads and prints values.
class GVariantText
{
public:
    GVariantText() = delete;

    // A string literal that parses back to exactly `text`, whatever quotes, backslashes or
    // control characters it holds.
    static QString stringLiteral(const QString &text);
    // The string a literal stands for, in either quote style ('...' or "..."); absent when
    // `literal` (surrounding white space aside) is not one string literal.
    static std::optional<QString> parseString(const QString &literal);
};
