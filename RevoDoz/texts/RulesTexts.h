#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The Rules screen's and the rule editor's sentences that hold a rule's or a folder's
// name, or the typed filter.
class RulesTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The filter that matches no rule; `filter` as typed.
    [[nodiscard]] Q_INVOKABLE static QString noMatchesText(const QString &filter);
    // Where files no rule takes go: "Goes to Other", or "Stays where it is" for no folder.
    [[nodiscard]] Q_INVOKABLE static QString unmatchedDestinationText(const QString &folder);
    // The rule editor's question before a rule is deleted.
    [[nodiscard]] Q_INVOKABLE static QString deleteQuestion(const QString &ruleName);
    // The button that moves the edited rule above the one that takes all of its files,
    // that rule's name shortened in the middle, and what a screen reader says for it.
    [[nodiscard]] Q_INVOKABLE static QString moveAboveTitle(const QString &ruleName);
    [[nodiscard]] Q_INVOKABLE static QString moveAboveLabel(const QString &ruleName);
};
