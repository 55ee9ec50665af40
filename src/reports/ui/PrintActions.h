#pragma once

#include "app/AppContext.h"
#include "reports/PrintRequest.h"

class PrinterControl;

// What the printing windows show once they have collected their work table: the layout the
// definition chooses, in a modal print preview, turned as the layout wants for this job only.
namespace PrintActions {
// Month and period reports over ListPrint. control is the window's own and must outlive it.
PrintAction listReport(AppContext context, PrinterControl &control);
} // namespace PrintActions
