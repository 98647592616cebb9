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

    QStringView finalName = QStringView(fileName).chopped(temporarySuffixLength);
    if (finalName.endsWith(u".jpg"))
        finalName.chop(4);
    else if (finalName.endsWith(u".json"))
        finalName.chop(5);
    else
        return false;
    if (finalName.size() < dateLength || !DateText::toDate(finalName.first(dateLength)).isValid())
        return false;
    const QStringView region = finalName.sliced(dateLength);
    if (region.isEmpty())
        return true;
    return region.size() > 1 && region.front() == u'_' && isNamePart(region.sliced(1).toString());
}
