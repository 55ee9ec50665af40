// dolvira-admin report as a child process: the same rows as the printing windows, written as
// PDF or CSV, and the refusals as exit codes with the reasons on standard error.
#include "support/PdfText.h"
#include "PrintFixture.h"
#include "support/TestRegistry.h"

#include "reports/ListPrintReport.h"
#include "reports/PrintChoice.h"
#include "reports/PrintContext.h"
#include "reports/PrinterControl.h"
#include "reports/ui/PrintActions.h"
#include "shell/Session.h"
#include "reports/ReportCsv.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "support/ChildProgram.h"
#include "support/DataFolderCopy.h"
#include "support/FileDialogAnswer.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace PrintFixture;

namespace {

// Runs the built dolvira-admin executable on the data folder at root and returns its exit code.
// When errors is given, it receives what the program wrote to standard error.
int runAdmin(const QString &root, const QStringList &arguments, QString *errors = nullptr)
{
    return runChildProgram(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), root} + arguments, errors);
}

// Three employees, two months (1401/3 and 1401/4, where 30 is missing) and a two-column report.
void fill(TestDataFolder &folder)
{
    addEmployees(folder, {{10, QStringLiteral("علي"), QStringLiteral("رضايي")},
                          {20, QStringLiteral("مريم"), QStringLiteral("احمدي")},
                          {30, QStringLiteral("رضا"), QStringLiteral("كريمي")}});
    // Each entry is an employee code with its column values as position and amount pairs; code 30
    // has only column 1.
    addMonth(folder, 1401, 3, {{10, {{1, 1000000}, {2, 200}}, {}}, {20, {{1, 2500000}, {2, 300}}, {}}, {30, {{1, 700000}}, {}}});
    addMonth(folder, 1401, 4, {{10, {{1, 1000000}, {2, 200}}, {}}, {20, {{1, 2500000}, {2, 300}}, {}}});
    // All three codes go into the reference list, though the month 4 list holds only 10 and 20.
    addReference(folder, {10, 20, 30});
    // Report definition number 1 has two columns, HF1 and HF2, drawn from positions 1 and 2.
    addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {{QStringLiteral("HF1"), 1}, {QStringLiteral("HF2"), 2}});
}

// The CSV the printing window's path makes of the same month, everyone chosen.
QByteArray windowCsv(TestDataFolder &folder, const QString &path)
{
    // The request the window would print is caught through the callback, so the test can build the
    // same report itself.
    std::optional<PrintRequest> request;
    PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, [&](const PrintRequest &r) { request = r; });
    for (const ListEntry &entry : choice.months(1401))
        if (entry.Month == 3)
            choice.openMonth(entry);
    // Definition 0 in the window's list is the single report definition that fill adds, number 1,
    // which build is given below.
    choice.chooseDefinition(0);
    choice.picks().chooseAll();
    // Any failure returns empty bytes, so the caller's check for the byte order mark fails instead
    // of comparing two empty files.
    if (!choice.print() || !request)
        return {};
    Database month(request->monthFile, Database::Mode::ReadOnly);
    const auto built = ListPrintReport::build(folder.base(), month, 1, PrintContext::of(folder.state, request->period));
    if (!built || !ReportCsv::write(built->document, path))
        return {};
    // The window is closed only after its month file has been read.
    choice.close();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of its own colours, as the clerk puts one into the data folder.
void writePicture(const QString &path, const QColor &colour, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    // The top-left quarter is painted white, so the picture is not one flat colour.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::white);
    painter.end();
    QVERIFY(picture.save(path, "JPG"));
}

