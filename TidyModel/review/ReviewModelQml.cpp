// The Review model's face for QML: optionals as undefined, ids as texts, and the
// asynchronous actions started from invokables.

#include "ReviewModel.h"

namespace {

template<typename T>
QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QVariantMap ReviewModel::unreadableFoldersValue() const
{
    QVariantMap map;
    for (auto it = m_unreadableFolders.cbegin(); it != m_unreadableFolders.cend(); ++it)
        map.insert(it.key(), toString(it.value().state));
    return map;
}

QVariant ReviewModel::folderFilterValue() const
{
    return optionalValue(m_folderFilter);
}

void ReviewModel::setFolderFilterValue(const QVariant &folder)
{
    const QString path = folder.isValid() && !folder.isNull() ? folder.toString() : QString();
    applyFolderFilter(path.isEmpty() ? std::nullopt : std::optional(path));
}

QVariant ReviewModel::toastValue() const
{
    return optionalValue(m_toast);
}

QVariant ReviewModel::confirmationValue() const
{
    return optionalValue(m_confirmation);
}

QVariant ReviewModel::menuBarTipValue() const
{
    const std::optional<MenuBarTip> tip = menuBarTip();
    return tip ? QVariant(toString(*tip)) : QVariant();
}

void ReviewModel::moveSelection()
{
    QCoro::connect(move(true, HistoryKind::reviewed), this, [] {});
}

void ReviewModel::confirmTrash(const QVariant &presented)
{
    // Only the question as shown is answered; anything else would move files the
    // user was never asked about.
    if (!presented.canConvert<MoveConfirmation>())
        return;
    QCoro::connect(confirmTrash(presented.value<MoveConfirmation>()), this, [] {});
}

void ReviewModel::dismissToast(const QString &id)
{
    const QUuid uuid = QUuid::fromString(id);
    if (uuid.isNull())
        return;
    dismissToast(std::optional(uuid));
}
