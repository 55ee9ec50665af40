#include "shell/ui/ApplicationLook.h"

#include <QApplication>
#include <QFont>

namespace ApplicationLook {

void apply(QApplication &app)
{
    app.setLayoutDirection(Qt::RightToLeft);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSize(10);
    app.setFont(font);
}

} // namespace ApplicationLook
