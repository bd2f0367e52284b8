#pragma once

#include <QLoggingCategory>

// The shell's diagnostics: tray, popup window.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
