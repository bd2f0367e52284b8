#include "OnboardingTexts.h"

#include "ViewTexts.h"

#include <QCoreApplication>

#include <algorithm>

using ViewTexts::appDisplayName;
using ViewTexts::Detail::number;
using ViewTexts::Detail::pluralCount;

const QString &OnboardingTexts::reviewAllHint()
{
    //: Screen reader hint of Review All and of the link to all folders on the first-run preview.
    static const QString text = QCoreApplication::translate("ViewTexts", "Opens Review. Nothing moves until you say so.");
    return text;
}

QString OnboardingTexts::welcomeText()
{
    //: First-run welcome. The value is the app name.
    return QCoreApplication::translate("ViewTexts",
                                       "%1 tidies loose files on your Desktop and in Downloads into neat folders. "
                                       "You see every move first, and you can undo any of them.")
        .arg(appDisplayName());
}

QString OnboardingTexts::foldersText()
{
    //: First-run folder choice, under the headline. The value is the app name.
    return QCoreApplication::translate("ViewTexts",
                                       "Next, %1 checks that it can open these folders. It only reads file names "
                                       "and types, and never uploads anything.")
        .arg(appDisplayName());
}

QString OnboardingTexts::foldersNote()
{
    //: Note under the folders of the first-run window. The value is the app name.
    return QCoreApplication::translate("ViewTexts",
                                       "If %1 can’t open a folder, nothing is lost. Fixing the folder’s permissions "
                                       "in your file manager is enough.")
        .arg(appDisplayName());
}

QString OnboardingTexts::folderBlurbText(const QString &path)
{
    if (path.endsWith(QLatin1String("/Downloads")))
        return QCoreApplication::translate("ViewTexts", "Installers, PDFs and zips");
    return QCoreApplication::translate("ViewTexts", "Screenshots and quick saves pile up here");
}

QString OnboardingTexts::planHeadlineText(qint64 count)
{
    //: First line of the first-run plan headline. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln loose files.", nullptr, pluralCount(count));
}

QString OnboardingTexts::planSubheadText(bool hasHiddenGroups)
{
    if (hasHiddenGroups) {
        return QCoreApplication::translate(
            "ViewTexts", "Nothing has moved yet. Untick anything that should stay, or open Review to see every folder.");
    }
    return QCoreApplication::translate("ViewTexts", "Nothing has moved yet. Untick anything that should stay.");
}

QString OnboardingTexts::moreFoldersCountText(qint64 hidden)
{
    //: Before the link to all folders on the first-run plan: how many destination folders are not shown. One wording for every number.
    return QCoreApplication::translate("ViewTexts", "+%1 more ·").arg(number(hidden));
}

QString OnboardingTexts::showAllFoldersTitle(qint64 total)
{
    //: Link on the first-run plan, shown with more than six destination folders; the number counts them all.
    return QCoreApplication::translate("ViewTexts", "Show all %1 folders").arg(number(total));
}

QString OnboardingTexts::showAllFoldersLabel(qint64 total)
{
    //: Screen reader label of the link to all folders on the first-run plan.
    return QCoreApplication::translate("ViewTexts", "Show all %1 folders in Review").arg(number(total));
}

QString OnboardingTexts::blockedHeadline()
{
    //: First line of the first-run headline when no watched folder can be read; the second reads 'your folders.'. The value is the app name.
    return QCoreApplication::translate("ViewTexts", "%1 can’t see").arg(appDisplayName());
}

QString OnboardingTexts::blockedText()
{
    //: First-run preview when no watched folder can be read. The value is the app name.
    return QCoreApplication::translate("ViewTexts",
                                       "%1 couldn’t read these folders, so nothing was moved. Fixing the folders’ "
                                       "permissions is enough, any time.")
        .arg(appDisplayName());
}

QString OnboardingTexts::blockedBannerMessage()
{
    //: Banner on the first-run preview when no watched folder can be read. The value is the app name.
    return QCoreApplication::translate("ViewTexts", "%1 can’t read your folders.").arg(appDisplayName());
}

QString OnboardingTexts::allTidyText()
{
    //: First-run preview when nothing is loose. The value is the app name.
    return QCoreApplication::translate("ViewTexts", "Nothing is loose right now. %1 will show it here.")
        .arg(appDisplayName());
}

QString OnboardingTexts::tidiedHeadlineText(qint64 count)
{
    //: First line of the first-run success headline. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln files tidied.", nullptr, pluralCount(count));
}

QString OnboardingTexts::undoHintText(bool hasTray)
{
    if (hasTray) {
        //: First-run success, when the app has an icon in the panel.
        return QCoreApplication::translate("ViewTexts",
                                           "You can undo this from the panel or with Ctrl+Z. Files go back where they were.");
    }
    //: First-run success, when the desktop shows no tray icons.
    return QCoreApplication::translate("ViewTexts",
                                       "You can undo this in History or with Ctrl+Z. Files go back where they were.");
}

QString OnboardingTexts::homeText(bool hasTray)
{
    if (hasTray) {
        //: Under the panel drawing of the first-run success. The value is the app name.
        return QCoreApplication::translate("ViewTexts", "%1 lives in the panel, at the edge of your screen.")
            .arg(appDisplayName());
    }
    //: First-run success, when the desktop shows no tray icons. The value is the app name.
    return QCoreApplication::translate("ViewTexts", "%1 keeps working when its window is closed. Open it again from your applications.")
        .arg(appDisplayName());
}

QString OnboardingTexts::stepDotsLabel(OnboardingStep step)
{
    const qsizetype position = qsizetype(std::find(allOnboardingSteps.cbegin(), allOnboardingSteps.cend(), step)
                                         - allOnboardingSteps.cbegin());
    //: Screen reader label of the first-run step dots: the step's position, then the number of steps.
    return QCoreApplication::translate("ViewTexts", "Step %1 of %2")
        .arg(number(position + 1), number(qsizetype(allOnboardingSteps.size())));
}
