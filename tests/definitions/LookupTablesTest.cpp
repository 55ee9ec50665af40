// Lookup tables: the table file, and rows kept in order of entry.
#include "definitions/ui/RowDtlInfo.h"
#include "definitions/ui/TableCode.h"
#include "definitions/ui/TableDtlInfo.h"
#include "definitions/ui/TableList.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QFile>
#include <QtTest>

using namespace WindowSteps;

namespace {

// One Body_Table row. The defaulted == lets QCOMPARE compare whole lists of rows.
struct BodyRow
{
    int number, base, depend;
    bool operator==(const BodyRow &) const = default;
};

// Opens the table file read-only and reads rows in rowid order, which is the order they were
// inserted, not the order of base values.
QList<BodyRow> bodyRows(const QString &file)
{
    Database db(file, Database::Mode::ReadOnly);
    Statement query = db.prepare(QStringLiteral("SELECT AutoNumber, BaseValue, Depend FROM Body_Table ORDER BY rowid"));
    QList<BodyRow> rows;
    while (query.step())
        rows << BodyRow{int(query.int64(0)), int(query.int64(1)), int(query.int64(2))};
    return rows;
}

} // namespace

class LookupTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears ModalDriver's failure flag so a failure from an earlier test does not carry over.
    void init() { ModalDriver::resetFailure(); }
    void newTableWithRows();
    void rowRefusals();
    void insertFromAnyControl();
    void failedTemplateCopyIsReported();
};

// Through TableList's NewCmd, TableCode receives code 5. The detail window then receives a name
// and three rows, added with NewCmd and with the Insert key.
void LookupTablesTest::newTableWithRows()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    TableList list(folder.context());
    list.show();

    // new table 5: named in TableDtlInfo, which adds two rows out of ascending order
    inNext(QStringLiteral("TableCode"), {{QStringLiteral("Text1"), QStringLiteral("5")}}, QStringLiteral("OkCmd"), [] {
        // TableDtlInfo is scripted by hand because rows are added and checked while it stays open.
        ModalDriver::onNextModal(
            [](QWidget *detail) {
                type(detail, QStringLiteral("Text1"), QStringLiteral("سنوات خدمت"));
                inNext(QStringLiteral("RowDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("20")}, {QStringLiteral("Text2"), QStringLiteral("1500000")}},
                       QStringLiteral("OkCmd"));
                click(detail, QStringLiteral("NewCmd"));
                inNext(QStringLiteral("RowDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("10")}, {QStringLiteral("Text2"), QStringLiteral("abc")}},
                       QStringLiteral("OkCmd"));
                QTest::keyClick(detail, Qt::Key_Insert);
                inNext(QStringLiteral("RowDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("0")}, {QStringLiteral("Text2"), QStringLiteral("0")}},
                       QStringLiteral("OkCmd"));
                click(detail, QStringLiteral("NewCmd"));
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("20"));
                // Depend values are shown with thousands separators.
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("1,500,000"));
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 1, 0), QStringLiteral("2"));
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 1, 2), QStringLiteral("0"));
                // a row of 0 and 0 shows its zeros; only the empty last row is blank
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 2, 1), QStringLiteral("0"));
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 2, 2), QStringLiteral("0"));
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 3, 1), QString());
                QCOMPARE(cell(detail, QStringLiteral("MSFG1"), 3, 2), QString());
                click(detail, QStringLiteral("OkCmd"));
            },
            QStringLiteral("TableDtlInfo"));
    });
    click(&list, QStringLiteral("NewCmd"));
    QVERIFY(!ModalDriver::failed());

    const QString file = folder.paths().tableFile(5);
    QVERIFY(QFile::exists(file));
    // AutoNumber runs 1 to 3 in the order of entry, with base 20 before 10, so rows are not sorted
    // by base value.
    QCOMPARE(bodyRows(file), (QList<BodyRow>{{1, 20, 1500000}, {2, 10, 0}, {3, 0, 0}}));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("5"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("سنوات خدمت"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 3), QStringLiteral("-"));
    QCOMPARE(folder.messages.texts(), QStringList());

    // reopened, the rows come back in their order of entry
    TableDtlInfo again(folder.context(), 1);
    QCOMPARE(cell(&again, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("20"));
    QCOMPARE(cell(&again, QStringLiteral("MSFG1"), 1, 1), QStringLiteral("10"));
    // Four rows: the three stored ones plus the blank last row.
    QCOMPARE(control<QTableWidget>(&again, QStringLiteral("MSFG1"))->rowCount(), 4);
}

