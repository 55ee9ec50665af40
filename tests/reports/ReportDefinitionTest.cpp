/*
 * Exercises the report and payslip definition windows: the list windows that create rows, the
 * modal editor, and ReportDefinitionForm driven directly through texts() and save(). Each test
 * opens a fresh TestDataFolder and acts through named widgets or the form. It then reads the
 * REPORT or Fish_Def row back with plain SQL to see what was stored. A ModalDriver callback is
 * registered before any click that opens an editor, because the editor runs modally inside that
 * click. Refused writes come from a trigger that aborts the insert or update, and those tests
 * expect exactly one message.
 */
#include "app/WindowRegistry.h"
#include "app/WriteBoundary.h"
#include "reports/ReportDefinitionForm.h"
#include "reports/ui/FishDefList.h"
#include "reports/ui/ReportDefList.h"
#include "reports/ui/ReportDefinition.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "storage/StorageError.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Reads one field of the REPORT row with the given AutoNumber. The field name is quoted as an
// identifier and the number is bound. A missing row gives a null QVariant.
QVariant stored(Database &base, int number, const QString &field)
{
    Statement query = base.prepare(QStringLiteral("SELECT %1 FROM REPORT WHERE AutoNumber = ?1").arg(quoteIdentifier(field)));
    query.bind(1, number);
    return query.step() ? query.value(0) : QVariant();
}

// The same lookup on Fish_Def, the table the payslip tests read.
QVariant storedPayslip(Database &base, int number, const QString &field)
{
    Statement query = base.prepare(QStringLiteral("SELECT %1 FROM Fish_Def WHERE AutoNumber = ?1").arg(quoteIdentifier(field)));
    query.bind(1, number);
    return query.step() ? query.value(0) : QVariant();
}

// Both helpers find widgets by object name; findChild returns null for a name that does not exist.
QLineEdit *box(QWidget *window, const QString &name) { return window->findChild<QLineEdit *>(name); }
void click(QWidget *window, const QString &name) { QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton); }

} // namespace

