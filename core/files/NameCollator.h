#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringView>

#include <memory>

struct UCollator;

// The sort keys of QCollator(locale) with case ignored and digit runs by value, as
// bytes the caller can read: the folder scanner sorts by a short prefix of them so that
// most comparisons touch no other memory (bench_Scaling's first listing). Two keys
// compare as their names do under that QCollator (tst_NameCollator is the oracle).
class NameCollator
{
public:
    explicit NameCollator(const QLocale &locale);
    ~NameCollator();
    NameCollator(const NameCollator &) = delete;
    NameCollator &operator=(const NameCollator &) = delete;

    // The key without ICU's closing NUL; a key holds no NUL byte. Empty for every
    // name when the locale has no collator, as QCollator's keys are then.
    [[nodiscard]] QByteArray sortKey(QStringView name) const;
    // The same key appended to `keys`, with no block of its own.
    void appendSortKey(QStringView name, QByteArray &keys) const;

    // The order of two keys: bytes as unsigned, a key before any key it begins.
    [[nodiscard]] static int compare(const QByteArray &a, const QByteArray &b);

private:
    UCollator *m_collator = nullptr;
};
