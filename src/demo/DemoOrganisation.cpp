/*
 * Writes a larger synthetic organisation straight into the base. The code tables come from
 * DemoDataFolder, then a fixed plan of calculated columns is applied to the four staff groups,
 * then any number of generated employees are added. plannedColumns decides each column's way and
 * formula. addColumns turns the plan into titles, formula-table entries and group settings in one
 * write. addEmployees fills rows from a seeded generator in a second write, after the columns they
 * set values in exist.
 */
#include "demo/DemoOrganisation.h"

#include "definitions/CalculationTexts.h"
#include "definitions/ColumnTitleStore.h"
#include "definitions/FormulaTableStore.h"
#include "definitions/GroupColumnFile.h"
#include "demo/DemoDataFolder.h"
#include "demo/DemoOrganisationStore.h"
#include "storage/DataLink.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"
#include "app/WriteBoundary.h"

#include <QRandomGenerator>

#include <map>

#include <array>

namespace {

// Positions of the calculated columns: decree constants, then table comparisons keyed by the
// years of service, then formulas among the earnings and deductions.
constexpr int FirstDecree = 6;
constexpr int FirstTable = FirstDecree + DemoOrganisation::DecreeConstants;   // 26
constexpr int FirstEarningFormula = FirstTable + DemoOrganisation::TableComparisons; // 36
constexpr int EarningFormulas = 20;
constexpr int FirstDeductionFormula = 101;
// Years of service sit right after the days column, and the table comparisons compare against
// them.
constexpr int YearsPosition = RefListLayout::DaysPosition + 1;
constexpr int LookupTable = 1;   // the demo folder's table of service years
// Employees are spread over these groups by index.
constexpr int GroupCount = 4;    // the demo folder's staff groups, codes 1..4

// The names of the columns, as a payroll office calls them; formulas name the columns they read.
const std::map<int, const char *> &columnNames()
{
    static const std::map<int, const char *> names = {
        // decree constants
        {6, "حقوق پايه"}, {7, "حق مسكن"}, {8, "حق اولاد"}, {9, "بن كارگري"}, {10, "فوق العاده شغل"},
        {11, "حق جذب"}, {12, "حق سرپرستي"}, {13, "حق تاهل"}, {14, "فوق العاده ويژه"}, {15, "حق مديريت"},
        {16, "حق تخصص"}, {17, "حق سختي كار"}, {18, "حق نوبت كاري"}, {19, "اياب و ذهاب"}, {20, "حق غذا"},
        {21, "حق مسئوليت"}, {22, "فوق العاده محل خدمت"}, {23, "حق كشيك"}, {24, "حق آموزش"}, {25, "حق پست"},
        // table comparisons on the years of service
        {26, "پايه سنوات"}, {27, "ترميم سنوات"}, {28, "حق سابقه"}, {29, "پاداش سنوات"}, {30, "افزايش سنواتي"},
        {31, "حق تجربه"}, {32, "مزد سنوات"}, {33, "رتبه سنوات"}, {34, "ارتقاي سنوات"}, {35, "ذخيره سنوات"},
        // earnings by formula
        {36, "اضافه كار"}, {37, "تعطيل كاري"}, {38, "شب كاري"}, {39, "حق الزحمه"}, {40, "پاداش ماهانه"},
        {41, "كمك هزينه مسكن"}, {42, "كمك هزينه غذا"}, {43, "كمك هزينه اولاد"}, {44, "عيدي ماهانه"}, {45, "بهره وري"},
        {46, "كارانه"}, {47, "حق پژوهش"}, {48, "حق تدريس"}, {49, "حق جلسه"}, {50, "حق مشاوره"},
        {51, "حق كميسيون"}, {52, "فوق العاده اضافي"}, {53, "تفاوت تطبيق"}, {54, "مابه التفاوت"}, {55, "كمك رفاهي"},
        // deductions by formula
        {101, "بيمه تامين اجتماعي"}, {102, "ماليات"}, {103, "بيمه تكميلي"}, {104, "صندوق رفاه"}, {105, "حق عضويت"},
        {106, "پس انداز"}, {107, "صندوق قرض الحسنه"}, {108, "كسر كار"}, {109, "بيمه عمر"}, {110, "تعاوني مصرف"},
        {150, "قسط وام"},
        // base variables
        {191, "روزهاي كاركرد"}, {192, "سنوات خدمت"},
    };
    return names;
}

// An unlisted position gets a fixed prefix followed by its number, so every position has a title.
QString columnName(int position)
{
    const auto name = columnNames().find(position);
    return name != columnNames().end() ? QString::fromUtf8(name->second) : QStringLiteral("ستون ") + QString::number(position);
}

// One planned column: its position, its calculation way, its place in the formula table when it is
// a formula, and the formula body.
struct Column
{
    int position;
    QString state;
    std::optional<int> formula;   // place in Formul_Table
    QString body;
};

std::vector<Column> plannedColumns()
{
    std::vector<Column> columns;
    for (int i = 0; i < DemoOrganisation::DecreeConstants; ++i)
        columns.push_back({FirstDecree + i, CalculationTexts::WayDecreeConstant(), {}, {}});
    for (int i = 0; i < DemoOrganisation::TableComparisons; ++i)
        columns.push_back({FirstTable + i, CalculationTexts::WayTableComparison(), {}, {}});
    int place = 0;
    for (int i = 0; i < EarningFormulas; ++i) {
        const int position = FirstEarningFormula + i;
        // a decree constant and a lower column, and for the first half a higher one, read before it is calculated
        QString body = columnName(FirstDecree + i) + u'+' + columnName(position - 10);
        if (i < EarningFormulas / 2)
            body += u'+' + columnName(position + 10) + QStringLiteral("/2");
        // Formula places start at 1 and follow the earnings, so the first deduction formula has
        // place 21.
        columns.push_back({position, CalculationTexts::WayFormula(), ++place, body});
    }
    // Deduction formula i is 7% of earning column 36 + i, so position 101 reads column 36.
    for (int i = 0; i < DemoOrganisation::Formulas - EarningFormulas; ++i)
        columns.push_back({FirstDeductionFormula + i, CalculationTexts::WayFormula(), ++place,
                           columnName(FirstEarningFormula + i) + QStringLiteral("*7/100")});
    return columns;
}

const char *const FirstNames[] = {"علي", "محمد", "فاطمه", "زهرا", "حسين", "مريم", "رضا", "سارا", "مهدي", "نرگس", "امير", "ليلا", "ژاله", "گلناز", "چنگيز", "پروين"};
// which of the first names are women's, so that each person's sex agrees with the name
constexpr bool WomensName[] = {false, false, true, true, false, true, false, true, false, true, false, true, true, true, false, true};
static_assert(std::size(WomensName) == std::size(FirstNames));
const char *const FathersNames[] = {"علي", "محمد", "حسين", "رضا", "مهدي", "امير", "چنگيز", "عباس"};
const char *const FamilyParts[] = {"احمد", "رضا", "كاظم", "حسين", "محمد", "كريم", "موسو", "صادق", "رحيم", "جعفر", "نور", "اکبر", "قربان", "یزدان", "کيان", "گودرز"};

} // namespace

