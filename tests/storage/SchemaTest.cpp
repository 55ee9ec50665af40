/*
 * Checks the installed base database and template files against field lists written out by hand,
 * and TableSchema::difference against small scratch databases. One TestDataFolder is made in
 * initTestCase and freed in cleanupTestCase; the tests share it and only read from it, so their
 * order does not matter. baseFieldOrder reads a compact position list per table, the difference
 * cases compare a file against a fixed two-field table T, and the scanner test walks a formula
 * through the NextState and CurJob tables as a state machine.
 */
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/FileSchemas.h"
#include "storage/TableSchema.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

// The installed files against the field orders the payroll relies on. Expected lists are
// written out here on their own, not derived from the schema code.
class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<TestDataFolder>();
        QVERIFY(m_folder->ok());
    }
    void cleanupTestCase() { m_folder.reset(); }

    void baseFieldOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<QString>("positions"); // "ordinal:name ..." or the whole list in order
        auto row = [](const char *table, int count, const char *positions) {
            QTest::newRow(table) << QString::fromLatin1(table) << count << QString::fromLatin1(positions);
        };
        row("StaffGroup", 4, "AutoCode HandyCode Name Sign");
        row("Job", 3, "AutoCode HandyCode Name");
        row("Place", 3, "AutoCode HandyCode Name");
        row("EducationDegree", 3, "AutoCode HandyCode Name");
        row("DEPARTMENT", 7, "Name Activity Manager Calculator User Address IdNumber");
        row("Employee", 30,
            "AutoCode HandyCode Name Family_Name Father_Name ID_Number Birth_Date Birth_Place Sex Married Children "
            "Entry_Date Exit_Date Exit_Describe Staff_Code Staff_Name Job_Code Job_Name Place_Code Place_Name "
            "Education_Degree Education_Course Store_Number Flow_Number InsuranceNumber Phone_Number Address Picture "
            "Activity Enabled");
        // C1 at 13 and C190 at 202 put 190 numbered fields in a row: 13 + 189 = 202.
        row("JobSetup", 209, "0:HandyCode 1:AutoCode 2:EmployeeCode 13:C1 202:C190 203:Educate_Code 208:SetupDiscribe");
        row("Variables", 4, "AutoCode HandyCode Name Value");
        row("TablesName", 4, "AutoCode HandyCode Name Description");
        row("Work_Table", 3, "AutoNumber BaseValue Depend");
        row("RefTitles", 4, "AutoCode HandyCode Name Activity");
        row("RefGroupTitles", 8, "AutoCode HandyCode Name Activity State Formul Table CompareTable");
        row("NextState", 11, "0:AutoCode 1:C1 10:C10");
        row("CurJob", 11, "0:AutoCode 1:C1 10:C10");
        row("ErrorCode", 11, "0:AutoCode 1:C1 10:C10");
        row("Error_Body", 2, "AutoCode Body");
        row("Formul_Table", 3, "AutoCode Name Body");
        // C1 at 5 through C200 at 204, then Remain0..6 at 205..211, Grant0..6 at 212..218 and
        // Enabled last at 219, making 220 fields.
        row("RefList", 220, "0:AutoCode 1:HandyCode 2:Name 3:Family_Name 4:Staff_Code 5:C1 195:C191 204:C200 "
                            "205:Remain0 211:Remain6 212:Grant0 218:Grant6 219:Enabled");
        row("History", 4, "AutoCode Year Month Day");
        row("VamType", 4, "AutoCode Name Type ColumnCode");
        row("VamDeliver", 12, "AutoCode HandyCode Date EmployeeCode Name Family_Name VamTypeCode ColumnCode IncDecType "
                              "BaseValue ShareValue RemainedValue");
        // column-position fields addressed by position: REPORT's HF1 is the 15th field, HS1 the 47th
        row("REPORT", 86, "0:AutoNumber 14:HF1 45:HF32 46:HS1 69:HS24");
        // FT1 is the 7th field, ST1 the 40th
        row("ListPrint", 77, "0:AutoCode 1:Row 6:FT1 37:FT32 39:ST1 62:ST24");
        // HF1 is the 6th field, HS1 the 38th
        row("Fish_Def", 63, "0:AutoNumber 5:HF1 36:HF32 37:HS1 60:HS24");
        // FT1 7th, ST1 40th, Rem1..Rem7 66th..72nd
        row("Fish_RPT", 75, "6:FT1 39:ST1 65:Rem1 71:Rem7");
        row("StructList", 3, "StructCode StructName BANK");
        row("MELLI", 7, "StructCode SARNO BRNO FASL CODAMAL AMOUNT ACCOUNT");
        row("Employee_Bimeh", 13, "StructCode OfficeNumber ListNumber WorkedDays DayliSalary MonthlySalary IncludedBimeh "
                                  "SumIncludedBimeh TotalSum EmployeeBimeh MasterBimeh NoWorkBimeh BimehRate");
    }
    void baseFieldOrder()
    {
        QFETCH(QString, table);
        QFETCH(int, fieldCount);
        QFETCH(QString, positions);
        const QStringList stored = m_folder->base().fieldNames(table);
        QCOMPARE(stored.size(), fieldCount);
        // An item without a colon takes its place in the list as its ordinal, while "13:C1" names
        // stored field 13; "AutoCode HandyCode Name" thus checks fields 0, 1 and 2.
        const QStringList items = positions.split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < items.size(); ++i) {
            const QString &item = items[i];
            const int colon = int(item.indexOf(u':'));
            const int ordinal = colon < 0 ? i : item.left(colon).toInt();
            const QString name = colon < 0 ? item : item.mid(colon + 1);
            // value() returns an empty string past the end, so a list that is too short fails the
            // compare instead of reading out of range.
            QCOMPARE(stored.value(ordinal), name);
        }
    }

    void everyBaseTableIsInstalled()
    {
        // the table index names these; nothing may be missing from a new base database
        const QStringList expected = {
            "StaffGroup", "Job", "Place", "EducationDegree", "DEPARTMENT", "Employee", "JobSetup", "Variables",
            "TablesName", "Work_Table", "RefTitles", "RefGroupTitles", "NextState", "CurJob", "ErrorCode",
            "Error_Body", "Formul_Table", "RefList", "History", "VamType", "VamDeliver", "REPORT", "ListPrint",
            "Fish_Def", "Fish_RPT", "StructList", "MELLI", "Employee_Bimeh", "VamPosting"};
        // 29 names, each of which must exist as a table.
        for (const QString &table : expected)
            QVERIFY2(m_folder->base().tableExists(table), qPrintable(table));
        // The same count in BaseSchema means the schema declares no table beyond these.
        QCOMPARE(int(BaseSchema::tables().size()), int(expected.size()));
        // An empty difference means the installed tables match the declared ones field for field.
        QCOMPARE(TableSchema::difference(m_folder->base(), BaseSchema::tables()), QString());
    }

    // The check every start makes of a file's tables: a table this program wrote is known by its
    // statement, one written otherwise by its fields; names in any letter case.
    void differenceNamesWhatIsNotOurs_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("found"); // part of the answer; empty when the file is ours
        // The expected table T has fields A integer and B text; found is matched as a substring of
        // the answer.
        QTest::newRow("as this program writes it") << R"(CREATE TABLE "T" ("A" INTEGER, "B" TEXT))" << "";
        // Lower-case names, other type names and a CHECK clause still count as the same fields.
        QTest::newRow("written elsewhere, the same fields") << "create table t (a int, b varchar(20), check (a > 0))" << "";
        QTest::newRow("a field added since") << R"(CREATE TABLE "T" ("A" INTEGER, "B" TEXT); ALTER TABLE "T" ADD COLUMN "C" TEXT)"
                                           << "T has 3 fields";
        QTest::newRow("a field missing") << R"(CREATE TABLE "T" ("A" INTEGER))" << "T has 1 fields";
        // Field positions in the answer count from 0, so B's place is field 1.
        QTest::newRow("a field renamed") << R"(CREATE TABLE "T" ("A" INTEGER, "X" TEXT))" << "field 1 is X";
        QTest::newRow("fields in another order") << R"(CREATE TABLE "T" ("B" TEXT, "A" INTEGER))" << "field 0 is B";
        QTest::newRow("the table missing") << R"(CREATE TABLE "U" ("A" INTEGER, "B" TEXT))" << "T is missing";
        // A view does not count as the table.
        QTest::newRow("only a view of that name") << R"(CREATE TABLE "U" ("A" INTEGER, "B" TEXT); CREATE VIEW "T" AS SELECT * FROM "U")"
                                                  << "T is missing";
    }

    void differenceNamesWhatIsNotOurs()
    {
        QFETCH(QString, sql);
        QFETCH(QString, found);
        QTemporaryDir dir;
        Database db(dir.filePath(QStringLiteral("file.db")), Database::Mode::Create);
        db.execute(sql);
        // An extra table must not show up in the answer.
        db.execute(QStringLiteral(R"(CREATE TABLE "Other" ("Z" TEXT))")); // a table of no concern
        const TableDef table{QStringLiteral("T"), {{QStringLiteral("A"), FieldDef::Type::Integer}, {QStringLiteral("B"), FieldDef::Type::Text}}, {}};
        const QString difference = TableSchema::difference(db, {table});
        // An empty expectation needs an exactly empty answer, not merely one that lacks some
        // phrase.
        if (found.isEmpty())
            QCOMPARE(difference, QString());
        else
            QVERIFY2(difference.contains(found), qPrintable(difference));
    }

    void templateFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<int>("rows");
        // The month template's RefList has all 220 fields and no rows; its RefTitles has 4 fields
        // and 200 rows.
        QTest::newRow("month template RefList") << "DATA/WHITE/MonthList.MDB" << "RefList" << 220 << 0;
        QTest::newRow("month template RefTitles") << "DATA/WHITE/MonthList.MDB" << "RefTitles" << 4 << 200;
        QTest::newRow("MonthList.MDB RefList") << "DATA/MonthList.MDB" << "RefList" << 220 << 0;
        // The group template's RefTitles has 8 fields, like the base one.
        QTest::newRow("group template") << "DATA/WHITE/GROUPTITLE.MDB" << "RefTitles" << 8 << 200;
        QTest::newRow("table template") << "DATA/WHITE/GLOBALTBL.MDB" << "Body_Table" << 3 << 0;
    }
    void templateFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, fieldCount);
        QFETCH(int, rows);
        // Paths are relative to the folder root; opened read-only, so the shared folder stays as
        // it was.
        Database db(m_folder->root() + u'/' + file, Database::Mode::ReadOnly);
        QCOMPARE(db.fieldNames(table).size(), fieldCount);
        // The table name goes through quoteIdentifier, since a name cannot be bound.
        Statement count = db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(table));
        QVERIFY(count.step());
        QCOMPARE(int(count.int64(0)), rows);
    }

    void groupTemplateSettingsStartEmpty()
    {
        Database db(m_folder->paths().groupTemplate(), Database::Mode::ReadOnly);
        // "Table" is quoted because TABLE is an SQL keyword; all 200 rows must have the four
        // settings null.
        Statement q = db.prepare(QStringLiteral("SELECT COUNT(*) FROM RefTitles WHERE State IS NULL AND Formul IS NULL "
                                                "AND \"Table\" IS NULL AND CompareTable IS NULL"));
        QVERIFY(q.step());
        QCOMPARE(int(q.int64(0)), 200);
    }

    void fixedColumnRows()
    {
        Statement q = m_folder->base().prepare(QStringLiteral("SELECT AutoCode, HandyCode, Name, Activity FROM RefTitles ORDER BY AutoCode"));
        int position = 0;
        while (q.step()) {
            ++position;
            QCOMPARE(int(q.int64(0)), position);
            // Rows 1 to 190 are inactive with HandyCode 0 and no name; 191 to 200 are active,
            // named, and use their position as HandyCode, so row 195 has HandyCode 195.
            const bool baseVariable = position >= 191;
            QCOMPARE(q.boolean(3), baseVariable);
            QCOMPARE(int(q.int64(1)), baseVariable ? position : 0);
            QCOMPARE(q.text(2).isEmpty(), !baseVariable);
        }
        // Since position is compared on each row, AutoCode must run 1..200 with no gap.
        QCOMPARE(position, 200);
        Statement days = m_folder->base().prepare(QStringLiteral("SELECT Name FROM RefTitles WHERE AutoCode = 191"));
        QVERIFY(days.step());
        QCOMPARE(days.text(0), QStringLiteral("روزهاي كاركرد"));
    }

    // The scanner tables must realise the formula machine: walk "2+(a*3)" through them.
    void scannerTablesRealiseTheMachine()
    {
        // Indexed [state][class] from 1; row 0 and column 0 stay unused.
        int next[11][11] = {}, action[11][11] = {};
        for (const char *table : {"NextState", "CurJob"}) {
            // Rows in stored order are states 1 to 10; column cls, which is field C1..C10, holds
            // the entry for input class cls, and column 0 is skipped.
            Statement q = m_folder->base().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            int state = 0;
            while (q.step()) {
                ++state;
                for (int cls = 1; cls <= 10; ++cls)
                    (QByteArray(table) == "NextState" ? next : action)[state][cls] = int(q.int64(cls));
            }
            QCOMPARE(state, 10);
        }
        // Input classes: 1 '(', 2 ')', 3 digit, 4 anything else such as a letter, 5 sign, 6
        // operator, 8 point; class 7 is used below for end of input.
        auto classOf = [](QChar c) {
            if (c == u'(') return 1;
            if (c == u')') return 2;
            if (c.isDigit()) return 3;
            if (c == u'+' || c == u'-') return 5;
            if (QStringLiteral("*/^%").contains(c)) return 6;
            if (c == u'.') return 8;
            return 4;
        };
        // 11 characters plus the end give the 12 steps of expectedActions: '-' is class 5, '2' 3,
        // '+' 5, '(' 1, 'a' and 'b' 4, '*' 6, '3' 3, '.' 8, '5' 3, ')' 2, then end 7.
        const QString formula = QStringLiteral("-2+(ab*3.5)");
        const QList<int> expectedActions = {5, 3, 7, 1, 4, 4, 10, 3, 3, 3, 6, 15};
        int state = 1;
        QList<int> actions;
        for (int i = 0; i <= formula.size(); ++i) {
            const int cls = i == formula.size() ? 7 : classOf(formula[i]);
            // State 9 is the error state, so no step of a well-formed formula may lead to it.
            QVERIFY(next[state][cls] != 9);
            actions << action[state][cls];
            state = next[state][cls];
        }
        // Ending in state 7 accepts the formula.
        QCOMPARE(state, 7);
        QCOMPARE(actions, expectedActions);
        // a sign right after an operator, and a digit right after ")", lead to the error state
        QCOMPARE(next[2][5], 9);
        QCOMPARE(next[5][3], 9);
        // States 6 to 10 lead to the error state on every input class.
        for (int s = 6; s <= 10; ++s)
            for (int cls = 1; cls <= 10; ++cls)
                QCOMPARE(next[s][cls], 9);
    }

    void errorTextsAndOrganisationRow()
    {
        Statement codes = m_folder->base().prepare(QStringLiteral("SELECT AutoCode, Body FROM Error_Body ORDER BY AutoCode"));
        QList<int> found;
        while (codes.step()) {
            found << int(codes.int64(0));
            QVERIFY(!codes.text(1).trimmed().isEmpty());
        }
        // Each of these error codes must have a row with non-blank text; other codes may exist as
        // well.
        for (int code : {13, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
            QVERIFY2(found.contains(code), qPrintable(QString::number(code)));
        // The base database holds exactly one organisation row.
        QCOMPARE(m_folder->data().rowCount(QStringLiteral("DEPARTMENT")), 1);
    }

private:
    std::unique_ptr<TestDataFolder> m_folder;
};

DOLVIRA_TEST_CLASS(SchemaTest)

#include "SchemaTest.moc"
