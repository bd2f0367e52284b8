#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <utility>

// A flat list model whose new lists are applied as a diff keyed by each item's id,
// so that rows that stay keep their place in the view (selection, focus, scroll
// position) and only what changed is announced.
//
// The subclass declares its roles as a Q_ENUM whose keys end in "Role" (the QML
// name is the key without it, first letter lower-cased) and hands over that enum,
// how to read an item's id and how to read one role of an item. Main thread only.
template<typename Item, typename Key>
class KeyedListModel : public QAbstractListModel
{
public:
    // What the last new list announced.
    struct Diff
    {
        int inserted = 0;
        int removed = 0;
        int moved = 0;
        int changed = 0;

        [[nodiscard]] int total() const { return inserted + removed + moved + changed; }

        friend bool operator==(const Diff &, const Diff &) = default;
    };

    using KeyOf = const Key &(*)(const Item &item);
    using ValueOf = QVariant (*)(const Item &item, int role);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
        if (!index.isValid() || index.row() >= m_items.size())
            return {};
        return m_valueOf(m_items.at(index.row()), role);
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_roles.keyCount(); ++i) {
            QByteArray name = m_roles.key(i);
            name.chop(4); // "Role"
            name[0] = char(QChar::toLower(char32_t(uchar(name[0]))));
            names.insert(m_roles.value(i), name);
        }
        return names;
    }

    [[nodiscard]] Diff lastDiff() const { return m_lastDiff; }

protected:
    KeyedListModel(QMetaEnum roles, KeyOf keyOf, ValueOf valueOf, QObject *parent)
        : QAbstractListModel(parent)
        , m_roles(roles)
        , m_keyOf(keyOf)
        , m_valueOf(valueOf)
    {
    }

    [[nodiscard]] const QList<Item> &currentItems() const { return m_items; }

    // Turns the current items into `items` with the fewest inserts, removals, moves
    // and changes the keyed walk finds.
    void applyItems(const QList<Item> &items)
    {
        Diff diff;
        QSet<Key> wanted;
        wanted.reserve(items.size());
        for (const Item &item : items)
            wanted.insert(m_keyOf(item));
        if (wanted.size() != items.size()) {
            // Ids repeat: no keyed diff can name the rows, so the view starts over.
            const int before = int(m_items.size());
            beginResetModel();
            m_items = items;
            endResetModel();
            m_lastDiff = {.inserted = int(items.size()), .removed = before};
            return;
        }

        // Removals first, from the end, one run of neighbours at a time.
        for (qsizetype last = m_items.size() - 1; last >= 0;) {
            if (wanted.contains(m_keyOf(m_items.at(last)))) {
                --last;
                continue;
            }
            qsizetype first = last;
            while (first > 0 && !wanted.contains(m_keyOf(m_items.at(first - 1))))
                --first;
            beginRemoveRows({}, int(first), int(last));
            m_items.remove(first, last - first + 1);
            endRemoveRows();
            diff.removed += int(last - first + 1);
            last = first - 1;
        }

        // Every current id is now wanted. Walk the new list: keep, move up, or insert.
        QSet<Key> present;
        present.reserve(m_items.size());
        for (const Item &item : std::as_const(m_items))
            present.insert(m_keyOf(item));

        for (qsizetype index = 0; index < items.size();) {
            const Item &item = items.at(index);
            const Key &key = m_keyOf(item);
            if (index < m_items.size() && m_keyOf(m_items.at(index)) == key) {
                if (!(m_items.at(index) == item)) {
                    const QList<int> roles = changedRoles(m_items.at(index), item);
                    m_items[index] = item;
                    const QModelIndex changed = this->index(int(index));
                    Q_EMIT dataChanged(changed, changed, roles);
                    ++diff.changed;
                }
                ++index;
                continue;
            }
            if (!present.contains(key)) {
                qsizetype end = index + 1;
                while (end < items.size() && !present.contains(m_keyOf(items.at(end))))
                    ++end;
                beginInsertRows({}, int(index), int(end - 1));
                m_items.insert(index, end - index, Item{});
                std::copy(items.cbegin() + index, items.cbegin() + end, m_items.begin() + index);
                endInsertRows();
                diff.inserted += int(end - index);
                index = end;
                continue;
            }
            // Present further down: bring it up, then compare it on the next turn.
            qsizetype from = index + 1;
            while (m_keyOf(m_items.at(from)) != key)
                ++from;
            beginMoveRows({}, int(from), int(from), {}, int(index));
            m_items.move(from, index);
            endMoveRows();
            ++diff.moved;
        }
        m_lastDiff = diff;
    }

private:
    // The roles whose values differ, so that the view redraws only those.
    [[nodiscard]] QList<int> changedRoles(const Item &before, const Item &after) const
    {
        QList<int> roles;
        for (int i = 0; i < m_roles.keyCount(); ++i) {
            const int role = m_roles.value(i);
            if (m_valueOf(before, role) != m_valueOf(after, role))
                roles.append(role);
        }
        return roles;
    }

    QMetaEnum m_roles;
    KeyOf m_keyOf;
    ValueOf m_valueOf;
    QList<Item> m_items;
    Diff m_lastDiff;
};
