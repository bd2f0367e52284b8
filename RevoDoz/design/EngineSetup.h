#pragma once

class Motion;
class QQmlEngine;
class Theme;

namespace EngineSetup {

// What every QML engine of the program needs: the module import path, the symbol
// images, network access limited to local URLs and accessible items that say when they
// are disabled. Call before loading anything.
void prepare(QQmlEngine &engine);

// The typeface and a full palette of the current scheme for the controls' own parts,
// kept in step with the engine's Theme. Call once the engine is prepared.
void followTheme(QQmlEngine &engine);

// Loads the system's font list and the program's family on a pool thread. Call early in a
// start that will show a window: its first text would otherwise wait on the main thread
// for fontconfig's set-up, which can overlap the models' start instead.
void warmUpFonts();

// The engine's own Theme and Motion singletons, for the shell and tests to feed.
[[nodiscard]] Theme *theme(QQmlEngine &engine);
[[nodiscard]] Motion *motion(QQmlEngine &engine);

} // namespace EngineSetup
