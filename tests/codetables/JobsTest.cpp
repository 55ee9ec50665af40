// A job's code changed in its detail window, carried into the employees.
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "codetables/ui/JobsFRM.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QtTest>

using namespace WindowSteps;

namespace {

// Creates a job by typing its code into the code dialog and pressing OK, as a clerk would; no
// detail window is opened here.
void addJob(TestDataFolder &folder, int code)
{
    JobCode dialog(folder.context());
    type(&dialog, QStringLiteral("Text1"), QString::number(code));
    click(&dialog, QStringLiteral("OkCmd"));
}

// Lists employee job codes in employee-code order, so they can be compared with the order in which
// employees were created.
QList<int> employeeJobs(Database &base)
{
    QList<int> jobs;
    Statement query = base.prepare(QStringLiteral("SELECT Job_Code FROM Employee ORDER BY HandyCode"));
    while (query.step())
        jobs << int(query.int64(0));
    return jobs;
}

// Orders by AutoCode rather than by the code itself, so a renumbered job keeps its place: 12 and
// 20 become 15 and 20.
QList<int> jobCodes(Database &base)
{
    QList<int> codes;
    Statement query = base.prepare(QStringLiteral("SELECT HandyCode FROM Job ORDER BY AutoCode"));
    while (query.step())
        codes << int(query.int64(0));
    return codes;
}

} // namespace

class JobsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function; clearing the driver's failure flag keeps one
    // test's failed modal step from failing the next.
    void init() { ModalDriver::resetFailure(); }
    void codeChangeReachesEmployees();
    void refusals_data();
    void refusals();
    void codeBoxTakesPersianDigits();
};

void JobsTest::codeChangeReachesEmployees()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    addJob(folder, 12);
    addJob(folder, 20);
    TestOrganisation(folder.base())
        .employee({.code = 1, .name = QStringLiteral("x"), .jobCode = 12})
        .employee({.code = 2, .name = QStringLiteral("x"), .jobCode = 20})
        .employee({.code = 3, .name = QStringLiteral("x"), .jobCode = 12});

    JobsFRM list(folder.context());
    list.show();
    auto *grid = control<QTableWidget>(&list, QStringLiteral("MSFG1"));
    // Selects the first row, job 12, so that Return below opens its detail window.
    grid->setCurrentCell(0, 1);
    // The detail window opens and is confirmed inside the keyClick call, so its fill must be
    // queued before the key press.
    inNext(QStringLiteral("JobDtlInfo"), {{QStringLiteral("txtCode"), QStringLiteral("15")}, {QStringLiteral("Text1"), QStringLiteral("حسابدار")}},
           QStringLiteral("OkCmd"));
    QTest::keyClick(&list, Qt::Key_Return);
    QVERIFY(!ModalDriver::failed());

    QCOMPARE(folder.messages.texts(), QStringList());
    QCOMPARE(jobCodes(folder.base()), (QList<int>{15, 20}));
    // Employees 1 and 3 held job 12 and now hold 15; employee 2's job 20 is left alone.
    QCOMPARE(employeeJobs(folder.base()), (QList<int>{15, 20, 15}));
    // The list shows the new code and name in the same row without being reopened.
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("15"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("حسابدار"));
}

void JobsTest::refusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QString duplicate = QStringLiteral("کد شغل تکراريست!!");
    const QString invalid = QStringLiteral("کد شغل معتبر نيست!!");
    // Rows that break two rules show which check runs first: a duplicate code is reported before
    // an empty name, and an invalid code is too.
    QTest::newRow("code of another job") << "20" << "x" << duplicate;
    QTest::newRow("duplicate before empty name") << "20" << "" << duplicate;
    QTest::newRow("zero with empty name") << "0" << "" << invalid;
    QTest::newRow("empty code") << "" << "x" << invalid;
    // Keeping the job's own code 12 is not a duplicate; a name of only blanks counts as empty.
    QTest::newRow("empty name") << "12" << "  " << QStringLiteral("نام شغل ها نميتواند تهي باشد");
}

void JobsTest::refusals()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, message);

    TestDataFolder folder;
    QVERIFY(folder.ok());
    addJob(folder, 12);
    addJob(folder, 20);
    TestOrganisation(folder.base()).employee({.code = 1, .name = QStringLiteral("x"), .jobCode = 12});

    // Opened with 1, the window shows the first job added, as the txtCode check confirms.
    JobDtlInfo detail(folder.context(), 1);
    detail.show();
    QCOMPARE(control<QLineEdit>(&detail, QStringLiteral("txtCode"))->text(), QStringLiteral("12"));
    type(&detail, QStringLiteral("txtCode"), code);
    type(&detail, QStringLiteral("Text1"), name);
    click(&detail, QStringLiteral("OkCmd"));

    // A refusal leaves the window open, shows exactly one timed message and writes nothing: both
    // job codes and the employee's job stay as they were.
    QVERIFY(detail.isVisible());
    QCOMPARE(folder.messages.texts(), QStringList{message});
    QCOMPARE(folder.messages.entries.first().kind, RecordingMessages::Kind::Timed);
    QCOMPARE(jobCodes(folder.base()), (QList<int>{12, 20}));
    QCOMPARE(employeeJobs(folder.base()), QList<int>{12});
}

void JobsTest::codeBoxTakesPersianDigits()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    addJob(folder, 12);
    TestOrganisation(folder.base()).employee({.code = 1, .name = QStringLiteral("x"), .jobCode = 12});

    JobDtlInfo detail(folder.context(), 1);
    detail.show();
    auto *code = control<QLineEdit>(&detail, QStringLiteral("txtCode"));
    code->clear();
    qDebug() << code->validator() << code->isEnabled() << code->isReadOnly() << code->maxLength();
    // The box keeps both digits and drops the letter; saving reads them as 15 and carries that
    // code to the employee.
    typeKeys(code, QStringLiteral("۱x٥"));
    QCOMPARE(code->text(), QStringLiteral("۱٥"));
    click(&detail, QStringLiteral("OkCmd"));

    QVERIFY(!detail.isVisible());
    QCOMPARE(folder.messages.texts(), QStringList());
    QCOMPARE(jobCodes(folder.base()), QList<int>{15});
    QCOMPARE(employeeJobs(folder.base()), QList<int>{15});
}

DOLVIRA_TEST_CLASS(JobsTest)

#include "JobsTest.moc"
