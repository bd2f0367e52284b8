/*
 * Builds a repeatable tree of empty files for benchmarks to list, plan and move, working out a
 * file's name and traits from the remainders of its index. A Home fills Downloads, and on request
 * Desktop, and counts the loose files it managed to make. shared() builds a home once per size and
 * hands the same one to later callers, so a caller that changed its files would change them for
 * the next. looseCount() works out the same total without touching the disk, so it has to follow
 * the constructor's rules.
 */
#include "DownloadsMix.h"

#include "BenchSupport.h"

#include <QDir>
#include <QFile>

#include <sys/xattr.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>
#include <utility>

namespace DownloadsMix {

namespace {

// name() steps through this table by 11, which shares no factor with 30, so 30 files in a row use
// each extension once.
const std::array<QLatin1StringView, 30> extensions{
    QLatin1StringView("pdf"),  QLatin1StringView("png"),    QLatin1StringView("jpg"),  QLatin1StringView("jpeg"),
    QLatin1StringView("heic"), QLatin1StringView("gif"),    QLatin1StringView("svg"),  QLatin1StringView("webp"),
    QLatin1StringView("mp4"),  QLatin1StringView("mov"),    QLatin1StringView("mkv"),  QLatin1StringView("mp3"),
    QLatin1StringView("m4a"),  QLatin1StringView("wav"),    QLatin1StringView("zip"),  QLatin1StringView("tar.gz"),
    QLatin1StringView("7z"),   QLatin1StringView("dmg"),    QLatin1StringView("iso"),  QLatin1StringView("deb"),
    QLatin1StringView("docx"), QLatin1StringView("xlsx"),   QLatin1StringView("pptx"), QLatin1StringView("odt"),
    QLatin1StringView("txt"),  QLatin1StringView("md"),     QLatin1StringView("csv"),  QLatin1StringView("json"),
    QLatin1StringView("html"), QLatin1StringView("epub"),
};

// Each with the file's number in it, so that names never repeat.
const QStringList asciiStems{
    QStringLiteral("Invoice %1"),
    QStringLiteral("IMG_%1"),
    QStringLiteral("Screenshot 2024-05-01 at 10.%1"),
    QStringLiteral("report-final-%1"),
    QStringLiteral("Meeting notes %1"),
    QStringLiteral("setup-%1"),
    QStringLiteral("photo %1"),
    QStringLiteral("data export %1"),
    QStringLiteral("Bildschirmfoto 2024-05-01 um %1"),
    QStringLiteral("README %1"),
    QStringLiteral("scan%1"),
    QStringLiteral("Screen Recording 2024-05-01 at %1"),
};

// Composed and decomposed forms, other scripts, localised screenshot names.
const QStringList otherStems{
    QStringLiteral("Rechnung März %1"),
    QStringLiteral("Café menu %1"),
    QStringLiteral("Re\u0301sume\u0301 %1"),
    QStringLiteral("Снимок экрана 2024-05-01 в %1"),
    QStringLiteral("写真 %1"),
    QStringLiteral("Übersicht Ölpreise %1"),
    QStringLiteral("Skärmavbild 2024-05-01 kl. %1"),
    QStringLiteral("東京 trip %1"),
    QStringLiteral("Ma\u0308rz Kontoauszug %1"),
    QStringLiteral("naïve plan %1"),
};

bool hasOrigin(int index)
{
    return index % 5 == 0 || index % 5 == 2;
}

// True for 7, 57, 107: the file itself stays visible, and the constructor adds a hidden lock file
// that no count includes.
bool isHidden(int index)
{
    return index % 50 == 7;
}

// True first for 150, then 350, so a mix of 150 files or fewer has no download in progress.
bool isPartial(int index)
{
    return index % 200 == 150;
}

// An empty file, with the origin attribute when `origin` holds; false when it could not be made.
bool make(const QString &path, bool origin, int index)
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The attribute's result is ignored: a file system that refuses it still leaves a file that
    // counts as made.
    if (origin) {
        const QByteArray url = "https://downloads.example.org/files/" + QByteArray::number(index) + "/download?src=mail";
        (void)::fsetxattr(fd, originAttribute, url.constData(), std::size_t(url.size()), 0);
    }
    ::close(fd);
    return true;
}

} // namespace

// For 13: 13 % 4 = 1 takes otherStems, 13 / 4 = 3 its fourth stem, 143 % 30 = 23 gives "odt", and
// 13 % 9 = 4 puts it in capitals.
QString name(int index)
{
    const bool other = index % 4 == 1;
    const QStringList &stems = other ? otherStems : asciiStems;
    // Divided by 4 first, because the indexes that reach otherStems are all 1 more than a multiple
    // of 4: taken directly by 10 they would reach only five of its ten stems.
    const QString stem = stems.at((index / 4) % stems.size()).arg(index);
    QString extension = extensions[std::size_t(index * 11) % extensions.size()];
    if (index % 9 == 4)
        extension = extension.toUpper();
    return stem + QLatin1Char('.') + extension;
}

// For 1000 with a Desktop: 1000 files, 5 ".part" files (150, 350, 550, 750, 950) and 100 on the
// Desktop make 1105.
int looseCount(int count, bool desktop)
{
    int partial = 0;
    for (int index = 0; index < count; ++index)
        partial += isPartial(index);
    return count + partial + (desktop ? count / 10 : 0);
}

Home::Home(int count, bool desktop)
{
    QDir().mkpath(downloads());
    m_watched = {downloads()};
    for (int index = 0; index < count; ++index) {
        const QString file = downloads() + QLatin1Char('/') + name(index);
        // make() adds 1 only when the file could be opened, so the totals tell what is on disk.
        m_downloadsLoose += make(file, hasOrigin(index), index);
        // Firefox keeps an empty file under the final name while the ".part" grows.
        if (isPartial(index))
            m_downloadsLoose += make(file + QStringLiteral(".part"), false, index);
        if (isHidden(index))
            (void)make(downloads() + QStringLiteral("/.~lock.") + name(index) + QLatin1Char('#'), false, index);
    }
    m_loose = m_downloadsLoose;
    if (desktop) {
        QDir().mkpath(this->desktop());
        m_watched.prepend(this->desktop());
        // index * 10 stays below count, so each name also exists in Downloads. The origin goes by
        // the plain index, as index * 10 is a multiple of 5 and would mark them all.
        for (int index = 0; index < count / 10; ++index)
            m_loose += make(this->desktop() + QLatin1Char('/') + name(index * 10), hasOrigin(index), index);
    }
}

TidySettings Home::settings() const
{
    TidySettings settings = TidySettings::factory(locations());
    settings.watchedFolders = m_watched;
    for (Rule &rule : settings.rules) {
        if (rule.name == QLatin1String("Documents"))
            rule.destination = QStringLiteral("~/Documents");
        else if (rule.name == QLatin1String("Images"))
            rule.destination = QStringLiteral("~/Pictures");
    }
    return settings;
}

const Home &shared(int count, bool desktop)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Home>> homes;
    // A new key gives an empty slot, filled below. The map keeps the home until the program exits,
    // so the returned reference stays valid.
    auto &slot = homes[{count, desktop}];
    if (!slot) {
        slot = std::make_unique<Home>(count, desktop);
        if (!Bench::smoke()) {
            // Written out, so that no write-back runs during a measurement.
            ::sync();
            std::this_thread::sleep_for(std::chrono::milliseconds(2'500));
        }
    }
    return *slot;
}

} // namespace DownloadsMix
