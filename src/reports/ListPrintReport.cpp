/*
 * Turns a report definition and the rows collected in ListPrint into a ReportDocument. build reads
 * the definition, lets ListLayouts choose a layout and fills in the page and heading. It then
 * drives Assembly through columns, rows and endTotals in that order. columns() records, for every
 * document column, the ListPrint fields its cell stacks. rows() queries those fields once and
 * builds each row's cells in the same column order, so both field lists must stay in step with
 * document.columns. Personal fields are read as text and figure fields as amounts.
 */
#include "reports/ListPrintReport.h"

#include "codetables/DepartmentStore.h"
#include "common/Numbers.h"
#include "common/PersianText.h"
#include "reports/ListLayouts.h"
#include "reports/PrintContext.h"
#include "reports/ReportDefinitionRow.h"
#include "reports/ReportSourceStore.h"
#include "storage/Database.h"

#include <QStringList>
#include <algorithm>
#include <span>

namespace {

// Widths are in twips (1/20 point).
constexpr int RowWidthTwips = 650;
constexpr int ValueWidthTwips = 1100;
constexpr int TotalWidthTwips = 1300;

QString trimmed(const QString &text) { return PersianText::trimmedRight(text); }
// A blank or all-padding value falls back to the design text. Example: an empty titlePart1 prints
// the part-one placeholder.
QString orDesign(const QString &text, const QString &design) { return trimmed(text).isEmpty() ? design : trimmed(text); }

// Names of the month's list columns, in stored order: column position k is entry k - 1.
QStringList monthTitles(Database &month)
{
    // Titles are right-trimmed so that padded stored names compare and print without trailing
    // blanks.
    QStringList titles;
    for (const QString &title : ReportSourceStore::monthTitles(month))
        titles << trimmed(title);
    return titles;
}

QString titleOf(const QStringList &titles, int position)
{
    // Position 0 (an unused slot) or a position past the list gives an empty title. Example:
    // position 3 reads titles[2].
    return position > 0 && position <= titles.size() ? titles[position - 1] : QString();
}

// Account, insurance and birth-certificate numbers and dates are text of digits: "0012345"
// is not the number 12345, and "1360/01/01" is no Gregorian date.
bool keepsLeadingZeros(const QString &field)
{
    // Matching is by exact field name, so a differently spelt field is read as plain text.
    static const QStringList fields{QStringLiteral("Flow_Number"), QStringLiteral("SaveNumber"),
                                    QStringLiteral("InsuranceNumber"), QStringLiteral("ID_Number"),
                                    QStringLiteral("Birth_Date"), QStringLiteral("Entry_Date")};
    return fields.contains(field);
}

// The printed fields of ListPrint in stored order, each read by its place in the query.
class ListPrintRows
{
public:
    // The query is built from the same list that place() searches, so the index of a field in
    // m_fields is its column in the query.
    ListPrintRows(Database &base, const QStringList &fields)
        : m_fields(fields)
        , m_query(ReportSourceStore::listPrintRows(base, fields))
    {
    }
    // indexOf gives -1 for a field that is not in the list.
    int place(const QString &field) const { return int(m_fields.indexOf(field)); }
    bool next() { return m_query.step(); }
    ReportValue text(int place) const
    {
        // A null column reads as empty text; other values are right-trimmed before the kind is
        // chosen.
        const QString text = m_query.isNull(place) ? QString() : trimmed(m_query.text(place));
        return keepsLeadingZeros(m_fields.value(place)) ? ReportValue::ofIdentifier(text) : ReportValue::ofText(text);
    }
    ReportValue amount(int place) const
    {
        // an empty figure (no column, or printed without figures) stays blank
        return m_query.isNull(place) ? ReportValue::ofText(QString()) : ReportValue::ofAmount(m_query.amount(place));
    }

private:
    QStringList m_fields;
    Statement m_query;
};

// Holds references to the layout, the definition and the titles, all of which build keeps alive
// for its whole run. columns() fills m_personalFields and m_figureFields, and rows() only reads
// them, so columns() must come first.
class Assembly
{
public:
    Assembly(const ListLayout &layout, const ReportDefinitionRow &definition, const QStringList &titles)
        : m_layout(layout), m_definition(definition), m_titles(titles)
    {
    }

    void columns(ReportDocument &document);
    void rows(Database &base, ReportDocument &document);
    void endTotals(Database &base, ReportDocument &document) const;

private:
    // A column whose cell stacks the given ListPrint figures, with their titles.
    void addFigures(ReportDocument &document, const QStringList &fields, const QStringList &titles, int width);
    void addPart(ReportDocument &document, const char *prefix, int cells, std::span<const int> positions, const QString &heading);

