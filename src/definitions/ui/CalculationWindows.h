#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Registers the main-menu windows of this part of the program: column calculation rules, formulas, calculator.
void registerCalculationWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
