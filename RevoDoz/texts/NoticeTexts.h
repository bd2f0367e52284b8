#pragma once

#include "DataHealth.h"
#include "MoveFeedback.h"
#include "history/FailureReason.h"

#include <QString>
#include <QStringList>

namespace ViewTexts {

// The notice about watched folders the application may not read: their names as
// a list in the current locale ("Desktop and Downloads").
[[nodiscard]] QString blockedFoldersText(const QStringList &folders);

// Why automatic tidying is paused.
[[nodiscard]] QString message(const AutoTidyPause &pause);

// One sentence per reason a file was not moved. The detail of `other` is never shown.
[[nodiscard]] QString sentence(const FailureReason &reason);

// The failure notice: the file (for one) or the number of files, then the reason.
[[nodiscard]] QString message(const FailureSummary &summary);

} // namespace ViewTexts
