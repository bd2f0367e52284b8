#pragma once

#include <QLoggingCategory>

// The models' diagnostics, each under "app.larkspan.ziru.<name>".
Q_DECLARE_LOGGING_CATEGORY(lcModels)
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
Q_DECLARE_LOGGING_CATEGORY(lcRules)
Q_DECLARE_LOGGING_CATEGORY(lcWindows)
