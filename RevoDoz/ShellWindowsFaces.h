#pragma once

#include <QFont>
#include <QList>

// The font faces the main window's first screen opens, each an engine of its own with a
// full font match. Opened on the main thread while it waits for the models to start, the
// window finds them ready in the thread's font cache (bench_ProgramStart, window start).
namespace ShellWindowsFaces {

// The faces, in the order the window opens them; the theme's text styles and the sizes
// and weights the sidebar and the Review screen set beside them.
[[nodiscard]] QList<QFont> firstScreen();
// Opens `face`'s font engine as a text item's layout does.
void open(const QFont &face);

} // namespace ShellWindowsFaces
