#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The translations of the on-screen texts: ours, embedded as :/i18n/lumivale_<language>.qm,
// and Qt's own (qtbase) for the texts of standard dialogs, both in the same language so the
// application never speaks two at once. English is the source language and has no file.
class ApplicationTranslations
{
public:
    ApplicationTranslations() = delete;

    // Installs the translations that suit `locale` in `application`, replacing those an
    // earlier call installed. Gives the files loaded (none when English suits best).
    static QStringList install(QCoreApplication &application,
                               const QLocale &locale = QLocale::system());

    // The language among `available` ("de", "pt_BR"...) that serves the first of the
    // `preferred` languages (BCP 47 tags, most wanted first, as QLocale::uiLanguages gives
    // them) it can serve at all, or an empty text when English comes first or nothing fits.
    // A region or script that has no file of its own falls back to another region of the
    // same language and script (pt_PT gets pt_BR, zh_SG gets zh_CN; zh_TW gets nothing).
    static QString chooseLanguage(const QStringList &preferred, const QStringList &available);

    // The languages whose translations are embedded.
    static QStringList availableLanguages();
};
