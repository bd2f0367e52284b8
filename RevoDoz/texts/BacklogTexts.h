#pragma once

#include <QString>

// The question about files already waiting when Automatic is switched on: the
// popup's card, the Settings alert and the optional-settings window share these.
// Where a count only picks the wording ("Ziru It Now" for one file), it is not shown.
namespace ViewTexts {

[[nodiscard]] QString backlogQuestionTitle(qint64 n);
[[nodiscard]] QString backlogQuestionBody(qint64 n);
[[nodiscard]] QString tidyThemNowTitle(qint64 n);
[[nodiscard]] QString tidyThemNowHint(qint64 n);
[[nodiscard]] QString onlyNewFilesTitle();
[[nodiscard]] QString onlyNewFilesHint();
[[nodiscard]] QString backlogCancelTitle();
[[nodiscard]] QString automaticOnAnnouncement();
[[nodiscard]] QString onlyNewFilesAnnouncement(qint64 kept);
[[nodiscard]] QString stillAskFirstAnnouncement();
[[nodiscard]] QString keptInReviewNotice(qint64 kept);

// The optional-settings window's form of the question.
[[nodiscard]] QString filesWaitingNowTitle();
[[nodiscard]] QString laterPromptFootnote();
[[nodiscard]] QString laterPromptWaitingLine(qint64 n);
[[nodiscard]] QString laterPromptChoiceLabel(qint64 n);
[[nodiscard]] QString leaveInReviewOptionTitle(qint64 n);
[[nodiscard]] QString tidyWhenSavedOptionTitle(qint64 n);

} // namespace ViewTexts
