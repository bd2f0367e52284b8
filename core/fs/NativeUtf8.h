#pragma once

#include <QStringView>

// Paths as the system is given them (QFile::encodeName: UTF-8 on this platform),
// written straight into the caller's buffer. A tidy converts three paths for every
// file it moves, a quarter of them with non-ASCII names, and the codec's general
// path cost about 850 instructions and an allocation each (bench_Mover).
namespace NativeUtf8 {

// Writes `text`'s UTF-8 bytes and a terminating NUL to `out`, which has room for
// `room` bytes, and returns the byte count without the NUL; -1, with `out` in an
// undefined state, when the bytes do not fit or the text holds a surrogate without
// its partner (the codec's own substitute applies there).
[[nodiscard]] qsizetype encode(QStringView text, char *out, qsizetype room);

} // namespace NativeUtf8
