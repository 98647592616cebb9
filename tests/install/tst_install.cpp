#include "InstalledTreeTest.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QTest>

// `cmake --install` of this build tree into a temporary prefix.
class InstallTest : public InstalledTreeTest
{
    Q_OBJECT

protected:
    QString prepareTree() override
    {
        if (!root.isValid())
            return {};
        const Outcome outcome =
            run(QStringLiteral(LUMIVALE_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(LUMIVALE_BUILD_DIR),
                 QStringLiteral("--prefix"), root.path()},
                120000);
        if (!outcome.finished || outcome.exitCode != 0) {
            qWarning().noquote() << outcome.output;
            return {};
        }
        return root.path();
    }

private:
    QTemporaryDir root;
};

LUMIVALE_GUI_TEST_MAIN(InstallTest)
#include "tst_install.moc"
