#pragma once

#include "shell/AppContext.h"

class MainMenuController;
class QWidget;

// Registers the main-menu windows of this part of the program: employees, decrees, search windows.
void registerPersonnelWindows(MainMenuController &controller, AppContext context, QWidget *parent);
