#include "OnboardingFooterTable.h"

#include "CountTexts.h"
#include "OnboardingTexts.h"

#include <QCoreApplication>

namespace OnboardingFooterTable {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("OnboardingFooter", text);
}

OnboardingFooterButton leave(const QString &title, bool primary)
{
    return {.action = QStringLiteral("leave"), .title = title, .primary = primary, .isDefault = primary};
}

} // namespace

QList<OnboardingFooterButton> buttons(const OnboardingFooterInput &input)
{
    switch (input.step) {
    case OnboardingStep::welcome:
        return {{.action = QStringLiteral("getStarted"), .title = tr("Get Started"), .primary = true, .isDefault = true}};
    case OnboardingStep::folders:
        return {{.action = QStringLiteral("back"), .title = tr("Back")},
                {.action = QStringLiteral("continueFolders"),
                 .title = input.allSelectedDenied ? tr("Continue Without Access") : tr("Continue"),
                 .primary = true,
                 .isDefault = true,
                 .enabled = input.canContinue,
                 .loading = input.isProbing}};
    case OnboardingStep::preview:
        break;
    case OnboardingStep::success:
        return {leave(tr("Done"), true)};
    }

    if (input.isPlanPending)
        return {leave(tr("Skip for Now"), false)};
    if (input.isBlocked || input.isAllTidy)
        return {leave(tr("Continue"), true)};

    const bool hasHidden = input.hiddenGroupCount > 0;
    // The Move button never takes Return, also when it is the primary one.
    QList<OnboardingFooterButton> row{
        leave(tr("Skip for Now"), false),
        {.action = QStringLiteral("move"),
         .title = ViewTexts::moveFilesTitle(input.selectedCount),
         .symbol = QStringLiteral("sparkles"),
         .primary = !hasHidden,
         .enabled = input.selectedCount > 0 && !input.isMoving,
         .loading = input.isMoving},
    };
    if (hasHidden) {
        row.append({.action = QStringLiteral("reviewAll"),
                    .title = tr("Review All"),
                    .hint = ViewTexts::Onboarding::reviewAllHint(),
                    .primary = true,
                    .isDefault = true,
                    .enabled = !input.isMoving});
    }
    return row;
}

int windowHeight(OnboardingStep step, int suggestionCount)
{
    if (step != OnboardingStep::preview || suggestionCount <= 0)
        return 560;
    return suggestionCount == 1 ? 644 : 670;
}

int topPadding(OnboardingStep step)
{
    return step == OnboardingStep::preview ? 24 : 56;
}

} // namespace OnboardingFooterTable
