/*
 * Sets the direction, style, font, title-width filter and Persian Qt texts for the whole
 * application, once the QApplication exists.
 */
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/QtPersianTexts.h"

#include "shell/ui/RightToLeftStyle.h"
#include "shell/ui/WindowFitsTitle.h"

#include <QApplication>
#include <QFont>

namespace ApplicationLook {

void apply(QApplication &app)
{
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(new RightToLeftStyle); // the application owns it
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSize(10);
    app.setFont(font);
    // The filter is parented to the application, so it is deleted with it.
    app.installEventFilter(new WindowFitsTitle(&app));
    QtPersianTexts::install(app);
}

} // namespace ApplicationLook
