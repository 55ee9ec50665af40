#pragma once

class QWidget;

// The instant a start ends for the clerk: the main window's first frame painted. Marked for
// the start-up benchmark (StartupMarks), which may ask the program to end right there; inert
// otherwise. Called before the window is shown.
namespace ShownMark {

void watch(QWidget &window);

} // namespace ShownMark
