/*
 * Tests the employee-transfer window and the choice behind it, on a TestDataFolder filled with
 * three employees. TransferChoice is checked directly: it opens a month, lists the available
 * employees, moves picks into the chosen list and filters through a SearchFilter. DiskBank is then
 * driven through its named controls. A ModalDriver handler answers the format window that the send
 * button opens, and the test reads the file the send writes.
 */
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "payroll/HistoryStore.h"
#include "storage/AtomicFile.h"
#include "support/ModalDriver.h"
#include "support/WindowSteps.h"
#include "transfer/TransferChoice.h"
#include "transfer/ui/DiskBank.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowSteps;
using TransferFixture::Person;

namespace {

constexpr qint64 Rial = 10000;

// Keeps the codes in list order, so a QCOMPARE on the result checks the order as well as the
// members.
QList<int64_t> codes(const std::vector<EmployeePick> &rows)
{
    QList<int64_t> all;
    for (const EmployeePick &row : rows)
        all << row.code;
    return all;
}

void addPeople(TestDataFolder &folder)
{
    // The employees are added with codes 10, 9, 11, out of code order. Sorted by family name they
    // come out as 9, 10, 11.
    TransferFixture::addList(folder, {{10, "علي", "رضايي", "111", "", {{6, Rial}}},
                                      {9, "مريم", "احمدي", "222", "", {{6, 2 * Rial}}},
                                      {11, "رضا", "كريمي", "333", "", {{6, 3 * Rial}}}});
}

} // namespace

class DiskBankTest : public QObject
{
    Q_OBJECT
private slots:
    // A month has to be open before the picks hold anyone, so openMonth on the first month of
    // TransferFixture::Year comes first.
    void choosingEmployees()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addPeople(folder);
        TransferChoice choice(folder.context());
        QVERIFY(choice.openMonth(choice.months(TransferFixture::Year).front()));
        QCOMPARE(codes(choice.picks().available()), (QList<int64_t>{9, 10, 11}));   // by family name: احمدي رضايي كريمي
        // In code order the list is 9, 10, 11, so choose(1) takes index 1, which is employee 10.
        choice.picks().setOrder(EmployeePicks::Order::Code);
        choice.picks().choose(1);
        QCOMPARE(codes(choice.picks().chosen()), QList<int64_t>{10});
        // chooseAll puts the chosen list back in code order, not in the order the picks were made,
        // and leaves nothing available.
        choice.picks().chooseAll();
        QCOMPARE(codes(choice.picks().chosen()), (QList<int64_t>{9, 10, 11}));   // 9 before 10
        QVERIFY(choice.picks().available().empty());

