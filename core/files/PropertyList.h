#pragma once

#include <QByteArray>

#include <optional>

// Just enough of Apple's property-list formats to read a marker flag: the binary
// ("bplist00") and XML forms. Every offset is checked against the bytes given.
namespace PropertyList {

// The boolean that is the whole content of a property list; none for any other
// value and for bytes that are not a well-formed property list.
[[nodiscard]] std::optional<bool> boolean(const QByteArray &bytes);

} // namespace PropertyList
