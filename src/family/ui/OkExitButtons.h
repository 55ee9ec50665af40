#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The confirm and exit buttons of a window, named OkCmd and ExitCmd. Neither is an
// auto-default button; OkCmd is the default only where Enter confirms.
struct OkExitButtons
{
    QPushButton *ok;
    QPushButton *exit;
    QHBoxLayout *row;   // ok, exit, then a stretch
};

// What Enter does in the window: move between fields (data windows), or confirm (a dialog
// with a single box, where OkCmd is the default button).
enum class EnterKey { MovesOn, Confirms };

OkExitButtons makeOkExitButtons(QWidget *window, const QString &okCaption = QStringLiteral("تاييد"),
                                EnterKey enter = EnterKey::MovesOn);
