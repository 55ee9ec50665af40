/*
 * Holds the editor's model of one REPORT or Fish_Def row, with the static tables behind it. boxes
 * lists, in a fixed order, which control edits which field and how its text is converted;
 * columnFields lists the fields save forces into range; unboxedColumns lists the part-two slots no
 * box shows. The constructor reads every box field and then the unboxed ones in one call, pairing
 * values with fields by position. save checks lengths, merges typed texts over loaded ones,
 * converts and range-checks them, then writes every field inside a WriteBoundary, as create does
 * for a new row.
 */
#include "reports/ReportDefinitionForm.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/TypedNumber.h"
#include "family/CodeTableStore.h"
#include "storage/BaseQueries.h"

#include <QRegularExpression>

namespace {

// A row holds HF1..HF32 and HS1..HS24, but the report editor shows only 22 part-two boxes and the
// payslip editor 21, so HS23..24 or HS22..24 are carried through unseen.
constexpr int PartOneSlots = 32;
constexpr int PartTwoSlots = 24;
constexpr int PartTwoBoxes = 22;
constexpr int PayslipPartTwoBoxes = 21;
// Largest column number that save and leftColumnBox accept.
constexpr int HighestColumn = 200;

const QString OutOfRangeText = QStringLiteral(" تعدادي از رديفهاي تحويلي خارج از محدوده بود كه به صفر تبديل شدند");
const QString SavedText = QStringLiteral("اطلاعات با موفقيت ثبت شد");
// save fills it with the box caption, then the limit, then the typed length.
const QString TooLongText = QStringLiteral("%1 حداكثر %2 حرف مي پذيرد و اكنون %3 حرف دارد؛ اطلاعات ثبت نشد");
// Character limits of the payslip's Name and Motto boxes; every other box has maxLength 0, so save
// checks no other text.
constexpr int PayslipNameLength = 90;
constexpr int PayslipMottoLength = 200;

// 0 counts as in range, so a column set to 0 passes without a message.
bool inRange(int64_t column) { return column >= 0 && column <= HighestColumn; }

QString numbered(const char *stem, int number) { return QString::fromLatin1(stem) + QString::number(number); }

} // namespace

const CodeFamilyMember &ReportDefinitionForm::listMember(Kind kind)
{
    // Both kinds share this shape: a table keyed by AutoNumber and a list with one Name column of
    // width 260, trimmed on the right. Each is built once, on first call, and returned by
    // reference.
    auto describe = [](const char *table, const char *window, const QString &caption, const QString &newCaption,
                       const QString &noneSelected, const QString &nameHeading) {
        CodeFamilyMember m;
        m.table = {QString::fromLatin1(table), QStringLiteral("AutoNumber"), QStringLiteral("AutoNumber")};
        m.list.window = QString::fromLatin1(window);
        m.list.caption = caption;
        m.list.newCaption = newCaption;
        m.list.newToolTip = newCaption;
        m.list.noneSelectedText = noneSelected;
        m.list.rowNumberHeader = QStringLiteral("رديف");
        m.list.columns = {{nameHeading, QStringLiteral("Name"), CodeFamilyColumn::Format::TrimmedRight, 260}};
        return m;
    };
    static const CodeFamilyMember reports = describe("REPORT", "ReportDefList", QStringLiteral("ليست گزارش ها"), QStringLiteral("گزارش جديد"),
                                                     QStringLiteral("هيچ گزارشي انتخاب نشده است"), QStringLiteral("نام گزارش"));
    static const CodeFamilyMember payslips = describe("Fish_Def", "FishDefList", QStringLiteral("ليست فيش ها"), QStringLiteral("فيش جديد"),
                                                      QStringLiteral("هيچ فيشي انتخاب نشده است"), QStringLiteral("نام فيش"));
    return kind == Kind::Payslip ? payslips : reports;
}

