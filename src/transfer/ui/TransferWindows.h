#pragma once

#include "app/AppContext.h"

class QWidget;
class WindowRegistry;

// Registers the transfer subsystem's windows with the main menu.
void registerTransferWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
