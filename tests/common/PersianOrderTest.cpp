/*
 * Tests the Persian collation in two forms: PersianOrder::compare and sorted on strings, and
 * PersianSortKey values compared with <. The ordered list from inOrder is the reference. Pair rows
 * expect one name strictly before another, and the equality rows expect both variant letter forms
 * and letter case to make no difference. The sort test expects both sorting paths to rebuild the
 * list from a shuffle. firstAtOrAfter is checked against keys built from the same list, so its
 * expected indexes are positions in inOrder.
 */
#include "common/PersianOrder.h"
#include "common/PersianSortKey.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <algorithm>

namespace {

// U+200C, the zero-width non-joiner. It is invisible inside a literal, so it is joined into names
// by concatenation.
const QChar Zwnj(0x200C);

// Family names in Persian alphabetical order, stored the way the clerks' data has them:
// Arabic yeh and kaf, one with a ZWNJ, Latin names last.
QStringList inOrder()
{
    // firstAtOrAfter_data counts into this list from 0. The پ name is 3, the چ name 6, the ZWNJ
    // name 14, the Arabic-yeh name 17, the first Latin name 18 and the last 20. Inserting a name
    // here shifts those expectations.
    return {QStringLiteral("آرش"),    QStringLiteral("احمدي"),  QStringLiteral("بهرامي"), QStringLiteral("پارسا"),
            QStringLiteral("تهراني"), QStringLiteral("جعفري"),  QStringLiteral("چمران"),  QStringLiteral("حسيني"),
            QStringLiteral("زارع"),   QStringLiteral("ژاله"),   QStringLiteral("سعيدي"),  QStringLiteral("كاظمي"),
            QStringLiteral("گودرزي"), QStringLiteral("لطفي"),   QStringLiteral("مي") + Zwnj + QStringLiteral("رزا"),
            QStringLiteral("وحيدي"),  QStringLiteral("هاشمي"),  QStringLiteral("يزدي"),   QStringLiteral("Adams"),
            QStringLiteral("brown"),  QStringLiteral("Smith")};
}

} // namespace

class PersianOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void before_data()
    {
        // Most rows sit around پ, چ, ژ and گ, whose code points all lie above ي. Plain code-point
        // comparison would put them after every Arabic letter and fail these rows.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        QTest::newRow("پ after ب") << QStringLiteral("بهرامي") << QStringLiteral("پارسا");
        QTest::newRow("پ before ت") << QStringLiteral("پارسا") << QStringLiteral("تهراني");
        QTest::newRow("چ after ج") << QStringLiteral("جعفري") << QStringLiteral("چمران");
        QTest::newRow("چ before ح") << QStringLiteral("چمران") << QStringLiteral("حسيني");
        QTest::newRow("ژ after ز") << QStringLiteral("زارع") << QStringLiteral("ژاله");
        QTest::newRow("ژ before س") << QStringLiteral("ژاله") << QStringLiteral("سعيدي");
        QTest::newRow("گ after Arabic kaf") << QStringLiteral("كاظمي") << QStringLiteral("گودرزي");
        // Both kaf spellings must come before گ, because sameName treats them as one letter.
        QTest::newRow("گ after Persian kaf") << QStringLiteral("کاظمی") << QStringLiteral("گودرزي");
        QTest::newRow("گ before ل") << QStringLiteral("گودرزي") << QStringLiteral("لطفي");
        QTest::newRow("پ before Arabic yeh") << QStringLiteral("پارسا") << QStringLiteral("يزدي");
        QTest::newRow("و before ه") << QStringLiteral("وحيدي") << QStringLiteral("هاشمي");
        // A strict prefix sorts before the longer name.
        QTest::newRow("prefix first") << QStringLiteral("پا") << QStringLiteral("پارسا");
        // Every Persian name, even one starting with yeh, comes before every Latin name.
        QTest::newRow("Persian before Latin") << QStringLiteral("يزدي") << QStringLiteral("Adams");
        // brown before Smith holds only when case is ignored, since lowercase b follows uppercase
        // S in code points.
        QTest::newRow("Latin ignoring case") << QStringLiteral("brown") << QStringLiteral("Smith");
    }
    void before()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        // Both directions are checked, so a compare that ignores argument order fails.
        QVERIFY(PersianOrder::compare(earlier, later) < 0);
        QVERIFY(PersianOrder::compare(later, earlier) > 0);
        QVERIFY(PersianSortKey(earlier) < PersianSortKey(later));
        // The reverse check uses only <, the one operator the sorting paths below rely on.
        QVERIFY(!(PersianSortKey(later) < PersianSortKey(earlier)));
    }

    void sameName_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("ي and ی") << QStringLiteral("علي") << QStringLiteral("علی");
        QTest::newRow("ك and ک") << QStringLiteral("كاظمي") << QStringLiteral("کاظمی");
        QTest::newRow("alef maksura") << QStringLiteral("موسى") << QStringLiteral("موسی");
        // The ZWNJ is dropped rather than treated as a separator, so the two spellings are equal.
        QTest::newRow("ZWNJ ignored") << QStringLiteral("مي") + Zwnj + QStringLiteral("رزا") << QStringLiteral("ميرزا");
        QTest::newRow("letter case") << QStringLiteral("SMITH") << QStringLiteral("smith");
    }
    void sameName()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QCOMPARE(PersianOrder::compare(a, b), 0);
        // Equal names must give keys equal under ==, not just keys where neither is less than the
        // other.
        QCOMPARE(PersianSortKey(a), PersianSortKey(b));
    }

    void sortingKeepsEqualNamesInPlace()
    {
        // Reversing and then rotating by 7 scrambles the list the same way on every run, so a
        // failure reproduces.
        QStringList shuffled = inOrder();
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
        QCOMPARE(PersianOrder::sorted(shuffled), inOrder());

        std::vector<std::pair<PersianSortKey, QString>> keyed;
        for (const QString &name : shuffled)
            keyed.emplace_back(PersianSortKey(name), name);
        // A stable sort on precomputed keys alone must give the same order as sorted on the
        // strings.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QStringList byKey;
        for (const auto &row : keyed)
            byKey << row.second;
        QCOMPARE(byKey, inOrder());

        // Two yeh spellings of one name compare equal, as do ALI and ali. The expected result
        // keeps each pair in input order, so sorted must be stable.
        const QStringList equalNames{QStringLiteral("علی"), QStringLiteral("ب"), QStringLiteral("علي"), QStringLiteral("ALI"),
                                     QStringLiteral("ali")};
        QCOMPARE(PersianOrder::sorted(equalNames), (QStringList{QStringLiteral("ب"), QStringLiteral("علی"), QStringLiteral("علي"),
                                                                QStringLiteral("ALI"), QStringLiteral("ali")}));
    }

    void firstAtOrAfter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        // An empty prefix finds the first name.
        QTest::newRow("nothing typed") << QString() << 0;
        QTest::newRow("پ") << QStringLiteral("پ") << 3;
        QTest::newRow("a whole name") << QStringLiteral("چمران") << 6;
        // A prefix matching no name gives the next name in order: چن falls after the name at 6, so
        // 7.
        QTest::newRow("between names") << QStringLiteral("چن") << 7;
        QTest::newRow("Persian kaf finds Arabic") << QStringLiteral("کا") << 11;
        QTest::newRow("گ") << QStringLiteral("گ") << 12;
        QTest::newRow("without the ZWNJ") << QStringLiteral("ميرز") << 14;
        QTest::newRow("Persian yeh finds Arabic") << QStringLiteral("یز") << 17;
        // A prefix past every Persian name lands on the first Latin name.
        QTest::newRow("after every Persian name") << QStringLiteral("یزدیان") << 18;
        QTest::newRow("Latin, other case") << QStringLiteral("SM") << 20;
        // Past the last name the result is -1, not the list size.
        QTest::newRow("after every name") << QStringLiteral("zz") << -1;
    }
    void firstAtOrAfter()
    {
        QFETCH(QString, typed);
        QFETCH(int, found);
        std::vector<PersianSortKey> keys;
        for (const QString &name : inOrder())
            keys.emplace_back(name);
        // The third argument maps an element to its PersianSortKey. Here the elements already are
        // keys, so it returns its argument.
        QCOMPARE(PersianOrder::firstAtOrAfter(keys, typed, [](const PersianSortKey &key) { return key; }), found);
    }
};

DOLVIRA_TEST_CLASS(PersianOrderTest)

#include "PersianOrderTest.moc"