const std::vector<ReportDefinitionForm::Box> &ReportDefinitionForm::boxes(Kind kind)
{
    // Payslip boxes in the order the constructor pairs with read values: Name, Print132, HF1..32,
    // HS1..21, the three sums, Motto, 59 in all. The Name box comes first because name() reads the
    // first box's control.
    static const std::vector<Box> payslip = [] {
        using K = Box::Kind;
        std::vector<Box> b{{QStringLiteral("Text2"), QStringLiteral("Name"), K::Text, PayslipNameLength},
                           {QStringLiteral("Check1"), QStringLiteral("Print132"), K::Check}};
        for (int k = 0; k < PartOneSlots; ++k)
            b.push_back({QStringLiteral("Text5(%1)").arg(k), numbered("HF", k + 1), K::Column});
        for (int k = 0; k < PayslipPartTwoBoxes; ++k)
            b.push_back({QStringLiteral("Text6(%1)").arg(k), numbered("HS", k + 1), K::Column});
        b.push_back({QStringLiteral("Text9"), QStringLiteral("Part_Sum1"), K::Column});
        b.push_back({QStringLiteral("Text10"), QStringLiteral("PArt_Sum2"), K::Column});
        b.push_back({QStringLiteral("Text11"), QStringLiteral("Remained"), K::Column});
        b.push_back({QStringLiteral("Text1"), QStringLiteral("Motto"), K::Text, PayslipMottoLength});
        return b;
    }();
    if (kind == Kind::Payslip)
        return payslip;
    // Report boxes: ten header boxes, HF1..32, HS1..22, the three sums, then four groups of ENDT,
    // ENDN, EndSumT, EndSumV, 83 in all. Of the end boxes only EndSumV is a column, so only it is
    // turned into a number and range-checked.
    static const std::vector<Box> all = [] {
        using K = Box::Kind;
        std::vector<Box> b{{QStringLiteral("Text1"), QStringLiteral("Name"), K::Text},
                           {QStringLiteral("Text2"), QStringLiteral("Title"), K::Text},
                           {QStringLiteral("Check1"), QStringLiteral("List_Date"), K::Check},
                           {QStringLiteral("Check2"), QStringLiteral("Report_Date"), K::Check},
                           {QStringLiteral("Check3"), QStringLiteral("IDNumber"), K::Check},
                           {QStringLiteral("Check4"), QStringLiteral("Employee_ID"), K::Check},
                           {QStringLiteral("Check5"), QStringLiteral("Multi_Parts"), K::Check},
                           {QStringLiteral("Check6"), QStringLiteral("Multi_Sum_Column"), K::Check},
                           {QStringLiteral("Text3"), QStringLiteral("Title_Part1"), K::Text},
                           {QStringLiteral("Text4"), QStringLiteral("Title_Part2"), K::Text}};
        for (int k = 0; k < PartOneSlots; ++k)
            b.push_back({QStringLiteral("Text5(%1)").arg(k), numbered("HF", k + 1), K::Column});
        for (int k = 0; k < PartTwoBoxes; ++k)
            b.push_back({QStringLiteral("Text6(%1)").arg(k), numbered("HS", k + 1), K::Column});
        b.push_back({QStringLiteral("Text9"), QStringLiteral("Part_Sum1"), K::Column});
        b.push_back({QStringLiteral("Text10"), QStringLiteral("PArt_Sum2"), K::Column});
        b.push_back({QStringLiteral("Text11"), QStringLiteral("Remained"), K::Column});
        for (int k = 0; k < 4; ++k) {
            b.push_back({QStringLiteral("Text7(%1)").arg(k), numbered("ENDT", k + 1), K::Text});
            b.push_back({QStringLiteral("Text8(%1)").arg(k), numbered("ENDN", k + 1), K::Text});
            b.push_back({QStringLiteral("Text12(%1)").arg(k), numbered("EndSumT", k + 1), K::Text});
            b.push_back({QStringLiteral("Text13(%1)").arg(k), numbered("EndSumV", k + 1), K::Column});
        }
        return b;
    }();
    return all;
}

const QStringList &ReportDefinitionForm::columnFields(Kind kind)
{
    // HF1..32, HS1..24 and the three sums, 59 fields; the unboxed HS slots are included, so save
    // also checks the values it carries over unseen.
    static const QStringList payslip = [] {
        QStringList f;
        for (int k = 1; k <= PartOneSlots; ++k)
            f << numbered("HF", k);
        for (int k = 1; k <= PartTwoSlots; ++k)
            f << numbered("HS", k);
        f << QStringLiteral("Part_Sum1") << QStringLiteral("PArt_Sum2") << QStringLiteral("Remained");
        return f;
    }();
    // The payslip list plus EndSumV1..4, 63 fields.
    static const QStringList report = [] {
        QStringList f = payslip;
        for (int k = 1; k <= 4; ++k)
            f << numbered("EndSumV", k);
        return f;
    }();
    return kind == Kind::Payslip ? payslip : report;
}

