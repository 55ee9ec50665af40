/*
 * Adds to a TestDataFolder's base database and data files the rows that the calculation tests
 * need. Most adders count the target table's rows and give the new row that count plus one as its
 * first value, so numbers continue after the rows already present. openColumn instead updates a
 * row that must already exist. Lookup tables and groups also get their own file, copied from the
 * folder's template.
 */
#include "CalculationFixture.h"

#include "storage/AtomicFile.h"
#include "storage/Database.h"

namespace CalculationFixture {

void addLookupTable(TestDataFolder &folder, int code, const QString &name, const QList<QPair<int, int>> &rows)
{
    Database &base = folder.base();
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM TablesName"));
    count.step();
    // The running number is the row count plus one, so with two tables already present the new one
    // gets 3.
    base.prepare(QStringLiteral("INSERT INTO TablesName VALUES (?1, ?2, ?3, '-')"))
        .bind(1, count.int64(0) + 1).bind(2, code).bind(3, name).run();
    const QString path = folder.paths().tableFile(code);
    // The file is copied from the template before it is opened, because the inserts below write
    // into its Body_Table.
    AtomicFile::copy(folder.paths().tableTemplate(), path);
    Database table(path);
    int number = 0;
    // Rows are numbered from 1 in the order given. ColumnCalculatorTest relies on this order when
    // it enters rows unsorted.
    for (const auto &[baseValue, depend] : rows)
        table.prepare(QStringLiteral("INSERT INTO Body_Table VALUES (?1, ?2, ?3)")).bind(1, ++number).bind(2, baseValue).bind(3, depend).run();
}

int addFormula(TestDataFolder &folder, const QString &name, const QString &body)
{
    Database &base = folder.base();
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Formul_Table"));
    count.step();
    // The place is the formula's 1-based position, which GroupColumn::Formul refers to in the
    // tests.
    const int place = int(count.int64(0)) + 1;
    base.prepare(QStringLiteral("INSERT INTO Formul_Table VALUES (?1, ?2, ?3)")).bind(1, place).bind(2, name).bind(3, body).run();
    return place;
}

void openColumn(TestDataFolder &folder, int position, const QString &name)
{
    // Nothing is inserted. The RefTitles row whose AutoCode equals position is updated, and its
    // HandyCode is set to the same number.
    folder.base().prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = 1 WHERE AutoCode = ?1"))
        .bind(1, position).bind(2, name).run();
}

void addGroup(TestDataFolder &folder, int code, const QString &name)
{
    Database &base = folder.base();
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM StaffGroup"));
    count.step();
    base.prepare(QStringLiteral("INSERT INTO StaffGroup (AutoCode, HandyCode, Name, Sign) VALUES (?1, ?2, ?3, '-')"))
        .bind(1, count.int64(0) + 1).bind(2, code).bind(3, name).run();
    AtomicFile::copy(folder.paths().groupTemplate(), folder.paths().groupFile(code));
}

void addVariable(TestDataFolder &folder, int code, const QString &name, qint64 ticks)
{
    Database &base = folder.base();
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Variables"));
    count.step();
    // ticks is stored as given, so callers pass whole units times 10000, such as 500 * 10000 for
    // 500.
    base.prepare(QStringLiteral("INSERT INTO Variables VALUES (?1, ?2, ?3, ?4)"))
        .bind(1, count.int64(0) + 1).bind(2, code).bind(3, name).bind(4, int64_t(ticks)).run();
}

} // namespace CalculationFixture
