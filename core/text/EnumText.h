#pragma once

#include <QLatin1String>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringView>

#include <optional>
#include <type_traits>
#include <utility>

// The text of an enumeration case is its case name, read off the meta-object that
// Q_ENUM or Q_ENUM_NS gives it. Stored files, logs and tests all use this one text,
// so renaming a case changes what is stored: add a reader for the old name first.

// An enumeration declared with Q_ENUM or Q_ENUM_NS.
template <typename E>
concept MetaEnum = std::is_enum_v<E> && requires(E value) { qt_getEnumMetaObject(value); };

// In a namespace brought in by a using-directive: our own code finds the helpers by
// plain lookup, while argument-dependent lookup, which ignores using-directives, keeps
// them away from Qt's own toString calls on Qt's enumerations (QTest's among them).
namespace EnumText {

// The case name; empty for a value that names no case. The texts are made once per
// enumeration and shared: stored files write the same few texts for every record.
template <MetaEnum E>
[[nodiscard]] QString toString(E value)
{
    static const QList<std::pair<int, QString>> texts = [] {
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        QList<std::pair<int, QString>> made;
        made.reserve(meta.keyCount());
        for (int i = 0; i < meta.keyCount(); ++i)
            made.append({meta.value(i), QString::fromLatin1(meta.key(i))});
        return made;
    }();
    for (const auto &[number, text] : texts) {
        if (number == static_cast<int>(value))
            return text;
    }
    return {};
}

// Exactly a case name: none for any other text, also for a qualified or differently
// cased name, which QMetaEnum::keyToValue would accept.
template <MetaEnum E>
[[nodiscard]] std::optional<E> enumFromString(QStringView text)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (text == QLatin1String(meta.key(i)))
            return static_cast<E>(meta.value(i));
    }
    return std::nullopt;
}

} // namespace EnumText

using namespace EnumText;
