#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A command button of a list window: it never takes the focus from the grid, so Enter and the
// list keys keep acting on the chosen row, and it is never the default button. An empty tip
// repeats the caption.
QPushButton *listCommandButton(QWidget *parent, const char *name, const QString &caption, const QString &tip = {});
