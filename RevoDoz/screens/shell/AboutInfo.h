#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the About window says: the version, and the notices of the parts Ziru is made
// with, the symbol set's licence in full.
class AboutInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "Version 0.1.0"; empty when the program has no version.
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    // One line per library, with the licence it comes under.
    Q_PROPERTY(QString libraryNotices READ libraryNotices CONSTANT)
    // The symbol set's licence file, as shipped, its paragraphs unwrapped.
    Q_PROPERTY(QString symbolsLicence READ symbolsLicence CONSTANT)

public:
    explicit AboutInfo(QObject *parent = nullptr);

    [[nodiscard]] static QString versionLine();
    [[nodiscard]] static QString libraryNotices();
    [[nodiscard]] static QString symbolsLicence();
};
