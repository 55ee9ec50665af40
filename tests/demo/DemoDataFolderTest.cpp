/*
 * The demo organisation is filled into one shared TestDataFolder a single time, in initTestCase.
 * Every slot then inspects that same data: row counts, report layouts, column titles, employee
 * names, the photograph, the formula column, decrees, payslips, the list report's PDF and the
 * transfer files. Because the folder is a member, rows written by one slot, such as Fish_RPT after
 * a print, are still there for the slots that run after it.
 */
#include "common/Amount.h"
#include "demo/DemoDataFolder.h"
#include "payroll/HistoryStore.h"
#include "reports/ListPrintReport.h"
#include "reports/PayslipReport.h"
#include "reports/PrintChoice.h"
#include "reports/PrintContext.h"
#include "reports/ReportPdf.h"
#include "storage/DataLink.h"
#include "transfer/TransferChoice.h"
#include "transfer/TransferSend.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitles.h"
#include "definitions/FormulaList.h"
#include "definitions/GroupColumnSettings.h"
#include "family/PictureFile.h"
#include "personnel/EmployeeRepository.h"
#include "reports/ReportDefinitionRow.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QtTest>

// The demo organisation, written through the program's logic into a fresh data folder.
class DemoDataFolderTest : public QObject
{
    Q_OBJECT

private:
    // Returns the first column of the first row. It returns -1 when the query yields no row, and
    // no count can match -1. COUNT(*) always yields a row, so -1 only comes from lookups such as
    // the RefList column read for a missing employee.
    static int64_t count(Database &db, const QString &sql)
    {
        Statement query = db.prepare(sql);
        return query.step() ? query.int64(0) : -1;
    }

private slots:
    // If the fill fails, initTestCase fails, and QtTest then runs none of the other slots.
    void initTestCase()
    {
        QVERIFY(m_folder.ok());
        QVERIFY(DemoDataFolder(m_folder.context()).fill());
    }

    void fillsEveryTable()
    {
        Database &base = m_folder.base();
        // Exact counts are used where the demo writes a fixed set, and lower bounds where it only
        // needs enough rows.
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(*) FROM StaffGroup")), 4);
        QVERIFY(count(base, QStringLiteral("SELECT COUNT(*) FROM Job")) >= 3);
        QVERIFY(count(base, QStringLiteral("SELECT COUNT(*) FROM Place")) >= 3);
        QVERIFY(count(base, QStringLiteral("SELECT COUNT(*) FROM EducationDegree")) >= 3);
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(*) FROM Variables")), 1);
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(*) FROM TablesName")), 1);
        // every employee has its reference-list row, as the repository keeps them in step
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Enabled")), DemoDataFolder(m_folder.context()).employeeCount());
        QVERIFY(DemoDataFolder(m_folder.context()).employeeCount() >= 30);

        // Table 1 keeps its body in a separate database file, found through paths().tableFile(1).
        Database table(m_folder.paths().tableFile(1));
        QCOMPARE(count(table, QStringLiteral("SELECT COUNT(*) FROM Body_Table")), 4);

        // loans and savings of both kinds, every grant in the slot of its type
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(DISTINCT Type) FROM VamType WHERE ColumnCode > 0")), 2);
        QVERIFY(count(base, QStringLiteral("SELECT COUNT(*) FROM VamDeliver")) >= 5);
        // Each grant's HandyCode has to equal one of Grant0, Grant1 or Grant2 on its employee's
        // RefList row. Any grant that is missing from its employee's slots adds to the count,
        // which must stay 0.
        QCOMPARE(count(base, QStringLiteral("SELECT COUNT(*) FROM VamDeliver d JOIN RefList r ON r.HandyCode = d.EmployeeCode "
                                            "WHERE d.HandyCode NOT IN (r.Grant0, r.Grant1, r.Grant2)")), 0);
    }

    // The report definitions print through real layouts.
    void reportDefinitionsChooseLayouts()
    {
        // A definition whose shape matches no layout adds an empty string, so the comparison below
        // fails and shows which definition it was.
        QStringList chosen;
        for (int number : {1, 2}) {
            const std::optional<ReportDefinitionRow> definition = ReportDefinitionRow::read(m_folder.base(), number);
            QVERIFY(definition);
            const ListLayout *layout = ListLayouts::choose(definition->shape());
            chosen << (layout ? QString::fromLatin1(layout->name) : QString());
        }
        QCOMPARE(chosen, (QStringList{QStringLiteral("GList2"), QStringLiteral("GList1_Portrate")})); // the first with its totals
    }

