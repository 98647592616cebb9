// The About pane: the version text, in English and translated, and the two links.
#include "AboutPreferencesViewController.h"
#include "PreferencesTestSupport.h"
#include "StandInServices.h"
#include "TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace {

// Translates exactly one source text, in any context, as a .qm file for that language would.
class OneWordTranslator final : public QTranslator
{
public:
    OneWordTranslator(const QString &sourceText, const QString &translatedText)
        : source(sourceText), translation(translatedText)
    {}

    QString translate(const char *, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return QString::fromUtf8(sourceText) == source ? translation : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString source;
    QString translation;
};

QVariantMap info(const QString &shortVersion, const QString &build)
{
    QVariantMap map;
    if (!shortVersion.isNull())
        map.insert(QStringLiteral("CFBundleShortVersionString"), shortVersion);
    if (!build.isNull())
        map.insert(QStringLiteral("CFBundleVersion"), build);
    return map;
}

} // namespace

class AboutPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void theVersionText_data()
    {
        QTest::addColumn<QVariantMap>("dictionary");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("expected");
        const QVariantMap build14 = info(QStringLiteral("2.1"), QStringLiteral("14"));
        QTest::newRow("untranslated") << build14 << QString() << "Version: 2.1 (14)";
        QTest::newRow("translated word, same punctuation")
            << build14 << QStringLiteral("Versión") << "Versión: 2.1 (14)";
        QTest::newRow("entries missing")
            << info(QString(), QString()) << QString() << "Version: ? (?)";
    }

    void theVersionText()
    {
        QFETCH(QVariantMap, dictionary);
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        OneWordTranslator translator(QStringLiteral("Version"), translation);
        if (!translation.isEmpty())
            QVERIFY(QCoreApplication::installTranslator(&translator));
        RecordingWorkspace workspace;
        AboutPreferencesViewController pane(workspace, dictionary);
        QWidget *view = pane.paneView();
        QCoreApplication::removeTranslator(&translator);

        auto *label = view->findChild<QLabel *>(QStringLiteral("versionAndBuildString"));
        QVERIFY(label);
        QCOMPARE(label->text(), expected);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void theToolbarLabelIsTranslated()
    {
        OneWordTranslator translator(QStringLiteral("About"), QStringLiteral("Über"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        RecordingWorkspace workspace;
        AboutPreferencesViewController pane(workspace);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(pane.paneIdentifier(), QStringLiteral("About"));
        QCOMPARE(pane.toolbarItemLabel(), QStringLiteral("Über"));
        QVERIFY(!pane.toolbarItemImage().pixmap(32).isNull());
    }

    void theLinksOpenTheMakersAddresses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("e-mail") << "emailButton" << QUrl(QStringLiteral("mailto:ann@example.org"));
        QTest::newRow("website") << "websiteButton"
                                 << QUrl(QStringLiteral("https://example.org/ann"));
    }

    void theLinksOpenTheMakersAddresses()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, expected);
        RecordingWorkspace workspace;
        AboutPreferencesViewController pane(
            workspace, info(QStringLiteral("2.1"), QStringLiteral("14")),
            QStringLiteral("ann@example.org"), QUrl(QStringLiteral("https://example.org/ann")));
        QWidget *view = pane.paneView();
        view->show();
        auto *control = view->findChild<QPushButton *>(button);
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton);
        QCOMPARE(workspace.openedUrls, QList<QUrl>{expected});
        QVERIFY(workspace.openedFiles.isEmpty());
    }

    // The build settings give a usable mail address and an HTTPS site.
    void theBuildsOwnAddressesAreWellFormed()
    {
        const QUrl mail(QStringLiteral("mailto:") +
                        AboutPreferencesViewController::defaultContactEmail());
        QVERIFY(mail.isValid());
        QVERIFY(mail.path().contains(QLatin1Char('@')));
        const QUrl site = AboutPreferencesViewController::defaultWebsite();
        QVERIFY(site.isValid());
        QCOMPARE(site.scheme(), QStringLiteral("https"));
        QVERIFY(!site.host().isEmpty());
    }
};

LUMIVALE_TEST_MAIN_WITH(QApplication, AboutPreferencesTest)
#include "tst_aboutpreferences.moc"
