/*
 * Builds Rules-screen sentences by translating a template and putting the name or filter into it.
 * No call keeps any state.
 */
#include "RulesTexts.h"

#include "MiddleTruncation.h"

#include <QCoreApplication>

QString RulesTexts::noMatchesText(const QString &filter)
{
    return QCoreApplication::translate("ViewTexts", "No rules match “%1”.").arg(filter);
}

QString RulesTexts::unmatchedDestinationText(const QString &folder)
{
    // An empty name means unmatched files stay put, so no destination is named.
    if (folder.isEmpty())
        return QCoreApplication::translate("ViewTexts", "Stays where it is");
    return QCoreApplication::translate("ViewTexts", "Goes to %1").arg(folder);
}

QString RulesTexts::deleteQuestion(const QString &ruleName)
{
    return QCoreApplication::translate("ViewTexts", "Delete the rule “%1”?").arg(ruleName);
}

QString RulesTexts::moveAboveTitle(const QString &ruleName)
{
    // Only the visible title is shortened; moveAboveLabel() speaks the full name.
    return QCoreApplication::translate("ViewTexts", "Move Above “%1”").arg(MiddleTruncation::middleTruncated(ruleName));
}

QString RulesTexts::moveAboveLabel(const QString &ruleName)
{
    return QCoreApplication::translate("ViewTexts", "Move this rule above %1").arg(ruleName);
}