    void opensColumnsOfEveryKind()
    {
        ColumnTitles titles(m_folder.base());
        for (const ColumnKind *kind : {&ColumnKinds::variables(), &ColumnKinds::earnings(), &ColumnKinds::deductions()}) {
            int named = 0;
            for (const ColumnTitles::GridRow &row : titles.rows(*kind))
                named += !row.code.isEmpty() && row.name != QStringLiteral("-");
            QVERIFY2(named >= 2, qPrintable(kind->grid));
        }
    }

    void employeesCarryPersianNamesInBothSpellings()
    {
        EmployeeRepository employees(m_folder.base());
        QStringList names;
        for (const EmployeeListRow &row : employees.everyone())
            names << row.name + QLatin1Char(' ') + row.familyName;
        const QString all = names.join(QLatin1Char('|'));
        // These four letters belong to the Persian alphabet and not the Arabic one. At least one
        // full name must start with each of them.
        for (const QString &start : {QStringLiteral("پ"), QStringLiteral("چ"), QStringLiteral("ژ"), QStringLiteral("گ")})
            QVERIFY2(std::any_of(names.begin(), names.end(), [&](const QString &n) { return n.startsWith(start); }), qPrintable(start));
        // Both the Arabic and the Persian forms of yeh and kaf must appear somewhere among the
        // names.
        QVERIFY(all.contains(QStringLiteral("علي")) && all.contains(QStringLiteral("علی")));
        QVERIFY(all.contains(QStringLiteral("كاظمي")) && all.contains(QStringLiteral("کاظمی")));
    }

    void oneEmployeeHasAPhotographOfPhotoProportions()
    {
        const QImage photo = PictureFile::load(m_folder.paths().employeePicture(DemoDataFolder::PhotographedEmployee));
        QVERIFY(!photo.isNull());
        // Integer cross-multiplication checks the 3:4 ratio without rounding. For example, 300×400
        // gives 1200 on both sides.
        QCOMPARE(photo.width() * 4, photo.height() * 3);
        std::optional<EmployeeRecord> record = EmployeeRepository(m_folder.base()).load(DemoDataFolder::PhotographedEmployee);
        QVERIFY(record && record->Picture);
    }

    void theFormulaIsAssignedToTheGroupColumn()
    {
        GroupColumnSettings settings(m_folder.context());
        bool found = false;
        for (const QString &group : settings.groupNames()) {
            QVERIFY(settings.selectGroup(group));
            for (const GroupColumn &column : settings.columns()) {
                // Columns that have no formula or formula 0 are skipped. found makes sure at least
                // one column in some group passes every check.
                if (column.HandyCode != DemoDataFolder::FormulaColumnCode || !column.Formul || *column.Formul == 0)
                    continue;
                const FormulaList formulas = FormulaList::load(m_folder.base());
                const FormulaList::Formula *formula = formulas.at(*column.Formul);
                QVERIFY(formula);
                QCOMPARE(formula->Name.trimmed(), DemoDataFolder::formulaName());
                settings.enterColumn(column.AutoCode);
                QCOMPARE(settings.view().way, int(GroupColumnSettings::Formula));
                found = true;
            }
        }
        QVERIFY(found);
    }

    void decreesSetTheirEmployeesBaseAmounts()
    {
        Database &base = m_folder.base();
        QVERIFY(count(base, QStringLiteral("SELECT COUNT(*) FROM JobSetup")) >= 8);
        // the saved decree wrote its constants into the reference list: 185,000,000 at position 6
        QCOMPARE(count(base, QStringLiteral("SELECT C6 FROM RefList WHERE HandyCode = %1").arg(DemoDataFolder::PhotographedEmployee)),
                 Amount::fromWhole(185000000).ticks());
    }

