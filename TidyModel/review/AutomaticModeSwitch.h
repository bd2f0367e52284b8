#pragma once

#include "text/EnumText.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace AutomaticModeEnums {
Q_NAMESPACE

enum class BacklogAnswer {
    tidyNow,      // tidy them at once
    onlyNewFiles, // set the automatic cutoff to now, so that they stay in Review
};
Q_ENUM_NS(BacklogAnswer)

enum class AutomaticOrigin { settings, popover };
Q_ENUM_NS(AutomaticOrigin)

} // namespace AutomaticModeEnums

class Preferences;

// What to do with the files already waiting when Automatic is turned on.
using AutomaticModeEnums::BacklogAnswer;

// Where the control that asked for Automatic shows its question.
using AutomaticModeEnums::AutomaticOrigin;

// The pending question about files already waiting; a fresh id for every question.
struct BacklogQuestion
{
    Q_GADGET
    QML_VALUE_TYPE(backlogQuestion)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(QString origin READ originName CONSTANT)

public:
    QUuid id = {};
    AutomaticOrigin origin = AutomaticOrigin::settings;

    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }
    [[nodiscard]] QString originName() const { return toString(origin); }

    friend bool operator==(const BacklogQuestion &, const BacklogQuestion &) = default;
};

// Sits between every control that switches Automatic and the preferences: turning
// Automatic on after setup while files are already due asks first whether to tidy
// them now or only files that arrive from now on. Main thread only.
class AutomaticModeSwitch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    // QML forms of the optional values: undefined when absent (see README.md).
    Q_PROPERTY(QVariant question READ questionValue NOTIFY questionChanged)
    // How many waiting files are due now; undefined before Review knows.
    Q_PROPERTY(QVariant dueCount READ dueCountValue NOTIFY dueCountChanged)

public:
    using Origin = AutomaticOrigin;
    // Review's map of waiting files to the dates their automatic waits end; none
    // before the first scan and while Automatic tidying is asked for.
    using DueDates = std::function<std::optional<QHash<QString, QDateTime>>()>;

    // `preferences` must outlive the switch. `isSetupWindowVisible` tells whether the
    // onboarding window is visible; `now` is the application's clock.
    AutomaticModeSwitch(Preferences &preferences, DueDates automaticDue, std::function<bool()> isSetupWindowVisible,
                        std::function<QDateTime()> now, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<BacklogQuestion> &question() const { return m_question; }
    void setQuestion(const std::optional<BacklogQuestion> &question);

    [[nodiscard]] QVariant questionValue() const;

    // How many waiting files are due now; none while Review has no due map.
    [[nodiscard]] std::optional<qsizetype> dueCount() const;
    [[nodiscard]] QVariant dueCountValue() const;

    // Switches, or raises a question when files are due (or not known) after setup.
    // A second request from the origin showing the question only withdraws it.
    void request(bool on, Origin origin);
    // Gives how many waiting files stay in Review. Ignored, and the question kept,
    // while the due count is not known.
    qsizetype answer(BacklogAnswer answer);
    // Drops the question only when it came from `origin`.
    void dismiss(Origin origin);

    // QML forms, with case names for the enumerations; unknown names do nothing.
    Q_INVOKABLE void request(bool on, const QString &origin);
    // How many waiting files stay in Review, or undefined when the answer changed
    // nothing (no question waiting, or its due count not known yet).
    Q_INVOKABLE QVariant answer(const QString &answer);
    Q_INVOKABLE void dismiss(const QString &origin);
    // Switches without asking, with an answer chosen beforehand. Gives how many
    // waiting files stay in Review.
    qsizetype applyChoice(bool on, BacklogAnswer answer);
    // After Review took in a plan: a question left with nothing due is settled by
    // turning Automatic on. The due count may have changed.
    void planReceived();

Q_SIGNALS:
    void questionChanged();
    void dueCountChanged();

private:
    [[nodiscard]] bool isSetupFinished() const;
    qsizetype apply(BacklogAnswer answer);

    Preferences &m_preferences;
    DueDates m_automaticDue;
    std::function<bool()> m_isSetupWindowVisible;
    std::function<QDateTime()> m_now;
    std::optional<BacklogQuestion> m_question;
};