// What pdfimages lists of a file's images: page, size, colour and encoding of each.
QString imageList(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // The tool must be on PATH and finish within 60 seconds. A failure or non-zero exit gives an
    // empty list, which cannot contain the expected image line.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class AdminReportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatTheWindowPrints()
    {
        TestDataFolder folder;
        fill(folder);
        QTemporaryDir out;
        const QByteArray expected = windowCsv(folder, out.filePath(QStringLiteral("window.csv")));
        // A UTF-8 byte order mark at the start also shows that windowCsv produced a file at all.
        QVERIFY(expected.startsWith("\xEF\xBB\xBF"));
        const QString root = out.filePath(QStringLiteral("data"));
        // The child program works on its own copy of the data folder, so the test's open databases
        // are not shared with it.
        copyDataFolder(folder.paths(), root);

        QString errors;
        QCOMPARE(runAdmin(root, {QStringLiteral("report"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"),
                                 out.filePath(QStringLiteral("report.csv"))}, &errors), 0);
        QFile csv(out.filePath(QStringLiteral("report.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The command's CSV must be byte for byte the same as the window's.
        QCOMPARE(csv.readAll(), expected);

        // the PDF holds the names and the column total; the work table is left empty
        QCOMPARE(runAdmin(root, {QStringLiteral("report"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"),
                                 out.filePath(QStringLiteral("report.pdf"))}, &errors), 0);
        const QString text = pdfText(out.filePath(QStringLiteral("report.pdf")));
        // Column 1 in month 3 is 1000000 + 2500000 + 700000 = 4,200,000.
        for (const QString &expectedText : {QStringLiteral("رضايي"), QStringLiteral("احمدي"), QStringLiteral("كريمي"), QStringLiteral("4,200,000")})
            QVERIFY2(text.contains(expectedText), qPrintable(expectedText));
        Database base(root + QStringLiteral("/DATA/BASE.MDB"), Database::Mode::ReadOnly);
        // ListPrint is the work table; after the command it must be empty.
        Statement left = base.prepare(QStringLiteral("SELECT COUNT(*) FROM ListPrint"));
        QVERIFY(left.step());
        QCOMPARE(left.int64(0), 0);
    }

    // The program and dolvira-admin open the folder through one session: the same letterhead
    // and background pictures, and the same text, in the window's saved PDF and the command's.
    void printsThePicturesTheWindowPrints_data()
    {
        QTest::addColumn<bool>("payslips");
        QTest::addColumn<QSize>("picture");
        // a report heads its pages with the letterhead, a payslip stands on the background
        QTest::newRow("report") << false << QSize(640, 160);
        QTest::newRow("payslips") << true << QSize(300, 300);
    }

    void printsThePicturesTheWindowPrints()
    {
        QFETCH(bool, payslips);
        QFETCH(QSize, picture);
        TestDataFolder folder;
        fill(folder);
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"), {{QStringLiteral("HF1"), 1}});
        // Both pictures are written in every row, so each kind of output must pick the right one.
        writePicture(folder.paths().letterheadPicture(), Qt::darkBlue, QSize(640, 160));
        writePicture(folder.paths().backgroundPicture(), Qt::darkGreen, QSize(300, 300));
        QTemporaryDir out;
        const QString windowRoot = out.filePath(QStringLiteral("window"));
        const QString adminRoot = out.filePath(QStringLiteral("admin"));
        // The window and the command each get their own copy, so neither can see what the other
        // writes.
        copyDataFolder(folder.paths(), windowRoot);
        copyDataFolder(folder.paths(), adminRoot);
        const QString windowPdf = out.filePath(QStringLiteral("window.pdf"));
        const QString adminPdf = out.filePath(QStringLiteral("admin.pdf"));

        {
            // the window's path: its session, the printing window's logic, the preview's save command
            WorkingState state;
            RecordingMessages messages;
            Session session(state, windowRoot);
            QVERIFY(session.run());
            // The session has to load both pictures from the folder before printing; otherwise the
            // comparison below would pass without any picture.
            QVERIFY(!state.LetterheadLogo.image().isNull() && !state.BackgroundLogo.image().isNull());
            const AppContext context = session.context(messages);
            PrinterControl control;
            PrintChoice choice(context, payslips ? PrintRequest::Kind::Payslips : PrintRequest::Kind::MonthReport,
                               PrintActions::over(payslips ? PrintActions::payslips(context, control) : PrintActions::listReport(context, control),
                                                  nullptr));
            bool opened = false;
            for (const ListEntry &entry : choice.months(1401))
                opened = opened || (entry.Month == 3 && choice.openMonth(entry));
            QVERIFY(opened);
            choice.chooseDefinition(0);
            choice.picks().chooseAll();
            // The preview is modal and blocks inside print(), so its handling is registered first.
            // The handler answers the save dialog with the PDF path, saves through the SavePdfCmd
            // action, then rejects the preview so print() can return.
            ModalDriver::onNextModal([&](QWidget *preview) {
                answerNextFileDialog(windowPdf);
                preview->findChild<QAction *>(QStringLiteral("SavePdfCmd"))->trigger();
                qobject_cast<QDialog *>(preview)->reject();
            }, QStringLiteral("ReportPreview"));
            QVERIFY(choice.print());
            QVERIFY(!ModalDriver::failed());
            choice.close();
        }
        QString errors;
        QCOMPARE(runAdmin(adminRoot, {payslips ? QStringLiteral("payslips") : QStringLiteral("report"), QStringLiteral("1"),
                                      QStringLiteral("1401"), QStringLiteral("3"), adminPdf}, &errors), 0);

        const QString windowImages = imageList(windowPdf);
        // The report's PDF must list an image of the letterhead's size, 640 by 160, and a
        // payslip's the background's, 300 by 300.
        const QRegularExpression listed(QStringLiteral("image +%1 +%2 ").arg(picture.width()).arg(picture.height()));
        QVERIFY2(windowImages.contains(listed), qPrintable(windowImages));
        // The two image lists and the two texts must match exactly, page by page.
        QCOMPARE(imageList(adminPdf), windowImages);
        const QString text = pdfText(windowPdf);
        QVERIFY(text.contains(QStringLiteral("رضايي")));
        QCOMPARE(pdfText(adminPdf), text);
    }

    void sumsAPeriodAndChoosesByNumber()
    {
        TestDataFolder folder;
        fill(folder);
        QTemporaryDir out;
        const QString root = out.filePath(QStringLiteral("data"));
        copyDataFolder(folder.paths(), root);
        const QString path = out.filePath(QStringLiteral("period.csv"));
        // --to extends the span to month 4, and --handy chooses codes 30 and 10; the order in
        // which they are given does not matter.
        QCOMPARE(runAdmin(root, {QStringLiteral("report"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"), path,
                                 QStringLiteral("--to"), QStringLiteral("1401"), QStringLiteral("4"), QStringLiteral("--handy"),
                                 QStringLiteral("30,10")}),
                 0);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        // 10 over both months, 30 from the one month it is in; 20 not chosen
        QVERIFY2(text.contains(QStringLiteral("رضايي,علي,10,\"=\"\"77\"\"\",2000000,400")), qPrintable(text));
        // Code 30 is only in month 3 and has no column 2, so its second column sums to 0.
        QVERIFY2(text.contains(QStringLiteral("كريمي,رضا,30,\"=\"\"77\"\"\",700000,0")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("احمدي")));
    }

    void writesPayslipsWholeOrOneFileEach()
    {
        TestDataFolder folder;
        fill(folder);
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"), {{QStringLiteral("HF1"), 1}});
        QTemporaryDir out;
        const QString root = out.filePath(QStringLiteral("data"));
        copyDataFolder(folder.paths(), root);
        const QString whole = out.filePath(QStringLiteral("payslips.pdf"));
        // Payslip definition 1 is the Fish_Def one added above.
        QCOMPARE(runAdmin(root, {QStringLiteral("payslips"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"), whole}), 0);
        const QString text = pdfText(whole);
        // 2,500,000 is employee 20's column 1 in month 3.
        for (const QString &expected : {QStringLiteral("رضايي"), QStringLiteral("احمدي"), QStringLiteral("كريمي"), QStringLiteral("2,500,000")})
            QVERIFY2(text.contains(expected), qPrintable(expected));

        const QString each = out.filePath(QStringLiteral("each"));
        QVERIFY(QDir().mkpath(each));
        // With --each, the output path is a folder, and each employee's payslip goes into a file
        // named by code.
        QCOMPARE(runAdmin(root, {QStringLiteral("payslips"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("4"), each,
                                 QStringLiteral("--each")}),
                 0);
        // Month 4 holds only codes 10 and 20, so exactly two files are written.
        QCOMPARE(QDir(each).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("10.pdf"), QStringLiteral("20.pdf")}));
        QVERIFY(pdfText(each + QStringLiteral("/20.pdf")).contains(QStringLiteral("احمدي")));
        // Each file holds only its own employee, not the others.
        QVERIFY(!pdfText(each + QStringLiteral("/20.pdf")).contains(QStringLiteral("رضايي")));
    }

    void refusals_data()
    {
        // Refusals about the data exit with 3 and give a reason that is checked. Argument errors
        // exit with 1 and no reason is checked.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        // OUT is replaced with the real output path in refusals.
        const QString out = QStringLiteral("OUT");
        QTest::newRow("no such definition") << QStringList{QStringLiteral("2"), QStringLiteral("1401"), QStringLiteral("3"), out} << 3
                                            << QStringLiteral("گزارش شماره 2 تعريف نشده است");
        QTest::newRow("no such list") << QStringList{QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("5"), out} << 3
                                      << QStringLiteral("ليست ماه 5 سال 1401 وجود ندارد");
        // Code 30 is not in the month 4 list; the message names only the codes that are missing.
        QTest::newRow("number not in the list")
            << QStringList{QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("4"), out, QStringLiteral("--handy"), QStringLiteral("10,30")}
            << 3 << QStringLiteral("اين شماره هاي كارمندي در ليست نيستند: 30");
        // Month 13 is outside 1 to 12 and is refused as an argument error.
        QTest::newRow("month out of range") << QStringList{QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("13"), out} << 1
                                            << QString();
        QTest::newRow("no such payslip") << QStringList{QStringLiteral("payslips"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"), out}
                                         << 3 << QStringLiteral("فيش شماره 1 تعريف نشده است");
        // A span of months with --to is refused for payslips, although the report command accepts
        // one.
        QTest::newRow("a span of payslips")
            << QStringList{QStringLiteral("payslips"), QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"), out, QStringLiteral("--to"),
                           QStringLiteral("1401"), QStringLiteral("4")}
            << 1 << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("1"), QStringLiteral("1401"), QStringLiteral("3"), out, QStringLiteral("--all")}
                                        << 1 << QString();
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        TestDataFolder folder;
        fill(folder);
        QTemporaryDir out;
        const QString root = out.filePath(QStringLiteral("data"));
        copyDataFolder(folder.paths(), root);
        const QString path = out.filePath(QStringLiteral("report.pdf"));
        arguments.replaceInStrings(QStringLiteral("OUT"), path);
        QString errors;
        // Rows without a leading payslips word are report commands, so report is put in front of
        // them.
        if (arguments.first() != QStringLiteral("payslips"))
            arguments.prepend(QStringLiteral("report"));
        QCOMPARE(runAdmin(root, arguments, &errors), exitCode);
        if (!reason.isEmpty())
            QVERIFY2(errors.contains(reason), qPrintable(errors));
        // A refused command must not leave an output file behind.
        QVERIFY(!QFile::exists(path));
    }
};

DOLVIRA_TEST_CLASS(AdminReportTest)

#include "AdminReportTest.moc"
