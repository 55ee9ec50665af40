/*
 * Builds the demo organisation one step at a time, using new-code objects, detail forms, group
 * column settings and stores rather than raw rows. The tables at the top hold the content. fill
 * runs the add steps in an order where each step finds what earlier ones wrote: titles before
 * formulas, employees before their photograph, decrees and loans, and loans before the monthly
 * list. Every step creates its own forms and shares only the AppContext held by the object.
 * Employee codes run on from PhotographedEmployee, and grants, decrees and the photograph find
 * employees by that offset.
 */
#include "demo/DemoDataFolder.h"

#include "app/WorkingState.h"
#include "codetables/CodeTableMembers.h"
#include "codetables/DepartmentDetails.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitleNewCode.h"
#include "definitions/DefinitionMembers.h"
#include "definitions/FormulaDefinition.h"
#include "definitions/GroupColumnSettings.h"
#include "demo/DemoOrganisationStore.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "common/Amount.h"
#include "storage/Statement.h"
#include "storage/RefListLayout.h"
#include "app/WriteBoundary.h"
#include "payroll/NewListDate.h"
#include "definitions/LookupTableRows.h"
#include "family/CodeFamilyDetail.h"
#include "family/CodeFamilyNewCode.h"
#include "family/CodeTableStore.h"
#include "family/PictureFile.h"
#include "loans/LoanGrantDetail.h"
#include "loans/LoanTypeDeclare.h"
#include "loans/LoanTypeDetail.h"
#include "common/PersianText.h"
#include "personnel/DecreeAllotment.h"
#include "personnel/DecreeForm.h"
#include "personnel/EmployeeRepository.h"
#include "reports/ReportDefinitionForm.h"
#include "storage/DataLink.h"
#include "transfer/StructureActions.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <span>
#include <tuple>

