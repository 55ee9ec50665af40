#pragma once

class QLineEdit;

// Text boxes as wide as what they hold: a box of n characters shows n typical characters
// of the window's font, so an 80-character address is seen whole.
namespace BoxWidth {
void fitToLength(QLineEdit *box, int characters);
// The width fitToLength gives a box of this many characters in the box's font.
int forLength(const QLineEdit *box, int characters);
}
