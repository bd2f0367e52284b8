#include "CountTexts.h"

#include "ViewTexts.h"

#include <QCoreApplication>

using ViewTexts::appDisplayName;
using ViewTexts::Detail::pluralCount;

QString CountTexts::fileCountText(qint64 n)
{
    //: A number of files, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln files", nullptr, pluralCount(n));
}

QString CountTexts::dayCountText(qint64 n)
{
    //: A number of days, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln days", nullptr, pluralCount(n));
}

QString CountTexts::folderCountText(qint64 n)
{
    //: A number of folders, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln folders", nullptr, pluralCount(n));
}

QString CountTexts::minuteCountText(qint64 n)
{
    //: A number of minutes, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln minutes", nullptr, pluralCount(n));
}

QString CountTexts::groupCountText(qint64 n, const QString &name)
{
    //: A number, then the name of a group of files, like 9 Screenshots.
    return QCoreApplication::translate("ViewTexts", "%1 %2").arg(ViewTexts::Detail::number(n), name);
}

QString CountTexts::moveFilesTitle(qint64 n)
{
    //: Title of the Move button. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Move %Ln Files", nullptr, pluralCount(n));
}

QString CountTexts::trashCountCaption(qint64 n)
{
    //: Caption under the selection summary. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln will go to the Trash", nullptr, pluralCount(n));
}

QString CountTexts::undoneSentence(qint64 n)
{
    //: After Undo. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Undone. %Ln files are back where they were.", nullptr,
                                       pluralCount(n));
}

QString CountTexts::menuBarAccessibilityLabel(qint64 count)
{
    if (count < 1)
        return appDisplayName();
    //: Accessible name of the panel item. First placeholder is the app name, second the number of files (plural).
    return QCoreApplication::translate("ViewTexts", "%1, %Ln files waiting", nullptr, pluralCount(count))
        .arg(appDisplayName());
}
