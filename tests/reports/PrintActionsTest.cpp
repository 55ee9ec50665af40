/*
 * Checks the print step PrintActions builds for the printing windows, run through a PrintChoice
 * over a test data folder filled by the PrintFixture helpers. Each test adds employees, a month
 * and a definition, opens the month, picks the definition and every employee, then prints.
 * ModalDriver answers the ReportPreview dialog and reads the orientation its printer was set to.
 * Afterwards the PrinterControl's PageDirection shows whether the job turned the printer and set
 * it back, and the folder's messages show what the clerk was told. The last test calls the
 * list-report action directly with a month file that was never written.
 */
#include "PrintFixture.h"
#include "support/TestRegistry.h"

#include "reports/PrintChoice.h"
#include "reports/PrinterControl.h"
#include "reports/ui/PrintActions.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QPrinter>
#include <QtTest>

using namespace PrintFixture;

using Columns = QMap<QString, int>;

// The printing windows' print step wired to the list layouts: the layout the definition
// chooses opens in the preview, turned for this job only.
class PrintActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void theChosenLayoutOpensTurnedForTheJob_data()
    {
        // When no preview is expected, printedOrientation is -1 and directionAfter 0, matching
        // printed's start value and a PageDirection the job never set.
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<bool>("previewed");
        QTest::addColumn<int>("printedOrientation");
        QTest::addColumn<int>("directionAfter");
        QTest::addColumn<QString>("message");
        // eight part-one columns: the landscape one-part layout, then back to portrait
        QTest::newRow("landscape") << Columns{{QStringLiteral("HF1"), 1}, {QStringLiteral("HF8"), 2}} << true
                                   << int(QPageLayout::Landscape) << int(PrinterControl::Portrait) << QString();
        QTest::newRow("portrait") << Columns{{QStringLiteral("HF1"), 1}} << true << int(QPageLayout::Portrait)
                                  << int(PrinterControl::Portrait) << QString();
        // wider than any one-part layout: nothing prints, and the clerk is told
        QTest::newRow("no layout") << Columns{{QStringLiteral("HF27"), 1}} << false << -1 << 0
                                   << QStringLiteral("امكان چاپ گزارش وجود ندارد");
    }

    void theChosenLayoutOpensTurnedForTheJob()
    {
        QFETCH(Columns, columns);
        QFETCH(bool, previewed);
        QFETCH(int, printedOrientation);
        QFETCH(int, directionAfter);
        QFETCH(QString, message);

        TestDataFolder folder;
        addEmployees(folder, {{10, QStringLiteral("رضا"), QStringLiteral("يزدي")}});
        addMonth(folder, 1401, 3, {{10, {{1, 2500000}, {2, 300000}}, {}}});
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), columns);

        PrinterControl control;
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport,
                           PrintActions::over(PrintActions::listReport(folder.context(), control), nullptr));
        QVERIFY(choice.openMonth(ListEntry{1, 1401, 3, 1}));
        choice.chooseDefinition(0);
        choice.picks().chooseAll();

        int printed = -1;
        // The handler is registered only when a preview should open; otherwise printed stays -1.
        if (previewed)
            ModalDriver::onNextModal([&](QWidget *window) {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(window);
                QVERIFY(preview);
                printed = int(preview->printer()->pageLayout().orientation());
                preview->reject();
            }, QStringLiteral("ReportPreview"));
        QVERIFY(choice.print());
        // A preview counts as shown only if the handler ran without failing and recorded an
        // orientation.
        QCOMPARE(previewed, !ModalDriver::failed() && printed != -1);
        QCOMPARE(printed, printedOrientation);
        // After a printed job PageDirection is back at portrait; with no layout it is still 0.
        QCOMPARE(int(control.PageDirection), directionAfter);
        // Only the last message is compared, or an empty string when there was none.
        QCOMPARE(folder.messages.texts().isEmpty() ? QString() : folder.messages.texts().last(), message);
    }

    void payslipsOpenTurnedAndSaveOneFileEach()
    {
        TestDataFolder folder;
        addEmployees(folder, {{10, QStringLiteral("رضا"), QStringLiteral("يزدي")}, {20, QStringLiteral("مينا"), QStringLiteral("پارسا")}});
        addMonth(folder, 1401, 3, {{10, {{1, 2500000}}, {}}, {20, {{1, 1800000}}, {}}});
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"), {{QStringLiteral("HF1"), 1}});

        QTemporaryDir out;
        PrinterControl control;
        PrintChoice choice(folder.context(), PrintRequest::Kind::Payslips,
                           PrintActions::over(PrintActions::payslips(folder.context(), control, [&](QWidget *) { return out.path(); }), nullptr));
        QVERIFY(choice.openMonth(ListEntry{1, 1401, 3, 1}));
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        int printed = -1;
        // Starts true so the check below also fails if the preview never opens.
        bool csvOffered = true;
        ModalDriver::onNextModal([&](QWidget *window) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(window);
            QVERIFY(preview);
            printed = int(preview->printer()->pageLayout().orientation());
            csvOffered = preview->findChild<QAction *>(QStringLiteral("SaveCsvCmd")) != nullptr;
            auto *each = preview->findChild<QAction *>(QStringLiteral("SaveEachCmd"));
            QVERIFY(each);
            // Saving each payslip writes one PDF per employee, named by code: 10.pdf and 20.pdf.
            each->trigger();
            preview->reject();
        }, QStringLiteral("ReportPreview"));
        QVERIFY(choice.print());
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(printed, int(QPageLayout::Landscape));
        QVERIFY(!csvOffered);
        QCOMPARE(int(control.PageDirection), int(PrinterControl::Portrait));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("10.pdf"), QStringLiteral("20.pdf")}));
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("2 فيش در پوشه ذخيره شد")});
    }

    void anUnreadableMonthFileIsNotPrinted()
    {
        TestDataFolder folder;
        addEmployees(folder, {{10, QStringLiteral("رضا"), QStringLiteral("يزدي")}});
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {{QStringLiteral("HF1"), 1}});
        PrinterControl control;
        const PrintActions::WindowAction action = PrintActions::listReport(folder.context(), control);
        PrintRequest request;
        request.kind = PrintRequest::Kind::MonthReport;
        request.definition = 1;
        request.monthFile = folder.paths().monthFile(1401, 3);   // never written
        // The action runs without PrintChoice on a month file that does not exist; it only
        // reports, leaving PageDirection at 0 because the printer was never turned.
        action(request, nullptr);
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("امكان چاپ وجود ندارد")});
        QCOMPARE(int(control.PageDirection), 0);
    }
};

DOLVIRA_TEST_CLASS(PrintActionsTest)

#include "PrintActionsTest.moc"
