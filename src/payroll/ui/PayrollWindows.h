#pragma once

#include "app/AppContext.h"

class QWidget;
class WindowRegistry;

// The windows of the monthly payroll lists that the main menu opens.
void registerPayrollWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
