#include "family/ui/FocusColours.h"

#include <QWidget>

namespace FocusColours {

void apply(QWidget *window)
{
    window->setStyleSheet(QStringLiteral("QPushButton { background-color: #E0E0E0; padding: 4px 12px; }"
                                         "QPushButton:focus { background-color: #FFC0FF; }"));
}

} // namespace FocusColours