    const ListLayout &m_layout;
    const ReportDefinitionRow &m_definition;
    const QStringList &m_titles;
    std::vector<QStringList> m_personalFields;   // per personal column
    std::vector<QStringList> m_figureFields;     // per figure column, after the personal ones
};

void Assembly::addFigures(ReportDocument &document, const QStringList &fields, const QStringList &titles, int width)
{
    // The column and its field list are pushed together, which keeps m_figureFields index-aligned
    // with the figure columns.
    document.columns.push_back({titles, width, true, true});
    m_figureFields.push_back(fields);
}

void Assembly::addPart(ReportDocument &document, const char *prefix, int cells, std::span<const int> positions,
                       const QString &heading)
{
    // This is the index of the part's first column, used for the group heading that spans the
    // part.
    const int first = int(document.columns.size());
    for (int cell = 0; cell < cells; ++cell) {
        QStringList fields, titles;
        for (int line = 0; line < m_layout.depth; ++line) {
            // Slots are numbered down each cell, then across the cells. With depth 2, cell 0 holds
            // slots 1 and 2 and cell 1 holds slots 3 and 4, so the field names run FT1, FT2, FT3,
            // and so on.
            const int slot = cell * m_layout.depth + line + 1;
            fields << QString::fromLatin1(prefix) + QString::number(slot);
            // an unused slot keeps an empty title; the slot below it still stands below it
            titles << (slot <= int(positions.size()) ? titleOf(m_titles, positions[size_t(slot - 1)]) : QString());
        }
        // Every figure column in a part has the same width, whatever the depth.
        addFigures(document, fields, titles, ValueWidthTwips);
    }
    // The group spans from the part's first column to the last column just added.
    document.groups.push_back({heading, first, int(document.columns.size()) - 1});
}

void Assembly::columns(ReportDocument &document)
{
    using Totals = ListLayout::Totals;
    // The row-number column comes first and is fed by the Row field. It counts as a personal
    // field, so rows() reads it as text.
    document.columns.push_back({{QStringLiteral("رديف")}, RowWidthTwips, false, true});
    m_personalFields.push_back({QStringLiteral("Row")});
    for (const ListLayout::PersonalColumn &column : m_layout.personal) {
        QStringList fields, headings;
        for (const ListLayout::Field &field : column.lines) {
            fields << QString::fromLatin1(field.name);
            headings << QString::fromUtf8(field.heading);
        }
        document.columns.push_back({headings, column.widthTwips, false, false});
        m_personalFields.push_back(fields);
    }
    // The group starts at column 1, after the row number, and ends at the last personal column.
    document.groups.push_back({QStringLiteral("مشخصات كارمندان"), 1, int(document.columns.size()) - 1});
    // The totals label spans the row number and every personal column, which are all the columns
    // before the first figure.
    document.totalsLabelColumns = int(document.columns.size());

    const QString part1 = orDesign(m_definition.titlePart1, QStringLiteral("عنوان اول"));
    const QString part2 = orDesign(m_definition.titlePart2, QStringLiteral("عنوان دوم"));
    const QString total = QStringLiteral("جمع كل");

    // The positions in definition.hf give each part-one slot its month title.
    addPart(document, "FT", m_layout.partOneCells, m_definition.hf, part1);
    // a one-line band takes a total's heading on one line
    const auto totalHeading = [&](const QString &part) {
        // document.depth must already be set here, and build sets it before calling columns().
        // Example: with depth 1, the heading is the total text, a blank and the part title on one
        // line.
        return document.depth > 1 ? QStringList{total, part} : QStringList{total + u' ' + part};
    };
    if (m_layout.totals != Totals::None)
        addFigures(document, {QStringLiteral("FirstSum")}, totalHeading(part1), TotalWidthTwips);
    // A one-part layout ends after part one and its FirstSum column.
    if (m_layout.onePart())
        return;
    addPart(document, "ST", m_layout.partTwoCells, m_definition.hs, part2);
    // This fallback differs from the one for part2, so the part-two total heading can show
    // different placeholder text than the part heading.
    const QString part2Total = orDesign(m_definition.titlePart2, QStringLiteral("عنوان"));
    if (m_layout.totals == Totals::OwnCells) {
        addFigures(document, {QStringLiteral("SecondSum")}, totalHeading(part2Total), TotalWidthTwips);
        addFigures(document, {QStringLiteral("Remained")}, {QStringLiteral("باقيمانده")}, TotalWidthTwips);
    } else if (m_layout.totals == Totals::SecondOverRemained) {
        // Only a member with joinedSecondTotalHeading set (GList4 in the table) uses part2 and two
        // blanks here; the others use part2Total and one blank.
        const QString heading = m_layout.joinedSecondTotalHeading ? total + QStringLiteral("  ") + part2
                                                                  : total + u' ' + part2Total;
        addFigures(document, {QStringLiteral("SecondSum"), QStringLiteral("Remained")},
                   {heading, QStringLiteral("باقيمانده")}, TotalWidthTwips);
    }
}

// All personal fields come first, then all figure fields, so the query's field list follows the
// column order.
void Assembly::rows(Database &base, ReportDocument &document)
{
    QStringList fields;
    for (const QStringList &column : m_personalFields)
        fields << column;
    for (const QStringList &column : m_figureFields)
        fields << column;
    // A field named in two columns is queried once, and both cells read the same place.
    fields.removeDuplicates();
    ListPrintRows rows(base, fields);
    const auto places = [&](const std::vector<QStringList> &columns) {
        std::vector<std::vector<int>> found;
        for (const QStringList &column : columns) {
            found.emplace_back();
            for (const QString &field : column)
                found.back().push_back(rows.place(field));
        }
        return found;
    };
    // These lists map each column's fields to their query positions, so the loop below reads by
    // index only.
    const std::vector<std::vector<int>> personal = places(m_personalFields), figures = places(m_figureFields);
    while (rows.next()) {
        ReportDocument::Row row;
        // Cells follow document.columns: the row number and personal columns first, then the
        // figures.
        row.reserve(personal.size() + figures.size());
        for (const std::vector<int> &column : personal) {
            ReportDocument::Cell cell;
            for (int place : column)
                cell.push_back(rows.text(place));
            row.push_back(std::move(cell));
        }
        for (const std::vector<int> &column : figures) {
            ReportDocument::Cell cell;
            for (int place : column)
                cell.push_back(rows.amount(place));
            row.push_back(std::move(cell));
        }
        document.rows.push_back(std::move(row));
    }
}

void Assembly::endTotals(Database &base, ReportDocument &document) const
{
    // There are four end-sum slots. A slot whose endSumColumns entry is 0 or less is skipped;
    // otherwise slot k sums the EndSumV(k+1) field over ListPrint.
    for (size_t k = 0; k < 4; ++k) {
        if (m_definition.endSumColumns[k] <= 0)
            continue;
        const QString field = QStringLiteral("EndSumV%1").arg(k + 1);
        const Amount total = ReportSourceStore::listPrintSum(base, field);
        const QString caption = trimmed(m_definition.endSumCaptions[k]);
        // An empty caption leaves a bare colon. A caption with colonBeforeEndCaption set reads " :
        // caption"; otherwise the caption is used alone.
        QString label = QStringLiteral(":");
        if (!caption.isEmpty())
            label = m_layout.colonBeforeEndCaption ? QStringLiteral(" : ") + caption : caption;
        document.endTotals.push_back({label, Numbers::FormatAmount(total), total});
    }
}

} // namespace

