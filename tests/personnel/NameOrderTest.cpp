/*
 * Checks that the windows listing employees and code tables sort names in Persian alphabetical
 * order, and that typed text finds names despite Arabic and Persian letter variants and a ZWNJ.
 * Every name is written in initTestCase into one shared folder, which the read-only windows use
 * across all cases and cleanupTestCase deletes. Data-driven cases open a window per row and
 * compare a grid column or a combo's items with familiesInOrder or with the table order. The last
 * case builds its own folder to check CodeNameStore's order, position and name lookups directly.
 */
#include "PersonnelFixture.h"
#include "personnel/CodeNameStore.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/EmployeeList.h"
#include "personnel/ui/SearchName.h"
#include "personnel/ui/Search_PRN.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>
#include <memory>

using WindowSteps::child;

namespace {

// Family names in table order: Arabic yeh and kaf as stored, a Persian-keyboard name, a ZWNJ.
const char *const Families[] = {"يزدي", "Adams", "پارسا", "گودرزي", "بهرامي", "ژاله", "کاظمی", "چمران", "مي\u200Cرزا", "زارع",
                                "جعفري"};

// The same names in Persian alphabetical order.
QStringList familiesInOrder()
{
    // The Latin name comes last, after every Persian letter, and the ZWNJ name sorts among the
    // names starting with mim.
    QStringList names;
    for (const char *name : {"بهرامي", "پارسا", "جعفري", "چمران", "زارع", "ژاله", "کاظمی", "گودرزي", "مي\u200Cرزا", "يزدي",
                             "Adams"})
        names << QString::fromUtf8(name);
    return names;
}

QStringList column(const QTableView *grid, int column)
{
    // Collects the text of one column for every row, top to bottom.
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

std::unique_ptr<QWidget> nameWindow(const QString &window, AppContext context)
{
    // Any name other than EmployeeList opens SearchName. Both windows have a grid MSFG1 and a
    // search box Text1.
    if (window == QLatin1String("EmployeeList"))
        return std::make_unique<EmployeeList>(context);
    return std::make_unique<SearchName>(context);
}

QStringList items(const QComboBox *combo)
{
    // Collects each item's text in combo order.
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Names sorted and searched in Persian alphabetical order by the windows that show them.
class NameOrderTest : public QObject
{
    Q_OBJECT

    // the windows only read: one data folder serves every case
    TestDataFolder *m_folder = nullptr;

private slots:
    void initTestCase()
    {
        m_folder = new TestDataFolder;
        // Codes run from 1 to 11 in Families order. Each name is a row under that code in four
        // code tables and the family of employee 100 + code.
        int code = 0;
        for (const char *name : Families) {
            ++code;
            const QString text = QString::fromUtf8(name);
            for (const char *table : {"StaffGroup", "Job", "Place", "EducationDegree"})
                TestOrganisation(m_folder->base()).codeRow(QString::fromLatin1(table), code, text);
            TestOrganisation(m_folder->base()).employee({.code = 100 + code, .name = QStringLiteral("n"), .family = text});
        }
    }
    void cleanupTestCase() { delete m_folder; }

    void familyNameGrid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        // The same seven rows are added for each window, and each row name carries the window's
        // name.
        for (const char *window : {"EmployeeList", "SearchName"}) {
            const QByteArray name(window);
            QTest::newRow(name + " پ") << QString::fromLatin1(window) << QStringLiteral("پ") << QStringLiteral("پارسا");
            // Text falling between two names makes the next name in Persian order current.
            QTest::newRow(name + " after زارع") << QString::fromLatin1(window) << QStringLiteral("زاری") << QStringLiteral("ژاله");
            QTest::newRow(name + " Arabic kaf typed") << QString::fromLatin1(window) << QStringLiteral("كا") << QStringLiteral("کاظمی");
            QTest::newRow(name + " گ") << QString::fromLatin1(window) << QStringLiteral("گ") << QStringLiteral("گودرزي");
            QTest::newRow(name + " no ZWNJ typed") << QString::fromLatin1(window) << QStringLiteral("میرز")
                                                   << QStringLiteral("مي\u200Cرزا");
            QTest::newRow(name + " Persian yeh typed") << QString::fromLatin1(window) << QStringLiteral("ی") << QStringLiteral("يزدي");
            QTest::newRow(name + " Latin") << QString::fromLatin1(window) << QStringLiteral("a") << QStringLiteral("Adams");
        }
    }
    void familyNameGrid()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        const std::unique_ptr<QWidget> shown = nameWindow(window, m_folder->context());
        auto *grid = child<QTableView>(*shown, "MSFG1");
        // Column 2 holds the family names in Persian alphabetical order.
        QCOMPARE(column(grid, 2), familiesInOrder());
        child<QLineEdit>(*shown, "Text1")->setText(typed);
        // The current row is the found name's place in that order.
        QCOMPARE(grid->currentIndex().row(), familiesInOrder().indexOf(found));

        // a name after every listed one leaves the choice where it was
        child<QLineEdit>(*shown, "Text1")->setText(QStringLiteral("zz"));
        QCOMPARE(grid->currentIndex().row(), familiesInOrder().indexOf(found));
    }

    void codeTableCombos_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<bool>("sorted");
        // The sorted flag says whether a combo lists names in Persian order or in table order.
        QTest::newRow("EmployeeDTL groups") << QStringLiteral("EmployeeDTL") << QStringLiteral("GroupCombo") << true;
        QTest::newRow("EmployeeDTL jobs") << QStringLiteral("EmployeeDTL") << QStringLiteral("JobCombo") << true;
        QTest::newRow("EmployeeDTL places") << QStringLiteral("EmployeeDTL") << QStringLiteral("PlaceCombo") << true;
        QTest::newRow("EmployeeDTL degrees") << QStringLiteral("EmployeeDTL") << QStringLiteral("EducateCombo") << false;
        QTest::newRow("Search_PRN groups") << QStringLiteral("Search_PRN") << QStringLiteral("GroupCombo") << true;
        QTest::newRow("Search_PRN jobs") << QStringLiteral("Search_PRN") << QStringLiteral("JobCombo") << false;
        QTest::newRow("Search_PRN places") << QStringLiteral("Search_PRN") << QStringLiteral("PlaceCombo") << true;
        QTest::newRow("Search_PRN degrees") << QStringLiteral("Search_PRN") << QStringLiteral("EducateCombo") << false;
    }
    void codeTableCombos()
    {
        QFETCH(QString, window);
        QFETCH(QString, combo);
        QFETCH(bool, sorted);
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("EmployeeDTL"))
            shown = std::make_unique<EmployeeDTL>(m_folder->context(), 101);
        else
            shown = std::make_unique<Search_PRN>(m_folder->context());
        QStringList inTableOrder;
        for (const char *name : Families)
            inTableOrder << QString::fromUtf8(name);
        auto *list = shown->findChild<QComboBox *>(combo);
        // QVERIFY returns early if no combo has the given name.
        QVERIFY(list);
        QCOMPARE(items(list), sorted ? familiesInOrder() : inTableOrder);
    }

    // A combo's position and the code behind it come from one order, the rows' own AutoCode,
    // whatever order the rows were stored in.
    void codeNamesFollowTheRowsPlace()
    {
        TestDataFolder folder;
        Database &base = folder.base();
        // Rows are inserted out of AutoCode order: AutoCode 3, 1, 2 with HandyCodes 30, 10, 20.
        // The third row's name ends in a space.
        Statement insert = base.prepare(QStringLiteral("INSERT INTO Job (AutoCode, HandyCode, Name) VALUES (?1, ?2, ?3)"));
        insert.bind(1, 3).bind(2, 30).bind(3, QStringLiteral("الف ")).run();
        insert.bind(1, 1).bind(2, 10).bind(3, QStringLiteral("كارگر")).run();
        insert.bind(1, 2).bind(2, 20).bind(3, QStringLiteral("الف")).run();

        const QString job = QStringLiteral("Job");
        // names lists rows by AutoCode, giving codes 10, 20, 30. With true, trailing spaces are
        // trimmed.
        QCOMPARE(CodeNameStore::names(base, job), (QStringList{QStringLiteral("كارگر"), QStringLiteral("الف"), QStringLiteral("الف ")}));
        QCOMPARE(CodeNameStore::names(base, job, true), (QStringList{QStringLiteral("كارگر"), QStringLiteral("الف"), QStringLiteral("الف")}));
        // codeAt maps a position in that order to its HandyCode: 0 gives 10 and 2 gives 30.
        // Positions past either end give nullopt.
        QCOMPARE(CodeNameStore::codeAt(base, job, 0), std::optional<int32_t>(10));
        QCOMPARE(CodeNameStore::codeAt(base, job, 2), std::optional<int32_t>(30));
        QCOMPARE(CodeNameStore::codeAt(base, job, 3), std::nullopt);
        QCOMPARE(CodeNameStore::codeAt(base, job, -1), std::nullopt);
        // of two names that differ only in trailing spaces, the one placed first is found
        QCOMPARE(CodeNameStore::sortedNames(base, job, true), (QStringList{QStringLiteral("الف"), QStringLiteral("الف"), QStringLiteral("كارگر")}));
        // The name finds code 20 (AutoCode 2), not 30.
        QCOMPARE(CodeNameStore::codeOfName(base, job, QStringLiteral("الف")), 20);
        // A Persian kaf finds the name stored with Arabic kaf.
        QCOMPARE(CodeNameStore::codeOfName(base, job, QStringLiteral("کارگر")), 10); // Persian kaf typed
        // A prefix alone finds nothing and yields 0, so only a whole name matches.
        QCOMPARE(CodeNameStore::codeOfName(base, job, QStringLiteral("كار")), 0);
    }
};

DOLVIRA_TEST_CLASS(NameOrderTest)

#include "NameOrderTest.moc"
