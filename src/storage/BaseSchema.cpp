/*
 * Describes every base table as a TableDef, that is, a name, its fields in fixed order and its
 * indexes. Small builders put together the repeated shapes: code tables, scanner state tables and
 * print work tables. buildTables collects them all in one list. tables() builds that list afresh
 * on each call for create(). table() keeps one built copy for lookups by name. seed() hands the
 * filling of rows to BaseSeed.
 */
#include "storage/BaseSchema.h"

#include "storage/BaseSeed.h"
#include "storage/Database.h"
#include "storage/SharedTables.h"
#include "storage/StorageError.h"

namespace BaseSchema {

namespace {

using T = FieldDef::Type;

// Shorthand makers for one field each: integer, amount, text and boolean.
FieldDef I(const char *name) { return {QString::fromLatin1(name), T::Integer}; }
FieldDef A(const char *name) { return {QString::fromLatin1(name), T::Amount}; }
FieldDef S(const char *name) { return {QString::fromLatin1(name), T::Text}; }
FieldDef B(const char *name) { return {QString::fromLatin1(name), T::Boolean}; }

// Names the index TABLE_FIELD; for example, ("Employee", "HandyCode") gives Employee_HandyCode.
// The index is unique on that one field.
IndexDef uniqueIndex(const char *table, const char *field)
{
    return {QString::fromLatin1(table) + u'_' + QString::fromLatin1(field), {QString::fromLatin1(field)}, true};
}

// A code table holds AutoCode, HandyCode and Name, with HandyCode unique. When withSign is set,
// Sign is added last, at ordinal 3.
TableDef codeTable(const char *name, bool withSign)
{
    TableDef table{QString::fromLatin1(name), {I("AutoCode"), I("HandyCode"), S("Name")}, {uniqueIndex(name, "HandyCode")}};
    if (withSign)
        table.fields.push_back(S("Sign"));
    return table;
}

// AutoCode followed by C1..C10 gives 11 columns: one state plus ten character-class cells.
// BaseSeed's 11-parameter insert fills exactly these.
TableDef stateTable(const char *name)
{
    TableDef table{QString::fromLatin1(name), {I("AutoCode")}, {}};
    TableSchema::appendNumbered(table.fields, QStringLiteral("C"), 1, 10, T::Integer);
    return table;
}

TableDef jobSetup()
{
    // Ordinals 0..12 are named fields; decree values for positions 1..190 start at ordinal 13.
    TableDef table{QStringLiteral("JobSetup"),
                   {I("HandyCode"), I("AutoCode"), I("EmployeeCode"), S("Date"), S("DoDate"), S("Name"),
                    S("Family_Name"), I("Staff_Code"), S("Staff_Name"), I("Job_Code"), S("Job_Name"),
                    I("Place_Code"), S("Place_Name")},
                   {uniqueIndex("JobSetup", "HandyCode"), {QStringLiteral("JobSetup_EmployeeCode"), {QStringLiteral("EmployeeCode")}, false}}};
    // C1 lands at ordinal 13, so Cn is at 12+n and C190 at 202. The six trailing fields therefore
    // start at ordinal 203.
    TableSchema::appendNumbered(table.fields, QStringLiteral("C"), 1, 190, T::Amount);
    for (const FieldDef &field : {I("Educate_Code"), S("Educate_Name"), I("Childs"), S("Married"), S("SetupType"), S("SetupDiscribe")})
        table.fields.push_back(field);
    return table;
}

TableDef report()
{
    // HF1..HF32 are fields 15..46 and HS1..HS24 fields 47..70.
    TableDef table{QStringLiteral("REPORT"),
                   {I("AutoNumber"), S("Name"), S("Title"), B("List_Date"), B("Report_Date"), B("IDNumber"),
                    B("Employee_ID"), B("Multi_Parts"), B("Multi_Sum_Column"), S("Title_Part1"), S("Title_Part2"),
                    I("Part_Sum1"), I("PArt_Sum2"), I("Remained")},
                   {}};
    // With 14 named fields ahead of them, HF1 is at ordinal 14. That is field 15 when counted from
    // 1.
    TableSchema::appendNumbered(table.fields, QStringLiteral("HF"), 1, 32, T::Integer);
    TableSchema::appendNumbered(table.fields, QStringLiteral("HS"), 1, 24, T::Integer);
    // The ENDT, ENDN, EndSumT and EndSumV groups of four follow HS24, in this order.
    TableSchema::appendNumbered(table.fields, QStringLiteral("ENDT"), 1, 4, T::Text);
    TableSchema::appendNumbered(table.fields, QStringLiteral("ENDN"), 1, 4, T::Text);
    TableSchema::appendNumbered(table.fields, QStringLiteral("EndSumT"), 1, 4, T::Text);
    TableSchema::appendNumbered(table.fields, QStringLiteral("EndSumV"), 1, 4, T::Integer);
    return table;
}

// The print work tables share their head: FT1..FT32 are fields 7..38, ST1..ST24 fields 40..63.
TableDef printWorkTable(const char *name)
{
    // Six head fields, so FT1 is at ordinal 6. FirstSum sits at 38, ST1..ST24 at 39..62, SecondSum
    // at 63 and Remained at 64. Anything a caller appends starts at 65.
    TableDef table{QString::fromLatin1(name),
                   {I("AutoCode"), I("Row"), S("First_Name"), S("Last_Name"), I("HandyCode"), S("SaveNumber")},
                   {}};
    TableSchema::appendNumbered(table.fields, QStringLiteral("FT"), 1, 32, T::Amount);
    table.fields.push_back(A("FirstSum"));
    TableSchema::appendNumbered(table.fields, QStringLiteral("ST"), 1, 24, T::Amount);
    table.fields.push_back(A("SecondSum"));
    table.fields.push_back(A("Remained"));
    return table;
}

TableDef listPrint()
{
    // The fields added here follow Remained: the eight texts take ordinals 65..72 and EndSumV1..4
    // take 73..76.
    TableDef table = printWorkTable("ListPrint");
    for (const FieldDef &field : {S("Flow_Number"), S("InsuranceNumber"), S("Birth_Date"), S("Birth_Place"), S("ID_Number"),
                                  S("Father_Name"), S("Entry_Date"), S("Job_Name")})
        table.fields.push_back(field);
    TableSchema::appendNumbered(table.fields, QStringLiteral("EndSumV"), 1, 4, T::Amount);
    return table;
}

TableDef fishRpt()
{
    // Rem1..Rem7 are fields 66..72.
    TableDef table = printWorkTable("Fish_RPT");
    // Rem1..Rem7 take ordinals 65..71, right after the shared head. InsuranceNumber, Place and Job
    // follow at 72..74.
    TableSchema::appendNumbered(table.fields, QStringLiteral("Rem"), 1, 7, T::Amount);
    for (const FieldDef &field : {S("InsuranceNumber"), S("Place"), S("Job")})
        table.fields.push_back(field);
    return table;
}

TableDef fishDef()
{
    // HF1..HF32 are fields 6..37 and HS1..HS24 fields 38..61.
    TableDef table{QStringLiteral("Fish_Def"),
                   {I("AutoNumber"), S("Name"), S("Motto"), B("Print132"), I("Part_Sum1")},
                   {}};
    // Five named fields come first, so HF1 is at ordinal 5. PArt_Sum2 and Remained end up at
    // ordinals 61 and 62.
    TableSchema::appendNumbered(table.fields, QStringLiteral("HF"), 1, 32, T::Integer);
    TableSchema::appendNumbered(table.fields, QStringLiteral("HS"), 1, 24, T::Integer);
    table.fields.push_back(I("PArt_Sum2"));
    table.fields.push_back(I("Remained"));
    return table;
}

} // namespace

// Public so that it can be used apart from the full list, and it also appears within buildTables.
// The index on ListAutoCode is not unique, because one list has a row per grant it changed plus
// its marker row.
TableDef loanPosting()
{
    // What the creation of list ListAutoCode (History) changed each grant's RemainedValue by,
    // so that deleting that list takes back exactly that. A row with HandyCode 0 marks a list
    // whose posting was recorded; a list without it is reversed from the deduction columns.
    return {QStringLiteral("VamPosting"),
            {I("ListAutoCode"), I("HandyCode"), A("Delta")},
            {{QStringLiteral("VamPosting_ListAutoCode"), {QStringLiteral("ListAutoCode")}, false}}};
}

namespace {

// The push order here is the order in which tables() returns the definitions.
std::vector<TableDef> buildTables()
{
    std::vector<TableDef> all;
    all.push_back(codeTable("StaffGroup", true));
    all.push_back(codeTable("Job", false));
    all.push_back(codeTable("Place", false));
    all.push_back(codeTable("EducationDegree", false));
    all.push_back({QStringLiteral("DEPARTMENT"),
                   {S("Name"), S("Activity"), S("Manager"), S("Calculator"), S("User"), S("Address"), S("IdNumber")},
                   {}});
    all.push_back({QStringLiteral("Employee"),
                   {I("AutoCode"), I("HandyCode"), S("Name"), S("Family_Name"), S("Father_Name"), S("ID_Number"),
                    S("Birth_Date"), S("Birth_Place"), S("Sex"), S("Married"), I("Children"), S("Entry_Date"),
                    S("Exit_Date"), S("Exit_Describe"), I("Staff_Code"), S("Staff_Name"), I("Job_Code"),
                    S("Job_Name"), I("Place_Code"), S("Place_Name"), S("Education_Degree"), S("Education_Course"),
                    S("Store_Number"), S("Flow_Number"), S("InsuranceNumber"), S("Phone_Number"), S("Address"),
                    B("Picture"), B("Activity"), B("Enabled")},
                   {uniqueIndex("Employee", "HandyCode")}});
    all.push_back(jobSetup());
    all.push_back({QStringLiteral("Variables"), {I("AutoCode"), I("HandyCode"), S("Name"), A("Value")}, {uniqueIndex("Variables", "HandyCode")}});
    all.push_back({QStringLiteral("TablesName"), {I("AutoCode"), I("HandyCode"), S("Name"), S("Description")}, {uniqueIndex("TablesName", "HandyCode")}});
    // Work_Table, RefTitles and RefGroupTitles take their shapes from SharedTables, so they match
    // the same tables defined elsewhere.
    all.push_back(SharedTables::bodyTable(QStringLiteral("Work_Table")));
    all.push_back(SharedTables::refTitles());
    all.push_back(SharedTables::groupRefTitles(QStringLiteral("RefGroupTitles")));
    all.push_back(stateTable("NextState"));
    all.push_back(stateTable("CurJob"));
    all.push_back(stateTable("ErrorCode"));
    all.push_back({QStringLiteral("Error_Body"), {I("AutoCode"), S("Body")}, {}});
    all.push_back({QStringLiteral("Formul_Table"), {I("AutoCode"), S("Name"), S("Body")}, {}});
    // The shared RefList shape is used, but its indexes are replaced by a single unique index on
    // HandyCode.
    TableDef refList = SharedTables::refList();
    refList.indexes = {uniqueIndex("RefList", "HandyCode")};
    all.push_back(refList);
    all.push_back({QStringLiteral("History"), {I("AutoCode"), I("Year"), I("Month"), I("Day")}, {}});
    all.push_back({QStringLiteral("VamType"), {I("AutoCode"), S("Name"), S("Type"), I("ColumnCode")}, {}});
    all.push_back({QStringLiteral("VamDeliver"),
                   {I("AutoCode"), I("HandyCode"), S("Date"), I("EmployeeCode"), S("Name"), S("Family_Name"),
                    I("VamTypeCode"), I("ColumnCode"), S("IncDecType"), A("BaseValue"), A("ShareValue"), A("RemainedValue")},
                   {uniqueIndex("VamDeliver", "HandyCode")}});
    all.push_back(loanPosting());
    all.push_back(report());
    all.push_back(listPrint());
    all.push_back(fishDef());
    all.push_back(fishRpt());
    all.push_back({QStringLiteral("StructList"), {I("StructCode"), S("StructName"), S("BANK")}, {uniqueIndex("StructList", "StructCode")}});
    all.push_back({QStringLiteral("MELLI"),
                   {I("StructCode"), S("SARNO"), S("BRNO"), S("FASL"), S("CODAMAL"), I("AMOUNT"), S("ACCOUNT")},
                   {}});
    all.push_back({QStringLiteral("Employee_Bimeh"),
                   {I("StructCode"), S("OfficeNumber"), S("ListNumber"), I("WorkedDays"), I("DayliSalary"),
                    I("MonthlySalary"), I("IncludedBimeh"), I("SumIncludedBimeh"), I("TotalSum"), I("EmployeeBimeh"),
                    I("MasterBimeh"), I("NoWorkBimeh"), S("BimehRate")},
                   {}});
    return all;
}

} // namespace

// Returns a new copy on each call, so a caller may change the result without touching the lookup
// copy.
std::vector<TableDef> tables()
{
    return buildTables();
}

const TableDef &table(const QString &name)
{
    // Built once on first use; the returned references stay valid for the life of the program. The
    // search compares names ignoring case and throws for an unknown name.
    static const std::vector<TableDef> all = buildTables();
    for (const TableDef &def : all)
        if (def.name.compare(name, Qt::CaseInsensitive) == 0)
            return def;
    throw StorageError(QStringLiteral("no base table %1").arg(name));
}

void create(Database &db)
{
    TableSchema::create(db, tables());
}

void seed(Database &db)
{
    BaseSeed::write(db);
}

} // namespace BaseSchema
