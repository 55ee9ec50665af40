#include "shell/ui/ApplicationLook.h"

#include "shell/ui/JoinedCaptionsStyle.h"

#include <QApplication>
#include <QFont>

namespace ApplicationLook {

void apply(QApplication &app)
{
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(new JoinedCaptionsStyle); // the application owns it
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSize(10);
    app.setFont(font);
}

} // namespace ApplicationLook
