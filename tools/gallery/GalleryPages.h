#pragma once

#include "app/AppContext.h"
#include "reports/PrintContext.h"
#include "reports/PrintRequest.h"
#include "reports/ReportDocument.h"

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// Prints one page of every printed layout from the demo data: a report definition of each
// list layout's shape and a payslip definition of each payslip layout, collected into the work
// tables through the printing windows' logic, and the photographed employee's decree. Each is
// written as OUT/pages/<Layout>.pdf, and its first page rasterised by pdftoppm as <Layout>.png.
// Adds definitions to the data folder, so it is run on the gallery's own demo data only.
class GalleryPages
{
public:
    GalleryPages(AppContext context, const QString &outDir);

    void drawAll();

    const QStringList &written() const { return m_written; }
    const QStringList &failed() const { return m_failed; }

private:
    void drawListLayouts();
    void drawPayslipLayouts();
    void drawDecree();
    // Collects the demo list's employees for a definition through the printing windows' logic
    // and hands the month file that names the columns and the print context to print; false when
    // nothing was collected.
    bool collect(PrintRequest::Kind kind, int64_t definition,
                 const std::function<void(Database &titles, const PrintContext &context)> &print);
    // Writes the PDF and the PNG of its first page; notes a failure under name.
    void write(const QString &name, const ReportDocument &document);

    AppContext m_context;
    QString m_dir;
    QStringList m_written;
    QStringList m_failed;
};