DemoOrganisation::DemoOrganisation(AppContext context) : m_context(context) {}

bool DemoOrganisation::fill(int employees, const Progress &afterRow)
{
    // The code tables and the columns are each written before the employee write begins, and the
    // employee write's result is fill's result.
    if (!DemoDataFolder(m_context).fillCodeTables() || !addColumns())
        return false;
    return WriteBoundary(m_context.messages).run(m_context.data.base(), [&] { addEmployees(employees, afterRow); });
}

bool DemoOrganisation::addColumns()
{
    Database &base = m_context.data.base();
    const std::vector<Column> columns = plannedColumns();
    return WriteBoundary(m_context.messages).run(base, [&] {
        // Days, years and the loan column get titles but no group settings, because rows write
        // values straight into them.
        for (int position : {RefListLayout::DaysPosition, YearsPosition, LoanColumn})
            ColumnTitleStore::activate(base, position, position, columnName(position));
        for (const Column &column : columns) {
            ColumnTitleStore::activate(base, column.position, column.position, columnName(column.position));
            if (column.formula)
                FormulaTableStore::add(base, {*column.formula, columnName(column.position), column.body});
        }
        for (int group = 1; group <= GroupCount; ++group) {
            // Each group file is synced with the base after the titles are active, then receives
            // one settings record per planned column.
            GroupColumnFile file(m_context.data.paths().groupFile(group));
            file.syncWithBase(base);
            for (const Column &column : columns) {
                GroupColumn settings;
                settings.AutoCode = column.position;
                settings.State = column.state;
                settings.Formul = column.formula;
                if (column.state == CalculationTexts::WayTableComparison()) {
                    settings.Table = LookupTable;
                    settings.CompareTable = YearsPosition;
                } else if (column.formula) {
                    settings.CompareTable = 0;   // no lower limit
                }
                file.writeSettings(settings);
            }
        }
    });
}

