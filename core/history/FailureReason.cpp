/*
 * Turns a failed file operation into a reason that can be stored, and carries that reason to and
 * from JSON. An error code with a case of its own becomes that case alone; any other keeps its
 * message as the detail of `other`. Reading accepts reason names it does not know but refuses
 * values of the wrong type.
 */
#include "FailureReason.h"

#include "store/JSONStoreFile.h"

#include <cerrno>

namespace {

using Kind = FailureReason::Kind;

} // namespace

FailureReason FailureReason::fromError(const FsError &error)
{
    switch (error.code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return of(Kind::noPermission);
    case ENOENT:
        return of(Kind::sourceGone);
    case EBUSY:
    case ETXTBSY:
        return of(Kind::fileBusy);
    case ENAMETOOLONG:
        return of(Kind::nameTooLong);
    default:
        return other(error.message);
    }
}

std::optional<FailureReason> FailureReason::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    std::optional<QString> reason;
    std::optional<QString> detail;
    if (!StoreJson::readText(object, QLatin1String("reason"), reason)
        || !StoreJson::readText(object, QLatin1String("detail"), detail))
        return std::nullopt;

    // "other" is deliberately not matched here: without a detail it keeps its own
    // name as the detail, like any reason this program does not know.
    if (reason) {
        const std::optional<Kind> kind = enumFromString<Kind>(*reason);
        if (kind && *kind != Kind::other)
            return of(*kind);
    }
    // A stored detail wins over the reason's name, and an empty text is the last resort: an
    // unknown reason `diskFull` without a detail becomes other("diskFull").
    return other(detail.value_or(reason.value_or(QString())));
}

QJsonObject FailureReason::toJson() const
{
    QJsonObject object{{QStringLiteral("reason"), toString(kind)}};
    if (kind == Kind::other)
        object.insert(QStringLiteral("detail"), detail);
    return object;
}

void FailureReason::writeJson(StoreJson::IndentedWriter &writer) const
{
    writer.beginObject();
    // Alphabetical key order, the order in which QJsonObject keeps the keys of toJson().
    if (kind == Kind::other) {
        writer.key(QLatin1String("detail"));
        writer.value(detail);
    }
    writer.key(QLatin1String("reason"));
    writer.value(toString(kind));
    writer.endObject();
}
