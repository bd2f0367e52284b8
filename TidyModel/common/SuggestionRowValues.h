#pragma once

#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A suggested rule's own values as a suggestion row reads them, flat, and the watched
// folder its files lie in. The rows of Review, Rules and the onboarding add what they
// show beside them.
struct SuggestionRowValues
{
    Q_GADGET
    QML_VALUE_TYPE(suggestionRowValues)
    Q_PROPERTY(QString id READ id CONSTANT)
    // 0 file type, 1 name cluster.
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QString fileExtension READ fileExtension CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(qint64 fileCount READ fileCount CONSTANT)
    Q_PROPERTY(QStringList examples READ examples CONSTANT)
    // The display name of the watched folder, or undefined.
    Q_PROPERTY(QVariant watchedFolder READ watchedFolderValue CONSTANT)
    // The whole suggestion, for its texts.
    Q_PROPERTY(RuleSuggestion suggestion MEMBER suggestion CONSTANT)

public:
    RuleSuggestion suggestion{};
    std::optional<QString> watchedFolder{};

    [[nodiscard]] QString id() const { return suggestion.id(); }
    [[nodiscard]] int kind() const { return int(suggestion.kind); }
    [[nodiscard]] QString fileExtension() const { return suggestion.fileExtension; }
    [[nodiscard]] QString word() const { return suggestion.word; }
    [[nodiscard]] qint64 fileCount() const { return suggestion.fileCount; }
    [[nodiscard]] QStringList examples() const { return suggestion.examples; }
    [[nodiscard]] QVariant watchedFolderValue() const { return watchedFolder ? QVariant(*watchedFolder) : QVariant(); }

    friend bool operator==(const SuggestionRowValues &, const SuggestionRowValues &) = default;
};
