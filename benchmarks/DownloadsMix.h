#pragma once

#include "fs/TidyLocations.h"
#include "rules/TidySettings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A realistic folder of downloads, shared by the benchmarks of scanning, planning, the
// engine and tidying: 30 file types (some extensions in capitals), about a quarter of the
// names not ASCII (some in decomposed form, as archives made on other systems leave
// them, and localised screenshot names), 40 % of the files with the download-origin
// attribute browsers set, a few hidden files, and a Firefox download in progress (an
// empty file beside its ".part") every 200 files. The same names are made on every run.
namespace DownloadsMix {

// The attribute browsers set on a downloaded file.
inline constexpr const char *originAttribute = "user.xdg.origin.url";

// The name of the `index`-th file of a folder. Names of different indexes differ.
[[nodiscard]] QString name(int index);

// The loose files of a Home(count, desktop).
[[nodiscard]] int looseCount(int count, bool desktop);

// A home with Downloads holding `count` files of the mix and, unless `desktop` is
// false, a Desktop holding a tenth as many files that share their names with files in
// Downloads. The mix's settings send documents and images of both folders into one
// folder each outside them, so the Desktop's files clash there with the Downloads'.
class Home
{
public:
    Home(int count, bool desktop);

    [[nodiscard]] QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    [[nodiscard]] QString downloads() const { return home() + QStringLiteral("/Downloads"); }
    [[nodiscard]] QString desktop() const { return home() + QStringLiteral("/Desktop"); }
    [[nodiscard]] QString dataFolder() const { return m_dir.path() + QStringLiteral("/data"); }
    [[nodiscard]] QStringList watchedFolders() const { return m_watched; }
    // The loose files of every watched folder: what a scan lists.
    [[nodiscard]] int looseCount() const { return m_loose; }
    // Of Downloads alone.
    [[nodiscard]] int downloadsLooseCount() const { return m_downloadsLoose; }

    [[nodiscard]] TidyLocations locations() const { return TidyLocations::make(home(), dataFolder()); }
    // The default rules, with Documents and Images sent to ~/Documents and ~/Pictures.
    [[nodiscard]] TidySettings settings() const;

private:
    QTemporaryDir m_dir;
    QStringList m_watched;
    int m_loose = 0;
    int m_downloadsLoose = 0;
};

// One home per (count, desktop), made on first use and kept for the whole run. After
// making one it waits until what was written is on disk and a few seconds old: a
// listing reuses what it learnt only of files that have not changed for a moment.
[[nodiscard]] const Home &shared(int count, bool desktop);

} // namespace DownloadsMix