namespace {

// A code and its text; whether the code is a row code or a column position depends on the array it
// sits in.
struct Named
{
    int code;
    const char *name;
};

// Groups, jobs, places and degrees, by code. Names keep both spellings of yeh and kaf.
const Named Groups[] = {{1, "كارمندان رسمي"}, {2, "کارکنان قراردادی"}, {3, "کارگران روزمزد"}, {4, "مديران"}};
// Employees take a job by their index in People modulo six, so n = 7 gets code 12.
const Named Jobs[] = {{11, "حسابدار"}, {12, "کارشناس اداری"}, {13, "راننده"}, {14, "نگهبان"}, {15, "مدير مالي"}, {16, "تايپيست"}};
// Places cycle by n modulo three, and the birth place uses the next one along.
const Named Places[] = {{21, "دفتر مرکزی تهران"}, {22, "شعبه اصفهان"}, {23, "انبار شيراز"}};
// Degrees cycle by n modulo four.
const Named Degrees[] = {{31, "ديپلم"}, {32, "کاردانی"}, {33, "كارشناسي"}, {34, "کارشناسی ارشد"}};

// The codes double as column positions; addMonthlyList looks them up among the first group's
// active columns to mark them as monthly variables.
const Named MonthlyVariables[] = {{1, "روز ماموريت"}, {2, "ساعت اضافه کار"}};
// Earning positions 6 to 9; the gross formula, both reports and the payslip list them in this
// order.
const Named Earnings[] = {{6, "حقوق پايه"}, {7, "حق مسکن"}, {8, "حق اولاد"}, {9, "بن کارگری"}};
// Deduction positions 101 to 105. 101 and 102 get formulas in every group, 103 to 105 are the
// columns LoanTypes declares, and the deductions total adds all five.
const Named Deductions[] = {{101, "بیمه تامین اجتماعی"}, {102, "ماليات"}, {103, "قسط وام"},
                            {104, "پس انداز کارکنان"}, {105, "قسط وام مسکن"}};
// The totals every payslip prints: gross pay after the earnings, the deductions' total and the
// net pay after the deductions, so each is calculated after what it adds up.
const Named GrossTitle[] = {{100, "جمع حقوق و مزايا"}};
// Registered with the deduction kind in addColumns, as GrossTitle is with the earning kind; their
// codes must stay equal to the header's DeductionsTotalColumn and NetColumn.
const Named TotalTitles[] = {{189, "جمع كسورات"}, {190, "خالص پرداختي"}};
// Short names for the header's total positions, used by the formulas, the transfer structures and
// the report definitions.
constexpr int Gross = DemoDataFolder::GrossColumn, DeductionsTotal = DemoDataFolder::DeductionsTotalColumn, Net = DemoDataFolder::NetColumn;

// Formulas of every group, in position order: column, name, body (names of columns).
struct GroupFormula
{
    // Position entered directly in each group by addTotals; it equals a title code written by
    // addColumns.
    int position;
    // The first group creates the formula under this name, and the other groups select it by the
    // same name.
    const char *name;
    // Refers to columns by the titles addColumns writes, so a title changed there must change here
    // too; 101 reads the gross, and 102 reads the gross and 101.
    const char *body;
};
// Positions ascend 100, 101, 102, 189, 190, so the two deduction formulas follow the gross they
// read and the totals follow all their terms.
const GroupFormula GroupFormulas[] = {
    {Gross, "محاسبه جمع حقوق و مزايا", "حقوق پايه+حق مسکن+حق اولاد+بن کارگری"},
    {101, "بيمه سهم كارمند", "جمع حقوق و مزايا*7/100"},
    {102, "ماليات حقوق", "(جمع حقوق و مزايا-بیمه تامین اجتماعی)*5/100"},
    {DeductionsTotal, "محاسبه جمع كسورات", "بیمه تامین اجتماعی+ماليات+قسط وام+پس انداز کارکنان+قسط وام مسکن"},
    {Net, "محاسبه خالص پرداختي", "جمع حقوق و مزايا-جمع كسورات"},
};

// Loan and savings types: the deduction column and the kind.
const Named LoanTypes[] = {{103, "وام"}, {104, "پس انداز"}, {105, "وام"}};

// Grants: number, employee (from PhotographedEmployee on), type's place, initial amount,
// instalment, remainder.
struct Grant
{
    // HandyCode of the grant.
    int number;
    // Offset added to PhotographedEmployee, so 0 is employee 1001 and 11 is 1012.
    int person;
    // Index into the types in the order addLoans declares them from LoanTypes: 0 is column 103, 1
    // is 104 and 2 is 105.
    int typeIndex;
    // Amounts are plain Latin digits passed to LoanGrantDetail::save as typed; grant 1 leaves
    // 35000000 of 50000000, which is six instalments of 2500000.
    const char *base;
    const char *share;
    const char *remainder;
};
// Every type-1 grant has a base of zero. Person 0 holds grants 1 and 5, so PhotographedGrant is
// one of two loans of that employee.
const Grant Grants[] = {
    {1, 0, 0, "50000000", "2500000", "35000000"},   {2, 1, 1, "0", "1000000", "12000000"},
    {3, 2, 2, "3000000000", "25000000", "2750000000"}, {4, 4, 0, "20000000", "1000000", "8000000"},
    {5, 0, 1, "0", "1500000", "18000000"},          {6, 7, 0, "80000000", "4000000", "64000000"},
    {7, 9, 2, "1500000000", "15000000", "1200000000"}, {8, 11, 1, "0", "800000", "4800000"},
};

// FormulaBody refers to the variable by VariableName, so the two must stay equal.
constexpr int VariableCode = 1;
const char VariableName[] = "ضريب";
// Also the table number LookupTableRows opens; DemoOrganisation uses table 1 for its table
// comparisons.
constexpr int TableCode = 1;
const char TableName[] = "جدول سنوات";
// Each pair fills box 1 and box 2 of one table row, in order; the second row gets 5 and 900000.
const int TableRows[][2] = {{1, 500000}, {5, 900000}, {10, 1500000}, {20, 2500000}};
// fill runs addVariableAndTable before addFormula, so the variable exists when this body is
// tested.
const char FormulaBody[] = "ضريب*250000";

// The first group's decree constants (positions), and two decrees of its employees with their
// base amounts in those columns, in the same order.
const int DecreeColumns[] = {6, 7, 9};
struct Decree
{
    // Decree numbers are given in array order from FirstDecree: 1001 gets 1, 1005 gets 2 and 1012
    // gets 10. Employees 1009 and 1011 get no decree.
    int32_t employee;
    // The type and the body are the only entry fields taken from here; the rest come from the
    // form's own decree.
    const char *type;
    const char *body;
    // One amount per DecreeColumns entry, in the same order, written with thousands separators as
    // typed into the form slots.
    const char *amounts[3];
};
const Decree Decrees[] = {
    {1001, "استخدام رسمي", "به موجب اين حكم از تاريخ اجرا به سمت حسابدار در دفتر مرکزی منصوب ميشويد.",
     {"185,000,000", "9,000,000", "14,000,000"}},
    {1005, "ارتقاي گروه", "با توجه به سوابق خدمت، گروه شغلي شما يک رتبه ارتقا مييابد.", {"142,500,000", "9,000,000", "14,000,000"}},
    {1002, "قرارداد سالانه", "به موجب اين قرارداد از تاريخ اجرا به مدت يك سال به كار گمارده ميشويد.", {"118,000,000", "9,000,000", "14,000,000"}},
    {1003, "قرارداد روزمزد", "دستمزد روزانه شما از تاريخ اجرا به شرح زير تعيين ميشود.", {"96,000,000", "9,000,000", "14,000,000"}},
    {1004, "انتصاب", "از تاريخ اجرا به سمت مدير مالي منصوب ميشويد.", {"240,000,000", "12,000,000", "14,000,000"}},
    {1006, "ترميم حقوق", "حقوق شما از تاريخ اجرا به شرح زير ترميم ميشود.", {"121,500,000", "9,000,000", "14,000,000"}},
    {1007, "قرارداد روزمزد", "دستمزد روزانه شما از تاريخ اجرا به شرح زير تعيين ميشود.", {"99,000,000", "9,000,000", "14,000,000"}},
    {1008, "انتصاب", "از تاريخ اجرا به سمت مدير داخلي منصوب ميشويد.", {"225,000,000", "12,000,000", "14,000,000"}},
    {1010, "قرارداد سالانه", "به موجب اين قرارداد از تاريخ اجرا به مدت يك سال به كار گمارده ميشويد.", {"124,000,000", "9,000,000", "14,000,000"}},
    {1012, "انتصاب", "از تاريخ اجرا به سمت مدير فروش منصوب ميشويد.", {"218,000,000", "12,000,000", "14,000,000"}},
};

// Name, family name, father's name, sex (true: woman).
struct Person
{
    const char *name;
    const char *family;
    const char *father;
    // Chooses which of the two Sex texts addEmployees writes.
    bool woman;
};
// Each row becomes one employee, from code 1001 to 1032, and the row count is employeeCount. The
// fifth and sixth rows differ only in the spelling of yeh and kaf, giving two employees whose
// names look alike.
const Person People[] = {
    {"پروين", "پاکزاد", "حسين", true},       {"چنگيز", "چمنی", "عباس", false},
    {"ژاله", "ژيان", "محمود", true},          {"گلناز", "گودرزی", "رضا", true},
    {"علي", "كاظمي", "مهدي", false},          {"علی", "کاظمی", "مهدی", false},
    {"محمد", "احمدی", "جواد", false},         {"فاطمه", "رضايي", "اكبر", true},
    {"زهرا", "محمدی", "قاسم", true},          {"حسين", "حسيني", "يوسف", false},
    {"مريم", "كريمي", "ناصر", true},          {"رضا", "موسوی", "کریم", false},
    {"سارا", "صادقی", "بهروز", true},         {"مهدي", "رحيمي", "عزيز", false},
    {"نرگس", "جعفری", "سعيد", true},          {"امير", "نوری", "فرهاد", false},
    {"ليلا", "اکبری", "منصور", true},         {"سعيد", "قربانی", "ابراهيم", false},
    {"شيرين", "یزدانی", "داود", true},         {"بهرام", "کيانی", "نادر", false},
    {"کاوه", "پورمحمدی", "هوشنگ", false},     {"گیتی", "چراغی", "پرویز", true},
    {"یاسر", "ژولیده", "حمید", false},         {"پريسا", "گرجی", "کامران", true},
    {"حميد", "ملكي", "مجيد", false},          {"مينا", "مَلِکی", "اصغر", true},
    {"جواد", "طاهری", "صمد", false},          {"آرش", "آقایی", "بیژن", false},
    {"الهام", "عسگری", "مسعود", true},        {"کيوان", "يگانه", "رحیم", false},
    {"هانيه", "ولی‌زاده", "تقی", true},        {"بابک", "شريفي", "نعمت", false},
};

// The literals in this file are UTF-8, so every table text passes through here on its way into a
// QString.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// A new row of a family member under code, then its detail boxes as given (others as created).
bool addRow(AppContext &context, const CodeFamilyMember &member, Database &db, int code,
            const CodeFamilyDetail::Texts &typed)
{
    // Accepting the code creates the row; any outcome other than Accepted ends the call with false
    // before a detail form is opened.
    CodeFamilyNewCode newCode(member, db, context.data.paths(), context.messages);
    if (newCode.accept(QString::number(code)) != NewCodeLogic::Outcome::Accepted)
        return false;
    CodeTableStore rows(db, member.table);
    CodeFamilyDetail detail(member.detail, rows, context.messages, newCode.acceptedKey());
    // Starts from the texts the row was created with, so only the keys in typed change; a key not
    // present yet is inserted by operator[].
    CodeFamilyDetail::Texts texts = detail.texts();
    for (auto it = typed.begin(); it != typed.end(); ++it)
        texts[it.key()] = it.value();
    return detail.save(texts);
}

// Detail form boxes are keyed by name, so box(3) is Text3.
QString box(int n) { return QStringLiteral("Text%1").arg(n); }

// A head-and-shoulders drawing of photo proportions (3:4).
QImage portrait()
{
    // 150 by 200 pixels gives the 3:4 photo proportions.
    QImage image(150, 200, QImage::Format_RGB32);
    image.fill(QColor(0xc8, 0xd8, 0xe8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2f, 0x4f, 0x6f));
    // The ellipse reaches 250 pixels down in a 200-pixel image, so it is clipped and only its
    // upper part shows as shoulders.
    painter.drawEllipse(QRectF(20, 130, 110, 120));   // shoulders
    painter.setBrush(QColor(0xe0, 0xb8, 0x98));
    painter.drawEllipse(QRectF(45, 45, 60, 75));      // face
    painter.setBrush(QColor(0x3a, 0x2a, 0x20));
    // Angles are in sixteenths of a degree, so a span of 180 * 16 draws the upper half of the
    // ellipse over the top of the face.
    painter.drawChord(QRectF(42, 38, 66, 50), 0, 180 * 16); // hair
    return image;
}

} // namespace

