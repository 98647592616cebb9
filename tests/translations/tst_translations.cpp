// The translations as the application uses them: the .ts files read as the list of every
// source text, the .qm files embedded in the program and installed by ApplicationTranslations,
// lupdate run over the sources, the real popover, controller and preferences window offscreen,
// and a fresh process started under each locale setting of the environment. The desktop,
// browser, task bar and login items are the recording stand-ins: what they would do is not
// what this suite looks at.
#include "ApplicationTranslations.h"
#include "DateText.h"
#include "FakeArchive.h"
#include "MainInterface.h"
#include "NetworkHttpClient.h"
#include "PreferencesWindowController.h"
#include "RecordingWallpaperBackend.h"
#include "SharedPreferences.h"
#include "StandInServices.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// One <message> element of a .ts file, with the name of the context that encloses it.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete"; empty when done
};

// What readTs() found. Check `error` before using `messages`: after an XML error the list still
// holds the messages read up to that point.
struct TsFile
{
    QString error;
    QList<Message> messages;
};

// Reads the file as a stream of tokens. A context's name comes before its messages, so the last
// name seen is kept and copied into each message that follows. Elements not handled here, such as
// locations and comments, are passed over.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = path + QStringLiteral(": ") + file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // The message is complete only at its end tag, after its source and translation have been
        // read. readElementText() consumes the end tags of those children, so they do not turn up
        // here.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            ts.messages.append(message);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from empty fields, so that a message without a translation or a type does not
            // inherit the one before it.
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes belong to the current start tag, so they are taken before
            // readElementText() moves the reader past it.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms would be <numerusform> children; none of our texts has plurals.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// The folder is a string literal set by the build and joined to the file name at compile time;
// "de" gives lumivale_de.ts in that folder.
QString tsPath(const QString &language)
{
    return QStringLiteral(LUMIVALE_TS_DIR "/lumivale_") + language + QStringLiteral(".ts");
}

// Names a message in failure output, for instance: Context "Source" -> "Translation".
QString describe(const Message &message)
{
    return message.context + QStringLiteral(" \"") + message.source + QStringLiteral("\" -> \"") +
           message.translation + QLatin1Char('"');
}

