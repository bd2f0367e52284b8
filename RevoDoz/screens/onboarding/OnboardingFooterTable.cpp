/*
 * Decides the footer buttons, window height and top padding purely from the arguments, keeping no
 * state. Three of the steps have a fixed row of buttons; the preview leaves the switch and is
 * settled by the checks after it, where the first match wins. The action strings are what a press
 * is recognised by, while the titles are translated and may vary for the same action.
 */
#include "OnboardingFooterTable.h"

#include "CountTexts.h"
#include "OnboardingTexts.h"

#include <QCoreApplication>

namespace OnboardingFooterTable {

namespace {

// A primary leave button also takes Return; a plain one, such as "Skip for Now", does not.
OnboardingFooterButton leave(const QString &title, bool primary)
{
    return {.action = QStringLiteral("leave"), .title = title, .primary = primary, .isDefault = primary};
}

} // namespace

QList<OnboardingFooterButton> buttons(const OnboardingFooterInput &input)
{
    switch (input.step) {
    case OnboardingStep::welcome:
        return {{.action = QStringLiteral("getStarted"),
                 .title = QCoreApplication::translate("OnboardingFooter", "Get Started"),
                 .primary = true,
                 .isDefault = true}};
    // `enabled` follows canContinue alone and `loading` follows isProbing alone, so neither
    // implies the other here.
    case OnboardingStep::folders:
        return {{.action = QStringLiteral("back"), .title = QCoreApplication::translate("OnboardingFooter", "Back")},
                {.action = QStringLiteral("continueFolders"),
                 .title = input.allSelectedDenied
                     ? QCoreApplication::translate("OnboardingFooter", "Continue Without Access")
                     : QCoreApplication::translate("OnboardingFooter", "Continue"),
                 .primary = true,
                 .isDefault = true,
                 .enabled = input.canContinue,
                 .loading = input.isProbing}};
    case OnboardingStep::preview:
        break;
    case OnboardingStep::success:
        return {leave(QCoreApplication::translate("OnboardingFooter", "Done"), true)};
    }

    // Asked first: while the plan is pending, the blocked and all-tidy flags are not looked at.
    if (input.isPlanPending)
        return {leave(QCoreApplication::translate("OnboardingFooter", "Skip for Now"), false)};
    if (input.isBlocked || input.isAllTidy)
        return {leave(QCoreApplication::translate("OnboardingFooter", "Continue"), true)};

    // With 5 files selected and 3 hidden groups the row is Skip for Now, Move, Review All, and the
    // last is primary and takes Return. With no hidden groups Move is primary and no button takes
    // Return. During a move both Move and Review All are disabled, while Skip for Now stays
    // enabled.
    const bool hasHidden = input.hiddenGroupCount > 0;
    // The Move button never takes Return, also when it is the primary one.
    QList<OnboardingFooterButton> row{
        leave(QCoreApplication::translate("OnboardingFooter", "Skip for Now"), false),
        {.action = QStringLiteral("move"),
         .title = CountTexts::moveFilesTitle(input.selectedCount),
         .symbol = QStringLiteral("sparkles"),
         .primary = !hasHidden,
         .enabled = input.selectedCount > 0 && !input.isMoving,
         .loading = input.isMoving},
    };
    if (hasHidden) {
        row.append({.action = QStringLiteral("reviewAll"),
                    .title = QCoreApplication::translate("OnboardingFooter", "Review All"),
                    .hint = OnboardingTexts::reviewAllHint(),
                    .primary = true,
                    .isDefault = true,
                    .enabled = !input.isMoving});
    }
    return row;
}

// For the preview, 0 suggestions give 560, 1 gives 644, and 2 or more give 670; a negative count
// is treated as 0.
int windowHeight(OnboardingStep step, int suggestionCount)
{
    if (step != OnboardingStep::preview || suggestionCount <= 0)
        return 560;
    return suggestionCount == 1 ? 644 : 670;
}

// Depends on the step alone, so suggestions change the height but never the padding.
int topPadding(OnboardingStep step)
{
    return step == OnboardingStep::preview ? 24 : 56;
}

} // namespace OnboardingFooterTable
