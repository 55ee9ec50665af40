#pragma once

class QApplication;

// Right to left everywhere, with a Persian font chosen explicitly: the default falls
// back to a font that shapes Persian badly; captions drawn with their letters joined.
namespace ApplicationLook {
void apply(QApplication &app);
}