// A function-local static is built on first use and keeps the returned reference valid after the
// call.
const QString &DemoDataFolder::formulaName()
{
    static const QString name = QStringLiteral("حق اولاد گروه");
    return name;
}

// The context is held by value and passed to every form and settings object the steps create.
DemoDataFolder::DemoDataFolder(AppContext context) : m_context(context) {}

// Equals 32, the number of rows in People.
int DemoDataFolder::employeeCount() const { return int(std::size(People)); }

// Each step needs what earlier steps wrote: addPhotograph loads employee 1001 made by
// addEmployees, decrees and loans look employees up, addLetterhead draws the department name from
// addCodeTables, and the formulas read titles from addColumns. The chain stops at the first false.
bool DemoDataFolder::fill()
{
    // the grants come before the list, so that its deductions hold their instalments
    return addCodeTables() && addColumns() && addVariableAndTable() && addFormula() && addTotals() && addEmployees()
        && addPhotograph() && addLetterhead() && addDecrees() && addLoans() && addMonthlyList() && addTransferStructures()
        && addReportDefinitions() && addPayslipDefinition();
}

bool DemoDataFolder::fillCodeTables()
{
    // DemoOrganisation::fill calls this and then writes its own columns.
    return addCodeTables() && addVariableAndTable();
}

