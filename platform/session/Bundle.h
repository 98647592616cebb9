#pragma once

#include <QString>
#include <QVariantMap>

// The application bundle: identifiers and version of this build, and where the bundle lies.
//
//   Lumivale.app/Contents/bin/Lumivale
//   Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app/Contents/bin/LumivaleLoginItem
class Bundle
{
public:
    Bundle() = delete;

    // The main application's identifier (a build setting), also its D-Bus name.
    static QString bundleIdentifier();
    // The login-item helper's identifier: the main one + "LoginItem".
    static QString loginItemIdentifier();
    // "CFBundleShortVersionString" (the project version) and "CFBundleVersion" (the build
    // number) of this build.
    static QVariantMap infoDictionary();

    // The bundle folder of a program whose executable lies in `executableFolder`: that folder
    // without its trailing "Contents/bin". Empty when the folder has no such ending.
    static QString bundlePathFor(const QString &executableFolder);
    // The running program's bundle folder.
    static QString bundlePath();
    // The executable of a bundle: `bundlePath`/Contents/bin/`name`.
    static QString executablePath(const QString &bundlePath, const QString &name);
    // Where the login-item helper's executable lies inside the main bundle `mainBundlePath`.
    static QString loginItemExecutablePath(const QString &mainBundlePath);
};
