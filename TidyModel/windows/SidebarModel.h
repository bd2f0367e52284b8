#pragma once

#include "Navigation.h"
#include "SidebarSelection.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Preferences;
class ReviewModel;
class RuleBook;

// One watched folder's row in the sidebar's "Watching" group.
struct SidebarFolder
{
    Q_GADGET
    QML_VALUE_TYPE(sidebarFolder)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)

public:
    QString key = {};    // the row's selection key
    QString path = {};   // the full path, as the preferences hold it
    QString title = {};  // the last path component, shown as it is
    QString symbol = {}; // "arrow.down.circle" for a Downloads folder, else "desktopcomputer"
    int count = 0;       // waiting files; 0 when none
    QString badge = {};  // `count` in the current locale's digits

    friend bool operator==(const SidebarFolder &, const SidebarFolder &) = default;
};

// What the main window's sidebar shows and selects, derived from the navigation, the
// Review model, the rule book and the watched folders; it keeps no state of its own.
// A row is named by its selection key: a screen's case name ("review", "rules",
// "history", "settings") or "folder:" followed by a watched folder's full path. The
// selection follows whoever changes the screen or Review's folder filter. Main thread only.
class SidebarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(QList<SidebarFolder> folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY reviewCountChanged)
    Q_PROPERTY(QString reviewBadge READ reviewBadge NOTIFY reviewCountChanged)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY ruleCountChanged)
    Q_PROPERTY(QString ruleBadge READ ruleBadge NOTIFY ruleCountChanged)

public:
    // The models must outlive this one.
    SidebarModel(Navigation &navigation, ReviewModel &review, RuleBook &rules, Preferences &preferences,
                 QObject *parent = nullptr);

    [[nodiscard]] QString selection() const;
    [[nodiscard]] const QList<SidebarFolder> &folders() const { return m_folders; }
    [[nodiscard]] int reviewCount() const;
    [[nodiscard]] QString reviewBadge() const { return badgeText(reviewCount()); }
    [[nodiscard]] int ruleCount() const;
    [[nodiscard]] QString ruleBadge() const { return badgeText(ruleCount()); }

    // Applies the row's selection; an empty or unknown key changes nothing.
    Q_INVOKABLE void select(const QString &key);
    // Clears Review's folder filter; ignores a value that names no screen.
    Q_INVOKABLE void showScreen(NavigationEnums::MainScreen screen);
    // Review, filtered to the folder.
    Q_INVOKABLE void showFolder(const QString &path);

    [[nodiscard]] static QString key(const SidebarSelection &selection);
    // None for a key that names no row kind.
    [[nodiscard]] static std::optional<SidebarSelection> selectionFor(const QString &key);
    [[nodiscard]] static QString folderSymbol(const QString &path);
    // A whole number in the locale's digits and grouping.
    [[nodiscard]] static QString badgeText(qint64 count, const QLocale &locale = QLocale());

protected:
    // The badges follow a change of the system's locale.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void selectionChanged();
    void foldersChanged();
    void reviewCountChanged();
    void ruleCountChanged();

private:
    void refreshSelection();
    void refreshFolders();
    void refreshRuleCount();
    void localeChanged();

    Navigation &m_navigation;
    ReviewModel &m_review;
    RuleBook &m_rules;
    Preferences &m_preferences;
    // Only to leave out notifications that would change nothing.
    QString m_selection;
    QList<SidebarFolder> m_folders;
    int m_ruleCount = 0;
};
