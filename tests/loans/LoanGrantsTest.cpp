/*
 * Drives the loan grant windows (VamList, VamCode and VamDetail) through WindowSteps. It checks
 * what the windows show, and what they write to VamDeliver and to the employee's RefList row.
 * setUp activates two deduction columns, adds four types and two employees, and gives Parvin a
 * photograph. For a click that opens a modal window, the test queues a ModalDriver handler first,
 * and that handler fills in and closes the window. init clears ModalDriver's failure flag before
 * each test, and the tests check failed() after their clicks. The tests cover the number dialog,
 * key filtering, slot assignment, deletion, refused writes, search and ordering.
 */
#include "LoanFixture.h"
#include "family/ui/PictureBox.h"
#include "loans/LoanGrantRepository.h"
#include "loans/ui/VamCode.h"
#include "loans/ui/VamDetail.h"
#include "loans/ui/VamList.h"
#include "personnel/PersonnelFixture.h"
#include "storage/DataLink.h"
#include "storage/RefListLayout.h"
#include "storage/SearchFilter.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace WindowSteps;

namespace {

// Employee codes used as both the HandyCode and the number typed into CodeText.
constexpr int32_t Parvin = 101;   // has a photograph
constexpr int32_t Changiz = 102;

// refListValue returns raw ticks, so expected whole amounts are converted before they are
// compared.
qlonglong ticks(qlonglong whole) { return Amount::fromWhole(whole).ticks(); }

// Two employees, and four types: a loan, a savings scheme and two never given a column
// (both named "-", so only their places tell them apart).
void setUp(TestDataFolder &folder)
{
    // The types get AutoCodes 1 to 4 in the order they are added, matching combo indexes 0 to 3.
    // Only the first two are tied to a deduction column (103 and 104).
    Database &base = folder.base();
    LoanFixture::activateDeduction(base, 103, QStringLiteral("قسط وام"));
    LoanFixture::activateDeduction(base, 104, QStringLiteral("پس انداز"));
    LoanFixture::addType(base, QStringLiteral("قسط وام"), QStringLiteral("وام"), 103);
    LoanFixture::addType(base, QStringLiteral("پس انداز"), QStringLiteral("پس انداز"), 104);
    LoanFixture::addType(base, QStringLiteral("-"), QStringLiteral("وام"), 0);
    LoanFixture::addType(base, QStringLiteral("-"), QStringLiteral("وام"), 0);
    TestOrganisation(base)
        .employee({.code = Parvin, .name = QStringLiteral("پروين"), .family = QStringLiteral("پاکزاد")})
        .employee({.code = Changiz, .name = QStringLiteral("چنگيز"), .family = QStringLiteral("چمنی")});
    // Only Parvin gets a picture, which the detail window's FPic must show.
    PersonnelFixture::writePicture(folder.data().paths().employeePicture(Parvin), 0x3366aa);
}

QTableView *grid(QWidget &window) { return control<QTableView>(&window, QStringLiteral("MSFG1")); }
QString gridCell(QWidget &window, int row, int column) { return grid(window)->model()->index(row, column).data().toString(); }
int gridRows(QWidget &window) { return grid(window)->model()->rowCount(); }

// Selects the whole row from column 0 and makes it current, so the list's commands act on that
// grant.
void chooseRow(QWidget &window, int row)
{
    grid(window)->selectionModel()->setCurrentIndex(grid(window)->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The box gets focus first so that the Return key reaches it.
void pressEnter(QWidget *detail, const char *box)
{
    auto *edit = control<QLineEdit>(detail, QString::fromLatin1(box));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
}

// NewCmd of the list: the proposed number accepted, then `detail` in the grant window.
void allot(VamList &list, const std::function<void(QWidget *)> &detail)
{
    // The outer handler, for the number dialog, queues the detail handler before it clicks OK. The
    // detail window that OK opens then finds its handler waiting.
    ModalDriver::onNextModal(
        [detail](QWidget *dialog) {
            ModalDriver::onNextModal(detail, QStringLiteral("VamDetail"));
            click(dialog, QStringLiteral("OkCmd"));
        },
        QStringLiteral("VamCode"));
    click(&list, QStringLiteral("NewCmd"));
    // Fails the test if a queued window never appeared.
    QVERIFY(!ModalDriver::failed());
}

void fill(QWidget *detail, int typeIndex, const QString &base, const QString &share, const QString &remainder)
{
    // The type is chosen by combo index, that is, by its place in the list.
    control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(typeIndex);
    type(detail, QStringLiteral("BT"), base);
    type(detail, QStringLiteral("ST"), share);
    type(detail, QStringLiteral("RT"), remainder);
}

} // namespace

// The grant register, through its windows.
class LoanGrantsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ModalDriver::resetFailure(); }