bool DemoDataFolder::addMonthlyList()
{
    // the first group's monthly variables are typed in the correction window
    GroupColumnSettings settings(m_context);
    // The group name is trimmed on the right before it is matched; Groups[0] is staff group 1.
    if (!settings.selectGroup(PersianText::trimmedRight(text(Groups[0].name))))
        return false;
    // A column counts when its HandyCode is a monthly-variable code and it is active; its AutoCode
    // is the position entered below.
    std::vector<int> positions;
    for (const GroupColumn &column : settings.columns())
        for (const Named &variable : MonthlyVariables)
            if (column.HandyCode == variable.code && column.Activity)
                positions.push_back(column.AutoCode);
    for (int position : positions) {
        settings.enterColumn(position);
        QString keyColumn;
        // keyColumn is an out-argument whose value this step does not read.
        settings.save(GroupColumnSettings::MonthlyVariable, QString(), keyColumn, QStringLiteral("0"));
    }
    // every demo employee worked the whole month: decree constants are prorated by these days
    Database &base = m_context.data.base();
    // The write runs inside WriteBoundary, which reports through the messages; a false result ends
    // the step before the list is made.
    const bool daysWritten = WriteBoundary(m_context.messages).run(base, [&] {
        DemoOrganisationStore::setColumnOfEveryone(base, RefListLayout::DaysPosition, Amount::fromWhole(30));
    });
    if (!daysWritten)
        return false;
    // The proposed year and month come from the last history entry and today's date in the working
    // state, and the list is made with the same 30 days written above.
    const NewListDate date(HistoryStore::last(base), m_context.state.TodayYear, m_context.state.TodayMonth);
    return MonthListCreation(m_context).create(int(date.proposedYearValue()), date.proposedMonthValue(), 30);
}

bool DemoDataFolder::addCodeTables()
{
    Database &base = m_context.data.base();
    // Groups go first; their codes 1 to 4 are the staff groups that employees, group settings and
    // DemoOrganisation refer to later.
    for (const Named &group : Groups)
        if (!addRow(m_context, CodeTableMembers::staffGroups(), base, group.code,
                    {{box(1), text(group.name)}}))
            return false;
    // Spans let one loop cover the three tables, whose rows fill only box 1.
    const std::pair<const CodeFamilyMember &, std::span<const Named>> tables[] = {
        {CodeTableMembers::jobs(), Jobs}, {CodeTableMembers::places(), Places}, {CodeTableMembers::educationDegrees(), Degrees}};
    for (const auto &[member, rows] : tables)
        for (const Named &row : rows)
            if (!addRow(m_context, member, base, row.code, {{box(1), text(row.name)}}))
                return false;
    DepartmentDetails department(m_context);
    // Loading first keeps any department field not set below at its current value.
    std::array<QString, DepartmentDetails::FieldCount> values = department.load();
    values[DepartmentStore::Name] = QStringLiteral("شرکت صنایع غذایی گلستان");
    values[DepartmentStore::Activity] = QStringLiteral("توليد مواد غذايي");
    values[DepartmentStore::Manager] = QStringLiteral("مهندس کامران پژوهنده");
    values[DepartmentStore::Calculator] = QStringLiteral("ژاله ژيان");
    values[DepartmentStore::Address] = QStringLiteral("تهران، خيابان ولیعصر، کوچه گلها، پلاک ۱۲");
    values[DepartmentStore::IdNumber] = QStringLiteral("۱۰۱۰۲۳۴۵۶۷۸");
    return department.save(values);
}

bool DemoDataFolder::addColumns()
{
    Database &base = m_context.data.base();
    CodeTableStore titles(base, DefinitionMembers::columnTitles().table);
    // Gross is registered with the earning kind and the two totals with the deduction kind, after
    // the plain columns; each code becomes the number that settings later enter as a position.
    const std::pair<const ColumnKind &, std::span<const Named>> kinds[] = {
        {ColumnKinds::variables(), MonthlyVariables}, {ColumnKinds::earnings(), Earnings}, {ColumnKinds::deductions(), Deductions},
        {ColumnKinds::earnings(), GrossTitle}, {ColumnKinds::deductions(), TotalTitles}};
    for (const auto &[kind, columns] : kinds)
        for (const Named &column : columns) {
            // A new-code object is created for each column, as in addRow, but it is bound to the
            // column kind rather than a family member; the title goes into box 1.
            ColumnTitleNewCode newCode(kind, base, m_context.messages);
            if (newCode.accept(QString::number(column.code)) != NewCodeLogic::Outcome::Accepted)
                return false;
            CodeFamilyDetail detail(DefinitionMembers::columnTitles().detail, titles, m_context.messages, newCode.acceptedKey());
            CodeFamilyDetail::Texts texts = detail.texts();
            texts[box(1)] = text(column.name);
            if (!detail.save(texts))
                return false;
        }
    return true;
}

