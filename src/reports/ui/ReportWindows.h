#pragma once

#include "app/AppContext.h"

class QWidget;
class WindowRegistry;

// The report windows that exist, registered under their given names.
void registerReportWindows(WindowRegistry &registry, AppContext context, QWidget *parent);
