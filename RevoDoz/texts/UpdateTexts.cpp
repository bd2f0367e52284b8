#include "UpdateTexts.h"

#include "ViewTexts.h"

#include <QCoreApplication>

namespace ViewTexts {

QString updateOutcomeTitle(UpdateOutcome outcome)
{
    switch (outcome) {
    case UpdateOutcome::none:
        return {};
    case UpdateOutcome::checking:
        return QCoreApplication::translate("ViewTexts", "Checking for updates…");
    case UpdateOutcome::upToDate:
        return QCoreApplication::translate("ViewTexts", "You’re up to date.");
    case UpdateOutcome::available:
        //: The placeholder is the application's name.
        return QCoreApplication::translate("ViewTexts", "A new version of %1 is available.").arg(appDisplayName());
    case UpdateOutcome::failed:
        return QCoreApplication::translate("ViewTexts", "Couldn’t check for updates.");
    case UpdateOutcome::systemManaged:
        return QCoreApplication::translate("ViewTexts", "Updates come with your system.");
    }
    return {};
}

QString updateOutcomeMessage(UpdateOutcome outcome, const QString &newer, const QString &current)
{
    switch (outcome) {
    case UpdateOutcome::none:
        return {};
    case UpdateOutcome::checking:
        //: While the update server is asked; the placeholder is the application's name.
        return QCoreApplication::translate("ViewTexts", "Asking for the newest version of %1.").arg(appDisplayName());
    case UpdateOutcome::upToDate:
        //: The placeholders are the application's name and its version, like Ziru 1.2.
        return QCoreApplication::translate("ViewTexts", "%1 %2 is the newest version.").arg(appDisplayName(), current);
    case UpdateOutcome::available:
        //: The placeholders are the application's name, the new version and the running one.
        return QCoreApplication::translate("ViewTexts", "%1 %2 is out; you have %3. Its page tells what is new and how to get it.")
            .arg(appDisplayName(), newer, current);
    case UpdateOutcome::failed:
        return QCoreApplication::translate("ViewTexts", "The update server gave no usable answer. Try again later.");
    case UpdateOutcome::systemManaged:
        //: The placeholder is the application's name.
        return QCoreApplication::translate("ViewTexts",
                                           "New versions of %1 come with your system’s software updates, so it doesn’t check for them itself.")
            .arg(appDisplayName());
    }
    return {};
}

} // namespace ViewTexts

UpdateTexts::UpdateTexts(QObject *parent)
    : QObject(parent)
{
}

QString UpdateTexts::updateOutcomeTitle(UpdateOutcome outcome) const
{
    return ViewTexts::updateOutcomeTitle(outcome);
}

QString UpdateTexts::updateOutcomeMessage(UpdateOutcome outcome, const QString &newer, const QString &current) const
{
    return ViewTexts::updateOutcomeMessage(outcome, newer, current);
}
