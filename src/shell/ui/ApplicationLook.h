#pragma once

class QApplication;

// Right to left everywhere, with a Persian font chosen explicitly: the default falls
// back to a font that shapes Persian badly; captions drawn with their letters joined. Every
// window is at least as wide as its title. Qt's own dialogs speak Persian too.
namespace ApplicationLook {
void apply(QApplication &app);
}
