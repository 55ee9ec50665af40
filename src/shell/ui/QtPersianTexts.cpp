/*
 * Loads Qt's Persian translation from Qt's translations folder and installs it on the application.
 */
#include "shell/ui/QtPersianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtPersianTexts {

bool install(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app); // the application owns it
    if (!translator->load(QStringLiteral("qtbase_fa"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves nothing installed and frees the translator at once.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtPersianTexts
