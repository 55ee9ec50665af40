#pragma once

#include "shell/AppContext.h"

class MainMenuController;
class QWidget;

// Registers the main-menu windows of this part of the program: column calculation rules, formulas, calculator.
void registerCalculationWindows(MainMenuController &controller, AppContext context, QWidget *parent);