bool DemoDataFolder::addVariableAndTable()
{
    Database &base = m_context.data.base();
    // Box 2 of the variable is set to 3, and its other boxes keep their created values.
    if (!addRow(m_context, DefinitionMembers::variables(), base, VariableCode, {{box(1), text(VariableName)}, {box(2), QStringLiteral("3")}}))
        return false;
    if (!addRow(m_context, DefinitionMembers::lookupTables(), base, TableCode,
                {{box(1), text(TableName)}, {box(2), QStringLiteral("پايه سنوات بر حسب سال خدمت")}}))
        return false;
    // The table's rows are kept in the file LookupTableRows opens for table 1, so a separate
    // CodeTableStore is built over table.file().
    LookupTableRows table(m_context.data.paths(), TableCode, m_context.messages);
    if (!table.isOpen())
        return false;
    CodeTableStore rows(table.file(), DefinitionMembers::lookupRows().table);
    for (const auto &row : TableRows) {
        // addRow returns the new row's key, or nothing when it cannot add one, and nothing ends
        // the step.
        const std::optional<int64_t> key = table.addRow();
        if (!key)
            return false;
        CodeFamilyDetail detail(DefinitionMembers::lookupRows().detail, rows, m_context.messages, *key);
        if (!detail.save({{box(1), QString::number(row[0])}, {box(2), QString::number(row[1])}}))
            return false;
    }
    return true;
}

namespace {

// A formula given to the column the settings stand on, as the clerk does from the
// column-calculation window: a new formula, or one another group already made, chosen by name.
bool assignFormula(AppContext &context, GroupColumnSettings &settings, const QString &name, const QString &body, bool makeNew)
{
    // The position is read first so the column can be entered again afterwards to check the
    // result.
    const int position = settings.currentPosition();
    FormulaDefinition formula(context, settings.file(), position);
    formula.open();
    bool chosen = true;
    // A new formula needs a non-negative result from newFormula; when reusing, select's result is
    // not checked, so chosen stays true and the test and save decide.
    if (makeNew)
        chosen = formula.newFormula() >= 0;
    else
        formula.select(name);
    // A false result from test means the body passed, and only then are the name and body saved.
    const bool saved = chosen && !formula.test(body) && formula.save(name, body);
    if (!saved)
        return false;
    // The formula is marked as assigned before the column's way is saved as Formula.
    settings.formulaAssigned();
    QString keyColumn;
    settings.save(GroupColumnSettings::Formula, QString(), keyColumn, QStringLiteral("0"));
    // Entering the column again reloads its view; success requires the saved way to read back as
    // Formula.
    settings.enterColumn(position);
    return settings.view().way == GroupColumnSettings::Formula;
}

} // namespace

bool DemoDataFolder::addFormula()
{
    GroupColumnSettings settings(m_context);
    // Only the first group, FormulaGroup, gets this formula.
    if (!settings.selectGroup(PersianText::trimmedRight(text(Groups[0].name))))
        return false;
    // Searches the active columns for HandyCode FormulaColumnCode; the last match wins, and no
    // match leaves -1 and fails the step.
    int position = -1;
    for (const GroupColumn &column : settings.columns())
        if (column.HandyCode == FormulaColumnCode && column.Activity)
            position = column.AutoCode;
    if (position < 0)
        return false;
    settings.enterColumn(position);
    // makeNew is true because no other group has this formula to choose.
    return assignFormula(m_context, settings, formulaName(), text(FormulaBody), true);
}

bool DemoDataFolder::addTotals()
{
    GroupColumnSettings settings(m_context);
    // Only the first group's pass creates formulas; later groups select each one by name, so the
    // four groups share five formulas.
    bool first = true;
    for (const Named &group : Groups) {
        if (!settings.selectGroup(PersianText::trimmedRight(text(group.name))))
            return false;
        for (const GroupFormula &planned : GroupFormulas) {
            // Positions are entered directly, unlike the HandyCode lookup in addFormula.
            settings.enterColumn(planned.position);
            // the first group makes each formula, the others choose it by name
            if (!assignFormula(m_context, settings, text(planned.name), text(planned.body), first))
                return false;
        }
        first = false;
    }
    return true;
}

