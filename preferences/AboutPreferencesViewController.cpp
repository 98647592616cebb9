#include "AboutPreferencesViewController.h"

#include "Bundle.h"
#include "Workspace.h"
#include "ui_AboutPreferencesView.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A missing entry shows as a question mark rather than as a gap in the punctuation.
QString entryText(const QVariantMap &info, const QString &key)
{
    const QString text = info.value(key).toString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

AboutPreferencesViewController::AboutPreferencesViewController(Workspace &workspace,
                                                               const QVariantMap &info,
                                                               const QString &contactEmail,
                                                               const QUrl &website, QObject *parent)
    : QObject(parent), identifier(QStringLiteral("About")),
      image(QStringLiteral(":/icons/Envolope.svg")), label(tr("About")), desktop(workspace),
      infoDictionary(info), makerEmail(contactEmail), makerWebsite(website)
{}

AboutPreferencesViewController::~AboutPreferencesViewController() = default;

QVariantMap AboutPreferencesViewController::defaultInfoDictionary()
{
    return Bundle::infoDictionary();
}

QString AboutPreferencesViewController::defaultContactEmail()
{
    return QStringLiteral(LUMIVALE_CONTACT_EMAIL);
}

QUrl AboutPreferencesViewController::defaultWebsite()
{
    return QUrl(QStringLiteral(LUMIVALE_WEBSITE));
}

QString AboutPreferencesViewController::paneIdentifier() const
{
    return identifier;
}

QIcon AboutPreferencesViewController::toolbarItemImage() const
{
    return image;
}

QString AboutPreferencesViewController::toolbarItemLabel() const
{
    return label;
}

QWidget *AboutPreferencesViewController::paneView()
{
    if (!view)
        loadView();
    return view.get();
}

void AboutPreferencesViewController::loadView()
{
    view = std::make_unique<QWidget>();
    Ui::AboutPreferencesView ui;
    ui.setupUi(view.get());
    versionAndBuildString = ui.versionAndBuildString;

    QPushButton *emailButton = ui.emailButton;
    QPushButton *websiteButton = ui.websiteButton;
    connect(emailButton, &QAbstractButton::clicked, this,
            [this, emailButton] { openEmail(emailButton); });
    connect(websiteButton, &QAbstractButton::clicked, this,
            [this, websiteButton] { openWebsite(websiteButton); });

    updateVersionAndBuildString();
}

void AboutPreferencesViewController::updateVersionAndBuildString()
{
    // Only the word is translated; the punctuation is the same in every language.
    const QString text = tr("Version") + QStringLiteral(": ") +
                         entryText(infoDictionary, QStringLiteral("CFBundleShortVersionString")) +
                         QStringLiteral(" (") +
                         entryText(infoDictionary, QStringLiteral("CFBundleVersion")) +
                         QStringLiteral(")");
    versionAndBuildString->setText(text);
}

void AboutPreferencesViewController::openEmail(QObject *)
{
    desktop.openUrl(QUrl(QStringLiteral("mailto:") + makerEmail));
}

void AboutPreferencesViewController::openWebsite(QObject *)
{
    desktop.openUrl(makerWebsite);
}