QStringList ReportDefinitionForm::unboxedColumns(Kind kind)
{
    QStringList fields;
    // Starts after the last boxed slot: a report gives HS23 and HS24, a payslip HS22 to HS24.
    for (int k = (kind == Kind::Payslip ? PayslipPartTwoBoxes : PartTwoBoxes) + 1; k <= PartTwoSlots; ++k)
        fields << numbered("HS", k);
    return fields;
}

QString ReportDefinitionForm::leftColumnBox(const QString &typed)
{
    // "17" stays "17"; "250", "-3" and "0" all give "0".
    const int64_t column = TypedNumber::rounded(typed);
    return column >= 1 && column <= HighestColumn ? QString::number(column) : QStringLiteral("0");
}

std::optional<int64_t> ReportDefinitionForm::create(CodeTableStore &rows, Messages &messages, Kind kind)
{
    std::optional<int64_t> created;
    WriteBoundary boundary(messages);
    const bool done = boundary.run(rows.database(), [&] {
        // The number in the default name is the row count plus one, not the key that append
        // returns.
        const int64_t number = rows.count() + 1;
        if (kind == Kind::Payslip) {
            // the number written with its sign place, after the blank that ends the word
            CodeTableStore::Values values{{QStringLiteral("Name"), QStringLiteral(" فيش  ") + QString::number(number)},
                                          {QStringLiteral("Motto"), QStringLiteral("-")},
                                          {QStringLiteral("Print132"), 0}};
            // Every column field, the unboxed HS slots included, starts at 0.
            for (const QString &field : columnFields(kind))
                values.push_back({field, 0});
            created = rows.append(values);
            return;
        }
        // the number written with its sign place: two blanks stand before the digits
        const QString name = QStringLiteral("گزارش  ") + QString::number(number);
        CodeTableStore::Values values{{QStringLiteral("Name"), name},
                                      {QStringLiteral("Title"), name.trimmed()},
                                      {QStringLiteral("Title_Part1"), QStringLiteral("1")},
                                      {QStringLiteral("Title_Part2"), QStringLiteral("2")},
                                      {QStringLiteral("Part_Sum1"), 0},
                                      {QStringLiteral("PArt_Sum2"), 0},
                                      {QStringLiteral("Remained"), 0}};
        // A new report starts with all six flags on; ENDT and ENDN get a single blank, while
        // EndSumT and EndSumV are not written.
        for (const char *flag : {"List_Date", "Report_Date", "IDNumber", "Employee_ID", "Multi_Parts", "Multi_Sum_Column"})
            values.push_back({QString::fromLatin1(flag), 1});
        for (int k = 1; k <= 4; ++k) {
            values.push_back({numbered("ENDT", k), QStringLiteral(" ")});
            values.push_back({numbered("ENDN", k), QStringLiteral(" ")});
        }
        for (int k = 1; k <= PartOneSlots; ++k)
            values.push_back({numbered("HF", k), 0});
        for (int k = 1; k <= PartTwoSlots; ++k)
            values.push_back({numbered("HS", k), 0});
        created = rows.append(values);
    });
    // A refused run yields nothing, even when append has already returned a number.
    return done ? created : std::nullopt;
}

QStringList ReportDefinitionForm::columnGuide(Database &base)
{
    QStringList titles;
    // One entry per title in BaseQueries order; an inactive or blank title gives an empty string,
    // so positions stay aligned. Only trailing whitespace is removed, and on a copy, since remove
    // changes the string it works on.
    for (const BaseQueries::ColumnTitle &title : BaseQueries::ColumnTitles(base))
        titles << (title.active && !title.name.trimmed().isEmpty()
                       ? QString(title.name).remove(QRegularExpression(QStringLiteral("\\s+$")))
                       : QString());
    return titles;
}

