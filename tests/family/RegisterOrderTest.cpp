// The two orders of the register lists and their incremental search: names in Persian order
// with equal names in the order they were read, numbers ascending, the current row kept.
#include "family/RegisterList.h"
#include "support/TestRegistry.h"

#include <QtTest>

namespace {

// A row as the register lists hold it. The code is what the number order sorts by and what the
// tests compare; the sort key, built from the name, is what the name order compares.
struct NamedRow
{
    int32_t code = 0;
    PersianSortKey sortKey;
};

// Rows in read order, from "name:code" texts.
std::vector<NamedRow> rowsOf(const QStringList &texts)
{
    std::vector<NamedRow> rows;
    for (const QString &text : texts)
        rows.push_back({text.section(u':', 1).toInt(), PersianSortKey(text.section(u':', 0, 0))});
    return rows;
}

// The codes in the vector's present order, so that one comparison checks a whole ordering.
QList<int> codes(const std::vector<NamedRow> &rows)
{
    QList<int> all;
    for (const NamedRow &row : rows)
        all << row.code;
    return all;
}

} // namespace

class RegisterOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void bothOrders_data()
    {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QList<int>>("byName");
        QTest::addColumn<QList<int>>("byNumber");
        // Both ا rows come before both ب rows. Within each name the read order holds: 3 before 9,
        // and 5 before 1.
        QTest::newRow("equal names keep the read order")
            << QStringList{QStringLiteral("ب:5"), QStringLiteral("ا:3"), QStringLiteral("ب:1"), QStringLiteral("ا:9")}
            << QList<int>{3, 9, 5, 1} << QList<int>{1, 3, 5, 9};
        // كريمي and کریمی sort as equal names, so they keep their read order (2 before 1). احمدي
        // starts with alef and so comes first.
        QTest::newRow("Arabic and Persian yeh and kaf are one letter")
            << QStringList{QStringLiteral("كريمي:2"), QStringLiteral("کریمی:1"), QStringLiteral("احمدي:3")}
            << QList<int>{3, 2, 1} << QList<int>{1, 2, 3};
        // The expected order is با(4), پا(3), كل(2), گل(1).
        QTest::newRow("پ after ب, گ after ك")
            << QStringList{QStringLiteral("گل:1"), QStringLiteral("كل:2"), QStringLiteral("پا:3"), QStringLiteral("با:4")}
            << QList<int>{4, 3, 2, 1} << QList<int>{1, 2, 3, 4};
        QTest::newRow("one row") << QStringList{QStringLiteral("ا:7")} << QList<int>{7} << QList<int>{7};
        QTest::newRow("no row") << QStringList{} << QList<int>{} << QList<int>{};
    }
    void bothOrders()
    {
        QFETCH(QStringList, read);
        QFETCH(QList<int>, byName);
        QFETCH(QList<int>, byNumber);
        std::vector<NamedRow> rows = rowsOf(read);
        // Sorts in place. The number sort below starts from the name order, not from the read
        // order.
        RegisterOrdering::sort(rows, RegisterOrder::Text);
        QCOMPARE(codes(rows), byName);
        RegisterOrdering::sort(rows, RegisterOrder::Number);
        QCOMPARE(codes(rows), byNumber);
    }

    // A new order keeps the current record current; the search finds from the top.
    void currentRowAndSearch()
    {
        // Index 2 is كل only if the rows are in name order (با, پا, كل, گل), so replace must leave
        // the list sorted by name.
        RegisterList<NamedRow> list;
        list.replace(rowsOf({QStringLiteral("گل:1"), QStringLiteral("كل:2"), QStringLiteral("پا:3"), QStringLiteral("با:4")}));
        QCOMPARE(list.current(), 0);
        list.setCurrent(2);   // كل
        list.setOrder(RegisterOrder::Number);
        QCOMPARE(list.currentRow()->code, 2);
        // In number order the rows are 1, 2, 3, 4, so code 2 moves to index 1.
        QCOMPARE(list.current(), 1);
        QCOMPARE(list.find(QStringLiteral("3")), 2);
        QCOMPARE(list.find(QStringLiteral("5")), -1);
        list.setOrder(RegisterOrder::Text);
        QCOMPARE(list.currentRow()->code, 2);
        // Persian ک matches the Arabic ك of كل, which is back at index 2 in name order. No name
        // starts with ی, so that search gives -1.
        QCOMPARE(list.find(QStringLiteral("ک")), 2);
        QCOMPARE(list.find(QStringLiteral("ی")), -1);
    }
};

DOLVIRA_TEST_CLASS(RegisterOrderTest)

#include "RegisterOrderTest.moc"
