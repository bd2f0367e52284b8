#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Whether a file is a screenshot or a screen recording. Never stored.
enum class ScreenCapture { screenshot, recording };

namespace ScreenCaptures {

struct Start
{
    QString start;
    ScreenCapture kind = ScreenCapture::screenshot;
    friend bool operator==(const Start &, const Start &) = default;
};

// The xattr that capture tools set; read under the user. namespace on Linux.
inline constexpr const char *markerAttribute = "user.com.apple.metadata:kMDItemIsScreenCapture";

[[nodiscard]] const QList<Start> &builtInStarts();
[[nodiscard]] const QStringList &screenshotNames();
[[nodiscard]] const QStringList &recordingNames();
// Built-in starts, then screenshot names, then recording names, all normalised.
[[nodiscard]] const QList<Start> &normalizedStarts();
[[nodiscard]] const QSet<QString> &captureExtensions();
[[nodiscard]] const QSet<QString> &recordingExtensions();

// Whether the name's extension is one a capture can have; cheaper than a set lookup.
[[nodiscard]] bool hasCaptureExtension(const QString &name);

// NFC, full lower-casing, U+2019 to "'", soft hyphens removed.
[[nodiscard]] QString normalize(const QString &text);

// The marker of the file at `path`, without following a final link: true, false or none.
[[nodiscard]] std::optional<bool> isMarked(const QString &path);
// The same for the entry `name` of the open folder `directory`; `path` is its
// full path, used where the kernel cannot read an attribute relative to a folder.
[[nodiscard]] std::optional<bool> isMarkedAt(int directory, const char *name, const QString &path);

// The kind of a scanned file from its name and its marker (none when not read).
[[nodiscard]] std::optional<ScreenCapture> detect(const QString &name, std::optional<bool> marker);

// The kind a file name announces: a capture name followed by a number.
[[nodiscard]] std::optional<ScreenCapture> kindForName(const QString &name);
// The same for a name the caller knows to be ASCII, without a pass to find out: the
// rule matcher knows it of every file it asks for (bench_Planner).
[[nodiscard]] std::optional<ScreenCapture> kindForAsciiName(const QString &name);
// The same for a name already normalised: the plain form, with no shortcut.
[[nodiscard]] std::optional<ScreenCapture> kindForNormalizedName(const QString &normalized);

// The kind of a rule's name start when it is one of the built-in starts.
[[nodiscard]] std::optional<ScreenCapture> forPrefix(const QString &prefix);

} // namespace ScreenCaptures
