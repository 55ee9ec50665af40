#pragma once

#include "app/AppContext.h"

class QWidget;
class WindowRegistry;

// The loan and savings windows the main menu opens.
void registerLoanWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
