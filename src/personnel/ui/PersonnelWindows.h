#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Registers the main-menu windows of this part of the program: employees, decrees, search windows.
void registerPersonnelWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
