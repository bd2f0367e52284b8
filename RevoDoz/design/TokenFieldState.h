#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What a token field does with keys, focus and typed text; the QML field only
// draws it. The owner keeps the token list: it hears commitRequested with the
// raw typed text, updates `tokens`, and answers with pointOut(the tokens to
// flash); removeRequested asks it to drop one token.
class TokenFieldState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tokens READ tokens WRITE setTokens NOTIFY tokensChanged)
    Q_PROPERTY(QString separators READ separators WRITE setSeparators NOTIFY separatorsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(FocusPart focusPart READ focusPart NOTIFY focusChanged)
    Q_PROPERTY(QString focusedToken READ focusedToken NOTIFY focusChanged)
    Q_PROPERTY(QVariant flashed READ flashedValue NOTIFY flashChanged)
    Q_PROPERTY(int flashCount READ flashCount NOTIFY flashChanged)

public:
    enum class FocusPart { None, Input, Chip };
    Q_ENUM(FocusPart)

    struct Focus
    {
        FocusPart part = FocusPart::None;
        QString token{}; // the chip's token when part is Chip, else empty

        friend bool operator==(const Focus &, const Focus &) = default;
    };

    explicit TokenFieldState(QObject *parent = nullptr);

    [[nodiscard]] QStringList tokens() const { return m_tokens; }
    void setTokens(const QStringList &tokens);
    [[nodiscard]] QString separators() const { return m_separators; }
    void setSeparators(const QString &separators);
    [[nodiscard]] QString text() const { return m_text; }
    // A text holding any separator is committed whole, separators included.
    void setText(const QString &text);

    [[nodiscard]] Focus focus() const { return m_focus; }
    [[nodiscard]] FocusPart focusPart() const { return m_focus.part; }
    [[nodiscard]] QString focusedToken() const { return m_focus.token; }
    [[nodiscard]] std::optional<QString> flashed() const { return m_flashed; }
    [[nodiscard]] QVariant flashedValue() const;
    [[nodiscard]] int flashCount() const { return m_flashCount; }

    // Empties the text and hands what it held to the owner.
    Q_INVOKABLE void commit();
    // The owner's answer to a commit: the first token's chip pulses.
    Q_INVOKABLE void pointOut(const QStringList &tokens);
    // Asks the owner to drop the token; a focused chip hands its focus back.
    Q_INVOKABLE void remove(const QString &token);
    Q_INVOKABLE bool moveFocus(const QString &token, int offset);
    Q_INVOKABLE bool focusLastChip();
    Q_INVOKABLE void focusInput();
    Q_INVOKABLE void focusChip(const QString &token);
    Q_INVOKABLE void clearFocus();
    // A key pressed where the focus is; false when the key is not ours and
    // goes on to the focused item (ordinary text editing for the input).
    Q_INVOKABLE bool handleKey(int key);

Q_SIGNALS:
    void tokensChanged();
    void separatorsChanged();
    void textChanged();
    void focusChanged();
    void flashChanged();
    void commitRequested(const QString &text);
    void removeRequested(const QString &token);

private:
    void setFocus(const Focus &focus);
    [[nodiscard]] bool holdsSeparator(const QString &text) const;

    QStringList m_tokens;
    QString m_separators;
    QString m_text;
    Focus m_focus;
    std::optional<QString> m_flashed;
    int m_flashCount = 0;
};
