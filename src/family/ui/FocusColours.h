#pragma once

class QLineEdit;
class QWidget;

// Buttons light pink while they have the focus and light grey otherwise.
namespace FocusColours {
void apply(QWidget *window);
// An entry box light green with its whole text selected while it has the focus, light
// orange otherwise.
void applyToBox(QLineEdit *box);
}