// Collects the markers that QString::arg() replaces, such as %1 or %L1. Being a set, it ignores
// order and repetition: "%2 of %1" matches "%1: %2". But %1 and %L1 count as different markers.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Accelerator marks: a single "&" before a character ("&&" is a plain ampersand).
int accelerators(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Skips the second half of a pair so that it is not counted by itself: "&Save && close"
        // gives 1. A single "&" at the very end counts as a mark too.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

// Accepts the single character and three dots alike, so a text and its translation may differ in
// which one they use.
bool endsWithEllipsis(const QString &text)
{
    return text.endsWith(QStringLiteral("…")) || text.endsWith(QLatin1String("..."));
}

// The second form is the full-width colon used in Chinese and Japanese text.
bool endsWithColon(const QString &text)
{
    return text.endsWith(QLatin1Char(':')) || text.endsWith(QStringLiteral("："));
}

// The build passes the language codes as one string separated by spaces; doubled or trailing
// spaces add no empty entry.
QStringList languages()
{
    return QStringLiteral(LUMIVALE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Searches all descendants by object name. The result is null when the name or the widget type
// does not match, so callers check it before use; the warning tells which name was missing.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

} // namespace

// Qt Test runs the slots in the order declared here, and a slot with a _data partner once for each
// of its rows. Installed translations belong to the whole application, so they would carry over
// from one run to the next without cleanup().
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void everyLanguageIsEmbedded();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void translationsKeepTheTextsShape_data();
    void translationsKeepTheTextsShape();
    void tsFilesFollowTheSources();
    void chooseLanguage_data();
    void chooseLanguage();
    void environmentChoosesTheLanguage_data();
    void environmentChoosesTheLanguage();
    void applicationSpeaksGerman();
};

// Runs after each test function and each data row, failed ones included, and returns the
// application to its English source texts.
void TranslationsTest::cleanup()
{
    ApplicationTranslations::install(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TranslationsTest::everyLanguageIsEmbedded()
{
    QStringList embedded = ApplicationTranslations::availableLanguages();
    QStringList expected = languages();
    // Sorted on both sides, so that only the content counts. A language that is listed but not
    // embedded fails, and so does one embedded but not listed.
    embedded.sort();
    expected.sort();
    QCOMPARE(embedded, expected);
}

// One row for each language, so a failure names its language and the others still run.
void TranslationsTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Checks the .ts file first and then the embedded .qm through the running application, so a
// translation that is finished but did not reach the program fails as well.
void TranslationsTest::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // A file that parses but holds no messages would otherwise pass, since the loops below would
    // have nothing to check.
    QVERIFY(!ts.messages.isEmpty());
    for (const Message &message : ts.messages) {
        // A text new in the code comes in unfinished; one gone from it stays as vanished or
        // obsolete until the next refresh drops it.
        QVERIFY2(message.type.isEmpty(),
                 qPrintable(message.type + QStringLiteral(": ") + describe(message)));
        // A message marked as done can still be blank, and spaces alone do not count as a
        // translation.
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(describe(message)));
    }

    const QStringList loaded =
        ApplicationTranslations::install(*QCoreApplication::instance(), QLocale(language));
    // The resource path under which install() is expected to report the application's own file,
    // for German ":/i18n/lumivale_de.qm".
    const QString ours = QStringLiteral(":/i18n/lumivale_") + language + QStringLiteral(".qm");
    QVERIFY2(loaded.contains(ours), qPrintable(loaded.join(QLatin1Char(' '))));
    // Qt's own texts (dialog buttons, the file chooser) in the same language.
    QVERIFY2(loaded.size() == 2 &&
                 QFileInfo(loaded.constFirst()).fileName().startsWith(QLatin1String("qtbase_")),
             qPrintable(loaded.join(QLatin1Char(' '))));
    // Through the application, as tr() asks: the embedded file says what the .ts says.
    for (const Message &message : ts.messages)
        QCOMPARE(QCoreApplication::translate(qPrintable(message.context),
                                             message.source.toUtf8().constData()),
                 message.translation);
}

// Uses the same rows, one for each language.
void TranslationsTest::translationsKeepTheTextsShape_data()
{
    everyTextIsTranslated_data();
}

// Compares features of each text that must survive translation whatever the wording: markers,
// accelerators, and a closing ellipsis or colon.
void TranslationsTest::translationsKeepTheTextsShape()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    for (const Message &message : ts.messages) {
        // Kept in a variable because the checks below pass a pointer into these bytes as their
        // message.
        const QByteArray what = describe(message).toUtf8();
        // A marker lost in translation would drop a value from the text, and an extra one would
        // show up as a literal %2.
        QCOMPARE(placeholders(message.translation), placeholders(message.source));
        // One keyboard accelerator where the English has one, none where it has none.
        QVERIFY2(accelerators(message.translation) == accelerators(message.source),
                 what.constData());
        // "…" promises a dialog (or a wait); a form label ends in a colon.
        QVERIFY2(endsWithEllipsis(message.translation) == endsWithEllipsis(message.source),
                 what.constData());
        QVERIFY2(endsWithColon(message.translation) == endsWithColon(message.source),
                 what.constData());
    }
}

