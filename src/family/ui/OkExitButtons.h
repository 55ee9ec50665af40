#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The confirm and exit buttons of a data window, named OkCmd and ExitCmd. Neither is an
// auto-default button: Enter moves between fields there, it does not confirm.
struct OkExitButtons
{
    QPushButton *ok;
    QPushButton *exit;
    QHBoxLayout *row;   // ok, exit, then a stretch
};

OkExitButtons makeOkExitButtons(QWidget *window, const QString &okCaption = QStringLiteral("تاييد"));
