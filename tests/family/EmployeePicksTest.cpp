// The two employee lists of the printing and transfer windows: moving one row and its
// cursor, moving all, and both orders.
#include "family/EmployeePicks.h"
#include "family/ui/EmployeePickPanel.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QTableView>
#include <QtTest>

using namespace WindowSteps;

namespace {

// The codes of a list in its order, for comparing with the expected lists.
std::vector<int64_t> codes(const std::vector<EmployeePick> &rows)
{
    std::vector<int64_t> all;
    for (const EmployeePick &row : rows)
        all.push_back(row.code);
    return all;
}

// Widens a test column of ints to codes for the same comparison.
std::vector<int64_t> toCodes(const QList<int> &list)
{
    return std::vector<int64_t>(list.begin(), list.end());
}

} // namespace

class EmployeePicksTest : public QObject
{
    Q_OBJECT

private slots:
    void movingKeepsTheCursor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("chosen");
        // the list starts as 1, 2, 3 in number order
        QTest::newRow("first") << 0 << 0 << QList<int>{2, 3} << QList<int>{1};
        // The cursor stays on the same index, which now holds the row after the one moved.
        QTest::newRow("middle stays") << 1 << 1 << QList<int>{1, 3} << QList<int>{2};
        // Taking the last of three rows leaves two, so the cursor moves up to index 1.
        QTest::newRow("last moves up") << 2 << 1 << QList<int>{1, 2} << QList<int>{3};
        // Both -1 and an index past the end move nothing and return -1.
        QTest::newRow("no current row") << -1 << -1 << QList<int>{1, 2, 3} << QList<int>{};
        QTest::newRow("past the end") << 3 << -1 << QList<int>{1, 2, 3} << QList<int>{};
    }
    void movingKeepsTheCursor()
    {
        QFETCH(int, row);
        QFETCH(int, cursor);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, chosen);
        EmployeePicks picks;
        picks.setOrder(EmployeePicks::Order::Code);
        // The rows are given out of order; with Order::Code set first, the list reads 1, 2, 3.
        picks.reset({{3, {}, {}, {}}, {1, {}, {}, {}}, {2, {}, {}, {}}});
        QCOMPARE(picks.choose(row), cursor);
        QCOMPARE(codes(picks.available()), toCodes(left));
        QCOMPARE(codes(picks.chosen()), toCodes(chosen));
    }

    void lastRowMovedLeavesAnEmptyListAndMovesBack()
    {
        EmployeePicks picks;
        picks.reset({{5, QStringLiteral("ب"), {}, PersianSortKey(QStringLiteral("ب"))}});
        // Choosing the only row empties the available list, so there is no cursor; unchoosing it
        // from chosen brings it back the same way.
        QCOMPARE(picks.choose(0), -1);
        QVERIFY(picks.available().empty());
        QCOMPARE(picks.unchoose(0), -1);
        QCOMPARE(codes(picks.available()), std::vector<int64_t>{5});
    }

    void bothListsFollowTheOrder()
    {
        // family names in Persian order: پ comes after ب and before ت, ی/ي last
        auto pick = [](int64_t code, const QString &family) { return EmployeePick{code, family, {}, PersianSortKey(family)}; };
        EmployeePicks picks;
        picks.reset({pick(3, QStringLiteral("يزدي")), pick(12, QStringLiteral("پارسا")), pick(2, QStringLiteral("بهرامي")),
                     pick(100, QStringLiteral("تهراني"))});
        // A new EmployeePicks orders by family name, which gives 2, 12, 100, 3 instead of code
        // order.
        QCOMPARE(codes(picks.available()), (std::vector<int64_t>{2, 12, 100, 3}));
        picks.setOrder(EmployeePicks::Order::Code);
        QCOMPARE(codes(picks.available()), (std::vector<int64_t>{2, 3, 12, 100}));
        // In code order 2, 3, 12, 100, index 3 is 100, and index 0 then is 2.
        picks.choose(3);
        picks.choose(0);
        QCOMPARE(codes(picks.chosen()), (std::vector<int64_t>{2, 100}));
        picks.setOrder(EmployeePicks::Order::FamilyName);
        // Switching back to family order reorders chosen too; 2 and 100 fall in the same order
        // either way.
        QCOMPARE(codes(picks.chosen()), (std::vector<int64_t>{2, 100}));
        picks.chooseAll();
        // chooseAll moves every row, and chosen follows the current family order.
        QCOMPARE(codes(picks.chosen()), (std::vector<int64_t>{2, 12, 100, 3}));
        QVERIFY(picks.available().empty());
        picks.unchooseAll();
        QCOMPARE(codes(picks.available()), (std::vector<int64_t>{2, 12, 100, 3}));
        QVERIFY(picks.chosen().empty());
    }

    void choosingByNumber_data()
    {
        QTest::addColumn<QList<uint32_t>>("given");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QList<uint32_t>>("notListed");
        // 1, 2, 3 not chosen and 4 already chosen, in number order
        QTest::newRow("none given: everyone") << QList<uint32_t>{} << QList<int>{1, 2, 3, 4} << QList<uint32_t>{};
        QTest::newRow("some") << QList<uint32_t>{3, 1} << QList<int>{1, 3, 4} << QList<uint32_t>{};
        // 9 is reported once though given twice, and 4 is reported because it is already chosen,
        // not available; the report keeps the order given.
        QTest::newRow("missing in the order given, once")
            << QList<uint32_t>{9, 2, 4, 9} << QList<int>{2, 4} << QList<uint32_t>{9, 4};
    }
    void choosingByNumber()
    {
        QFETCH(QList<uint32_t>, given);
        QFETCH(QList<int>, chosen);
        QFETCH(QList<uint32_t>, notListed);
        EmployeePicks picks;
        picks.setOrder(EmployeePicks::Order::Code);
        picks.reset({{4, {}, {}, {}}, {2, {}, {}, {}}, {3, {}, {}, {}}, {1, {}, {}, {}}});
        // With 1 to 4 in code order, index 3 is 4, which leaves 1, 2, 3 available.
        picks.choose(3);
        QCOMPARE(picks.chooseNumbers(given), notListed);
        QCOMPARE(codes(picks.chosen()), toCodes(chosen));
    }

    // The panel puts the cursor where the lists say, in the list the row left, both ways.
    void panelKeepsTheCursorOfTheListLeft_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("left");
        // 1, 2, 3 are not chosen and 4, 5, 6 chosen, in number order
        QTest::newRow("choose the middle") << "MSFG1" << "Command2" << 1 << 1 << QList<int>{1, 3};
        QTest::newRow("choose the last") << "MSFG1" << "Command2" << 2 << 1 << QList<int>{1, 2};
        QTest::newRow("unchoose the first") << "MSFG2" << "Command3" << 0 << 0 << QList<int>{5, 6};
        QTest::newRow("unchoose the last") << "MSFG2" << "Command3" << 2 << 1 << QList<int>{4, 5};
    }
    void panelKeepsTheCursorOfTheListLeft()
    {
        QFETCH(QString, grid);
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(int, cursor);
        QFETCH(QList<int>, left);
        EmployeePicks picks;
        picks.setOrder(EmployeePicks::Order::Code);
        picks.reset({{6, {}, {}, {}}, {4, {}, {}, {}}, {2, {}, {}, {}}, {5, {}, {}, {}}, {1, {}, {}, {}}, {3, {}, {}, {}}});
        // Index 3 three times takes 4, then 5, then 6, each the fourth row of the shrinking list.
        for (int i = 0; i < 3; ++i)
            picks.choose(3);
        QCOMPARE(codes(picks.chosen()), (std::vector<int64_t>{4, 5, 6}));
        QWidget window;
        // window owns the panel; the panel shows picks in the grids named MSFG1 for available rows
        // and MSFG2 for chosen ones, as the last check reads them.
        new EmployeePickPanel(picks, QStringLiteral("انتخاب شده:"), &window);
        auto *view = control<QTableView>(&window, grid);
        // The grid's current row is the row the button moves.
        view->setCurrentIndex(view->model()->index(row, 0));
        QVERIFY(click(&window, button));
        // Both grids start with three rows, so the one the row left now has two.
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(view->currentIndex().row(), cursor);
        QCOMPARE(codes(grid == QLatin1String("MSFG1") ? picks.available() : picks.chosen()), toCodes(left));
    }
};

DOLVIRA_TEST_CLASS(EmployeePicksTest)

#include "EmployeePicksTest.moc"
