#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>

// For the life of the object, the process and the programs it starts have no locale at all,
// as on a minimal system without LANG: the character set is ASCII. Restores the locale and the
// variables it cleared afterwards. Main thread only: setlocale is process-wide.
class ScopedNoLocale
{
public:
    ScopedNoLocale()
    {
        for (const char *name : variables) {
            saved.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                         : std::nullopt);
            qunsetenv(name);
        }
        if (const char *current = std::setlocale(LC_ALL, nullptr))
            previousLocale = current;
        std::setlocale(LC_ALL, "C");
    }
    ~ScopedNoLocale()
    {
        for (qsizetype i = 0; i < saved.size(); ++i) {
            if (saved.at(i))
                qputenv(variables[i], *saved.at(i));
        }
        std::setlocale(LC_ALL, previousLocale.c_str());
    }
    ScopedNoLocale(const ScopedNoLocale &) = delete;
    ScopedNoLocale &operator=(const ScopedNoLocale &) = delete;

    // Whether the process's character set now is something other than UTF-8.
    static bool charactersAreNotUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0; }

private:
    // The ones that choose the character set and the messages' language.
    static constexpr const char *variables[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE",
                                                "LC_MESSAGES"};
    QList<std::optional<QByteArray>> saved;
    std::string previousLocale = "C";
};
