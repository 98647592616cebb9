#include "GSettingsTool.h"

#include "GVariantText.h"
#include "PlatformLogging.h"
#include "ToolRunner.h"

bool GSettingsTool::setString(const QString &schema, const QString &key, const QString &value)
{
    const QString program = QStringLiteral("gsettings");
    const ToolRunner::Result set = ToolRunner::run(
        program, {QStringLiteral("set"), schema, key, GVariantText::stringLiteral(value)});
    if (!set.succeeded)
        return false;
    const std::optional<QString> stored = stringValue(schema, key);
    if (stored != value) {
        qCDebug(lcWallpaper) << schema << key << "did not keep the value; reads"
                             << stored.value_or(QString());
        return false;
    }
    return true;
}

std::optional<QString> GSettingsTool::stringValue(const QString &schema, const QString &key)
{
    const ToolRunner::Result get =
        ToolRunner::run(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    if (!get.succeeded)
        return std::nullopt;
    return GVariantText::parseString(QString::fromUtf8(get.standardOutput));
}
