#pragma once

// Qt 6.4's accessible Qt Quick items never say they are disabled: a screen reader reads
// a greyed-out button as one that works. Installing this factory gives every accessible
// item Qt's own interface, with the disabled state of a disabled item put in, and the
// range of a stepper or slider read from its `from` and `to`.
namespace AccessibleItems {

// Call once the application object exists (Qt Quick installs its own factory then);
// calling it again does nothing.
void install();

} // namespace AccessibleItems