bool DemoDataFolder::addLetterhead()
{
    // The organisation's name on a plain band, of the proportions of the logo boxes beside
    // report headings (about 2:1), and a faint background of the same.
    DepartmentDetails department(m_context);
    // Field 0 of the loaded department values is the text drawn on both images.
    const QString name = department.load()[0];
    // The temporary directory and its two drawings are removed when scratch goes out of scope at
    // the end of this function.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const auto drawn = [&](const QString &file, QSize size, QColor band, QColor ink, int fontSize) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The band covers the middle three quarters of the height; for the 480 by 240 letterhead
        // it starts at 30 and is 180 high.
        const QRect bandRect(0, size.height() / 8, size.width(), size.height() * 3 / 4);
        painter.fillRect(bandRect, band);
        QFont font = painter.font();
        font.setPixelSize(fontSize);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(ink);
        painter.setLayoutDirection(Qt::RightToLeft);
        // The text is inset by a sixteenth of the width on each side (30 pixels at 480 wide) and
        // wraps inside the band, laid out right to left.
        painter.drawText(bandRect.adjusted(size.width() / 16, 0, -size.width() / 16, 0), Qt::AlignCenter | Qt::TextWordWrap, name);
        painter.end();
        const QString path = scratch.filePath(file);
        // An empty path means the save failed; the return line checks both drawings before
        // replacing any logo.
        return image.save(path, "JPG") ? path : QString();
    };
    const QString head = drawn(QStringLiteral("head.jpg"), QSize(480, 240), QColor(0x1f, 0x4e, 0x79), Qt::white, 44);
    // A pale band with ink close to it makes the name faint; at 800 by 1100 the band starts at 137
    // and is 825 high.
    const QString back = drawn(QStringLiteral("back.jpg"), QSize(800, 1100), QColor(0xf4, 0xf7, 0xfb), QColor(0xe2, 0xe8, 0xf0), 64);
    return !head.isEmpty() && !back.isEmpty() && department.replaceLogo(DepartmentDetails::Logo::Letterhead, head)
        && department.replaceLogo(DepartmentDetails::Logo::Background, back);
}

bool DemoDataFolder::addEmployees()
{
    EmployeeRepository employees(m_context.data.base());
    int n = 0;
    for (const Person &person : People) {
        // Codes run on from PhotographedEmployee, so row n of People is employee 1001 + n, and
        // grants and decrees rely on this.
        const int32_t code = PhotographedEmployee + n;
        std::optional<EmployeeRecord> record = employees.create(code);
        if (!record)
            return false;
        // Group, job and place cycle by n over their tables; n = 5 gets group 2, job 16 and place
        // 23.
        const Named &group = Groups[n % std::size(Groups)];
        const Named &job = Jobs[n % std::size(Jobs)];
        const Named &place = Places[n % std::size(Places)];
        record->Name = text(person.name);
        record->Family_Name = text(person.family);
        record->Father_Name = text(person.father);
        record->Sex = person.woman ? QStringLiteral("زن") : QStringLiteral("مرد");
        // When n % 3 is zero, for every third employee from n = 0, the second text and no children
        // are written; the others get the first text and n % 4 children, so n = 5 has one and n =
        // 4 has none.
        record->Married = n % 3 ? QStringLiteral("متاهل") : QStringLiteral("مجرد");
        record->Children = n % 3 ? n % 4 : 0;
        record->ID_Number = QString::number(1200 + n * 37);
        // Dates use the 13yy/mm/dd form with the month and day zero-padded; n = 5 gives
        // 1345/06/06.
        record->Birth_Date = QStringLiteral("13%1/%2/%3").arg(40 + n % 40).arg(1 + n % 12, 2, 10, QLatin1Char('0')).arg(1 + n % 28, 2, 10, QLatin1Char('0'));
        // The birth place is the last space-separated word of the next place's name.
        record->Birth_Place = text(Places[(n + 1) % std::size(Places)].name).section(QLatin1Char(' '), -1);
        // For n = 5 the entry date is 1375/02/01: year 70 + 5, month 1 + 25 % 12.
        record->Entry_Date = QStringLiteral("13%1/%2/01").arg(70 + n % 30).arg(1 + (n * 5) % 12, 2, 10, QLatin1Char('0'));
        record->Staff_Code = group.code;
        record->Staff_Name = text(group.name);
        record->Job_Code = job.code;
        record->Job_Name = text(job.name);
        record->Place_Code = place.code;
        record->Place_Name = text(place.name);
        record->Education_Degree = text(Degrees[n % std::size(Degrees)].name);
        record->Education_Course = n % 2 ? QStringLiteral("حسابداری") : QStringLiteral("مديريت");
        record->InsuranceNumber = QString::number(4500000 + n * 113);
        // 64-bit literals keep 3100000000 + n * 104729 from overflowing int.
        record->Flow_Number = QString::number(3100000000LL + n * 104729LL);   // the bank account
        // n = 5 gives 021-88103655.
        record->Phone_Number = QStringLiteral("021-88%1").arg(100000 + n * 731);
        record->Address = QStringLiteral("تهران، خيابان %1").arg(text(Places[n % std::size(Places)].name));
        if (!employees.save(*record))
            return false;
        ++n;
    }
    return true;
}