class ReportDefinitionTest : public QObject
{
    Q_OBJECT

private slots:
    void newDefinitionHasTheDefaults()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        ReportDefList list(folder.context());
        // the editor opens on the new definition; leave it without saving
        ModalDriver::onNextModal([](QWidget *editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("گزارش  1"));
            click(editor, QStringLiteral("ExitCmd"));
        }, QStringLiteral("ReportDefinition"));
        click(&list, QStringLiteral("NewCmd"));
        QVERIFY(!ModalDriver::failed());
        Database &base = folder.base();
        // The row is stored before the editor opens, so it keeps its defaults even though nothing
        // was saved. Name and title both have two spaces before the number.
        QCOMPARE(stored(base, 1, QStringLiteral("Name")).toString(), QStringLiteral("گزارش  1"));
        QCOMPARE(stored(base, 1, QStringLiteral("Title")).toString(), QStringLiteral("گزارش  1"));
        // These six flags default to 1. The unused slot HS24 defaults to 0, the end label ENDN4 to
        // a single space, and EndSumV1 to null.
        for (const char *flag : {"List_Date", "Report_Date", "IDNumber", "Employee_ID", "Multi_Parts", "Multi_Sum_Column"})
            QCOMPARE(stored(base, 1, QString::fromLatin1(flag)).toInt(), 1);
        QCOMPARE(stored(base, 1, QStringLiteral("Title_Part2")).toString(), QStringLiteral("2"));
        QCOMPARE(stored(base, 1, QStringLiteral("HS24")).toInt(), 0);
        QCOMPARE(stored(base, 1, QStringLiteral("ENDN4")).toString(), QStringLiteral(" "));
        QVERIFY(stored(base, 1, QStringLiteral("EndSumV1")).isNull());
        auto *grid = list.findChild<QTableWidget *>(QStringLiteral("MSFG1"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("گزارش  1"));
    }

    // Column boxes keep 1 to 200. Anything above 200, zero or empty becomes 0, and Persian digits
    // are read as their ASCII value.
    void leavingAColumnBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("201") << "201" << "0";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("200") << "200" << "200";
        QTest::newRow("1") << "1" << "1";
        QTest::newRow("persian digits") << QStringLiteral("۱۲") << "12";
    }
    void leavingAColumnBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(ReportDefinitionForm::leftColumnBox(typed), kept);
    }

    void editorSavesEachBoxToItsField()
    {
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember().table);
        // create returns the new AutoNumber, which is 1 in an empty table; value_or(0) turns a
        // failed create into a mismatch.
        QCOMPARE(ReportDefinitionForm::create(rows, folder.messages).value_or(0), 1);
        folder.messages.clear();
        ReportDefinition editor(folder.context(), 1);
        // Typing the name retitles the editor at once.
        box(&editor, QStringLiteral("Text1"))->setText(QStringLiteral("حقوق ماهانه"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("حقوق ماهانه"));
        // Part-one box Text5(n) feeds HF(n+1): Text5(30) and Text5(31) fill HF31 and HF32, and
        // HF30 stays 0. Likewise Text6(21) feeds HS22 and Text13(1) feeds EndSumV2.
        box(&editor, QStringLiteral("Text5(30)"))->setText(QStringLiteral("31"));
        box(&editor, QStringLiteral("Text5(31)"))->setText(QStringLiteral("32"));
        box(&editor, QStringLiteral("Text6(21)"))->setText(QStringLiteral("122"));
        box(&editor, QStringLiteral("Text13(1)"))->setText(QStringLiteral("12"));
        // Clearing Check6 turns Multi_Sum_Column from its default 1 to 0.
        editor.findChild<QCheckBox *>(QStringLiteral("Check6"))->setChecked(false);
        click(&editor, QStringLiteral("OkCmd"));
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // A successful save leaves exactly one message.
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("اطلاعات با موفقيت ثبت شد")});
        Database &base = folder.base();
        QCOMPARE(stored(base, 1, QStringLiteral("Name")).toString(), QStringLiteral("حقوق ماهانه"));
        QCOMPARE(stored(base, 1, QStringLiteral("HF30")).toInt(), 0);
        QCOMPARE(stored(base, 1, QStringLiteral("HF31")).toInt(), 31);
        QCOMPARE(stored(base, 1, QStringLiteral("HF32")).toInt(), 32);
        QCOMPARE(stored(base, 1, QStringLiteral("HS21")).toInt(), 0);
        QCOMPARE(stored(base, 1, QStringLiteral("HS22")).toInt(), 122);
        QCOMPARE(stored(base, 1, QStringLiteral("EndSumV2")).toInt(), 12);
        QVERIFY(stored(base, 1, QStringLiteral("EndSumV1")).isNull());
        QCOMPARE(stored(base, 1, QStringLiteral("Multi_Sum_Column")).toInt(), 0);
    }

    // Each field is set to 250, above the 200 the column boxes keep. HS24 is also a slot with no
    // box in the editor.
    void storedOutOfRangeBecomesZeroOnSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("part one") << "HF3";
        QTest::newRow("part two slot the editor does not show") << "HS24";
        QTest::newRow("remainder") << "Remained";
        QTest::newRow("end total") << "EndSumV4";
    }
    void storedOutOfRangeBecomesZeroOnSave()
    {
        QFETCH(QString, field);
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember().table);
        QVERIFY(ReportDefinitionForm::create(rows, folder.messages));
        folder.base().execute(QStringLiteral("UPDATE REPORT SET %1 = 250").arg(quoteIdentifier(field)));
        folder.messages.clear();
        ReportDefinitionForm form(rows, folder.messages, 1);
        // Saving the form's own unchanged texts still rewrites the field: the out-of-range notice
        // comes first, and the stored value becomes 0.
        QVERIFY(form.save(form.texts()));
        QCOMPARE(folder.messages.texts().first(), QStringLiteral(" تعدادي از رديفهاي تحويلي خارج از محدوده بود كه به صفر تبديل شدند"));
        QCOMPARE(stored(folder.base(), 1, field).toInt(), 0);
    }

    void exitLeavesTheDefinitionUnchanged()
    {
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember().table);
        QVERIFY(ReportDefinitionForm::create(rows, folder.messages));
        ReportDefList list(folder.context());
        // Selecting row 0 and pressing Return opens the editor on that definition; ExitCmd drops
        // the edits made inside it.
        list.findChild<QTableWidget *>(QStringLiteral("MSFG1"))->setCurrentCell(0, 0);
        ModalDriver::onNextModal([](QWidget *editor) {
            box(editor, QStringLiteral("Text1"))->setText(QStringLiteral("دیگر"));
            box(editor, QStringLiteral("Text5(0)"))->setText(QStringLiteral("7"));
            click(editor, QStringLiteral("ExitCmd"));
        }, QStringLiteral("ReportDefinition"));
        QTest::keyClick(&list, Qt::Key_Return);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(stored(folder.base(), 1, QStringLiteral("Name")).toString(), QStringLiteral("گزارش  1"));
        QCOMPARE(stored(folder.base(), 1, QStringLiteral("HF1")).toInt(), 0);
    }

    void emptyRowChoosesNothing()
    {
        TestDataFolder folder;
        ReportDefList list(folder.context());
        // With no definitions, row 0 of the grid is empty, so CorrectCmd shows only the
        // no-selection message.
        list.findChild<QTableWidget *>(QStringLiteral("MSFG1"))->setCurrentCell(0, 0);
        click(&list, QStringLiteral("CorrectCmd"));
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("هيچ گزارشي انتخاب نشده است")});
    }

    void refusedWritesKeepEverything_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("creating") << "INSERT";
        QTest::newRow("saving") << "UPDATE";
    }
    void refusedWritesKeepEverything()
    {
        QFETCH(QString, event);
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember().table);
        // The UPDATE case needs a row to edit, made before the trigger exists; the INSERT case
        // starts with an empty table.
        if (event == QStringLiteral("UPDATE"))
            QVERIFY(ReportDefinitionForm::create(rows, folder.messages));
        // The trigger aborts every insert, or every update, on REPORT, so the application's write
        // fails.
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON REPORT BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(event));
        folder.messages.clear();
        if (event == QStringLiteral("INSERT")) {
            ReportDefList list(folder.context());
            click(&list, QStringLiteral("NewCmd"));   // no editor opens
            QCOMPARE(rows.count(), 0);
        } else {
            ReportDefinition editor(folder.context(), 1);
            box(&editor, QStringLiteral("Text2"))->setText(QStringLiteral("عنوان تازه"));
            // Shown so that isVisible can tell whether OkCmd closed the editor.
            editor.show();
            click(&editor, QStringLiteral("OkCmd"));
            QVERIFY(editor.isVisible());   // stays open with what was typed
            QVERIFY(editor.result() != QDialog::Accepted);
            QCOMPARE(box(&editor, QStringLiteral("Text2"))->text(), QStringLiteral("عنوان تازه"));
            QCOMPARE(stored(folder.base(), 1, QStringLiteral("Title")).toString(), QStringLiteral("گزارش  1"));
        }
        QCOMPARE(folder.messages.texts().size(), 1);
        // Compared only as a prefix built from an empty error, so whatever follows the refusal
        // text is not checked.
        QVERIFY(folder.messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString()))));
    }

    void newPayslipDefinitionHasTheDefaults()
    {
        TestDataFolder folder;
        FishDefList list(folder.context());
        QCOMPARE(list.objectName(), QStringLiteral("FishDefList"));
        QCOMPARE(list.windowTitle(), QStringLiteral("ليست فيش ها"));
        ModalDriver::onNextModal([](QWidget *editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("ساختار فيش حقوقي"));
            // The default payslip name has a leading space and two spaces before the number.
            QCOMPARE(box(editor, QStringLiteral("Text2"))->text(), QStringLiteral(" فيش  1"));
            QVERIFY(!editor->findChild<QLineEdit *>(QStringLiteral("Text6(21)")));   // 21 deduction boxes
            click(editor, QStringLiteral("ExitCmd"));
        }, QStringLiteral("FishDefinition"));
        click(&list, QStringLiteral("NewCmd"));
        QVERIFY(!ModalDriver::failed());
        Database &base = folder.base();
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Name")).toString(), QStringLiteral(" فيش  1"));
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Motto")).toString(), QStringLiteral("-"));
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Print132")).toInt(), 0);
        // Numeric fields of a new payslip row are stored as integer 0, not null; PArt_Sum2 is the
        // column name as it stands.
        for (const char *field : {"HF1", "HF32", "HS1", "HS24", "Part_Sum1", "PArt_Sum2", "Remained"})
            QCOMPARE(storedPayslip(base, 1, QString::fromLatin1(field)), QVariant(qlonglong(0)));
        QCOMPARE(list.findChild<QTableWidget *>(QStringLiteral("MSFG1"))->item(0, 1)->text(), QStringLiteral(" فيش  1"));
        // Row 1 lies past the single definition, so CorrectCmd shows the no-payslip message.
        list.findChild<QTableWidget *>(QStringLiteral("MSFG1"))->setCurrentCell(1, 0);
        click(&list, QStringLiteral("CorrectCmd"));
        QCOMPARE(folder.messages.texts().last(), QStringLiteral("هيچ فيشي انتخاب نشده است"));
    }

    void payslipEditorSavesEachBoxToItsField()
    {
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember(ReportDefinitionForm::Kind::Payslip).table);
        QCOMPARE(ReportDefinitionForm::create(rows, folder.messages, ReportDefinitionForm::Kind::Payslip).value_or(0), 1);
        ReportDefinition editor(folder.context(), 1, ReportDefinitionForm::Kind::Payslip);
        box(&editor, QStringLiteral("Text2"))->setText(QStringLiteral("فيش ماهانه"));
        // Unlike the report editor, the payslip window keeps its fixed title when the name
        // changes.
        QCOMPARE(editor.windowTitle(), QStringLiteral("ساختار فيش حقوقي"));
        box(&editor, QStringLiteral("Text5(30)"))->setText(QStringLiteral("31"));
        box(&editor, QStringLiteral("Text5(31)"))->setText(QStringLiteral("32"));
        // Payslip boxes are offset like the report's: Text6(20) feeds HS21. Text11 feeds Remained,
        // Text1 feeds Motto and Check1 feeds Print132.
        box(&editor, QStringLiteral("Text6(20)"))->setText(QStringLiteral("121"));
        box(&editor, QStringLiteral("Text11"))->setText(QStringLiteral("150"));
        box(&editor, QStringLiteral("Text1"))->setText(QStringLiteral("صرفه جويي"));
        editor.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        // Column boxes take at most four characters.
        QCOMPARE(box(&editor, QStringLiteral("Text5(0)"))->maxLength(), 4);
        click(&editor, QStringLiteral("OkCmd"));
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        Database &base = folder.base();
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Name")).toString(), QStringLiteral("فيش ماهانه"));
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Motto")).toString(), QStringLiteral("صرفه جويي"));
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Print132")).toInt(), 1);
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("HF31")).toInt(), 31);
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("HF32")).toInt(), 32);
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("HS21")).toInt(), 121);
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("HS22")).toInt(), 0);
        QCOMPARE(storedPayslip(base, 1, QStringLiteral("Remained")).toInt(), 150);
    }

    void payslipOutOfRangeBecomesZeroOnSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("remainder") << "Remained";
        // HS22 lies past HS21, the last slot the payslip editor has a box for.
        QTest::newRow("slot the editor does not show") << "HS22";
    }
    void payslipOutOfRangeBecomesZeroOnSave()
    {
        QFETCH(QString, field);
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember(ReportDefinitionForm::Kind::Payslip).table);
        QVERIFY(ReportDefinitionForm::create(rows, folder.messages, ReportDefinitionForm::Kind::Payslip));
        folder.base().execute(QStringLiteral("UPDATE Fish_Def SET %1 = 300").arg(quoteIdentifier(field)));
        folder.messages.clear();
        ReportDefinitionForm form(rows, folder.messages, 1, ReportDefinitionForm::Kind::Payslip);
        QVERIFY(form.save(form.texts()));
        // Both messages are expected here: the out-of-range notice, then the success message.
        QCOMPARE(folder.messages.texts(), (QStringList{QStringLiteral(" تعدادي از رديفهاي تحويلي خارج از محدوده بود كه به صفر تبديل شدند"),
                                                       QStringLiteral("اطلاعات با موفقيت ثبت شد")}));
        QCOMPARE(storedPayslip(folder.base(), 1, field).toInt(), 0);
    }

    // The name takes up to 90 characters and the slogan up to 200, in the window's boxes and
    // in the save itself; a longer text is refused whole, with the field named, and nothing
    // of the definition is written.
    void payslipTextsKeepTheirLimits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("saved");
        // Each limit is tested on both sides: the longest allowed text is saved, and one character
        // more is refused.
        QTest::newRow("name of 90") << "Text2" << "Name" << 90 << true;
        QTest::newRow("name of 91") << "Text2" << "Name" << 91 << false;
        QTest::newRow("slogan of 200") << "Text1" << "Motto" << 200 << true;
        QTest::newRow("slogan of 201") << "Text1" << "Motto" << 201 << false;
    }
    void payslipTextsKeepTheirLimits()
    {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(int, length);
        QFETCH(bool, saved);
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember(ReportDefinitionForm::Kind::Payslip).table);
        QVERIFY(ReportDefinitionForm::create(rows, folder.messages, ReportDefinitionForm::Kind::Payslip));
        {
            ReportDefinition editor(folder.context(), 1, ReportDefinitionForm::Kind::Payslip);
            QCOMPARE(box(&editor, control)->maxLength(), control == QStringLiteral("Text2") ? 90 : 200);
        }
        const QString text = QString(length, QChar(0x0645));   // م
        ReportDefinitionForm form(rows, folder.messages, 1, ReportDefinitionForm::Kind::Payslip);
        ReportDefinitionForm::Texts typed = form.texts();
        // Text9 carries 7 alongside the long text. Part_Sum1 staying 0 on refusal shows that no
        // part of the definition was written.
        typed.insert(control, text);
        typed.insert(QStringLiteral("Text9"), QStringLiteral("7"));
        folder.messages.clear();
        QCOMPARE(form.save(typed), saved);
        // On refusal the field keeps its default, the default name or the slogan's dash.
        QCOMPARE(storedPayslip(folder.base(), 1, field).toString(), saved ? text : (field == QStringLiteral("Name") ? QStringLiteral(" فيش  1") : QStringLiteral("-")));
        QCOMPARE(storedPayslip(folder.base(), 1, QStringLiteral("Part_Sum1")).toInt(), saved ? 7 : 0);
        if (!saved) {
            QCOMPARE(folder.messages.texts().size(), 1);
            // The refusal message must name the typed length and the field's label.
            QVERIFY2(folder.messages.last().contains(QString::number(length)), qPrintable(folder.messages.last()));
            QVERIFY(folder.messages.last().contains(control == QStringLiteral("Text2") ? QStringLiteral("نام فيش حقوقي") : QStringLiteral("شعار ماهانه")));
        }
    }

    // A name stored longer than the box takes (an older file) is shown whole, not cut short
    // by the box; saving asks for it shorter and keeps the window open.
    void overlongStoredNameIsShownWholeAndKept()
    {
        TestDataFolder folder;
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember(ReportDefinitionForm::Kind::Payslip).table);
        QVERIFY(ReportDefinitionForm::create(rows, folder.messages, ReportDefinitionForm::Kind::Payslip));
        // Ninety-five characters, five over the name limit, written straight into the table.
        const QString stored = QString(95, QChar(0x0641));   // ف
        Statement update = folder.base().prepare(QStringLiteral("UPDATE Fish_Def SET Name = ?1"));
        update.bind(1, stored);
        update.run();
        ReportDefinition editor(folder.context(), 1, ReportDefinitionForm::Kind::Payslip);
        editor.show();
        // The box shows all 95 characters despite its maximum of 90.
        QCOMPARE(box(&editor, QStringLiteral("Text2"))->text(), stored);
        // OkCmd refuses the overlong name, so the window stays open and the stored name is
        // unchanged.
        click(&editor, QStringLiteral("OkCmd"));
        QVERIFY(editor.isVisible());
        QVERIFY(editor.result() != QDialog::Accepted);
        QCOMPARE(storedPayslip(folder.base(), 1, QStringLiteral("Name")).toString(), stored);
        // Once the name is trimmed to 90, the same OkCmd is accepted and the shorter name is
        // stored.
        box(&editor, QStringLiteral("Text2"))->setText(stored.left(90));
        click(&editor, QStringLiteral("OkCmd"));
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(storedPayslip(folder.base(), 1, QStringLiteral("Name")).toString(), stored.left(90));
    }

    void refusedPayslipDefinitionAddsNothing()
    {
        TestDataFolder folder;
        // The trigger exists before the list opens, so NewCmd's insert is refused, leaving the
        // table empty with one refusal message.
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Fish_Def BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        FishDefList list(folder.context());
        click(&list, QStringLiteral("NewCmd"));   // no editor opens
        CodeTableStore rows(folder.base(), ReportDefinitionForm::listMember(ReportDefinitionForm::Kind::Payslip).table);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(folder.messages.texts().size(), 1);
        QVERIFY(folder.messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString()))));
    }
};

DOLVIRA_TEST_CLASS(ReportDefinitionTest)

#include "ReportDefinitionTest.moc"
