#pragma once

#include "shell/AppContext.h"

class MainMenuController;
class QWidget;

// Registers the main-menu windows of this part of the program: list columns, global variables, lookup tables.
void registerDefinitionWindows(MainMenuController &controller, AppContext context, QWidget *parent);
