#include "ApplicationTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslations, "lumivale.translations", QtWarningMsg)

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");
const QString filePrefix = QStringLiteral("lumivale_");
// Marks the translators this class installed, so a later call finds and replaces them.
const QString translatorName = QStringLiteral("ApplicationTranslations");

bool speaksSourceLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

bool sameLanguageAndScript(const QLocale &wanted, const QLocale &offered)
{
    return wanted.language() == offered.language() && wanted.script() == offered.script();
}

void removeInstalled(QCoreApplication &application)
{
    const QList<QTranslator *> installed =
        application.findChildren<QTranslator *>(translatorName, Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads a translation into a translator owned by the application and installs it; gives the
// file it loaded, or an empty text. `directory` empty: `name` is the whole path. The language
// is already the one chosen, so only NAME.qm and NAME are tried, not NAME cut at each "_".
QString installFile(QCoreApplication &application, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(&application);
    translator->setObjectName(translatorName);
    if (!translator->load(name, directory, QStringLiteral("")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return {};
    }
    return translator->filePath();
}

} // namespace

QStringList ApplicationTranslations::availableLanguages()
{
    QStringList languages;
    // Compared by hand: a name filter would bring in the regular expression library.
    const QStringList files = QDir(resourceFolder).entryList(QDir::Files);
    for (const QString &file : files) {
        if (file.startsWith(filePrefix) && file.endsWith(QLatin1String(".qm")))
            languages.append(file.mid(filePrefix.size()).chopped(3));
    }
    return languages;
}

QString ApplicationTranslations::chooseLanguage(const QStringList &preferred,
                                                const QStringList &available)
{
    for (const QString &tag : preferred) {
        const QLocale wanted(tag);
        if (speaksSourceLanguage(wanted))
            return {};
        // The tag itself, then shorter: zh_Hans_CN, zh_Hans, zh.
        QString name = tag;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (available.contains(name))
                return name;
            name.truncate(qMax(0, int(name.lastIndexOf(QLatin1Char('_')))));
        }
        // The region the language is most used in: "zh" means zh_CN, "pt" pt_BR.
        if (available.contains(wanted.name()))
            return wanted.name();
        for (const QString &language : available)
            if (sameLanguageAndScript(wanted, QLocale(language)))
                return language;
    }
    return {};
}

QStringList ApplicationTranslations::install(QCoreApplication &application, const QLocale &locale)
{
    removeInstalled(application);
    const QString language = chooseLanguage(locale.uiLanguages(), availableLanguages());
    qCDebug(lcTranslations) << "preferred" << locale.uiLanguages() << "chosen" << language;
    if (language.isEmpty())
        return {};

    QStringList loaded;
    // Qt's first: a translator installed later is asked first, so ours win wherever both
    // know a text.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString qt = installFile(application, QStringLiteral("qtbase_") + language, qtFolder);
    if (qt.isEmpty())
        qCDebug(lcTranslations) << "no Qt translation for" << language << "in" << qtFolder;
    else
        loaded.append(qt);

    const QString ours = installFile(
        application, resourceFolder + QLatin1Char('/') + filePrefix + language, QString());
    if (ours.isEmpty())
        qCWarning(lcTranslations) << "could not load the translation for" << language;
    else
        loaded.append(ours);
    return loaded;
}