ReportDefinitionForm::ReportDefinitionForm(CodeTableStore &rows, Messages &messages, int64_t number, Kind kind)
    : m_kind(kind)
    , m_rows(rows)
    , m_messages(messages)
    , m_number(number)
{
    // Fields are listed box by box and then the unboxed slots; both loops below rely on read
    // returning values in this order.
    QStringList fields;
    for (const Box &box : boxes(kind))
        fields << box.field;
    fields << unboxedColumns(kind);
    const std::vector<QVariant> stored = rows.read(number, fields);
    // Bounded by both sizes, so when fewer values come back the later boxes get no entry in
    // m_texts.
    for (size_t index = 0; index < boxes(kind).size() && index < stored.size(); ++index) {
        const Box &box = boxes(kind)[index];
        const QVariant &value = stored[index];
        // Any nonzero value shows as "1"; a null field becomes an empty text, not "0".
        if (box.kind == Box::Kind::Check)
            m_texts.insert(box.control, value.toLongLong() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        else
            m_texts.insert(box.control, value.isNull() ? QString() : value.toString());
    }
    // The values past the boxes belong to the unboxed slots, keyed by field name.
    for (size_t index = boxes(kind).size(); index < stored.size(); ++index)
        m_unboxedColumns.insert(fields[int(index)], stored[index]);
}

QString ReportDefinitionForm::name() const
{
    // The first box is the Name box of either kind; trailing whitespace is removed and leading
    // blanks are kept.
    return QString(m_texts.value(boxes(m_kind).front().control)).remove(QRegularExpression(QStringLiteral("\\s+$")));
}

QString ReportDefinitionForm::caption(const QString &control, Kind kind)
{
    // Only the payslip's two limited boxes have captions; any other control is named by itself,
    // which save never shows, since no other box has a limit.
    if (kind == Kind::Payslip && control == QStringLiteral("Text2"))
        return QStringLiteral("«نام فيش حقوقي»");
    if (kind == Kind::Payslip && control == QStringLiteral("Text1"))
        return QStringLiteral("«شعار ماهانه»");
    return control;
}

bool ReportDefinitionForm::save(const Texts &typed)
{
    // a text that does not fit is refused whole, never cut short in the file
    for (const Box &box : boxes(m_kind)) {
        // A control absent from typed keeps its loaded text, so a partial map saves the other
        // fields unchanged.
        const QString text = typed.value(box.control, m_texts.value(box.control));
        // When any text is too long, nothing is written and m_texts stays as it was.
        if (box.maxLength > 0 && text.size() > box.maxLength) {
            m_messages.showMessage(TooLongText.arg(caption(box.control, m_kind)).arg(box.maxLength).arg(text.size()));
            return false;
        }
    }
    // Starting from the unboxed slots writes them back as they were loaded.
    QHash<QString, QVariant> byField = m_unboxedColumns;
    for (const Box &box : boxes(m_kind)) {
        const QString text = typed.value(box.control, m_texts.value(box.control));
        switch (box.kind) {
        case Box::Kind::Check:
            // Only exactly "1" is on.
            byField.insert(box.field, text == QStringLiteral("1") ? 1 : 0);
            break;
        case Box::Kind::Column:
            // A blank column becomes null and is settled by the range pass below; any other text
            // becomes its integer from TypedNumber::rounded.
            byField.insert(box.field, text.trimmed().isEmpty() ? QVariant() : QVariant(qlonglong(TypedNumber::rounded(text))));
            break;
        case Box::Kind::Text:
            byField.insert(box.field, text);
            break;
        }
    }
    bool replaced = false;
    // For example, HF3 typed "250" becomes 0 and sets replaced; HS5 left blank becomes 0 with no
    // message; EndSumV2 left blank stays null. For a payslip no field is exempt, since its list
    // has no EndSumV.
    for (const QString &field : columnFields(m_kind)) {
        const QVariant value = byField.value(field);
        if (!value.isNull() && !inRange(value.toLongLong())) {
            byField.insert(field, 0);
            replaced = true;
        } else if (value.isNull() && !field.startsWith(QStringLiteral("EndSumV"))) {
            byField.insert(field, 0);   // only the end totals may stay empty
        }
    }
    // Shown before the write, so it appears even when the write is then refused.
    if (replaced)
        m_messages.showTimedMessage(OutOfRangeText);
    CodeTableStore::Values values;
    // Built from a hash, so the field order is unspecified.
    for (auto it = byField.cbegin(); it != byField.cend(); ++it)
        values.push_back({it.key(), it.value()});
    WriteBoundary boundary(m_messages);
    // m_texts is not refreshed here; texts() keeps returning what the constructor read.
    if (!boundary.run(m_rows.database(), [&] { m_rows.write(m_number, values); }))
        return false;
    m_messages.showTimedMessage(SavedText);
    return true;
}
