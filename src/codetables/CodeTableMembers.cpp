/*
 * Describes four code tables (staff groups, jobs, places and education degrees) as
 * CodeFamilyMember values. Each value holds window names, captions, list columns, messages and
 * detail-form fields. codeTable fills what all four share from a Texts of UTF-8 strings, and the
 * staff-group and job builders then extend the result. Each public accessor builds its member on
 * first call into a function-local static and returns a reference to that one instance.
 */
#include "codetables/CodeTableMembers.h"

#include "definitions/GroupColumnFile.h"

#include "storage/DataPaths.h"

namespace CodeTableMembers {

namespace {

using Column = CodeFamilyColumn;
using Format = CodeFamilyColumn::Format;

// The call sites fill these fields by position in brace initialisers, so the field order here
// fixes which text lands where: the table, then the list texts, the column headers, the new-code
// dialog and the detail window.
struct Texts
{
    const char *table;
    const char *listWindow, *listCaption, *newToolTip, *noneSelected;
    const char *codeHeader, *nameHeader;
    const char *codeWindow, *codeCaption, *codeLabel, *limitText, *duplicateText;
    const char *detailWindow, *detailCaption, *emptyText;
};

// What every code table shares: codes 1..32000, a new row named after its code, names of at
// most 19 characters kept unique with one "*".
CodeFamilyMember codeTable(const Texts &t)
{
    // Converts the UTF-8 literals in Texts to QString.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    CodeFamilyMember m;
    m.table = {s(t.table)};
    // The list shows HandyCode at width 90 and Name, trimmed on the right, at width 220.
    m.list = {s(t.listWindow), s(t.listCaption), s(t.newToolTip), s(t.noneSelected), s("رديف"),
              {Column{s(t.codeHeader), QStringLiteral("HandyCode"), Format::Plain, 90},
               Column{s(t.nameHeader), QStringLiteral("Name"), Format::TrimmedRight, 220}}};
    m.newCode.window = s(t.codeWindow);
    m.newCode.caption = s(t.codeCaption);
    m.newCode.label = s(t.codeLabel);
    m.newCode.limitText = s(t.limitText);
    m.newCode.duplicateText = s(t.duplicateText);
    m.detail.window = s(t.detailWindow);
    m.detail.caption = s(t.detailCaption);
    m.detail.codeLabel = s("كد:");
    // The required detail field is edit Text1 bound to Name, limited to 19 characters.
    m.detail.required = {QStringLiteral("Text1"), QStringLiteral("Name"), s("نام:"), 19};
    m.detail.emptyText = s(t.emptyText);
    m.detail.uniqueSuffix = u'*';
    return m;
}

CodeFamilyMember makeStaffGroups()
{
    CodeFamilyMember m = codeTable({"StaffGroup",
                                    "StaffGroupsFRM", "گروه هاي كارمندان", "گروه جديد", "هيچ گروهي انتخاب نشده است",
                                    "كد گروه", "نام گروه",
                                    "StaffGroupCode", "تخصيص كد گروه جديد", "كد گروه جديد:",
                                    "كد گروهها نبايد از عدد 32000 تجاوز كند", "كد گروه تكراري ميباشد آنرا تصحيح كنيد",
                                    "StaffGroupDtlInfo", "مشخصات گروه", "نام گروه كارمندان نميتواند تهي باشد"});
    // Staff groups also show a Sign column of width 60, and a new row starts with Sign set to "*".
    m.list.columns.push_back({QStringLiteral("علامت"), QStringLiteral("Sign"), Format::Plain, 60});
    m.newCode.newRowValues = {{QStringLiteral("Sign"), QStringLiteral("*")}};
    // A new group also gets a file made from DataPaths' group template at its group-file path; on
    // failure the message is shown, and after creation the callback syncs the group column file
    // with the base.
    m.newCode.file = CodeFamilyMember::CreatedFile{&DataPaths::groupTemplate, &DataPaths::groupFile,
                                                   QStringLiteral("فايل سر ستونهاي گروه ايجاد نشد و گروه ثبت نشد:"),
                                                   [](const QString &file, Database &base) { GroupColumnFile(file).syncWithBase(base); }};
    m.detail.codeLabel = QStringLiteral("كد گروه:");
    m.detail.required.label = QStringLiteral("نام گروه:");
    // A second detail field, Text2, edits Sign.
    m.detail.others = {{QStringLiteral("Text2"), QStringLiteral("Sign"), QStringLiteral("علامت گروه:")}};
    return m;
}

CodeFamilyMember makeJobs()
{
    CodeFamilyMember m = codeTable({"Job",
                                    "JobsFRM", " ليست شغل ها", "شغل جديد", "هيچ شغلي انتخاب نشده است",
                                    "كد شغل", "نام شغل",
                                    "JobCode", "تخصيص كد شغل جديد", "كد شغل جديد:",
                                    "كد شغل ها نبايد از عدد 32000 تجاوز كند", "كد شغل تكراري ميباشد آنرا تصحيح كنيد",
                                    "JobDtlInfo", "مشخصات شغل", "نام شغل ها نميتواند تهي باشد"});
    m.detail.required.label = QStringLiteral("نام شغل:");
    // Jobs get an editable integer code field, txtCode, on HandyCode with 8 characters, plus
    // duplicate and invalid-code messages; the Employee table and its Job_Code column are also
    // named.
    m.detail.codeEdit = CodeFamilyMember::CodeEdit{
        {QStringLiteral("txtCode"), QStringLiteral("HandyCode"), QStringLiteral("كد شغل:"), 8, CodeFamilyField::Kind::Integer, true},
        QStringLiteral("کد شغل تکراريست!!"),
        QStringLiteral("کد شغل معتبر نيست!!"),
        QStringLiteral("Employee"),
        QStringLiteral("Job_Code")};
    return m;
}

} // namespace

const CodeFamilyMember &staffGroups()
{
    // The function-local static is built once, on first call; C++11 makes that initialisation
    // thread-safe.
    static const CodeFamilyMember member = makeStaffGroups();
    return member;
}

const CodeFamilyMember &jobs()
{
    static const CodeFamilyMember member = makeJobs();
    return member;
}

const CodeFamilyMember &places()
{
    // Places and education degrees use codeTable's shared description unchanged.
    static const CodeFamilyMember member = codeTable({"Place",
                                                      "PlacesFRM", "محل خدمت", "محل خدمت جديد", "هيچ محلي انتخاب نشده است",
                                                      "كد محل", "نام محل خدمت",
                                                      "PlaceCode", "تخصيص كد محل جديد", "كد محل جديد:",
                                                      "كد محل ها نبايد از عدد 32000 تجاوز كند", "كد محل تكراري ميباشد آنرا تصحيح كنيد",
                                                      "PlaceDtlInfo", "مشخصات محل خدمت", "نام محل خدمت نميتواند تهي باشد"});
    return member;
}

const CodeFamilyMember &educationDegrees()
{
    static const CodeFamilyMember member = codeTable({"EducationDegree",
                                                      "EducateList", " ليست مقاطع تحصيلي", "مقطع تحصيلي جديد", "هيچ مقطعي انتخاب نشده است",
                                                      "كد مقطع", "نام مقطع تحصيلي",
                                                      "EducateCode", "تخصيص كد مقطع تحصيلي جديد", "كد مقطع تحصيلي جديد:",
                                                      "كد مقطع تحصيلي نبايد از عدد 32000 تجاوز كند",
                                                      "كد مقطع تحصيلي تكراري ميباشد آنرا تصحيح كنيد",
                                                      "EducateDtlInfo", "مشخصات مقطع تحصيلي", "نام مقطع تحصيلي نميتواند تهي باشد"});
    return member;
}

} // namespace CodeTableMembers
