#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Registers the main-menu windows of this part of the program: list columns, global variables, lookup tables.
void registerDefinitionWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
