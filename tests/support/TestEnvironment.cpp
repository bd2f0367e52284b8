/*
 * Builds a home under a temporary folder and rewrites the process's environment to point there.
 * The object must be made before anything reads these variables, and must outlive the tests,
 * because its QTemporaryDir deletes the folder at the end.
 */
#include "TestEnvironment.h"

#include <QDir>

#include <cstdlib>

TestEnvironment::TestEnvironment()
{
    if (!m_root.isValid())
        qFatal("Cannot create the test's temporary home folder");
    const QString root = m_root.path();
    QDir().mkpath(home());
    QDir().mkpath(dataHome());
    QDir().mkpath(configHome());
    QDir().mkpath(home() + QStringLiteral("/.cache"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    // The XDG rules require a runtime folder that only its owner can access.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The final 1 makes setenv replace a value inherited from the real session.
    const auto set = [](const char *name, const QString &value) {
        ::setenv(name, QFile::encodeName(value).constData(), 1);
    };
    set("HOME", home());
    set("XDG_DATA_HOME", dataHome());
    set("XDG_CONFIG_HOME", configHome());
    set("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
    set("XDG_STATE_HOME", home() + QStringLiteral("/.local/state"));
    set("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    set("XDG_CONFIG_DIRS", root + QStringLiteral("/etc-xdg"));
    set("XDG_DATA_DIRS", QStringLiteral("/usr/share"));
    ::unsetenv("XDG_DESKTOP_DIR");
    ::unsetenv("XDG_DOWNLOAD_DIR");
}
