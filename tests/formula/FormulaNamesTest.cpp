/*
 * Loads FormulaNames from the test base database after SQL has set up titles and variables. It
 * then checks which meaning a lookup returns. The lookups cover names that differ only in case, a
 * variable that shares a name with a column, a name with a quote, and texts made of SQL wildcards.
 */
#include "formula/FormulaNames.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QtTest>

class FormulaNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // Read from the base database: first row of a name wins, a variable hides a column,
    // and a name with a quote is just a name.
    void loadedFromBase()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        // Columns 6 and 7 differ only in case, and the first row, 6, wins. tax and TAX both match
        // the column named Tax at 101, and the variable tax, the first of them, hides it.
        base.execute(QStringLiteral("UPDATE RefTitles SET Name = 'Pay', Activity = 1 WHERE AutoCode = 6;"
                                    "UPDATE RefTitles SET Name = 'pay', Activity = 1 WHERE AutoCode = 7;"
                                    "UPDATE RefTitles SET Name = 'Tax', Activity = 1 WHERE AutoCode = 101;"
                                    "UPDATE RefTitles SET Name = 'O''Hara', Activity = 1 WHERE AutoCode = 102;"
                                    "INSERT INTO Variables VALUES (1, 1, 'tax', 50000);"
                                    "INSERT INTO Variables VALUES (2, 2, 'TAX', 70000);"));
        const FormulaNames names = FormulaNames::load(base);

        const FormulaNames::Meaning *pay = names.find(QStringLiteral("PAY"));
        QVERIFY(pay);
        QCOMPARE(pay->kind, FormulaNames::Meaning::Kind::Column);
        QCOMPARE(pay->position, 6);

        const FormulaNames::Meaning *tax = names.find(QStringLiteral("Tax"));
        QVERIFY(tax);
        QCOMPARE(tax->kind, FormulaNames::Meaning::Kind::Variable);
        // 50000 ticks at four decimals is 5.
        QCOMPARE(tax->value, Amount::fromWhole(5));

        QVERIFY(names.find(QStringLiteral("o'hara")));
        QCOMPARE(names.find(QStringLiteral("o'hara"))->position, 102);
        // % and _ are SQL LIKE wildcards, so these lookups show that names are matched as literal
        // text.
        QVERIFY(!names.find(QStringLiteral("ta%")));
        QVERIFY(!names.find(QStringLiteral("t_x")));
        QVERIFY(!names.find(QString()));
        // the shipped base variables are columns 191..200
        QVERIFY(names.find(QStringLiteral(u"\u0631\u0648\u0632\u0647\u0627\u06CC \u06A9\u0627\u0631\u06A9\u0631\u062F")));
        QCOMPARE(names.find(QStringLiteral(u"\u0631\u0648\u0632\u0647\u0627\u06CC \u06A9\u0627\u0631\u06A9\u0631\u062F"))->position, 191);
    }
};

DOLVIRA_TEST_CLASS(FormulaNamesTest)

#include "FormulaNamesTest.moc"
