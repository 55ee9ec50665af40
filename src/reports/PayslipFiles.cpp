/*
 * Writes each band of a built payslip run to its own PDF in a folder that must already exist. Each
 * file name comes from the band's employee code, and its content is the one-band document from
 * Payslips::single. ReportPdf::write writes each file, and progress is reported after every file.
 */
#include "reports/PayslipFiles.h"

#include "reports/PayslipReport.h"
#include "reports/ReportPdf.h"

#include <QDir>

namespace PayslipFiles {

QString fileName(int64_t employeeCode)
{
    return QString::number(employeeCode) + QStringLiteral(".pdf");
}

bool writePerEmployee(const Payslips &payslips, const QString &folder, const Progress &progress, QString *error,
                      int *written)
{
    const int total = int(payslips.employeeCodes.size());
    int done = 0;
    if (written)
        *written = 0;
    const QDir target(folder);
    // A missing folder fails before any file is written, and *written stays at zero.
    if (!target.exists()) {
        if (error)
            *error = QStringLiteral("the folder %1 does not exist").arg(folder);
        return false;
    }
    for (int band = 0; band < total; ++band) {
        const QString path = target.filePath(fileName(payslips.employeeCodes[size_t(band)]));
        // The first refused file ends the loop. By then *written holds the files already written,
        // and *error holds what ReportPdf::write reported.
        if (!ReportPdf::write(payslips.single(size_t(band)), path, error))
            return false;
        ++done;
        if (written)
            *written = done;
        if (progress)
            progress(done, total);
    }
    return true;
}

} // namespace PayslipFiles
