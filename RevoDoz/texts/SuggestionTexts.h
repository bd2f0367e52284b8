#pragma once

#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Review's card that offers a rule for moves the user keeps undoing.
class SuggestionTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString undoneLine READ undoneLine CONSTANT)
    Q_PROPERTY(QString makeRuleButtonTitle READ makeRuleButtonTitle CONSTANT)
    Q_PROPERTY(QString dismissTitle READ dismissTitle CONSTANT)
    Q_PROPERTY(QString makeRuleActionName READ makeRuleActionName CONSTANT)

public:
    // The fixed texts, each translated once, on first use, in the locale of that
    // moment, and kept for the life of the process.
    [[nodiscard]] static const QString &undoneLine();
    [[nodiscard]] static const QString &makeRuleButtonTitle();
    [[nodiscard]] static const QString &dismissTitle();
    [[nodiscard]] static const QString &makeRuleActionName();

    // "Want a rule for “Invoice” documents?"; unless `full`, a long word is shortened
    // in the middle.
    [[nodiscard]] Q_INVOKABLE static QString reviewHeadline(const RuleSuggestion &suggestion, bool full);
    // Read after the headline: how many of these moves the user undid.
    [[nodiscard]] Q_INVOKABLE static QString undoneAccessibilityValue(const RuleSuggestion &suggestion);
    // The hint of Make a Rule, with the whole word.
    [[nodiscard]] Q_INVOKABLE static QString makeRuleHint(const RuleSuggestion &suggestion);
    // Announced after the user asked not to see this suggestion again, with the whole word.
    [[nodiscard]] Q_INVOKABLE static QString dismissedAnnouncement(const RuleSuggestion &suggestion);
};
