#pragma once

#include "fs/FsError.h"
#include "text/EnumText.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

namespace StoreJson {
class IndentedWriter;
}

// Why a file was not moved or put back.
struct FailureReason
{
    Q_GADGET

public:
    // Stored as the case name.
    enum class Kind {
        noPermission,           // refused by the system, or a read-only volume
        destinationUnavailable, // the destination's volume is not mounted (decided by the Mover)
        nameTooLong,
        sourceGone,             // nothing left to move
        fileBusy,
        differentFile,          // changed since it was found (decided by the Mover)
        other,                  // `detail` says what
    };
    Q_ENUM(Kind)

    Kind kind = Kind::other;
    QString detail = {}; // only for other; empty for every other kind

    [[nodiscard]] static FailureReason of(Kind kind) { return {.kind = kind}; }
    [[nodiscard]] static FailureReason other(const QString &detail) { return {.kind = Kind::other, .detail = detail}; }

    // The one errno mapping for moves and put-backs.
    [[nodiscard]] static FailureReason fromError(const FsError &error);

    // Strict: "reason" and "detail" may be absent or null, but a value of another
    // type makes the object unreadable.
    [[nodiscard]] static std::optional<FailureReason> fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const FailureReason &, const FailureReason &) = default;
};
