#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Registers the main-menu windows of this part of the program: staff groups, jobs, places, education degrees, organisation details.
void registerCodeTableWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