// Creates table 8 directly with TableCode, then checks the refusals of the detail window and of
// the row window.
void LookupTablesTest::rowRefusals()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    TableCode code(folder.context());
    type(&code, QStringLiteral("Text1"), QStringLiteral("8"));
    click(&code, QStringLiteral("OkCmd"));

    TableDtlInfo detail(folder.context(), 1);
    detail.show();
    auto *grid = control<QTableWidget>(&detail, QStringLiteral("MSFG1"));
    grid->setCurrentCell(0, 0); // the blank row: no rows yet
    // On the blank row CorrectCmd opens nothing and only shows a message.
    QVERIFY(opensNoWindow([&] { click(&detail, QStringLiteral("CorrectCmd")); }));
    QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("هيچ ردبفي انتخاب نشده است")});

    folder.messages.clear();
    inNext(QStringLiteral("RowDtlInfo"), {}, QStringLiteral("ExitCmd"));
    click(&detail, QStringLiteral("NewCmd"));
    QVERIFY(!ModalDriver::failed());
    // Leaving the new row's window with ExitCmd still leaves a stored row, with base and depend
    // both 1.
    QCOMPARE(bodyRows(folder.paths().tableFile(8)), (QList<BodyRow>{{1, 1, 1}}));

    Database file(folder.paths().tableFile(8));
    RowDtlInfo row(folder.context(), file, 1);
    row.show();
    // An empty base value is refused, and the window stays open.
    type(&row, QStringLiteral("Text1"), QString());
    type(&row, QStringLiteral("Text2"), QStringLiteral("7"));
    click(&row, QStringLiteral("OkCmd"));
    QVERIFY(row.isVisible());
    QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("مقدار پايه نميتواند تهي باشد")});
    // a base value too large for its field is held to the largest allowed
    type(&row, QStringLiteral("Text1"), QStringLiteral("999999999999"));
    click(&row, QStringLiteral("OkCmd"));
    QVERIFY(!row.isVisible());
    // 2147483647 is the largest signed 32-bit value.
    QCOMPARE(bodyRows(folder.paths().tableFile(8)), (QList<BodyRow>{{1, 2147483647, 7}}));
}

// Insert adds a row wherever the focus is, not only on the rows grid.
void LookupTablesTest::insertFromAnyControl()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    TableCode code(folder.context());
    type(&code, QStringLiteral("Text1"), QStringLiteral("3"));
    click(&code, QStringLiteral("OkCmd"));

    TableDtlInfo detail(folder.context(), 1);
    detail.show();
    // Waits until the window is active so that focus and the key event reach it.
    QVERIFY(QTest::qWaitForWindowActive(&detail));
    int opened = 0;
    // Focuses a text box and then a button. From each, Insert must open RowDtlInfo once.
    for (const QString &name : {QStringLiteral("Text1"), QStringLiteral("NewCmd")}) {
        auto *focused = control(&detail, name);
        focused->setFocus();
        ModalDriver::onNextModal([&opened](QWidget *row) {
            ++opened;
            click(row, QStringLiteral("ExitCmd"));
        }, QStringLiteral("RowDtlInfo"));
        QTest::keyClick(detail.windowHandle(), Qt::Key_Insert); // as the keyboard sends it: to the focused control
        QVERIFY2(!ModalDriver::failed(), qPrintable(name));
    }
    // Both keypresses opened the row window.
    QCOMPARE(opened, 2);
}

void LookupTablesTest::failedTemplateCopyIsReported()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    // Removing the template makes creating table 3's file fail.
    QVERIFY(QFile::remove(folder.paths().tableTemplate()));
    TableCode dialog(folder.context());
    dialog.show();
    type(&dialog, QStringLiteral("Text1"), QStringLiteral("3"));
    // Exactly one message, naming the target file, must appear, and the dialog must stay open.
    click(&dialog, QStringLiteral("OkCmd"));
    QCOMPARE(folder.messages.entries.size(), 1);
    QVERIFY(folder.messages.last().contains(folder.paths().tableFile(3)));
    QVERIFY(dialog.isVisible());
    // No TablesName row is written when the file could not be created.
    QCOMPARE(folder.data().rowCount(QStringLiteral("TablesName")), 0);
}

DOLVIRA_TEST_CLASS(LookupTablesTest)

#include "LookupTablesTest.moc"