    void numberDialog_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<bool>("accepted");
        // The proposed number is the highest in use plus one: for 3, 10 and 7 it is 11, not the
        // count plus one.
        QTest::newRow("empty register") << QList<int>{} << "1" << "1" << "" << "" << true;
        QTest::newRow("after the highest") << QList<int>{3, 10, 7} << "11" << "11" << "" << "" << true;
        QTest::newRow("the highest allowed") << QList<int>{} << "1" << "1000000" << "" << "" << true;
        // Above 1000000 the dialog shows the message, resets the box to 0 and stays open. A number
        // in use keeps what was typed. Zero is refused without a message.
        QTest::newRow("above the highest")
            << QList<int>{} << "1" << "1000001" << "شماره وام يا پس انداز نبايد از عدد 1000000 تجاوز كند" << "0" << false;
        QTest::newRow("in use") << QList<int>{3, 10, 7} << "11" << "7" << "شماره تكراري ميباشد آنرا تصحيح كنيد" << "7" << false;
        QTest::newRow("zero") << QList<int>{} << "1" << "0" << "" << "0" << false;
    }

    // The number dialog proposes the next number and checks the typed one; it stores nothing.
    void numberDialog()
    {
        QFETCH(QList<int>, existing);
        QFETCH(QString, proposed);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        QFETCH(bool, accepted);
        TestDataFolder folder;
        setUp(folder);
        for (int number : existing)
            LoanFixture::grant(folder, number, Parvin, 0, QStringLiteral("0"));
        // Taken before the dialog opens, to show afterwards that the dialog stored nothing.
        const QStringList before = LoanFixture::snapshot(folder.base(), QStringLiteral("VamDeliver"));
        // Clears the messages left by setUp and by the grants, so only the dialog's message is
        // counted.
        folder.messages.clear();

        VamCode dialog(folder.context());
        QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("Text1"))->text(), proposed);
        dialog.show();
        type(&dialog, QStringLiteral("Text1"), typed);
        click(&dialog, QStringLiteral("OkCmd"));
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // An accepted dialog closes, and a refused one stays visible for another try.
        QCOMPARE(dialog.isVisible(), !accepted);
        if (accepted)
            QCOMPARE(dialog.acceptedNumber(), typed.toInt());
        else
            QCOMPARE(control<QLineEdit>(&dialog, QStringLiteral("Text1"))->text(), boxAfter);
        QCOMPARE(folder.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(folder.messages.entries.front().kind, RecordingMessages::Kind::Staying);
        QCOMPARE(LoanFixture::snapshot(folder.base(), QStringLiteral("VamDeliver")), before);
    }

    void dotTypesThreeZeros_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // A point types three zeros. Persian digits and the decimal mark work the same way, with
        // the zeros appended after the digits. Letters are dropped.
        QTest::newRow("dot") << "12." << "12000";
        QTest::newRow("Persian digits and decimal mark") << "۱۲٫" << "۱۲000";
        QTest::newRow("letters refused") << "1a2" << "12";
    }

    void dotTypesThreeZeros()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        TestDataFolder folder;
        setUp(folder);
        LoanGrant grant;
        grant.HandyCode = 1;
        VamDetail detail(folder.context(), grant, true);
        // All three amount boxes filter keys the same way.
        for (const char *box : {"BT", "ST", "RT"}) {
            auto *edit = control<QLineEdit>(&detail, QString::fromLatin1(box));
            edit->clear();
            typeKeys(edit, keys);
            QCOMPARE(edit->text(), shown);
        }
    }

    // A loan and a savings grant through the list: each in the slot of its type, with its
    // remainder, and a loan above 2^31 rials kept whole.
    void loanAndSavingsAssignedToTheirSlots()
    {
        TestDataFolder folder;
        setUp(folder);
        Database &base = folder.base();
        VamList list(folder.context());
        QCOMPARE(gridRows(list), 0);

        allot(list, [](QWidget *detail) {
            QCOMPARE(control<QLineEdit>(detail, QStringLiteral("VamCodeText"))->text(), QStringLiteral("1"));
            type(detail, QStringLiteral("CodeText"), QString::number(Parvin));
            pressEnter(detail, "CodeText");
            QCOMPARE(control<QLineEdit>(detail, QStringLiteral("FamilyText"))->text(), QStringLiteral("پاکزاد"));
            QCOMPARE(control<QLineEdit>(detail, QStringLiteral("Text2"))->text(), QStringLiteral("پروين"));
            QVERIFY(!control<PictureBox>(detail, QStringLiteral("FPic"))->picture().isNull());
            // Base 5,000,000,000 and remainder 4,000,000,000 are both above 2^31 = 2147483648, so
            // they must be stored without being cut to 32 bits.
            fill(detail, 0, QStringLiteral("5000000000"), QString(), QStringLiteral("4000000000"));
            QCOMPARE(control<QLabel>(detail, QStringLiteral("Label7"))->text(), QStringLiteral("وام"));
            click(detail, QStringLiteral("OkCmd"));
        });
        // the savings grant's employee picked by name
        allot(list, [](QWidget *detail) {
            ModalDriver::onNextModal(
                [](QWidget *picker) {
                    // The start of Parvin's family name is enough for the picker to return her
                    // code.
                    type(picker, QStringLiteral("Text1"), QStringLiteral("پاک"));
                    click(picker, QStringLiteral("OkCmd"));
                },
                QStringLiteral("SearchName"));
            click(detail, QStringLiteral("Command1"));
            QCOMPARE(control<QLineEdit>(detail, QStringLiteral("CodeText"))->text(), QString::number(Parvin));
            fill(detail, 1, QStringLiteral("0"), QStringLiteral("50000"), QStringLiteral("250000"));
            QCOMPARE(control<QLabel>(detail, QStringLiteral("Label7"))->text(), QStringLiteral("پس انداز"));
            click(detail, QStringLiteral("OkCmd"));
        });

        // The loan type's slot holds the remainder at ordinal 205 and the grant number at 212. The
        // savings type's slot is the next one: 206 and 213.
        QCOMPARE(LoanFixture::refListValue(base, Parvin, 205), ticks(4000000000));
        QCOMPARE(LoanFixture::refListValue(base, Parvin, 212), 1);
        QCOMPARE(LoanFixture::refListValue(base, Parvin, 206), ticks(250000));
        QCOMPARE(LoanFixture::refListValue(base, Parvin, 213), 2);
        const LoanGrant loan = *LoanGrantRepository(base).load(1);
        QCOMPARE(loan.BaseValue, Amount::fromWhole(5000000000));
        // The share was left empty, so no instalment is stored.
        QVERIFY(!loan.ShareValue);
        QCOMPARE(loan.ColumnCode, 103);
        QCOMPARE(loan.Date, folder.state.TodayText);
        const LoanGrant savings = *LoanGrantRepository(base).load(2);
        QCOMPARE(savings.VamTypeCode, 2);
        QCOMPARE(savings.IncDecType, QStringLiteral("پس انداز"));
        QCOMPARE(savings.AutoCode, 2);

        QCOMPARE(gridRows(list), 2);
        // The grid shows amounts with thousands separators: column 5 is the base, 6 the share and
        // 7 the remainder.
        QCOMPARE(gridCell(list, 0, 5), QStringLiteral("5,000,000,000"));
        QCOMPARE(gridCell(list, 0, 6), QString());   // no instalment typed
        QCOMPARE(gridCell(list, 1, 6), QStringLiteral("50,000"));

        // corrected: the remainder reaches the slot; the employee and type stay
        chooseRow(list, 1);
        ModalDriver::onNextModal(
            [](QWidget *detail) {
                // When a grant is corrected, the employee and the type cannot change; only the
                // amounts can.
                QVERIFY(!control<QLineEdit>(detail, QStringLiteral("CodeText"))->isEnabled());
                QVERIFY(!control<QComboBox>(detail, QStringLiteral("TitleCombo"))->isEnabled());
                QCOMPARE(control<QComboBox>(detail, QStringLiteral("TitleCombo"))->currentIndex(), 1);
                type(detail, QStringLiteral("RT"), QStringLiteral("300000"));
                click(detail, QStringLiteral("OkCmd"));
            },
            QStringLiteral("VamDetail"));
        click(&list, QStringLiteral("CorrectCmd"));
        QVERIFY(!ModalDriver::failed());
        // The corrected remainder replaces the old one in the savings slot, and the grid's column
        // 7 follows.
        QCOMPARE(LoanFixture::refListValue(base, Parvin, 206), ticks(300000));
        QCOMPARE(gridCell(list, 1, 7), QStringLiteral("300,000"));
    }

    // Types are told apart by their place in the list, also when their names are the same.
    void typeTakenByItsPlace()
    {
        TestDataFolder folder;
        setUp(folder);
        LoanGrant grant;
        grant.HandyCode = 9;
        VamDetail detail(folder.context(), grant, true);
        type(&detail, QStringLiteral("CodeText"), QString::number(Changiz));
        pressEnter(&detail, "CodeText");
        // Index 3 is the second type named "-". Its place, not its name, must decide the type.
        fill(&detail, 3, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("90"));
        click(&detail, QStringLiteral("OkCmd"));
        // The stored type is AutoCode 4. Grant 9 goes to slot 3, and slot 2, the other "-" type,
        // stays 0.
        QCOMPARE(LoanGrantRepository(folder.base()).load(9)->VamTypeCode, 4);
        QCOMPARE(LoanFixture::refListValue(folder.base(), Changiz, RefListLayout::ordinalOfGrant(3)), 9);
        QCOMPARE(LoanFixture::refListValue(folder.base(), Changiz, RefListLayout::ordinalOfGrant(2)), 0);
    }

    // An unknown code, or no employee at all, stores nothing; leaving removes the new row.
    void newGrantLeftOrWithoutEmployee()
    {
        TestDataFolder folder;
        setUp(folder);
        VamList list(folder.context());
        const QStringList refList = LoanFixture::snapshot(folder.base(), QStringLiteral("RefList"));
        allot(list, [&folder](QWidget *detail) {
            type(detail, QStringLiteral("CodeText"), QStringLiteral("999"));
            pressEnter(detail, "CodeText");
            // The unknown code only shows a message; it does not close the window or store
            // anything.
            QCOMPARE(folder.messages.last(), QStringLiteral("كد كارمندي ارائه شده در سيستم وجود ندارد"));
            // the box the window gives its focus back to, whether or not the window is active yet
            QCOMPARE(detail->focusWidget(), control<QLineEdit>(detail, QStringLiteral("CodeText")));
            click(detail, QStringLiteral("OkCmd"));
            // OK with no employee chosen is refused, and the window stays open.
            QCOMPARE(folder.messages.last(), QStringLiteral("هيچ كارمندي انتخاب نشده است"));
            QVERIFY(detail->isVisible());
            click(detail, QStringLiteral("ExitCmd"));
        });
        // Leaving the window removes the row the list had added for the new number, and neither
        // table changes.
        QCOMPARE(gridRows(list), 0);
        QCOMPARE(LoanFixture::snapshot(folder.base(), QStringLiteral("VamDeliver")), QStringList());
        QCOMPARE(LoanFixture::snapshot(folder.base(), QStringLiteral("RefList")), refList);
    }

    void noTypeNoGrant()
    {
        TestDataFolder folder;
        VamList list(folder.context());
        // No type is defined in a bare folder, so NewCmd opens nothing and only shows the message.
        QVERIFY(opensNoWindow([&] { click(&list, QStringLiteral("NewCmd")); }));
        QCOMPARE(folder.messages.last(), QStringLiteral("هيچ نوع وام يا پس اندازي در سيستم تعريف نشده است"));
    }

    void deleteGrant_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("numbersLeft");   // in AutoCode order 1, 2, 3
        QTest::addColumn<int>("parvinSlot0");
        QTest::addColumn<int>("changizSlot0");
        // grants 1 and 3: Parvin's loans (3 took the slot over), 2: Changiz's loan,
        // 4: Changiz's, of the type never given a column, in no slot
        QTest::newRow("in its slot") << 2 << QList<int>{1, 3, 4} << 3 << 0;
        QTest::newRow("taken over by a later grant") << 1 << QList<int>{2, 3, 4} << 3 << 2;
        QTest::newRow("type never chosen") << 4 << QList<int>{1, 2, 3} << 3 << 2;
    }

    void deleteGrant()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, numbersLeft);
        QFETCH(int, parvinSlot0);
        QFETCH(int, changizSlot0);
        TestDataFolder folder;
        setUp(folder);
        Database &base = folder.base();
        LoanFixture::grant(folder, 1, Parvin, 0, QStringLiteral("100"));
        LoanFixture::grant(folder, 2, Changiz, 0, QStringLiteral("200"));
        LoanFixture::grant(folder, 3, Parvin, 0, QStringLiteral("300"));
        LoanGrant placeholder;
        placeholder.HandyCode = 4;
        placeholder.EmployeeCode = Changiz;
        placeholder.VamTypeCode = 3;
        // Grant 4 is inserted straight through the repository, so no RefList slot is touched for
        // it.
        LoanGrantRepository(base).insert(placeholder);
        const QStringList refList = LoanFixture::snapshot(base, QStringLiteral("RefList"));

        VamList list(folder.context());
        // OP2 orders the list by grant number, so row number - 1 holds grant number.
        click(&list, QStringLiteral("OP2"));
        chooseRow(list, number - 1);
        QCOMPARE(gridCell(list, number - 1, 1), QString::number(number));

        // answered no: nothing happens
        folder.messages.answers = {false};
        click(&list, QStringLiteral("cmdDelete"));
        QCOMPARE(folder.messages.entries.last().kind, RecordingMessages::Kind::DestructiveQuestion);
        QCOMPARE(LoanGrantRepository(base).listed(SearchFilter()).size(), size_t(4));

        click(&list, QStringLiteral("cmdDelete"));
        const std::vector<LoanGrant> left = LoanGrantRepository(base).listed(SearchFilter());
        // After a deletion, AutoCodes are renumbered to 1 to 3 with no gap, and the grant numbers
        // keep their order.
        QCOMPARE(left.size(), size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(left[size_t(i)].AutoCode, i + 1);
            QCOMPARE(left[size_t(i)].HandyCode, numbersLeft[i]);
        }
        QCOMPARE(gridRows(list), 3);
        QCOMPARE(LoanFixture::refListValue(base, Parvin, RefListLayout::ordinalOfGrant(0)), parvinSlot0);
        QCOMPARE(LoanFixture::refListValue(base, Parvin, RefListLayout::ordinalOfRemainder(0)), ticks(300));
        QCOMPARE(LoanFixture::refListValue(base, Changiz, RefListLayout::ordinalOfGrant(0)), changizSlot0);
        // When the slot is freed, its remainder is cleared along with the grant number.
        QCOMPARE(LoanFixture::refListValue(base, Changiz, RefListLayout::ordinalOfRemainder(0)), changizSlot0 ? ticks(200) : 0);
        // Deleting grant 1 (whose slot was taken over) or grant 4 (which has no slot) leaves
        // RefList exactly as it was.
        if (number != 2)
            QCOMPARE(LoanFixture::snapshot(base, QStringLiteral("RefList")), refList);
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("refusingTable");
        QTest::addColumn<QString>("event");
        QTest::newRow("allot, slot refused") << "allot" << "RefList" << "UPDATE";
        QTest::newRow("allot, grant refused") << "allot" << "VamDeliver" << "INSERT";
        QTest::newRow("correct, slot refused") << "correct" << "RefList" << "UPDATE";
        // the slot is freed first, so its rollback is what is shown
        QTest::newRow("delete, row refused") << "delete" << "VamDeliver" << "DELETE";
        QTest::newRow("delete, renumbering refused") << "delete" << "VamDeliver" << "UPDATE";
    }

    // A refused write leaves both tables as they were, and the window open.
    void refusedWrites()
    {
        QFETCH(QString, step);
        QFETCH(QString, refusingTable);
        QFETCH(QString, event);
        TestDataFolder folder;
        setUp(folder);
        Database &base = folder.base();
        LoanFixture::grant(folder, 1, Parvin, 0, QStringLiteral("100"));
        LoanFixture::grant(folder, 2, Changiz, 0, QStringLiteral("200"));
        const QStringList grants = LoanFixture::snapshot(base, QStringLiteral("VamDeliver"));
        const QStringList refList = LoanFixture::snapshot(base, QStringLiteral("RefList"));
        VamList list(folder.context());
        click(&list, QStringLiteral("OP2"));
        // A trigger that aborts the chosen statement on the chosen table stands in for a failed
        // write. Its text, disk full, must reach the message.
        base.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                         .arg(event, refusingTable));

        bool stayedOpen = false;
        // After the refused OK, the detail window must still be open with the typed remainder, and
        // only then is it left.
        auto saveRefused = [&stayedOpen](QWidget *detail) {
            type(detail, QStringLiteral("RT"), QStringLiteral("777"));
            click(detail, QStringLiteral("OkCmd"));
            stayedOpen = detail->isVisible() && control<QLineEdit>(detail, QStringLiteral("RT"))->text() == QStringLiteral("777");
            click(detail, QStringLiteral("ExitCmd"));
        };
        if (step == QStringLiteral("allot")) {
            allot(list, [&saveRefused](QWidget *detail) {
                type(detail, QStringLiteral("CodeText"), QString::number(Parvin));
                pressEnter(detail, "CodeText");
                // The new grant takes the savings type, index 1, which is free for Parvin. The
                // refused write then comes from the trigger and not from a clash.
                control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(1);
                saveRefused(detail);
            });
            // The refused grant must not stay in the list.
            QCOMPARE(gridRows(list), 2);
        } else if (step == QStringLiteral("correct")) {
            chooseRow(list, 0);
            ModalDriver::onNextModal(saveRefused, QStringLiteral("VamDetail"));
            click(&list, QStringLiteral("CorrectCmd"));
            QVERIFY(!ModalDriver::failed());
        } else {
            chooseRow(list, 0);
            click(&list, QStringLiteral("cmdDelete"));
            // After a refused deletion, the list must still show both grants, with grant 1 first.
            stayedOpen = gridRows(list) == 2 && gridCell(list, 0, 1) == QStringLiteral("1");
        }
        QVERIFY(stayedOpen);
        QVERIFY(folder.messages.last().contains(QStringLiteral("disk full")));
        QCOMPARE(LoanFixture::snapshot(base, QStringLiteral("VamDeliver")), grants);
        QCOMPARE(LoanFixture::snapshot(base, QStringLiteral("RefList")), refList);
    }

    // The search narrows the list to the matching grants; while it does, nothing is added or
    // deleted. An empty search lists everything again.
    void searchNarrowsTheList()
    {
        TestDataFolder folder;
        setUp(folder);
        LoanFixture::grant(folder, 1, Parvin, 0, QStringLiteral("100"));
        LoanFixture::grant(folder, 2, Changiz, 0, QStringLiteral("200"));
        LoanFixture::grant(folder, 3, Changiz, 1, QStringLiteral("300"));
        VamList list(folder.context());
        QCOMPARE(gridRows(list), 3);

        // The fourth box's 250 leaves out Changiz's grant 2, whose remainder is 200, and keeps
        // grant 3, whose remainder is 300.
        inNext(QStringLiteral("Search_VAM"), {{QStringLiteral("DataTxt(1)"), QStringLiteral("چمن")},
                                             {QStringLiteral("DataTxt(4)"), QStringLiteral("250")}}, QStringLiteral("OkCmd"));
        click(&list, QStringLiteral("Command1"));
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(gridRows(list), 1);
        QCOMPARE(gridCell(list, 0, 1), QStringLiteral("3"));
        // While the list is narrowed, adding and deleting are switched off.
        QVERIFY(!control<QPushButton>(&list, QStringLiteral("NewCmd"))->isEnabled());
        QVERIFY(!control<QPushButton>(&list, QStringLiteral("cmdDelete"))->isEnabled());

        // A search with every box empty lists all grants again and switches the commands back on.
        inNext(QStringLiteral("Search_VAM"), {}, QStringLiteral("OkCmd"));
        click(&list, QStringLiteral("Command1"));
        QCOMPARE(gridRows(list), 3);
        QVERIFY(control<QPushButton>(&list, QStringLiteral("NewCmd"))->isEnabled());
        QVERIFY(control<QPushButton>(&list, QStringLiteral("cmdDelete"))->isEnabled());
    }

    void orderAndIncrementalSearch()
    {
        TestDataFolder folder;
        setUp(folder);
        LoanFixture::grant(folder, 5, Changiz, 0, QStringLiteral("1"));
        LoanFixture::grant(folder, 2, Parvin, 0, QStringLiteral("1"));
        VamList list(folder.context());
        // family name first: پاکزاد before چمنی in Persian order
        QCOMPARE(gridCell(list, 0, 2), QStringLiteral("پاکزاد"));
        // Typing the first letter of Changiz's family name moves the current row to his grant.
        type(&list, QStringLiteral("Text1"), QStringLiteral("چ"));
        QCOMPARE(grid(list)->currentIndex().row(), 1);
        click(&list, QStringLiteral("OP2"));
        QCOMPARE(gridCell(list, 0, 1), QStringLiteral("2"));
        // the chosen grant stays chosen across the new order
        QCOMPARE(grid(list)->currentIndex().row(), 1);
        type(&list, QStringLiteral("Text1"), QStringLiteral("3"));
        // No grant is numbered 3, and the current row stays on grant 5.
        QCOMPARE(grid(list)->currentIndex().row(), 1);
    }
};

DOLVIRA_TEST_CLASS(LoanGrantsTest)

#include "LoanGrantsTest.moc"
