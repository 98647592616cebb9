#include "StorageNames.h"

#include "DateText.h"

#include <QDir>

namespace {

constexpr qsizetype temporarySuffixLength = 7; // "." and six characters
constexpr qsizetype dateLength = 10;           // "yyyy-MM-dd"

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

bool StorageNames::isUsableFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

bool StorageNames::isNamePart(const QString &text)
{
    if (text == u"." || text == u"..")
        return false;
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool StorageNames::isTemporaryName(const QString &fileName)
{
    if (fileName.size() <= temporarySuffixLength)
        return false;
    const QStringView suffix = QStringView(fileName).last(temporarySuffixLength);
    if (suffix.front() != u'.' ||
        !std::all_of(suffix.begin() + 1, suffix.end(), isAsciiLetterOrDigit))
        return false;

    return parseStoredName(QStringView(fileName).chopped(temporarySuffixLength)).has_value();
}

std::optional<StorageNames::StoredName> StorageNames::parseStoredName(QStringView fileName)
{
    QStringView stem = fileName;
    if (stem.endsWith(u".jpg"))
        stem.chop(4);
    else if (stem.endsWith(u".json"))
        stem.chop(5);
    else
        return std::nullopt;
    if (stem.size() < dateLength)
        return std::nullopt;
    const QDate day = DateText::toDate(stem.first(dateLength));
    if (!day.isValid())
        return std::nullopt;
    const QStringView region = stem.sliced(dateLength);
    if (region.isEmpty())
        return StoredName{day, {}};
    if (region.size() < 2 || region.front() != u'_' || !isNamePart(region.sliced(1).toString()))
        return std::nullopt;
    return StoredName{day, region.sliced(1).toString()};
}
