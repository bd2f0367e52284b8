#pragma once

#include "Theme.h"
#include "files/FileCategory.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// The symbol and ink of a file category, the Trash, a folder or an automatic action.
// The ink is a token, so a tile drawn from it follows the colour scheme.
struct CategoryStyle {
    Q_GADGET
    QML_VALUE_TYPE(categoryStyle)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(Theme::Token ink MEMBER ink)

public:
    QString symbol = QStringLiteral("folder");
    Theme::Token ink = Theme::Token::CatGraphite;

    friend bool operator==(const CategoryStyle &, const CategoryStyle &) = default;
};

namespace CategoryStyles {

[[nodiscard]] CategoryStyle forCategory(FileCategory category);
// A stored category name, or "trash", "folder", "bolt"; none for anything else.
[[nodiscard]] std::optional<CategoryStyle> named(const QString &name);

inline const CategoryStyle trash{.symbol = QStringLiteral("trash"), .ink = Theme::Token::CatRed};
inline const CategoryStyle folder{.symbol = QStringLiteral("folder"), .ink = Theme::Token::CatGraphite};
inline const CategoryStyle bolt{.symbol = QStringLiteral("bolt"), .ink = Theme::Token::AccentInk};

} // namespace CategoryStyles