// Extracts the texts from the sources into a scratch file and compares them with every .ts file in
// both directions. The project's own .ts files are only read.
void TranslationsTest::tsFilesFollowTheSources()
{
    if (!QFileInfo(QStringLiteral(LUMIVALE_LUPDATE)).isExecutable())
        QSKIP("lupdate is not installed (qt6-l10n-tools)");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // lupdate merges into a file that already exists, so a new path is needed to get only what the
    // sources hold now. The language in the name does not matter, because only contexts and source
    // texts are compared.
    const QString fresh = scratch.filePath(QStringLiteral("lumivale_de.ts"));
    QStringList arguments =
        QStringLiteral(LUMIVALE_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The "@" makes lupdate read the list of sources from that file instead of taking each path as
    // an argument.
    arguments << QStringLiteral("-silent")
              << QStringLiteral("@") + QStringLiteral(LUMIVALE_LUPDATE_SOURCES)
              << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    // Puts the error output into the same stream, so that readAll() below can show why a run
    // failed.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUMIVALE_LUPDATE), arguments);
    QVERIFY(lupdate.waitForStarted());
    // Allows two minutes. After kill() the second wait lets the process end before its QProcess is
    // destroyed.
    if (!lupdate.waitForFinished(120000)) {
        lupdate.kill();
        lupdate.waitForFinished();
        QFAIL("lupdate did not finish");
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    // Reduces a file to its pairs of context and source text, leaving out translation and type. An
    // entry that is merely marked as vanished therefore still counts as in the file, and is
    // reported below as gone from the code.
    const auto texts = [](const TsFile &ts) {
        QSet<QString> set;
        for (const Message &message : ts.messages)
            set.insert(message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"'));
        return set;
    };
    const TsFile current = readTs(fresh);
    QVERIFY2(current.error.isEmpty(), qPrintable(current.error));
    const QSet<QString> inCode = texts(current);
    // If nothing was extracted, every entry of every .ts file would look outdated; stopping here
    // points at the extraction instead.
    QVERIFY(!inCode.isEmpty());
    for (const QString &language : languages()) {
        const TsFile ts = readTs(tsPath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        const QSet<QString> inFile = texts(ts);
        // With A and B in the code and B and C in the file, A is missing and C is gone.
        QStringList missing = (inCode - inFile).values();
        QStringList gone = (inFile - inCode).values();
        // QSet has no fixed order; sorting keeps the failure message the same from run to run.
        missing.sort();
        gone.sort();
        QVERIFY2(missing.isEmpty() && gone.isEmpty(),
                 qPrintable(QStringLiteral("lumivale_%1.ts is behind the code (refresh with the "
                                           "update_translations target); not in it: [%2]; no "
                                           "longer in the code: [%3]")
                                .arg(language, missing.join(QStringLiteral(", ")),
                                     gone.join(QStringLiteral(", ")))));
    }
}

// Each row pairs a list of languages, most wanted first, with the code expected from it. An empty
// code means that the program stays in English.
void TranslationsTest::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");

    // Gives the list as Qt builds it for a locale. QLocale writes these names with hyphens, as in
    // "pt-BR", while the expected codes have the underscores of the file names, so the rows also
    // cover matching the two spellings.
    const auto ui = [](const char *name) {
        return QLocale(QLatin1String(name)).uiLanguages();
    };
    QTest::newRow("German in Germany") << ui("de_DE") << QStringLiteral("de");
    QTest::newRow("German in Switzerland") << ui("de_CH") << QStringLiteral("de");
    QTest::newRow("French in Canada") << ui("fr_CA") << QStringLiteral("fr");
    QTest::newRow("Spanish in Mexico") << ui("es_MX") << QStringLiteral("es");
    QTest::newRow("Japanese") << ui("ja_JP") << QStringLiteral("ja");
    QTest::newRow("Brazilian Portuguese") << ui("pt_BR") << QStringLiteral("pt_BR");
    QTest::newRow("Portuguese in Portugal") << ui("pt_PT") << QStringLiteral("pt_BR");
    // Written by hand, because a list made from a locale can hold more specific names beside the
    // bare language.
    QTest::newRow("Portuguese alone")
        << QStringList{QStringLiteral("pt")} << QStringLiteral("pt_BR");
    QTest::newRow("Simplified Chinese") << ui("zh_CN") << QStringLiteral("zh_CN");
    QTest::newRow("Chinese alone") << QStringList{QStringLiteral("zh")} << QStringLiteral("zh_CN");
    QTest::newRow("Simplified Chinese in Singapore") << ui("zh_SG") << QStringLiteral("zh_CN");
    // Traditional script: Simplified is not the same writing, so English it is.
    QTest::newRow("Traditional Chinese") << ui("zh_TW") << QString();
    QTest::newRow("Chinese, Hong Kong") << ui("zh_HK") << QString();
    // Italian has no translation here, so the next language wanted is taken. Embedding an Italian
    // one would change the result of this row.
    QTest::newRow("Italian, then French") << (ui("it_IT") + ui("fr_FR")) << QStringLiteral("fr");
    QTest::newRow("Portuguese (Portugal) before French")
        << (ui("pt_PT") + ui("fr_FR")) << QStringLiteral("pt_BR");
    // English is the source language: asked for first, no translation at all.
    QTest::newRow("English, then German") << (ui("en_GB") + ui("de_DE")) << QString();
    // English ends the search even in the middle of the list: Italian is passed over, and German
    // after it is not reached.
    QTest::newRow("Italian, English, German")
        << (ui("it_IT") + ui("en_US") + ui("de_DE")) << QString();
    // The C locale names no language to translate into, and the empty list below asks for none;
    // both stay in English.
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QString();
    QTest::newRow("nothing") << QStringList{} << QString();
}

// Exercises the choice alone, against the languages really embedded, so the rows depend on which
// ones the build includes.
void TranslationsTest::chooseLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(ApplicationTranslations::chooseLanguage(preferred,
                                                     ApplicationTranslations::availableLanguages()),
             chosen);
}

// Each row holds the variables to set as NAME=value, the language whose files must load, and the
// text that the probe must print. An empty language means that no file is loaded.
void TranslationsTest::environmentChoosesTheLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("today");

    const QString english = QStringLiteral("Today !");
    QTest::newRow("LANG de") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")}
                             << QStringLiteral("de") << QStringLiteral("Heute!");
    QTest::newRow("LANG and LANGUAGE de")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")}
        << QStringLiteral("de") << QStringLiteral("Heute!");
    // LANGUAGE decides the language of texts ahead of LANG, so Japanese is loaded although LANG
    // asks for English.
    QTest::newRow("LANGUAGE over LANG")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ja")}
        << QStringLiteral("ja") << QStringLiteral("今日！");
    QTest::newRow("LC_ALL over LANG")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=fr_FR.UTF-8")}
        << QStringLiteral("fr") << QStringLiteral("Aujourd’hui\u00a0!");
    QTest::newRow("LANG pt_PT") << QStringList{QStringLiteral("LANG=pt_PT.UTF-8")}
                                << QStringLiteral("pt_BR") << QStringLiteral("Hoje!");
    // LANGUAGE may hold several languages separated by colons. English comes first here, so
    // neither the French after it nor the French in LANG is used.
    QTest::newRow("LANGUAGE list, English first")
        << QStringList{QStringLiteral("LANG=fr_FR.UTF-8"), QStringLiteral("LANGUAGE=en:fr")}
        << QString() << english;
    QTest::newRow("LANG zh_TW") << QStringList{QStringLiteral("LANG=zh_TW.UTF-8")} << QString()
                                << english;
    QTest::newRow("LANG C.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8")} << QString()
                                  << english;
    // No variable is set, since the test also removes the inherited ones.
    QTest::newRow("no locale at all") << QStringList{} << QString() << english;
}

