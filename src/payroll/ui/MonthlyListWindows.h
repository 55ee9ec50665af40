#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Registers the windows of the monthly cycle: a new list, correcting the last list, and the
// command that deletes it.
void registerMonthlyListWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
