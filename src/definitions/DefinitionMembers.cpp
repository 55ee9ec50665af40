/*
 * Describes, as data, four payroll definitions for the shared list, new-code and detail family:
 * the table each reads, its list window and columns, its new-code dialog, and its detail window's
 * fields and messages. Each description is built once by its own maker on first access and
 * returned by const reference. Variables and lookup tables set all three parts. Lookup rows have
 * no code dialog and name AutoNumber in their table entry. Column titles set only the table and
 * the detail window, since new columns come from the ColumnKinds dialogs.
 */
#include "definitions/DefinitionMembers.h"

#include "common/Amount.h"
#include "storage/DataPaths.h"

namespace DefinitionMembers {

namespace {

using Column = CodeFamilyColumn;
using Format = CodeFamilyColumn::Format;
using Kind = CodeFamilyField::Kind;

CodeFamilyMember makeVariables()
{
    CodeFamilyMember m;
    m.table = {QStringLiteral("Variables")};
    // The three columns show HandyCode as stored, Name right-trimmed and Value in the Amount2
    // format.
    m.list = {QStringLiteral("VarList"), QStringLiteral(" ليست متغيرهاي عمومي"), QStringLiteral("متغير عمومي جديد جديد"),
              QStringLiteral("هيچ متغيري انتخاب نشده است"), QStringLiteral("رديف"),
              {Column{QStringLiteral("كد متغير"), QStringLiteral("HandyCode"), Format::Plain, 80},
               Column{QStringLiteral("نام متغير"), QStringLiteral("Name"), Format::TrimmedRight, 220},
               Column{QStringLiteral("مقدار"), QStringLiteral("Value"), Format::Amount2, 140}}};
    m.newCode.window = QStringLiteral("VarCode");
    m.newCode.caption = QStringLiteral("تخصيص كد متغير عمومي جديد");
    m.newCode.label = QStringLiteral("كد متغير عمومي جديد:");
    m.newCode.limitText = QStringLiteral("كد متغير عمومي نبايد از عدد 32000 تجاوز كند");
    m.newCode.duplicateText = QStringLiteral("كد متغير عمومي تكراري ميباشد آنرا تصحيح كنيد");
    m.newCode.nameWithSignBlank = true;
    // A new variable starts with one whole unit, stored as Amount ticks in a 64-bit integer value.
    m.newCode.newRowValues = {{QStringLiteral("Value"), QVariant::fromValue<qlonglong>(Amount::fromWhole(1).ticks())}};
    m.detail.window = QStringLiteral("VarDtlInfo");
    m.detail.caption = QStringLiteral("مشخصات متغير عمومي");
    m.detail.codeLabel = QStringLiteral("كد:");
    // Text1 edits the required Name field, with the same settings as the other named definitions
    // here.
    m.detail.required = {QStringLiteral("Text1"), QStringLiteral("Name"), QStringLiteral("نام:"), 29};
    m.detail.emptyText = QStringLiteral("نام متغير عمومي نميتواند تهي باشد");
    // Variables and lookup tables share this suffix; column titles use '@' instead.
    m.detail.uniqueSuffix = u'*';
    // Value is the only other field, read as an amount.
    m.detail.others = {{QStringLiteral("Text2"), QStringLiteral("Value"), QStringLiteral("مقدار:"), 0, Kind::Amount}};
    return m;
}

CodeFamilyMember makeLookupTables()
{
    CodeFamilyMember m;
    m.table = {QStringLiteral("TablesName")};
    m.list = {QStringLiteral("TableList"), QStringLiteral(" ليست جداول عمومي"), QStringLiteral("جدول عمومي جديد"),
              QStringLiteral("هيچ جدولي انتخاب نشده است"), QStringLiteral("رديف"),
              {Column{QStringLiteral("كد جدول"), QStringLiteral("HandyCode"), Format::Plain, 80},
               Column{QStringLiteral("نام جدول"), QStringLiteral("Name"), Format::TrimmedRight, 220},
               Column{QStringLiteral("توضيحات"), QStringLiteral("Description"), Format::TrimmedRight, 220}}};
    m.newCode.window = QStringLiteral("TableCode");
    m.newCode.caption = QStringLiteral("تخصيص كد جدول عمومي جديد");
    m.newCode.label = QStringLiteral("كد جدول عمومي جديد:");
    m.newCode.limitText = QStringLiteral("كد جدول عمومي نبايد از عدد 32000 تجاوز كند");
    m.newCode.duplicateText = QStringLiteral("كد جدول عمومي تكراري ميباشد آنرا تصحيح كنيد");
    m.newCode.nameWithSignBlank = true;
    // A new lookup table starts with a dash as its description, as a new list column starts with a
    // dash as its name.
    m.newCode.newRowValues = {{QStringLiteral("Description"), QStringLiteral("-")}};
    // A new lookup table also gets a file of its own: CreatedFile pairs the DataPaths functions
    // for the template and the table file with a message text.
    m.newCode.file = CodeFamilyMember::CreatedFile{&DataPaths::tableTemplate, &DataPaths::tableFile,
                                                   QStringLiteral("فايل جدول عمومي ايجاد نشد و جدول ثبت نشد:")};
    m.detail.window = QStringLiteral("TableDtlInfo");
    m.detail.caption = QStringLiteral("مشخصات جدول عمومي");
    m.detail.codeLabel = QStringLiteral("كد:");
    m.detail.required = {QStringLiteral("Text1"), QStringLiteral("Name"), QStringLiteral("نام:"), 29};
    m.detail.emptyText = QStringLiteral("نام جدول عمومي نميتواند تهي باشد");
    m.detail.uniqueSuffix = u'*';
    m.detail.others = {{QStringLiteral("Text2"), QStringLiteral("Description"), QStringLiteral("توضيحات:")}};
    // Only lookup tables set their own OK button text among these four definitions.
    m.detail.okText = QStringLiteral("ثبت اطلاعات");
    return m;
}

CodeFamilyMember makeLookupRows()
{
    CodeFamilyMember m;
    // Lookup rows name AutoNumber twice in their table entry, where the other definitions give
    // only the table name.
    m.table = {QStringLiteral("Body_Table"), QStringLiteral("AutoNumber"), QStringLiteral("AutoNumber")};
    // The grid MSFG1 fills the window slot and the caption is empty, because these rows are listed
    // inside TableDtlInfo.
    m.list = {QStringLiteral("MSFG1"), QString(), QStringLiteral("پايه جديد"), QStringLiteral("هيچ ردبفي انتخاب نشده است"),
              QStringLiteral("رديف"),
              {Column{QStringLiteral("مقدار پايه"), QStringLiteral("BaseValue"), Format::Grouped, 130},
               Column{QStringLiteral("مقدار تابع"), QStringLiteral("Depend"), Format::Grouped, 130}}};
    m.detail.window = QStringLiteral("RowDtlInfo");
    m.detail.caption = QStringLiteral("مقادير پايه و تابع");
    // Both BaseValue and Depend are read as integers and shown grouped in the list.
    m.detail.required = {QStringLiteral("Text1"), QStringLiteral("BaseValue"), QStringLiteral("مقدار پايه:"), 12, Kind::Integer};
    m.detail.emptyText = QStringLiteral("مقدار پايه نميتواند تهي باشد");
    m.detail.others = {{QStringLiteral("Text2"), QStringLiteral("Depend"), QStringLiteral("مقدار تابع:"), 12, Kind::Integer}};
    return m;
}

CodeFamilyMember makeColumnTitles()
{
    CodeFamilyMember m;
    // No list or new-code part is set; new columns are opened through the ColumnKinds dialogs and
    // listed by TitleList.
    m.table = {QStringLiteral("RefTitles")};
    m.detail.window = QStringLiteral("TitleDtlInfo");
    m.detail.caption = QStringLiteral("مشخصات سر ستون");
    m.detail.codeLabel = QStringLiteral("كد:");
    m.detail.required = {QStringLiteral("Text1"), QStringLiteral("Name"), QStringLiteral("نام:"), 29};
    m.detail.emptyText = QStringLiteral("نام سر ستون نميتواند تهي باشد");
    m.detail.uniqueSuffix = u'@';
    // Focus colours are on here, as in the column kinds' code dialogs.
    m.detail.focusColours = true;
    return m;
}

} // namespace

const CodeFamilyMember &variables()
{
    // Built on the first call; later calls return the same object.
    static const CodeFamilyMember member = makeVariables();
    return member;
}

const CodeFamilyMember &lookupTables()
{
    static const CodeFamilyMember member = makeLookupTables();
    return member;
}

const CodeFamilyMember &lookupRows()
{
    static const CodeFamilyMember member = makeLookupRows();
    return member;
}

const CodeFamilyMember &columnTitles()
{
    static const CodeFamilyMember member = makeColumnTitles();
    return member;
}

} // namespace DefinitionMembers
