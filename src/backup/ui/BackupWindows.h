/*
 * Declares the function that adds both backup windows to a registry.
 */
#pragma once

#include "app/AppContext.h"
#include "app/WindowRegistry.h"

class QWidget;

void registerBackupWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
