/*
 * Runs a token field as a small state machine over the tokens, the typed text and the place of the
 * focus. Keys, separators and focus changes end in a signal to the owner, which alone changes the
 * token list through setTokens. All focus changes pass through setFocus, so leaving the input
 * commits its text whatever caused the move.
 */
#include "TokenFieldState.h"

#include <algorithm>

namespace {

// Spaces and tabs only: a typed newline is content the owner decides about.
bool blankOnSpacesAndTabs(const QString &text)
{
    // Also true for an empty text, so leaving an empty input commits nothing.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace

TokenFieldState::TokenFieldState(QObject *parent)
    : QObject(parent)
{
}

void TokenFieldState::setTokens(const QStringList &tokens)
{
    if (tokens == m_tokens)
        return;
    m_tokens = tokens;
    Q_EMIT tokensChanged();
}

void TokenFieldState::setSeparators(const QString &separators)
{
    if (separators == m_separators)
        return;
    m_separators = separators;
    Q_EMIT separatorsChanged();
}

void TokenFieldState::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    // The commit empties the text, which holds no separator, so this runs once.
    if (holdsSeparator(m_text))
        commit();
}

QVariant TokenFieldState::flashedValue() const
{
    return m_flashed ? QVariant(*m_flashed) : QVariant();
}

void TokenFieldState::commit()
{
    // Copied first, because the text is cleared before the owner hears of it; a listener that
    // reads the text finds it empty. Return on an empty input still sends a request, with an empty
    // string.
    const QString typed = m_text;
    if (!m_text.isEmpty()) {
        m_text.clear();
        Q_EMIT textChanged();
    }
    Q_EMIT commitRequested(typed);
}

void TokenFieldState::pointOut(const QStringList &tokens)
{
    if (tokens.isEmpty())
        return;
    m_flashed = tokens.first();
    // Rises even when the same token is pointed out twice, so a repeat can be told apart although
    // the flashed value stays the same.
    ++m_flashCount;
    Q_EMIT flashChanged();
}

void TokenFieldState::remove(const QString &token)
{
    // Taken before the signal, since the owner may change the tokens while it is being emitted.
    // With a, b, c and the focus on b, the focus goes to a; removing a focused a sends it to the
    // input.
    const QStringList before = m_tokens;
    const Focus focusBefore = m_focus;
    Q_EMIT removeRequested(token);
    const qsizetype index = before.indexOf(token);
    if (index < 0 || focusBefore != Focus{.part = FocusPart::Chip, .token = token})
        return;
    if (index > 0)
        setFocus({.part = FocusPart::Chip, .token = before.at(index - 1)});
    else
        setFocus({.part = FocusPart::Input});
}

bool TokenFieldState::moveFocus(const QString &token, int offset)
{
    const qsizetype index = m_tokens.indexOf(token);
    if (index < 0)
        return false;
    // With three tokens, +1 from index 2 gives 3 and reaches the input. -1 from index 0 matches
    // neither branch: the focus stays, yet the key counts as handled.
    const qsizetype target = index + offset;
    if (target >= m_tokens.size())
        setFocus({.part = FocusPart::Input});
    else if (target >= 0)
        setFocus({.part = FocusPart::Chip, .token = m_tokens.at(target)});
    return true;
}

bool TokenFieldState::focusLastChip()
{
    // With text present, Left and Backspace must stay ordinary editing keys.
    if (!m_text.isEmpty() || m_tokens.isEmpty())
        return false;
    setFocus({.part = FocusPart::Chip, .token = m_tokens.last()});
    return true;
}

void TokenFieldState::focusInput()
{
    setFocus({.part = FocusPart::Input});
}

void TokenFieldState::focusChip(const QString &token)
{
    setFocus({.part = FocusPart::Chip, .token = token});
}

void TokenFieldState::clearFocus()
{
    setFocus({});
}

bool TokenFieldState::handleKey(int key)
{
    switch (m_focus.part) {
    case FocusPart::None:
        return false;
    case FocusPart::Input:
        if (key == Qt::Key_Left || key == Qt::Key_Backspace)
            return focusLastChip();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commit();
            return true;
        }
        return false;
    case FocusPart::Chip: {
        // A copy, because the calls below replace m_focus while still using the token.
        const QString token = m_focus.token;
        if (key == Qt::Key_Left)
            return moveFocus(token, -1);
        if (key == Qt::Key_Right)
            return moveFocus(token, +1);
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            remove(token);
            return true;
        }
        return false;
    }
    }
    return false;
}

void TokenFieldState::setFocus(const Focus &focus)
{
    if (focus == m_focus)
        return;
    // Leaving the input hands over what was typed, unless it is only blanks.
    if (m_focus.part == FocusPart::Input && focus.part != FocusPart::Input && !blankOnSpacesAndTabs(m_text))
        commit();
    // Set after the commit, so the owner still sees the input focused while it handles the text.
    m_focus = focus;
    Q_EMIT focusChanged();
}

bool TokenFieldState::holdsSeparator(const QString &text) const
{
    return std::any_of(text.cbegin(), text.cend(), [this](QChar c) { return m_separators.contains(c); });
}