    // The payslip prints its three totals from the groups' formula columns, through the
    // printing window's logic, for employees of every group: gross − deductions = net.
    void payslipsPrintGrossDeductionsAndNet()
    {
        const std::optional<ListEntry> list = HistoryStore::last(m_folder.base());
        QVERIFY(list);
        std::optional<PrintRequest> request;
        // The callback captures the PrintRequest so that its period can be reused below. The calls
        // must come in order: openMonth, chooseDefinition, picks, print.
        PrintChoice choice(m_folder.context(), PrintRequest::Kind::Payslips, [&](const PrintRequest &r) { request = r; });
        QVERIFY(choice.firstStepHint().isEmpty());
        QVERIFY(choice.openMonth(*list));
        QVERIFY(!choice.definitions().empty());
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        QVERIFY(request);

        Statement rows = m_folder.base().prepare(QStringLiteral("SELECT HandyCode, FirstSum, SecondSum, Remained FROM Fish_RPT"));
        QSet<int64_t> paid;
        int listed = 0;
        while (rows.step()) {
            ++listed;
            const int64_t gross = rows.int64(1), deductions = rows.int64(2), net = rows.int64(3);
            // Each Fish_RPT row must satisfy gross minus deductions equals net. Only rows where
            // all three are positive go into paid.
            QVERIFY2(gross - deductions == net, qPrintable(QString::number(rows.int64(0))));
            if (gross > 0 && deductions > 0 && net > 0)
                paid << rows.int64(0);
        }
        // print writes one Fish_RPT row for every demo employee.
        QCOMPARE(listed, DemoDataFolder(m_folder.context()).employeeCount());
        // decreed employees of all four groups; 1001 has a loan and savings among its deductions
        for (int64_t code : {1001, 1002, 1003, 1004, 1010})
            QVERIFY2(paid.contains(code), qPrintable(QString::number(code)));

        // The month file is opened read-only, and the payslips are rebuilt from it with the same
        // definition and period the print used. That gives one payslip per listed row.
        Database month(m_folder.paths().monthFile(list->Year, list->Month), Database::Mode::ReadOnly);
        QString error;
        const std::optional<Payslips> payslips = PayslipReport::build(m_folder.base(), month, int(*choice.definition()),
                                                                      PrintContext::of(m_folder.state, request->period), &error);
        QVERIFY2(payslips, qPrintable(error));
        QCOMPARE(payslips->employeeCodes.size(), size_t(listed));
        QVERIFY(!m_folder.state.LetterheadLogo.image().isNull());
        choice.close();
    }

    // The two-part report carries the totals and prints.
    void reportDefinitionPrints()
    {
        const std::optional<ListEntry> list = HistoryStore::last(m_folder.base());
        QVERIFY(list);
        std::optional<PrintRequest> request;
        PrintChoice choice(m_folder.context(), PrintRequest::Kind::MonthReport, [&](const PrintRequest &r) { request = r; });
        QVERIFY(choice.firstStepHint().isEmpty());
        QVERIFY(choice.openMonth(*list));
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        const std::optional<ReportDefinitionRow> definition = ReportDefinitionRow::read(m_folder.base(), 1);
        QVERIFY(definition);
        Database month(m_folder.paths().monthFile(list->Year, list->Month), Database::Mode::ReadOnly);
        // Definition 1 is built against the last list's month file and written to a temporary PDF.
        // write reports the page count and fills error when it fails.
        const auto built = ListPrintReport::build(m_folder.base(), month, 1, PrintContext::of(m_folder.state, request->period));
        QVERIFY(built);
        QTemporaryDir out;
        QString error;
        int pages = 0;
        QVERIFY2(ReportPdf::write(built->document, out.filePath(QStringLiteral("list.pdf")), &error, &pages), qPrintable(error));
        QVERIFY(pages >= 1);
        choice.close();
    }

    // The bank and insurance structures write their files for the demo's list.
    void transferRunsWriteFiles_data()
    {
        // Both structure numbers come from DemoDataFolder, so each data row runs the same steps
        // against a different transfer structure.
        QTest::addColumn<int>("structure");
        QTest::newRow("bank") << DemoDataFolder::BankMelliStructure;
        QTest::newRow("insurance") << DemoDataFolder::InsuranceStructure;
    }

    void transferRunsWriteFiles()
    {
        QFETCH(int, structure);
        const std::optional<ListEntry> list = HistoryStore::last(m_folder.base());
        QVERIFY(list);
        TransferChoice choice(m_folder.context());
        QVERIFY(choice.openMonth(*list));
        choice.picks().chooseAll();
        const std::optional<TransferSend> send = choice.prepare(structure);
        // prepare returns nothing when the structure cannot be used. The folder's collected
        // messages then serve as the failure text.
        QVERIFY2(send, qPrintable(m_folder.messages.texts().join(QLatin1Char('\n'))));
        QTemporaryDir out;
        int written = 0;
        QVERIFY2(send->run({out.path(), false}, nullptr, {}, &written), qPrintable(m_folder.messages.texts().join(QLatin1Char('\n'))));
        QVERIFY(written > 0);
        QVERIFY(!QDir(out.path()).entryList(QDir::Files).isEmpty());
    }

private:
    // This folder is constructed with the test object and is shared by every slot, and
    // initTestCase fills it.
    TestDataFolder m_folder;
};

DOLVIRA_TEST_CLASS(DemoDataFolderTest)

#include "DemoDataFolderTest.moc"
