#include "ArchiveSettings.h"

#ifdef LUMIVALE_ORIGINS_FROM_ENV
#include <QtGlobal>
#endif

namespace {

[[maybe_unused]] QString fromEnvironment(const char *name, const QString &fallback)
{
#ifdef LUMIVALE_ORIGINS_FROM_ENV
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
#else
    Q_UNUSED(name);
    return fallback;
#endif
}

} // namespace

ArchiveSettings ArchiveSettings::fromBuild()
{
    ArchiveSettings settings;
    settings.archiveOrigin =
        fromEnvironment("LUMIVALE_ARCHIVE_ORIGIN", QStringLiteral(LUMIVALE_DEFAULT_ARCHIVE_ORIGIN));
    settings.pictureOrigin =
        fromEnvironment("LUMIVALE_PICTURE_ORIGIN", QStringLiteral(LUMIVALE_DEFAULT_PICTURE_ORIGIN));
    return settings;
}
