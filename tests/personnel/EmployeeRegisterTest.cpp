/*
 * Exercises the employee register's logic classes directly on a seeded database, with no windows.
 * Recorded messages stand in for message boxes, so each test checks their texts, kinds and
 * answers. NewEmployeeCode::accept turns typed text into an outcome and, on acceptance, writes an
 * Employee row with default values and a RefList row. EmployeeListModel lists, orders, searches
 * and deletes; EmployeeDetailForm saves edits, turning names into codes; EmployeeNamePicker
 * chooses one employee by name. Deleting only disables the Employee and RefList rows, which is why
 * a deleted code still counts as taken.
 */
#include "personnel/EmployeeDetailForm.h"
#include "personnel/EmployeeListModel.h"
#include "personnel/EmployeeNamePicker.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/NewEmployeeCode.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include <QtTest>

using Kind = RecordingMessages::Kind;

// The register's rules without windows: new codes, listing, ordering, searching, deleting.
class EmployeeRegisterTest : public QObject
{
    Q_OBJECT

private slots:
    void codesThatDoNothing_data()
    {
        QTest::addColumn<QString>("typed");
        // Zero, empty and negative codes are ignored silently: no message and no row.
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("empty") << QString();
        QTest::newRow("negative") << QStringLiteral("-4");
    }

