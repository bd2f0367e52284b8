#pragma once

#include "MoveFeedback.h"
#include "ReviewDisplay.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Review's headline and subhead, the toast after a Move and the question before files
// go to the Trash (also the popup's).
class ReviewTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // "12 files to tidy", "3 files on your Desktop", …
    [[nodiscard]] Q_INVOKABLE static QString headlineText(const ReviewHeadline &headline);

    // Where the listed files go: "Going into 3 folders and the Trash.", or, with no
    // folder, "Going to the Trash. You can undo this."
    [[nodiscard]] Q_INVOKABLE static QString goingIntoText(int folders, bool toTrash);
    // Empty for none.
    [[nodiscard]] Q_INVOKABLE static QString subheadText(const ReviewSubhead &subhead);

    // How many moved and, when some failed, how many stayed.
    [[nodiscard]] Q_INVOKABLE static QString moveToastText(const MoveToast &toast);

    [[nodiscard]] Q_INVOKABLE static QString confirmationTitle(const MoveConfirmation &confirmation);
};
