#pragma once

class QCoreApplication;

// Qt's own texts (the print preview's and the file dialogs' buttons, labels and tool tips) in
// Persian, from Qt's translations; false when they are not installed, and Qt speaks English.
namespace QtPersianTexts {
bool install(QCoreApplication &app);
}
