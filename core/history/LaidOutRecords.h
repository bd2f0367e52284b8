#pragma once

#include "files/FileIdentity.h"

#include <QLatin1String>
#include <QString>

#include <optional>

namespace StoreJson {
class IndentedWriter;
}
struct HistoryRecord;
struct JournalMove;

// The objects a tidy writes once per file (the history's record, the journal's
// planned move and its outcome line), laid out in one piece instead of token by
// token: bench_Mover's tidy wrote them at about 5k instructions per file. The bytes
// are exactly those of the token-by-token writers. Each returns false, writing
// nothing, for a form it leaves to those writers (a failure, an undo's fields).
namespace LaidOutRecords {

// As HistoryRecord::writeJson's.
[[nodiscard]] bool writeRecord(StoreJson::IndentedWriter &writer, const HistoryRecord &record);

// As the journal's plan writes a move.
[[nodiscard]] bool writePlanMove(StoreJson::IndentedWriter &writer, const JournalMove &move);

// One line of the journal's log, in compact layout at the top level: "identity"
// when `noteIdentity` (null when `identity` is none), "index", "outcome", and "to"
// when `to` is given.
[[nodiscard]] bool writeOutcomeLine(StoreJson::IndentedWriter &writer, bool noteIdentity,
                                    const std::optional<FileIdentity> &identity, qint64 index,
                                    QLatin1String outcome, const QString *to);

// Writes `value` in decimal as std::to_chars does (at most 20 bytes) and returns the end.
[[nodiscard]] char *writeInteger(char *out, qint64 value);

} // namespace LaidOutRecords
