#pragma once

#include "app/AppContext.h"
#include "reports/PrintRequest.h"

#include <QString>
#include <functional>

class PrinterControl;
class QWidget;

// What the printing windows show once they have collected their work table: the layout the
// definition chooses, in a modal print preview, turned as the layout wants for this job only.
namespace PrintActions {

// What a printing window does with a request it collected; parent is the window.
using WindowAction = std::function<void(const PrintRequest &request, QWidget *parent)>;

// The action a PrintChoice calls: the window action, showing over parent.
PrintAction over(WindowAction action, QWidget *parent);

// Asks for the folder the payslips go into, one file each; empty when the clerk cancels.
using FolderChooser = std::function<QString(QWidget *parent)>;

// Month and period reports over ListPrint. control is the window's own and must outlive it.
WindowAction listReport(AppContext context, PrinterControl &control);
// Payslips over Fish_RPT; the preview can also save one PDF per employee (the folder dialog
// when chooseFolder is empty).
WindowAction payslips(AppContext context, PrinterControl &control, FolderChooser chooseFolder = {});

} // namespace PrintActions