// Starts the probe as a new process for each row, so that the locale is worked out from the
// variables at startup, as it is for a user. This process keeps its own environment.
void TranslationsTest::environmentChoosesTheLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, today);

    // Takes the locale settings out of the inherited environment but keeps the rest. An LC_ALL
    // left over from the machine running the tests would override the row's LANG. keys() returns a
    // separate list, so removing entries inside the loop is fine.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &name : variables.keys())
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")))
            variables.remove(name);
    // Splits at the first "=" only: "LANG=de_DE.UTF-8" becomes LANG and de_DE.UTF-8, and any later
    // "=" stays in the value.
    for (const QString &setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(variables);
    probe.start(QStringLiteral(LUMIVALE_TRANSLATION_PROBE), QStringList());
    QVERIFY(probe.waitForStarted());
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("the probe did not finish");
    }
    QCOMPARE(probe.exitCode(), 0);
    // The probe writes its "today" text as UTF-8, so the output is decoded as such whatever locale
    // the row sets.
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QStringList loaded;
    // Drops the seven characters of "loaded " and then the folder, because Qt's own file and the
    // application's may come from different places.
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("loaded ")))
            loaded.append(QFileInfo(line.mid(7)).fileName());
    // Order counts in this comparison: Qt's file comes first, then the application's. For "de"
    // that is qtbase_de.qm and lumivale_de.qm.
    const QStringList expected =
        language.isEmpty()
            ? QStringList()
            : QStringList{QStringLiteral("qtbase_") + language + QStringLiteral(".qm"),
                          QStringLiteral("lumivale_") + language + QStringLiteral(".qm")};
    QCOMPARE(loaded, expected);
    // Looks for a whole line, so text added before or after the expected words fails too.
    QVERIFY(lines.contains(QStringLiteral("today ") + today));
}