    void codesThatDoNothing()
    {
        QFETCH(QString, typed);
        TestDataFolder folder;
        TestOrganisation(folder.base()).staffGroup(3, QStringLiteral("g"));
        QCOMPARE(NewEmployeeCode(folder.context()).accept(typed), NewCodeLogic::Outcome::Ignored);
        QVERIFY(folder.messages.entries.isEmpty());
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 0);
    }

    // Letters where the code should be are refused as a code out of range: the box shows 0.
    void lettersAreRefused()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base()).staffGroup(3, QStringLiteral("g"));
        // Text with letters gets the same outcome and message as an oversized code.
        QCOMPARE(NewEmployeeCode(folder.context()).accept(QStringLiteral("abc12")), NewCodeLogic::Outcome::ResetToZero);
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("كد كارمند نبايد از عدد 1000000000 تجاوز كند")});
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 0);
    }

    void codeAboveLimitIsReplacedByZero()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base()).staffGroup(3, QStringLiteral("g"));
        QCOMPARE(NewEmployeeCode(folder.context()).accept(QStringLiteral("1000000001")), NewCodeLogic::Outcome::ResetToZero);
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("كد كارمند نبايد از عدد 1000000000 تجاوز كند")});
        QCOMPARE(folder.messages.entries[0].kind, Kind::Staying);
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 0);
        // The limit is inclusive: 1000000000 is accepted, and only larger values reset to zero.
        QCOMPARE(NewEmployeeCode(folder.context()).accept(QStringLiteral("1000000000")), NewCodeLogic::Outcome::Accepted);
    }

    void newEmployeeValues()
    {
        TestDataFolder folder;
        // Two groups. The new employee gets group 7, and its name is stored with the trailing
        // spaces trimmed.
        TestOrganisation(folder.base())
            .staffGroup(7, QStringLiteral("كارمندان  "))
            .staffGroup(2, QStringLiteral("other"));
        NewEmployeeCode logic(folder.context());
        // "12.4" is accepted as key 12, so the fraction is dropped.
        QCOMPARE(logic.accept(QStringLiteral("12.4")), NewCodeLogic::Outcome::Accepted);
        QCOMPARE(logic.acceptedKey(), 12);
        const EmployeeRecord r = *EmployeeRepository(folder.base()).load(12);
        // The first employee in an empty table gets AutoCode 1.
        QCOMPARE(r.AutoCode, 1);
        // The remaining fields hold fixed defaults: a dash for each name, set dates, "1" for the
        // store and flow numbers, and "11" for insurance.
        QCOMPARE(r.Name, QStringLiteral("-"));
        QCOMPARE(r.Family_Name, QStringLiteral("-"));
        QCOMPARE(r.Birth_Date, QStringLiteral("1300/1/1"));
        QCOMPARE(r.Entry_Date, QStringLiteral("1360/1/1"));
        QCOMPARE(r.Store_Number, QStringLiteral("1"));
        QCOMPARE(r.Flow_Number, QStringLiteral("1"));
        QCOMPARE(r.InsuranceNumber, QStringLiteral("11"));
        QCOMPARE(r.Sex, QStringLiteral("مرد"));
        QCOMPARE(r.Married, QStringLiteral("مجرد"));
        QCOMPARE(r.Staff_Code, 7);
        QCOMPARE(r.Staff_Name, QStringLiteral("كارمندان"));
        QVERIFY(r.Enabled);
    }

    void deletedCodeIsDuplicate()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 44, .name = QStringLiteral("a"), .family = QStringLiteral("b")});
        // Disabling keeps the row, so code 44 is still taken.
        EmployeeRepository(folder.base()).disable(44);
        QCOMPARE(NewEmployeeCode(folder.context()).accept(QStringLiteral("44")), NewCodeLogic::Outcome::Refused);
        QCOMPARE(folder.messages.last(), QStringLiteral("كد كارمند تكراري ميباشد آنرا تصحيح كنيد"));
        // The refused code adds no second RefList row.
        QCOMPARE(folder.data().rowCount(QStringLiteral("RefList")), 1);
    }

    // The database refusing the new rows: the clerk is told, nothing is kept, the dialog stays.
    void refusedWriteKeepsNothing()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base()).staffGroup(1, QStringLiteral("g"));
        // Without RefList the second write fails, and the Employee table still holds no row
        // afterwards, so neither write is kept.
        folder.base().execute(QStringLiteral("DROP TABLE RefList"));
        QCOMPARE(NewEmployeeCode(folder.context()).accept(QStringLiteral("12")), NewCodeLogic::Outcome::Refused);
        QCOMPARE(folder.messages.entries.size(), 1);
        QVERIFY(folder.messages.last().startsWith(QStringLiteral("اطلاعات ثبت نشد")));
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 0);
    }

    void yearsOfService_data()
    {
        QTest::addColumn<QString>("entryDate");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("years");
        // Entry 1380/01/02 with today 1381/01/01 already counts one year, while 1380/01/03 counts
        // zero, so a full year is reached one day before the anniversary. Today carries a leading
        // space.
        QTest::newRow("one year") << QStringLiteral("1380/01/02") << QStringLiteral(" 1381/01/01") << QStringLiteral("1");
        QTest::newRow("not yet a year") << QStringLiteral("1380/01/03") << QStringLiteral(" 1381/01/01") << QStringLiteral("0");
        // Null and empty entry dates both give an empty count, not "0".
        QTest::newRow("no date") << QString() << QStringLiteral(" 1381/01/01") << QString();
        QTest::newRow("empty date") << QStringLiteral("") << QStringLiteral(" 1381/01/01") << QString();
    }

    void yearsOfService()
    {
        QFETCH(QString, entryDate);
        QFETCH(QString, today);
        QFETCH(QString, years);
        // listRow is static and takes dates as text, so the year count is checked without a
        // database.
        QCOMPARE(EmployeeRepository::listRow(1, {}, {}, {}, entryDate, today).yearsOfService, years);
    }

    void orderAndIncrementalSearch()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 30, .name = QStringLiteral("n"), .family = QStringLiteral("beta")})
            .employee({.code = 10, .name = QStringLiteral("n"), .family = QStringLiteral("Alpha")})
            .employee({.code = 20, .name = QStringLiteral("n"), .family = QStringLiteral("ALPHA")})
            .employee({.code = 40, .name = QStringLiteral("n"), .family = QStringLiteral("alpha")})
            .employee({.code = 50, .name = QStringLiteral("n"), .family = QStringLiteral("Gamma")});
        EmployeeListModel model(folder.context());
        model.open();
        QStringList families;
        // Family names are sorted ignoring case. The three equal names keep the order of codes 10,
        // 20 and 40.
        for (const EmployeeListRow &row : model.rows())
            families << row.familyName;
        // letter case does not separate equal names
        QCOMPARE(families, (QStringList{QStringLiteral("Alpha"), QStringLiteral("ALPHA"), QStringLiteral("alpha"),
                                        QStringLiteral("beta"), QStringLiteral("Gamma")}));
        // Searching in name order ignores case: "B" finds beta at row 3, "gam" finds Gamma at row
        // 4, and no match gives -1.
        QCOMPARE(model.find(QStringLiteral("B")), 3);
        QCOMPARE(model.find(QStringLiteral("gam")), 4);
        QCOMPARE(model.find(QStringLiteral("zz")), -1);

        model.setCurrent(3);
        // Row 3 is beta, code 30. Switching to code order must keep that employee current.
        model.setOrder(EmployeeListModel::Order::Code);
        QCOMPARE(model.rows().front().code, 10);
        QCOMPARE(model.rows().back().code, 50);
        QCOMPARE(model.rows()[size_t(model.current())].code, 30);   // the current employee stays current
        // In code order the search uses numbers. Over codes 10 to 50, "25x" lands on row 2 (code
        // 30), "x" on row 0, and "51", above the largest code, finds nothing.
        QCOMPARE(model.find(QStringLiteral("25x")), 2);
        QCOMPARE(model.find(QStringLiteral("x")), 0);
        QCOMPARE(model.find(QStringLiteral("51")), -1);
    }

    void deletingTheOnlyEmployee()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 5, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        EmployeeListModel model(folder.context());
        model.open();
        // The one recorded answer is no, so the first delete is declined. The second delete, asked
        // after that answer is used up, goes through.
        folder.messages.answers = {false};
        QVERIFY(!model.deleteSelected());
        QCOMPARE(model.rows().size(), size_t(1));
        QVERIFY(model.deleteSelected());
        QVERIFY(model.rows().empty());
        QCOMPARE(folder.messages.entries[0].kind, Kind::DestructiveQuestion);
        QCOMPARE(folder.messages.entries[0].text, QStringLiteral("آيا ميخواهيد كارمند مورد نظر حذف شود؟"));
        // The deleted employee is only disabled, in both Employee and RefList.
        QVERIFY(!EmployeeRepository(folder.base()).load(5)->Enabled);
        Statement reference = folder.base().prepare(QStringLiteral("SELECT Enabled FROM RefList WHERE HandyCode = 5"));
        QVERIFY(reference.step());
        QVERIFY(!reference.boolean(0));
        folder.messages.clear();
        // With the list empty, selectedCode gives nothing and a single timed message reports that
        // nothing is selected.
        QVERIFY(!model.selectedCode());
        QCOMPARE(folder.messages.entries.size(), 1);
        QCOMPARE(folder.messages.entries[0].kind, Kind::Timed);
        QCOMPARE(folder.messages.last(), QStringLiteral("هيچ كارمندي انتخاب نشده است"));
    }

    // A reference-list row missing (data not made by this program): the employee is still
    // saved or deleted, and the clerk is told.
    void missingReferenceRow()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 5, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        // Emptying RefList leaves employee 5 without a reference row.
        folder.base().execute(QStringLiteral("DELETE FROM RefList"));
        EmployeeDetailForm form(folder.context(), 5);
        EmployeeRecord edited = form.record();
        edited.Name = QStringLiteral("new");
        // The save succeeds anyway, and the last message reports the missing reference row.
        QVERIFY(form.save(edited));
        QCOMPARE(EmployeeRepository(folder.base()).load(5)->Name, QStringLiteral("new"));
        const QString missing = QStringLiteral(" كارمند مورد نظر در ليست مرجع وجود ندارد!!");
        QCOMPARE(folder.messages.last(), missing);

        EmployeeListModel model(folder.context());
        model.open();
        folder.messages.clear();
        QVERIFY(model.deleteSelected());
        // Deleting gives two messages, and the second is the timed missing-row notice. The
        // employee is still disabled.
        QCOMPARE(folder.messages.entries.size(), 2);
        QCOMPARE(folder.messages.entries[1].kind, Kind::Timed);
        QCOMPARE(folder.messages.entries[1].text, missing);
        QVERIFY(!EmployeeRepository(folder.base()).load(5)->Enabled);
    }

    void noStaffGroup()
    {
        TestDataFolder folder;
        EmployeeListModel model(folder.context());
        model.open();
        QVERIFY(!model.canCreate());
        QCOMPARE(folder.messages.entries.size(), 1);
        QCOMPARE(folder.messages.entries[0].kind, Kind::Staying);
        QCOMPARE(folder.messages.last(), QStringLiteral(" هيچ گروه كارمندي وجود ندارد "));
    }

    // Group, job and place codes come from the names, exactly (no patterns), yeh/kaf folded.
    void codesFoundFromNames()
    {
        TestDataFolder folder;
        Database &base = folder.base();
        TestOrganisation(base)
            .staffGroup(1, QStringLiteral("g"))
            .staffGroup(9, QStringLiteral("رسمي"))
            .job(4, QStringLiteral("O'Hara_1"))
            .codeRow(QStringLiteral("Place"), 6, QStringLiteral("مركز"))
            .employee({.code = 5, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        EmployeeDetailForm form(folder.context(), 5);
        EmployeeRecord edited = form.record();
        // The other yeh form must still match group 9.
        edited.Staff_Name = QStringLiteral("رسمی");
        // An apostrophe and an underscore must match literally, with no SQL quoting or pattern
        // meaning.
        edited.Job_Name = QStringLiteral("O'Hara_1");
        // a pattern character is only a character: the place matches no entry and is refused
        edited.Place_Name = QStringLiteral("مرك%");
        QVERIFY(!form.save(edited));
        // refusedBox names the refused combo, and nothing is stored: the place stays "-".
        QCOMPARE(form.refusedBox(), QStringLiteral("PlaceCombo"));
        QCOMPARE(EmployeeRepository(base).load(5)->Place_Name, QStringLiteral("-"));
        // A trailing space is ignored, so this matches place 6.
        edited.Place_Name = QStringLiteral("مركز ");
        QVERIFY(form.save(edited));
        const EmployeeRecord stored = *EmployeeRepository(base).load(5);
        QCOMPARE(stored.Staff_Code, 9);
        QCOMPARE(stored.Job_Code, 4);
        QCOMPARE(stored.Place_Code, 6);
        Statement reference = base.prepare(QStringLiteral("SELECT Name, Family_Name, Staff_Code FROM RefList WHERE HandyCode = 5"));
        QVERIFY(reference.step());
        // The RefList row is updated too: the name stays "n" and Staff_Code follows the new group,
        // 9.
        QCOMPARE(reference.text(0), QStringLiteral("n"));
        QCOMPARE(reference.int64(2), 9);
    }

    void namePicker()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 7, .name = QStringLiteral("Ali"), .family = QStringLiteral("Karimi")})
            .employee({.code = 8, .name = QStringLiteral("Reza"), .family = QStringLiteral("Ahmadi")});
        EmployeeRepository(folder.base()).disable(8);   // still choosable
        EmployeeNamePicker picker(folder.context());
        // Confirming with nothing chosen fails and leaves no pick.
        QVERIFY(!picker.confirm());   // nothing chosen
        QVERIFY(!picker.picked());
        QCOMPARE(picker.find(QStringLiteral("zzz")), -1);
        picker.choose(picker.find(QStringLiteral("k")));
        // The chosen name joins name and family with two spaces.
        QCOMPARE(picker.chosenName(), QStringLiteral("Ali  Karimi"));
        QVERIFY(picker.confirm());
        // The pick is the employee's code as text.
        QCOMPARE(picker.picked(), std::optional<QString>(QStringLiteral("7")));
        // Cancel clears a confirmed pick.
        picker.cancel();
        QVERIFY(!picker.picked());
        QCOMPARE(picker.find(QStringLiteral("a")), 0);
    }
};

DOLVIRA_TEST_CLASS(EmployeeRegisterTest)

#include "EmployeeRegisterTest.moc"