        // a condition on the register, bound, never pasted: a quote is only a letter
        SearchFilter nobody;
        // No family name starts with this value. Selecting with it therefore empties both the
        // available and the chosen lists.
        nobody.add({QStringLiteral("Family_Name"), SearchTerm::Kind::Prefix, QStringLiteral("x' OR 1=1 --"), QStringLiteral("x")});
        QVERIFY(choice.select(nobody));
        QVERIFY(choice.picks().available().empty() && choice.picks().chosen().empty());
        SearchFilter some;
        // Only كريمي starts with ك, so select moves employee 11 alone into the chosen list.
        some.add({QStringLiteral("Family_Name"), SearchTerm::Kind::Prefix, QStringLiteral("ك"), QStringLiteral("ك")});
        QVERIFY(choice.select(some));
        QCOMPARE(codes(choice.picks().chosen()), QList<int64_t>{11});
    }

    // The first year and month of History open; send delivers the chosen employees' file.
    void sendThroughTheWindow()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addPeople(folder);
        // Copying the month-2 file to month 3 and adding 1401/3 to History gives two months. The
        // month combo then counts 2, and index 0 shows the earlier month.
        QVERIFY(AtomicFile::copy(folder.paths().monthFile(1401, 2), folder.paths().monthFile(1401, 3)));
        HistoryStore::append(folder.base(), 1401, 3, 1);
        TransferStructure s = TransferStructures::create(folder.base(), 4, TransferKind::Tejarat);
        // The employees' amounts sit in column 6, so the bank file takes its amount from that
        // column.
        s.bank.amountPosition = 6;
        TransferStructures::save(folder.base(), s);
        QTemporaryDir out;

        DiskBank window(folder.context());
        QCOMPARE(control<QComboBox>(&window, "YearCombo")->currentText(), QStringLiteral("1401"));
        QCOMPARE(control<QComboBox>(&window, "MonthCombo")->count(), 2);
        QCOMPARE(control<QComboBox>(&window, "MonthCombo")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(&window, "MonthCombo")->currentText(), QStringLiteral("ارديبهشت"));
        QCOMPARE(control<QTableView>(&window, "MSFG1")->model()->rowCount(), 3);   // the month opened

        type(&window, "Dir1", out.path());
        click(&window, "PRNCmd");
        // Sending with nobody chosen shows this message and writes nothing to the folder.
        QCOMPARE(folder.messages.texts().value(0), QStringLiteral("هيچ كارمندي جهت ارسال اطلاعات انتخاب نشده است"));
        QVERIFY(QDir(out.path()).isEmpty());

        auto *available = control<QTableView>(&window, "MSFG1");
        // In family-name order row 2 is the third employee, code 11. The one-employee file read
        // below shows that Command2 chose that row.
        available->setCurrentIndex(available->model()->index(2, 0));   // كريمي
        click(&window, "Command2");
        // The failure flag is cleared before the handler is armed. That way failed() reflects only
        // this send's modal.
        ModalDriver::resetFailure();
        ModalDriver::onNextModal([](QWidget *format) { click(format, "OkCmd"); }, QStringLiteral("DiskBankTejarat"));
        click(&window, "PRNCmd");
        QVERIFY(!ModalDriver::failed());
        const QByteArray file = TransferFixture::readFile(out.filePath("TRANS.DAT"));
        // The file holds two 31-byte records: a blank record and the one chosen employee. The
        // second record starts with 333 padded with zeros to ten places.
        QCOMPARE(file.size(), 2 * 31);
        QCOMPARE(file.mid(31, 10), QByteArray("0000000333"));
    }

    // The destination folder reads as typed, its first character at the left: a right-to-left
    // box would show "/srv/payroll/bank" as "srv/payroll/bank/".
    void folderReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("absolute") << "/srv/payroll/bank";
        QTest::newRow("ends in a slash") << "/media/flash/";
        QTest::newRow("Persian folder name") << "/home/حقوق/بانك";
    }
    void folderReadsLeftToRight()
    {
        QFETCH(QString, path);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        DiskBank window(folder.context());
        // The line edit needs real geometry before cursorPositionAt can map points to characters,
        // so the window is shown and exposed first.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = control<QLineEdit>(&window, "Dir1");
        box->setText(path);
        // Moving the cursor to 0 scrolls the box to the start of the text, so the left-edge check
        // does not depend on where the text was typed.
        box->setCursorPosition(0);
        const int middle = box->height() / 2;
        // the start of the text is at the box's left edge and its end to the right of it
        QCOMPARE(box->cursorPositionAt(QPoint(4, middle)), 0);
        // A point 20 pixels beyond the text's full width must map to the last position,
        // path.size().
        const int atEnd = box->cursorPositionAt(QPoint(box->fontMetrics().horizontalAdvance(path) + 20, middle));
        QCOMPARE(atEnd, int(path.size()));
    }

    // With no lists and no transfer structures in the folder, both the send button and the bank
    // combo are disabled.
    void nothingToSendWithoutListsOrStructures()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        DiskBank window(folder.context());
        QVERIFY(!control<QPushButton>(&window, "PRNCmd")->isEnabled());
        QVERIFY(!control<QComboBox>(&window, "BankCombo")->isEnabled());
    }
};

DOLVIRA_TEST_CLASS(DiskBankTest)

#include "DiskBankTest.moc"
