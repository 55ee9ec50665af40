#pragma once

class QWidget;

// Buttons light pink while they have the focus and light grey otherwise.
namespace FocusColours {
void apply(QWidget *window);
}