bool DemoDataFolder::addPhotograph()
{
    QTemporaryDir scratch;
    // filePath is taken before validity is checked, but the path is used only after isValid
    // succeeds, because the condition below short-circuits.
    const QString drawn = scratch.filePath(QStringLiteral("portrait.jpg"));
    if (!scratch.isValid() || !portrait().save(drawn, "JPG")
        || !PictureFile::install(drawn, m_context.data.paths().employeePicture(PhotographedEmployee)))
        return false;
    EmployeeRepository employees(m_context.data.base());
    std::optional<EmployeeRecord> record = employees.load(PhotographedEmployee);
    if (!record)
        return false;
    // The Picture flag is set only after the file is in place.
    record->Picture = true;
    return employees.save(*record);
}

bool DemoDataFolder::addDecrees()
{
    GroupColumnSettings settings(m_context);
    // Every group gets positions 6, 7 and 9 as decree constants before any decree is made, so each
    // decree form shows three slots.
    for (const Named &group : Groups) {
        if (!settings.selectGroup(PersianText::trimmedRight(text(group.name))))
            return false;
        for (int position : DecreeColumns) {
            settings.enterColumn(position);
            QString keyColumn;
            settings.save(GroupColumnSettings::DecreeConstant, QString(), keyColumn, QString());
        }
    }
    // Decree numbers are consecutive from FirstDecree, so the first decree, for 1001, is number 1.
    int64_t number = FirstDecree;
    for (const Decree &decree : Decrees) {
        DecreeAllotment allotment(m_context, decree.employee);
        if (allotment.accept(QString::number(number)) != NewCodeLogic::Outcome::Accepted)
            return false;
        DecreeForm form(m_context);
        // The form must show exactly as many slots as DecreeColumns, because the amounts are
        // matched to slots by order.
        if (!form.open(number) || form.decreeSlots().shown().size() != std::size(DecreeColumns))
            return false;
        const DecreeRecord &shown = form.decree();
        // The entry keeps the children, marital state, names and date as the form shows them and
        // replaces only the type and body; the slot texts start empty and receive the three
        // amounts.
        DecreeForm::Entry entry{QString::number(shown.Childs), shown.Married, shown.Staff_Name, shown.Job_Name,
                                shown.Place_Name, shown.Educate_Name, text(decree.type), shown.DoDate, text(decree.body), {}};
        for (const char *amount : decree.amounts)
            entry.slotTexts << text(amount);
        if (!form.save(entry))
            return false;
        ++number;
    }
    return true;
}

bool DemoDataFolder::addLoans()
{
    LoanTypeDeclare declare(m_context);
    // Types are declared in LoanTypes order, which fixes the type indexes the grants use.
    for (const Named &loanType : LoanTypes) {
        const std::optional<LoanType> added = declare.newType();
        if (!added)
            return false;
        LoanTypeDetail detail(m_context, *added, true);
        // The deduction code is turned into the detail's column index before it is chosen.
        detail.chooseColumn(detail.columnIndexOf(loanType.code));
        if (!detail.save(text(loanType.name)))
            return false;
    }
    for (const Grant &grant : Grants) {
        // The placeholder carries only the number and today's date; the rest comes through
        // chooseType, lookUpEmployee and save.
        LoanGrant placeholder;
        placeholder.HandyCode = grant.number;
        placeholder.Date = m_context.state.TodayText;
        LoanGrantDetail detail(m_context, placeholder, true);
        detail.chooseType(grant.typeIndex);
        // The employee is looked up by code text, 1001 plus the person offset; a failed lookup
        // skips the save and fails the step.
        if (!detail.lookUpEmployee(QString::number(PhotographedEmployee + grant.person))
            || !detail.save(QString::fromLatin1(grant.base), QString::fromLatin1(grant.share), QString::fromLatin1(grant.remainder)))
            return false;
    }
    return true;
}

bool DemoDataFolder::addTransferStructures()
{
    StructureActions actions(m_context);
    // create writes the new key here, and each call overwrites it, so the structures are found
    // again by number instead.
    int64_t key = 0;
    if (actions.create(QString::number(BankMelliStructure), TransferKind::BankMelli, &key) != StructureActions::NewCodeResult::Added
        || actions.create(QString::number(InsuranceStructure), TransferKind::Insurance, &key) != StructureActions::NewCodeResult::Added)
        return false;
    std::optional<TransferStructure> melli = TransferStructures::find(m_context.data.base(), BankMelliStructure);
    std::optional<TransferStructure> insurance = TransferStructures::find(m_context.data.base(), InsuranceStructure);
    if (!melli || !insurance)
        return false;
    melli->name = QStringLiteral("حقوق ماهانه - بانك ملي");
    // The bank settings pay the Net column, with fixed texts and a false flag.
    melli->bank = {QStringLiteral("0120"), QStringLiteral("04567"), QStringLiteral("00123"), QStringLiteral("1"), Net, false};
    insurance->name = QStringLiteral("ليست بيمه تامين اجتماعي");
    // days, wage and housing, the gross as included and total pay, the employee's 7% share
    insurance->insurance = {RefListLayout::DaysPosition, 0, 6, 7, Gross, Gross, 101, 0, 0, QStringLiteral("23")};
    if (!actions.save(*melli) || !actions.save(*insurance))
        return false;
    // one structure of each other bank kind, paying the same column into current accounts
    const std::tuple<int, TransferKind, const char *> banks[] = {{SibaStructure, TransferKind::Siba, "حقوق ماهانه - سيبا"},
                                                                  {MellatStructure, TransferKind::Mellat, "حقوق ماهانه - بانك ملت"},
                                                                  {TejaratStructure, TransferKind::Tejarat, "حقوق ماهانه - بانك تجارت"}};
    for (const auto &[code, kind, name] : banks) {
        if (actions.create(QString::number(code), kind, &key) != StructureActions::NewCodeResult::Added)
            return false;
        std::optional<TransferStructure> bank = TransferStructures::find(m_context.data.base(), code);
        if (!bank)
            return false;
        bank->name = QString::fromUtf8(name);
        // Copies the first bank's settings, including the Net column, into each further bank kind.
        bank->bank = melli->bank;
        if (!actions.save(*bank))
            return false;
    }
    return true;
}

