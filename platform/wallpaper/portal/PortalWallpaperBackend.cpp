/*
 * Asks the desktop portal to set the picture and waits for its verdict. Both apply methods go
 * through request(), differing only in the "set-on" value. There the order matters: subscribe to
 * the predicted request path, make the call, then run a local event loop until the Response signal
 * or the timer ends it. A PortalResponse on the stack carries the code from the slot back to the
 * return value.
 */
#include "PortalWallpaperBackend.h"

#include "PlatformLogging.h"
#include "PortalRequest.h"
#include "PortalResponse.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

} // namespace

PortalWallpaperBackend::PortalWallpaperBackend(std::chrono::milliseconds responseTimeout)
    : timeout(responseTimeout)
{}

bool PortalWallpaperBackend::apply(const DesktopScreen &, const QString &picture)
{
    return request(picture, QStringLiteral("background"));
}

bool PortalWallpaperBackend::applyLockScreen(const QString &picture)
{
    // The desktop shows this picture already; one request keeps both the same.
    return request(picture, QStringLiteral("both"));
}

bool PortalWallpaperBackend::request(const QString &picture, const QString &setOn)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;

    const QString token = PortalRequest::newToken();
    // The portal builds the same path from the bus name and the handle_token option below, so the
    // token must be the same in both places.
    const QString requestPath = PortalRequest::path(bus.baseService(), token);
    PortalResponse response;
    // Subscribed before the call, so an answer that comes at once is not missed.
    if (!bus.connect(portalService, requestPath, requestInterface, QStringLiteral("Response"),
                     &response, SLOT(receive(uint, QVariantMap)))) {
        qCDebug(lcWallpaper) << "portal: cannot subscribe to" << requestPath;
        return false;
    }
    // Runs on each return from here on, and before response is destroyed, since it was declared
    // later.
    const auto unsubscribe = qScopeGuard([&] {
        bus.disconnect(portalService, requestPath, requestInterface, QStringLiteral("Response"),
                       &response, SLOT(receive(uint, QVariantMap)));
    });

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Wallpaper"), QStringLiteral("SetWallpaperURI"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("show-preview"), false},
                              {QStringLiteral("set-on"), setOn}};
    call << QString() << QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded) << options;
    // The reply only hands back the request's path; the outcome follows in the signal. The timeout
    // applies to this call and again to the wait below, so the two can take twice that long
    // together.
    const QDBusMessage reply = bus.call(call, QDBus::Block, int(timeout.count()));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcWallpaper) << "portal:" << reply.errorName() << reply.errorMessage();
        return false;
    }
    // A reply without a usable path gives an empty string, and the subscription made earlier
    // stands alone.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    // Older portals pick their own request path; listen there too.
    if (!handle.isEmpty() && handle != requestPath && !response.response) {
        bus.connect(portalService, handle, requestInterface, QStringLiteral("Response"), &response,
                    SLOT(receive(uint, QVariantMap)));
    }

    // With the response already stored, arrived() has fired and nothing but the timer would end
    // the loop.
    if (!response.response) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&response, &PortalResponse::arrived, &loop, &QEventLoop::quit);
        timer.start(timeout);
        // Key presses and clicks are held back, so the user cannot start another action from
        // inside this wait; timers and bus signals still get through.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // 999 appears only in the log, for a wait that ended without a response.
    qCDebug(lcWallpaper) << "portal response" << response.response.value_or(999);
    // An empty optional does not equal 0u, so a timeout is a failure like any non-zero code.
    return response.response == 0u;
}