void DemoOrganisation::addEmployees(int employees, const Progress &afterRow)
{
    Database &base = m_context.data.base();
    // A fixed seed gives the same people and amounts on every run; draws happen in a fixed order
    // per row, so adding or moving a draw changes every later row.
    QRandomGenerator random(1401);
    DemoOrganisationStore store(base);
    const QString loan = QStringLiteral("وام");
    int32_t grants = 0;
    for (int i = 0; i < employees; ++i) {
        RefListRow row;
        row.AutoCode = i + 1;
        row.HandyCode = FirstEmployee + i;
        const int firstName = random.bounded(int(std::size(FirstNames)));
        row.Name = QString::fromUtf8(FirstNames[firstName]);
        row.Family_Name = QString::fromUtf8(FamilyParts[random.bounded(int(std::size(FamilyParts)))]) + QStringLiteral("ی");
        // Groups cycle 1, 2, 3, 4 by index.
        row.Staff_Code = 1 + i % GroupCount;
        for (int d = 0; d < DecreeConstants; ++d)
            row.setColumn(FirstDecree + d, Amount::fromWhole(d == 0 ? 80000000 + random.bounded(120000000) : 500000 + random.bounded(15000000)));
        // Every tenth employee from i = 0 worked 15 to 29 days; the rest worked 30.
        row.setColumn(RefListLayout::DaysPosition, Amount::fromWhole(i % 10 ? 30 : 15 + random.bounded(15)));
        row.setColumn(YearsPosition, Amount::fromWhole(random.bounded(30)));
        // Even indexes get one grant in LoanColumn, numbered 1, 2, 3 in order. The instalment is a
        // 24th by integer division, so 74,000,000 gives 3,083,333, and the whole amount is the
        // remainder.
        if (i % 2 == 0) {
            ++grants;
            const int64_t granted = 50000000 + random.bounded(200000000);
            store.addGrant(row, {grants, LoanColumn, loan, Amount::fromWhole(granted), Amount::fromWhole(granted / 24)});
            row.grants[0] = grants;
            row.remainders[0] = Amount::fromWhole(granted);
        }
        // The father's name cycles over eight names, the sex follows the drawn first name, and the
        // entry date for i = 13 is 1383/02/01.
        store.addEmployee(row, {QString::fromUtf8(FathersNames[i % std::size(FathersNames)]),
                                WomensName[firstName] ? QStringLiteral("زن") : QStringLiteral("مرد"),
                                QStringLiteral("13%1/%2/01").arg(70 + i % 30).arg(1 + i % 12, 2, 10, QLatin1Char('0'))});
        // The callback receives the number of rows done and the total after each row.
        if (afterRow)
            afterRow(i + 1, employees);
    }
}