bool DemoDataFolder::addReportDefinitions()
{
    // A two-part report of earnings and deductions with the gross, deductions and net, and a
    // one-part report of the earnings, printed in portrait.
    struct Report
    {
        const char *name;
        bool twoParts;
    };
    CodeTableStore rows(m_context.data.base(), ReportDefinitionForm::listMember().table);
    // The first report has an earnings part and a deductions part; the second has only the
    // earnings part.
    for (const Report &report : {Report{"ليست حقوق و کسور", true}, Report{"ليست مزايا", false}}) {
        const std::optional<int64_t> number = ReportDefinitionForm::create(rows, m_context.messages);
        if (!number)
            return false;
        ReportDefinitionForm form(rows, m_context.messages, *number);
        ReportDefinitionForm::Texts texts = form.texts();
        texts[box(1)] = text(report.name);
        texts[box(2)] = text(report.name);
        texts[QStringLiteral("Check4")] = QStringLiteral("0");   // no personal details
        texts[QStringLiteral("Check5")] = report.twoParts ? QStringLiteral("1") : QStringLiteral("0");
        texts[QStringLiteral("Check6")] = QStringLiteral("0");   // ordinary paper
        texts[box(3)] = QStringLiteral("مزايا");
        texts[box(4)] = QStringLiteral("کسور");
        // Slots are numbered from 0 inside each list, so Text5(0) holds 6 and Text5(3) holds 9;
        // Text6 starts again at 0 for the deductions.
        int slot = 0;
        for (const Named &column : Earnings)
            texts[QStringLiteral("Text5(%1)").arg(slot++)] = QString::number(column.code);
        slot = 0;
        if (report.twoParts)
            for (const Named &column : Deductions)
                texts[QStringLiteral("Text6(%1)").arg(slot++)] = QString::number(column.code);
        // Only the two-part report fills boxes 9 to 11 with the gross, the deductions total and
        // the net.
        if (report.twoParts) {
            texts[box(9)] = QString::number(Gross);
            texts[box(10)] = QString::number(DeductionsTotal);
            texts[box(11)] = QString::number(Net);
        }
        // Two signature pairs: a title in Text7 and a name in Text8 at the same index.
        texts[QStringLiteral("Text7(0)")] = QStringLiteral("حسابدار");
        texts[QStringLiteral("Text8(0)")] = QStringLiteral("ژاله ژيان");
        texts[QStringLiteral("Text7(1)")] = QStringLiteral("مدير عامل");
        texts[QStringLiteral("Text8(1)")] = QStringLiteral("مهندس کامران پژوهنده");
        if (!form.save(texts))
            return false;
    }
    return true;
}

bool DemoDataFolder::addPayslipDefinition()
{
    using Kind = ReportDefinitionForm::Kind;
    // The payslip kind uses its own list member and table, and it is created and opened with the
    // same Kind.
    CodeTableStore rows(m_context.data.base(), ReportDefinitionForm::listMember(Kind::Payslip).table);
    const std::optional<int64_t> number = ReportDefinitionForm::create(rows, m_context.messages, Kind::Payslip);
    if (!number)
        return false;
    ReportDefinitionForm form(rows, m_context.messages, *number, Kind::Payslip);
    ReportDefinitionForm::Texts texts = form.texts();
    texts[QStringLiteral("Text2")] = QStringLiteral("فيش حقوق ماهانه");
    texts[QStringLiteral("Text1")] = QStringLiteral("با صرفه جويي در مصرف انرژي، آينده را روشن نگه داريم");
    // Uses the same slot layout as the two-part report: earnings in Text5(k), deductions in
    // Text6(k) and totals in Text9 to Text11.
    for (int k = 0; k < int(std::size(Earnings)); ++k)
        texts[QStringLiteral("Text5(%1)").arg(k)] = QString::number(Earnings[k].code);
    for (int k = 0; k < int(std::size(Deductions)); ++k)
        texts[QStringLiteral("Text6(%1)").arg(k)] = QString::number(Deductions[k].code);
    texts[QStringLiteral("Text9")] = QString::number(Gross);
    texts[QStringLiteral("Text10")] = QString::number(DeductionsTotal);
    texts[QStringLiteral("Text11")] = QString::number(Net);
    return form.save(texts);
}
