#pragma once

#include "shell/AppContext.h"

class MainMenuController;
class QWidget;

// Registers the main-menu windows of this part of the program: staff groups, jobs, places, education degrees, organisation details.
void registerCodeTableWindows(MainMenuController &controller, AppContext context, QWidget *parent);
