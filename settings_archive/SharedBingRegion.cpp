#include "SharedBingRegion.h"

const QHash<QString, QString> &SharedBingRegion::regions()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("Argentina"), QStringLiteral("AR")},
        {QStringLiteral("Australia"), QStringLiteral("AU")},
        {QStringLiteral("Austria"), QStringLiteral("AT")},
        {QStringLiteral("Belgium"), QStringLiteral("BE")},
        {QStringLiteral("Brazil"), QStringLiteral("BR")},
        {QStringLiteral("Canada"), QStringLiteral("CA")},
        {QStringLiteral("Chile"), QStringLiteral("CL")},
        {QStringLiteral("Denmark"), QStringLiteral("DK")},
        {QStringLiteral("Finland"), QStringLiteral("FI")},
        {QStringLiteral("France"), QStringLiteral("FR")},
        {QStringLiteral("Germany"), QStringLiteral("DE")},
        {QStringLiteral("Hong Kong SAR"), QStringLiteral("HK")},
        {QStringLiteral("India"), QStringLiteral("IN")},
        {QStringLiteral("Indonesia"), QStringLiteral("ID")},
        {QStringLiteral("Italy"), QStringLiteral("IT")},
        {QStringLiteral("Japan"), QStringLiteral("JP")},
        {QStringLiteral("Korea"), QStringLiteral("KR")},
        {QStringLiteral("Malaysia"), QStringLiteral("MY")},
        {QStringLiteral("Mexico"), QStringLiteral("MX")},
        {QStringLiteral("Netherlands"), QStringLiteral("NL")},
        {QStringLiteral("New Zealand"), QStringLiteral("NZ")},
        {QStringLiteral("Norway"), QStringLiteral("NO")},
        {QStringLiteral("China"), QStringLiteral("CN")},
        {QStringLiteral("Poland"), QStringLiteral("PL")},
        {QStringLiteral("Portugal"), QStringLiteral("PT")},
        {QStringLiteral("Philippines"), QStringLiteral("PH")},
        {QStringLiteral("Russia"), QStringLiteral("RU")},
        {QStringLiteral("Saudi Arabia"), QStringLiteral("SA")},
        {QStringLiteral("South Africa"), QStringLiteral("ZA")},
        {QStringLiteral("Spain"), QStringLiteral("ES")},
        {QStringLiteral("Sweden"), QStringLiteral("SE")},
        {QStringLiteral("Switzerland"), QStringLiteral("CH")},
        {QStringLiteral("Taiwan"), QStringLiteral("TW")},
        {QStringLiteral("Turkey"), QStringLiteral("TR")},
        {QStringLiteral("United Kingdom"), QStringLiteral("GB")},
        {QStringLiteral("United States"), QStringLiteral("US")},
    };
    return table;
}
