#pragma once

#include "PreferencePane.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class Workspace;
class QLabel;

// The About pane: version and build, and the ways to reach the maker.
class AboutPreferencesViewController : public QObject, public PreferencePane
{
    Q_OBJECT

public:
    // `info` holds "CFBundleShortVersionString" and "CFBundleVersion" (Bundle::infoDictionary()
    // in the application). The workspace stays with the caller and must outlive the pane. A
    // pane handed to PreferencesWindowController belongs to it and takes no parent.
    explicit AboutPreferencesViewController(Workspace &workspace,
                                            const QVariantMap &info = defaultInfoDictionary(),
                                            const QString &contactEmail = defaultContactEmail(),
                                            const QUrl &website = defaultWebsite(),
                                            QObject *parent = nullptr);
    ~AboutPreferencesViewController() override;

    // This build's information dictionary and the maker's address and website (build settings).
    static QVariantMap defaultInfoDictionary();
    static QString defaultContactEmail();
    static QUrl defaultWebsite();

    QString paneIdentifier() const override;
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override;
    QWidget *paneView() override;

    void updateVersionAndBuildString();

public slots:
    void openEmail(QObject *sender);
    void openWebsite(QObject *sender);

private:
    void loadView();

    const QString identifier;
    const QIcon image;
    const QString label;

    Workspace &desktop;
    const QVariantMap infoDictionary;
    const QString makerEmail;
    const QUrl makerWebsite;

    std::unique_ptr<QWidget> view;

    QPointer<QLabel> versionAndBuildString;
};