// Follows German through the real interface: popover, a fetch from the fake archive, preferences
// window and Qt's own buttons, and then back to English. The steps build on each other, so their
// order matters.
void TranslationsTest::applicationSpeaksGerman()
{
    // Starts from empty preferences, so that values stored by an earlier run do not affect this
    // one.
    SharedPreferences::removeAllPreferences();
    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    FakeArchive archive;
    QVERIFY(archive.listen());
    // A single entry dated today, so that asking for today's picture finds one; its picture path
    // is the resource registered next.
    archive.setDays(
        {{DateText::today().toString(QStringLiteral("yyyyMMdd")),
          QStringLiteral("A day, Somewhere (© Someone)"),
          QStringLiteral("https://www.example.com/day"), QStringLiteral("/pictures/day.jpg")}});
    archive.setResource(QStringLiteral("/pictures/day.jpg"), TestPictures::solid(Qt::darkCyan));
    // Slow answers, so the button is seen while it waits.
    archive.setFault(QStringLiteral("/HpImageArchive.aspx"),
                     {FakeArchive::FaultKind::DelayHeaders, 200, 400, 0, {}});
    SharedPreferences::setString(SharedPreferences::Key::downloadedImagesStoragePath,
                                 storage.path());

    // Must come before the widgets are built, because tr() looks a text up at the moment it is
    // called.
    QVERIFY(!ApplicationTranslations::install(*QCoreApplication::instance(),
                                              QLocale(QStringLiteral("de_DE")))
                 .isEmpty());

    // Declared ahead of the interface that is given them, so they are destroyed after it.
    NetworkHttpClient http;
    RecordingWallpaperBackend backend;
    backend.attached = {{QStringLiteral("screen"), QRect(0, 0, 1280, 1024)}};
    RecordingActivationPolicy policy;
    RecordingWorkspace workspace;
    RecordingLoginItems loginItems;
    // The popover as the program builds it, from its interface file.
    MainInterface interface({http, backend, policy, workspace, loginItems,
                             ArchiveSettings{archive.origin(), archive.origin()}});
    QWidget *popover = interface.popover().contentView();
    QVERIFY(popover);
    auto *preferencesButton = child<QToolButton>(popover, "preferencesButton");
    auto *quitButton = child<QToolButton>(popover, "quitButton");
    auto *todayButton = child<QPushButton>(popover, "todayButton");
    // child() returns null for a name it cannot find, so the pointers are checked before the first
    // text is read.
    QVERIFY(preferencesButton && quitButton && todayButton);
    QCOMPARE(preferencesButton->text(), QStringLiteral("Einstellungen…"));
    QCOMPARE(quitButton->toolTip(), QStringLiteral("Lumivale beenden"));
    QCOMPARE(todayButton->text(), QStringLiteral("Heute!"));

    // The controller's own texts while it fetches and after.
    StatusBarViewController &controller = interface.controller();
    controller.today(todayButton);
    // Processes events until the button is disabled, so the waiting text is read while the fetch
    // is still running.
    QTRY_VERIFY(!todayButton->isEnabled());
    QCOMPARE(todayButton->text(), QStringLiteral("Wird geladen…"));
    // If the queue has already finished, its signal is past and waiting for it would run into the
    // timeout. No events are handled between this check and the spy.
    if (!controller.workQueue().isIdle()) {
        QSignalSpy idle(&controller.workQueue(), &SerialWorkQueue::idle);
        QVERIFY(idle.wait(30000));
    }
    QCOMPARE(todayButton->text(), QStringLiteral("Heute!"));

    // The preferences window, its toolbar and both panes.
    controller.launchPreferencesWindow(preferencesButton);
    PreferencesWindowController *preferences = controller.preferencesWindow();
    QVERIFY(preferences);
    QCOMPARE(preferences->window()->windowTitle(), QStringLiteral("Lumivale-Einstellungen"));
    const QList<PreferencePane *> panes = preferences->panes();
    // A mismatch ends the test here, so the indexes below stay within the list.
    QCOMPARE(panes.size(), 3);
    QCOMPARE(panes[0]->toolbarItemLabel(), QStringLiteral("Allgemein"));
    QCOMPARE(panes[1]->toolbarItemLabel(), QStringLiteral("Bilder"));
    QCOMPARE(panes[2]->toolbarItemLabel(), QStringLiteral("Über"));
    auto *autoStart = child<QCheckBox>(panes[0]->paneView(), "autoStartCheckButton");
    QVERIFY(autoStart);
    // text() returns the label with its "&" mark, so this also pins the accelerator to the letter
    // s.
    QCOMPARE(autoStart->text(), QStringLiteral("Lumivale bei der Anmeldung &starten"));
    auto *lockScreen = child<QCheckBox>(panes[1]->paneView(), "lockScreenCheckButton");
    QVERIFY(lockScreen);
    QCOMPARE(lockScreen->text(), QStringLiteral("Auch auf dem &Sperrbildschirm zeigen"));
    auto *tagline = child<QLabel>(panes[2]->paneView(), "taglineLabel");
    QVERIFY(tagline);
    QCOMPARE(tagline->text(), QStringLiteral("Jeden Tag ein neues Hintergrundbild"));

    // Qt's standard buttons, as in the folder chooser and other standard dialogs.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // This word comes from Qt's own translation file and not from the application's, so it shows
    // that both are in use.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // Installing for English takes the German out again.
    QVERIFY(ApplicationTranslations::install(*QCoreApplication::instance(),
                                             QLocale(QStringLiteral("en_US")))
                .isEmpty());
    // With no translator installed, translate() returns the source text itself.
    QCOMPARE(QCoreApplication::translate("StatusBarViewController", "Today !"),
             QStringLiteral("Today !"));
    // A new box looks up its label now, after the change of language.
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // A failed check above leaves the function before this line, so the next run relies on the
    // same call at the top.
    SharedPreferences::removeAllPreferences();
}

// The suite creates widgets, which need a QApplication. The environment comes first, so that HOME
// and the XDG folders are private before Qt looks at them.
int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
