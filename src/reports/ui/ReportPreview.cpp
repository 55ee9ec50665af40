#include "reports/ui/ReportPreview.h"

#include "app/Messages.h"
#include "reports/ReportPainter.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <stdexcept>

namespace ReportPreview {

bool print(const ReportDocument &document, QPrinter &printer, Messages &messages)
{
    try {
        ReportPainter(document).paint(printer);
        return true;
    } catch (const std::exception &) {
        messages.showTimedMessage(QStringLiteral("امكان چاپ وجود ندارد"));
        return false;
    }
}

void show(const ReportDocument &document, Messages &messages, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPainter::applyPageLayout(printer, document);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setLayoutDirection(Qt::RightToLeft);
    bool failed = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        if (!failed && !print(document, *target, messages)) {
            failed = true;
            preview.reject();
        }
    });
    preview.exec();
}

} // namespace ReportPreview
