/*
 * Tests the report preview end to end, driving the modal preview window from a callback because
 * show() blocks until it closes. One test saves a PDF through the preview's own command and reads
 * the labels of the file dialog it opens. The other injects a path chooser that hands out queued
 * answers, triggers the PDF and CSV commands four times, then checks the files on disk, the
 * messages shown and the page orientation. Both tests use the same one-row portrait report.
 */
#include "reports/PrinterControl.h"
#include "reports/ui/ReportPreview.h"
#include "support/FileDialogAnswer.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// Builds a one-row, two-column portrait report, with one text cell and one amount cell, so the CSV
// line and the orientation change can both be checked.
ReportDocument smallPortraitReport()
{
    ReportDocument document;
    document.page.orientation = QPageLayout::Portrait;
    // The orientation is set to portrait here so that the landscape page savesFromThePreview
    // expects can only come from the orientation control.
    document.title = QStringLiteral("ليست حقوق");
    document.columns = {{{QStringLiteral("نام")}, 2000, false, false}, {{QStringLiteral("حقوق")}, 1500, true, true}};
    document.rows = {{{ReportValue::ofText(QStringLiteral("علی"))}, {ReportValue::ofAmount(Amount::fromWhole(2500000))}}};
    return document;
}

} // namespace

class ReportPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    // The preview's tool bar saves the report as PDF and as CSV; a file that cannot be written
    // is reported and leaves nothing behind; the job prints in the window's orientation.
    // Qt's own preview and file dialog speak Persian: their English texts are translated, or
    // our own title stands in for one that has no translation.
    void qtDialogsSpeakPersian()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        RecordingMessages messages;
        QString title;
        QMap<QString, QString> dialogTexts;
        // The callback receives the preview once it is shown modally. show() blocks until the
        // preview closes, so every step inside the preview runs here and ends with reject().
        ModalDriver::onNextModal([&](QWidget *window) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(window);
            QVERIFY(preview);
            title = preview->windowTitle();
            // Prepares the file dialog that the PDF command is about to open. The dialog's texts
            // are stored in dialogTexts under the object names that the loop further down looks
            // up.
            answerNextFileDialog(path, &dialogTexts);
            preview->findChild<QAction *>(QStringLiteral("SavePdfCmd"))->trigger();
            preview->reject();
        }, QStringLiteral("ReportPreview"));
        ReportPreview::show(smallPortraitReport(), messages, nullptr);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(title, QStringLiteral("پيش نمايش چاپ"));
        // Matches any character in the Unicode Arabic block, U+0600 to U+06FF, which holds the
        // Persian letters.
        const QRegularExpression persian(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
        const QMap<QString, QString> english{{QStringLiteral("lookInLabel"), QStringLiteral("Look in:")},
                                             {QStringLiteral("fileNameLabel"), QStringLiteral("File &name:")},
                                             {QStringLiteral("fileTypeLabel"), QStringLiteral("Files of type:")},
                                             {QStringLiteral("accept"), QStringLiteral("&Save")}};
        for (auto it = english.begin(); it != english.end(); ++it) {
            const QString shown = dialogTexts.value(it.key());
            // A label missing from dialogTexts reads as an empty string, which contains no Persian
            // character, so it fails here too.
            QVERIFY2(shown != it.value() && shown.contains(persian), qPrintable(it.key() + QStringLiteral(": ") + shown));
        }
        QVERIFY(QFile::exists(path));
    }

    void savesFromThePreview()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The answers are used in the order of the four triggers below: a path with no suffix, a
        // CSV path, a path inside a folder that does not exist, and an empty string for a
        // cancelled choice.
        QStringList answers{dir.filePath(QStringLiteral("report")), dir.filePath(QStringLiteral("report.csv")),
                            dir.filePath(QStringLiteral("missing/report.pdf")), QString()};
        ReportPreview::Options options;
        // Each call removes and returns the next queued answer, so answers.isEmpty() afterwards
        // shows that all four triggers asked for a path.
        options.choosePath = [&](QWidget *, const QString &, const QString &) { return answers.takeFirst(); };
        PrinterControl control;
        control.ChngOrientationLandscape();
        options.orientation = &control;
        RecordingMessages messages;
        QPageLayout::Orientation printed = QPageLayout::Portrait;
        bool onToolBar = false;
        ModalDriver::onNextModal([&](QWidget *window) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(window);
            QVERIFY(preview);
            printed = preview->printer()->pageLayout().orientation();
            auto *pdf = preview->findChild<QAction *>(QStringLiteral("SavePdfCmd"));
            auto *csv = preview->findChild<QAction *>(QStringLiteral("SaveCsvCmd"));
            QVERIFY(pdf && csv);
            // Checks whether any object holding the PDF action is a tool bar, so the command must
            // sit on the preview's tool bar and not only exist as an action.
            for (QObject *owner : pdf->associatedObjects())
                onToolBar = onToolBar || qobject_cast<QToolBar *>(owner);
            pdf->trigger();   // the suffix is added
            csv->trigger();
            pdf->trigger();   // into a missing folder
            csv->trigger();   // cancelled
            preview->reject();
        }, QStringLiteral("ReportPreview"));
        ReportPreview::show(smallPortraitReport(), messages, nullptr, options);
        QVERIFY(!ModalDriver::failed());
        QVERIFY(onToolBar);
        QCOMPARE(printed, QPageLayout::Landscape);
        QVERIFY(answers.isEmpty());
        // The first answer was "report" with no suffix, so finding report.pdf shows that the PDF
        // command added the suffix.
        QFile pdf(dir.filePath(QStringLiteral("report.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QFile csv(dir.filePath(QStringLiteral("report.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The amount built from the whole number 2500000 must appear after a comma, with no digit
        // grouping.
        QVERIFY(csv.readAll().contains(QStringLiteral("علی,2500000").toUtf8()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
        // The two successful saves give the same text, the failed write into the missing folder
        // gives the third, and the cancelled CSV save adds no message.
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("فايل با موفقيت ذخيره شد"), QStringLiteral("فايل با موفقيت ذخيره شد"),
                                                QStringLiteral("امكان ذخيره فايل وجود ندارد")}));
    }
};

DOLVIRA_TEST_CLASS(ReportPreviewTest)

#include "ReportPreviewTest.moc"
