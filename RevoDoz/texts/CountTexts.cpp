#include "CountTexts.h"

#include "ViewTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace ViewTexts {

namespace Detail {

int pluralCount(qint64 n)
{
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString number(qint64 n)
{
    return QLocale().toString(n);
}

} // namespace Detail

using Detail::pluralCount;

QString fileCountText(qint64 n)
{
    //: A number of files, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln files", nullptr, pluralCount(n));
}

QString dayCountText(qint64 n)
{
    //: A number of days, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln days", nullptr, pluralCount(n));
}

QString folderCountText(qint64 n)
{
    //: A number of folders, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln folders", nullptr, pluralCount(n));
}

QString minuteCountText(qint64 n)
{
    //: A number of minutes, on its own. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln minutes", nullptr, pluralCount(n));
}

QString groupCountText(qint64 n, const QString &name)
{
    //: A number, then the name of a group of files, like 9 Screenshots.
    return QCoreApplication::translate("ViewTexts", "%1 %2").arg(Detail::number(n), name);
}

QString moveFilesTitle(qint64 n)
{
    //: Title of the Move button. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Move %Ln Files", nullptr, pluralCount(n));
}

QString trashCountCaption(qint64 n)
{
    //: Caption under the selection summary. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln will go to the Trash", nullptr, pluralCount(n));
}

QString undoneSentence(qint64 n)
{
    //: After Undo. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Undone. %Ln files are back where they were.", nullptr,
                                       pluralCount(n));
}

QString menuBarAccessibilityLabel(qint64 count)
{
    if (count < 1)
        return appDisplayName();
    //: Accessible name of the panel item. First placeholder is the app name, second the number of files (plural).
    return QCoreApplication::translate("ViewTexts", "%1, %Ln files waiting", nullptr, pluralCount(count))
        .arg(appDisplayName());
}

} // namespace ViewTexts