std::optional<ListPrintReport::Built> ListPrintReport::build(Database &base, Database &month, int64_t definitionNumber,
                                                             const PrintContext &print)
{
    // No such definition means no report, and nothing is printed.
    const std::optional<ReportDefinitionRow> definition = ReportDefinitionRow::read(base, definitionNumber);
    if (!definition)
        return std::nullopt;
    const ListLayout *layout = ListLayouts::choose(definition->shape());
    if (!layout)
        return std::nullopt;

    Built built;
    built.layout = layout;
    // The orientation stays empty for Wide132 members, so the print job keeps the printer's own
    // setting, while the page still records the layout's orientation.
    if (!layout->keepsOrientation())
        built.orientation = layout->orientation();
    ReportDocument &document = built.document;
    document.page.size = layout->pageSize();
    document.page.orientation = layout->orientation();
    document.page.widthTwips = layout->widthTwips;
    // a band is as tall as the most a cell stacks: a personal column may stack more lines
    // than the figures do
    document.depth = layout->depth;
    // Example: GList2_DTL has depth 2, but a detailed2 column stacks 3 lines, so the band is 3
    // lines tall.
    for (const ListLayout::PersonalColumn &column : layout->personal)
        document.depth = std::max(document.depth, int(column.lines.size()));

    const QStringList organisation = DepartmentStore::load(base);
    document.picture = print.letterhead;
    document.organisation = orDesign(organisation[DepartmentStore::Name], QStringLiteral("نام موسسه"));
    document.title = orDesign(definition->title, QStringLiteral("عنوان ليست"));
    // off, the period's place keeps its design text
    document.period = definition->listDate ? print.period : QStringLiteral("سال و ماه");
    if (definition->reportDate)
        document.captions.push_back({QStringLiteral("تاريخ چاپ گزارش:"), print.date});
    if (definition->idNumber)
        document.captions.push_back({QStringLiteral("شماره بيمه:"), trimmed(organisation[DepartmentStore::IdNumber])});

    // Order matters here. Depth is set above before columns() uses it, columns() records the
    // fields that rows() queries, and rows() must finish before the margin is ruled on the row
    // count.
    const QStringList titles = monthTitles(month);
    Assembly assembly(*layout, *definition, titles);
    assembly.columns(document);
    assembly.rows(base, document);
    assembly.endTotals(base, document);

    // The margin depends on the row count, so it can only be set once every row has been read.
    const int margin = layout->ruledMarginTwips(int(document.rows.size()));
    if (margin > 0)
        document.page.topMarginTwips = margin;

    // All four signatory slots are pushed when any post or name is non-blank, which keeps each
    // signatory in its place; when all are blank, none are pushed.
    bool signed_ = false;
    for (size_t k = 0; k < 4; ++k)
        signed_ = signed_ || !trimmed(definition->signatoryPosts[k]).isEmpty() || !trimmed(definition->signatoryNames[k]).isEmpty();
    if (signed_)
        for (size_t k = 0; k < 4; ++k)
            document.signatories.push_back({trimmed(definition->signatoryPosts[k]), trimmed(definition->signatoryNames[k])});
    return built;
}
