/*
 * Decides whether a request to turn automatic tidying on or off reaches the preferences at once or
 * first raises a question. request() either writes through to the preferences or stores a
 * question; answer() clears that question and hands the choice to apply(), and planReceived()
 * settles it once nothing is due. applyChoice() goes through similar checks with the answer
 * supplied up front. Due dates, the clock and the window state are read through callbacks when
 * needed, so the pending question is the only state kept here.
 */
#include "AutomaticModeSwitch.h"

#include "Logging.h"
#include "Preferences.h"

#include <algorithm>

using namespace Qt::StringLiterals;

AutomaticModeSwitch::AutomaticModeSwitch(Preferences &preferences, DueDates automaticDue,
                                         std::function<bool()> isSetupWindowVisible, std::function<QDateTime()> now,
                                         QObject *parent)
    : QObject(parent), m_preferences(preferences), m_automaticDue(std::move(automaticDue)),
      m_isSetupWindowVisible(std::move(isSetupWindowVisible)), m_now(std::move(now))
{
}

// Setting an equal value emits nothing, so clearing an absent question is silent. A fresh id makes
// a new question unequal to the last one even from the same origin.
void AutomaticModeSwitch::setQuestion(const std::optional<BacklogQuestion> &question)
{
    if (m_question == question)
        return;
    m_question = question;
    Q_EMIT questionChanged();
    // The count is read again by whoever shows the question.
    Q_EMIT dueCountChanged();
}

QVariant AutomaticModeSwitch::questionValue() const
{
    return m_question ? QVariant::fromValue(*m_question) : QVariant();
}

QVariant AutomaticModeSwitch::dueCountValue() const
{
    const std::optional<qsizetype> due = dueCount();
    return due ? QVariant(int(*due)) : QVariant();
}

// None and 0 lead to different outcomes: request() raises a question on none but switches directly
// on 0.
std::optional<qsizetype> AutomaticModeSwitch::dueCount() const
{
    const QDateTime now = m_now();
    const auto due = m_automaticDue();
    if (!due)
        return std::nullopt;
    // A date equal to the current time counts as due: at 12:00, dates of 11:00, 12:00 and 13:00
    // give 2.
    return std::count_if(due->cbegin(), due->cend(), [&now](const QDateTime &date) { return date <= now; });
}

bool AutomaticModeSwitch::isSetupFinished() const
{
    return m_preferences.onboarding().stage == OnboardingProgress::Stage::completed && !m_isSetupWindowVisible();
}

void AutomaticModeSwitch::request(bool on, Origin origin)
{
    if (!m_preferences.isLoaded())
        return;
    if (m_question) {
        // Compared before the question is cleared, because clearing it discards the origin. A
        // request from the other origin carries on below and may raise its own question.
        const bool sameOrigin = m_question->origin == origin;
        setQuestion(std::nullopt);
        if (sameOrigin)
            return;
    }
    if (!on) {
        m_preferences.setAutoTidy(false);
        return;
    }
    // Without this return, a request while Automatic is on would raise a question or call
    // turnOnAutomatic() again.
    if (m_preferences.autoTidy())
        return;

    if (!isSetupFinished()) {
        const auto text = [](bool flag) { return flag ? "true" : "false"; };
        qCDebug(lcModels, "Automatic requested during setup: no question; setup complete: %s, welcome window open: %s",
                text(m_preferences.onboarding().stage == OnboardingProgress::Stage::completed),
                text(m_isSetupWindowVisible()));
        // Files that waited during setup are never tidied without review.
        m_preferences.turnOnAutomatic(m_now());
        return;
    }

    const std::optional<qsizetype> due = dueCount();
    const auto dueDates = m_automaticDue();
    qCDebug(lcModels, "Automatic requested: %s due of %lld eligible",
            qUtf8Printable(due ? QString::number(*due) : u"unknown"_s),
            static_cast<long long>(dueDates ? dueDates->size() : 0));
    // An unknown count asks too, since files may be due. Only a known 0 switches on directly.
    if (!due || *due > 0) {
        setQuestion(BacklogQuestion{.id = QUuid::createUuid(), .origin = origin});
        return;
    }
    m_preferences.turnOnAutomatic(std::nullopt);
}

qsizetype AutomaticModeSwitch::answer(BacklogAnswer answer)
{
    if (!m_question || !dueCount())
        return 0;
    setQuestion(std::nullopt);
    return apply(answer);
}

qsizetype AutomaticModeSwitch::apply(BacklogAnswer answer)
{
    switch (answer) {
    case BacklogAnswer::tidyNow:
        m_preferences.turnOnAutomatic(std::nullopt);
        return 0;
    case BacklogAnswer::onlyNewFiles: {
        const auto due = m_automaticDue();
        // Counts the whole map, not just the due files: with five waiting and two due, this gives
        // 5. It is read before the switch because Review offers no map while Automatic is asked
        // for.
        const qsizetype staying = due ? due->size() : 0;
        m_preferences.turnOnAutomatic(m_now());
        return staying;
    }
    }
    Q_UNREACHABLE();
    return 0;
}

void AutomaticModeSwitch::dismiss(Origin origin)
{
    if (m_question && m_question->origin == origin)
        setQuestion(std::nullopt);
}

void AutomaticModeSwitch::request(bool on, const QString &origin)
{
    if (const std::optional<Origin> from = enumFromString<Origin>(origin))
        request(on, *from);
}

QVariant AutomaticModeSwitch::answer(const QString &answer)
{
    const std::optional<BacklogAnswer> chosen = enumFromString<BacklogAnswer>(answer);
    if (!chosen)
        return {};
    // Read off the setting: an answer that switched nothing is not reported as done.
    const bool wasOn = m_preferences.autoTidy();
    // The parameter hides the method of the same name, hence the explicit this.
    const qsizetype kept = this->answer(*chosen);
    if (m_preferences.autoTidy() == wasOn)
        return {};
    return int(kept);
}

void AutomaticModeSwitch::dismiss(const QString &origin)
{
    if (const std::optional<Origin> from = enumFromString<Origin>(origin))
        dismiss(*from);
}

qsizetype AutomaticModeSwitch::applyChoice(bool on, BacklogAnswer answer)
{
    if (!m_preferences.isLoaded())
        return 0;
    // Clears the question whatever its origin, unlike dismiss(), as the choice made here replaces
    // it.
    setQuestion(std::nullopt);
    if (!on) {
        m_preferences.setAutoTidy(false);
        return 0;
    }
    if (m_preferences.autoTidy())
        return 0;
    if (!isSetupFinished()) {
        m_preferences.turnOnAutomatic(m_now());
        return 0;
    }
    const std::optional<qsizetype> due = dueCount();
    // With the count unknown, the given answer is set aside for the one that leaves waiting files
    // in Review.
    if (!due)
        return apply(BacklogAnswer::onlyNewFiles);
    if (*due > 0)
        return apply(answer);
    m_preferences.turnOnAutomatic(std::nullopt);
    return 0;
}

void AutomaticModeSwitch::planReceived()
{
    Q_EMIT dueCountChanged();
    // An empty optional differs from 0, so the question also stays while the count is unknown.
    if (!m_question || dueCount() != 0)
        return;
    setQuestion(std::nullopt);
    m_preferences.turnOnAutomatic(std::nullopt);
}
