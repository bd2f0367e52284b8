/*
 * Appends a fixed name per call, so repeats and order show.
 */
#include "FakeSystemSettings.h"

void FakeSystemSettings::openFilesAndFolders()
{
    opened.append(QStringLiteral("filesAndFolders"));
}

void FakeSystemSettings::openNotifications()
{
    opened.append(QStringLiteral("notifications"));
}
