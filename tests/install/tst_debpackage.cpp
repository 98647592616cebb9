#include "InstalledTreeTest.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The Debian package as `make deb` makes it (a Release build without tests, then CPack),
// installed with dpkg into a throw-away root. The checks of the installed tree run on
// <root>/usr; the package's own checks follow.
class DebPackageTest : public InstalledTreeTest
{
    Q_OBJECT

protected:
    QString prepareTree() override
    {
        if (!work.isValid())
            return {};
        const QString build = work.filePath(QStringLiteral("build"));
        if (!QDir().mkpath(build))
            return {};
        const QList<QStringList> steps = {
            {QStringLiteral(LUMIVALE_CMAKE_COMMAND), QStringLiteral("-S"),
             QStringLiteral(LUMIVALE_SOURCE_DIR), QStringLiteral("-B"), build, QStringLiteral("-G"),
             QStringLiteral("Ninja"), QStringLiteral("-DCMAKE_BUILD_TYPE=Release"),
             QStringLiteral("-DLUMIVALE_BUILD_TESTS=OFF"),
             QStringLiteral("-DLUMIVALE_BUILD_BENCHMARKS=OFF")},
            {QStringLiteral(LUMIVALE_CMAKE_COMMAND), QStringLiteral("--build"), build,
             QStringLiteral("-j"), QString::number(QThread::idealThreadCount())},
            {QStringLiteral(LUMIVALE_CPACK_COMMAND), QStringLiteral("-G"), QStringLiteral("DEB")},
        };
        for (const QStringList &step : steps) {
            const Outcome outcome = run(step.first(), step.mid(1), 1500000, build);
            if (!outcome.finished || outcome.exitCode != 0) {
                qWarning().noquote() << step.join(QLatin1Char(' ')) << outcome.output;
                return {};
            }
        }
        const QStringList packages =
            QDir(build).entryList({QStringLiteral("lumivale_*.deb")}, QDir::Files);
        if (packages.size() != 1) {
            qWarning() << "packages made:" << packages;
            return {};
        }
        package = build + QLatin1Char('/') + packages.first();

        // An empty dpkg database of its own; the root lacks the dependencies, so they are
        // checked against this system's apt instead (dependenciesInstallHere).
        root = work.filePath(QStringLiteral("root"));
        for (const char *folder : {"var/lib/dpkg/info", "var/lib/dpkg/updates"})
            QDir(root).mkpath(QString::fromLatin1(folder));
        for (const char *file : {"var/lib/dpkg/status", "var/lib/dpkg/available"}) {
            QFile empty(root + QLatin1Char('/') + QString::fromLatin1(file));
            if (!empty.open(QIODevice::WriteOnly))
                return {};
        }
        const Outcome install =
            dpkg({QStringLiteral("--force-depends"), QStringLiteral("-i"), package});
        if (!install.finished || install.exitCode != 0) {
            qWarning().noquote() << install.output;
            return {};
        }
        return root + QStringLiteral("/usr");
    }

    // The package installs under /usr; here it is unpacked below a root of its own.
    QString namedPrefix() const override { return QStringLiteral("/usr"); }

private slots:
    void controlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        const QString architecture =
            run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, 10000)
                .output.trimmed();
        QTest::newRow("Package") << "Package"
                                 << "^lumivale$";
        QTest::newRow("Version") << "Version"
                                 << QLatin1Char('^') +
                                        QRegularExpression::escape(
                                            QStringLiteral(LUMIVALE_PROJECT_VERSION)) +
                                        QLatin1Char('$');
        QTest::newRow("Architecture") << "Architecture" << QLatin1Char('^') + architecture + '$';
        QTest::newRow("Maintainer") << "Maintainer"
                                    << QStringLiteral("<%1>$").arg(QRegularExpression::escape(
                                           QStringLiteral(LUMIVALE_CONTACT_EMAIL)));
        QTest::newRow("Homepage") << "Homepage"
                                  << QLatin1Char('^') +
                                         QRegularExpression::escape(
                                             QStringLiteral(LUMIVALE_WEBSITE)) +
                                         '$';
        // dpkg-shlibdeps puts in the linked libraries with the least versions their symbols
        // need.
        QTest::newRow("Depends Qt Core") << "Depends"
                                         << R"(\blibqt6core6 \(>= 6\.4)";
        QTest::newRow("Depends Qt Widgets") << "Depends"
                                            << R"(\blibqt6widgets6 \(>= 6\.)";
        QTest::newRow("Depends Qt D-Bus") << "Depends"
                                          << R"(\blibqt6dbus6 \(>= 6\.)";
        QTest::newRow("Depends libc") << "Depends"
                                      << R"(\blibc6 \(>= )";
        // Run-time plugins that no linker sees.
        QTest::newRow("Depends SVG plugins") << "Depends"
                                             << R"(\blibqt6svg6\b)";
        QTest::newRow("Depends platform plugins") << "Depends"
                                                  << R"(\bqt6-qpa-plugins\b)";
        QTest::newRow("Recommends X11 setter") << "Recommends"
                                               << R"(\bxwallpaper \| feh\b)";
    }

    void controlFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        const Outcome outcome =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, field}, 30000);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.exitCode, 0);
        const QString value = outcome.output.trimmed();
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
                 qPrintable(field + QStringLiteral(": ") + value));
    }

    void contentsAreRootsAndUnderUsr()
    {
        const Outcome outcome =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package}, 30000);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.exitCode, 0);
        const QStringList lines = outcome.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(columns.size() >= 6, qPrintable(line));
            QCOMPARE(columns.at(1), QStringLiteral("root/root"));
            const QString path = columns.at(5);
            QVERIFY2(path == QLatin1String("./") || path.startsWith(QLatin1String("./usr/")),
                     qPrintable(line));
        }
    }

    void dependenciesInstallHere()
    {
        // apt resolves the control fields against this Debian's archive without installing.
        const Outcome outcome = run(QStringLiteral("apt-get"),
                                    {QStringLiteral("install"), QStringLiteral("--simulate"),
                                     QStringLiteral("--no-install-recommends"), package},
                                    120000);
        QVERIFY(outcome.finished);
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.output));
        QVERIFY2(outcome.output.contains(QLatin1String("Inst lumivale ")),
                 qPrintable(outcome.output));
    }

    void removesEverything()
    {
        const Outcome listed = dpkg({QStringLiteral("-L"), QStringLiteral("lumivale")});
        QCOMPARE(listed.exitCode, 0);
        QVERIFY(listed.output.contains(QLatin1String("/usr/bin/lumivale")));

        const Outcome removed = dpkg({QStringLiteral("--purge"), QStringLiteral("lumivale")});
        QVERIFY2(removed.finished && removed.exitCode == 0, qPrintable(removed.output));
        QStringList left;
        QDirIterator it(root + QStringLiteral("/usr"),
                        QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            left << it.next();
        QCOMPARE(left, QStringList());
    }

private:
    Outcome dpkg(const QStringList &arguments) const
    {
        return run(QStringLiteral("dpkg"),
                   QStringList{QStringLiteral("--root=") + root} + arguments, 120000);
    }

    QTemporaryDir work;
    QString package;
    QString root;
};

LUMIVALE_GUI_TEST_MAIN(DebPackageTest)
#include "tst_debpackage.moc"
