#include "reports/ReportDefinitionRow.h"

#include "storage/Database.h"

#include <QStringList>

namespace {

// The last used slot: a 0 between two used slots still counts as a column.
template<size_t N>
int widthOf(const std::array<int, N> &positions)
{
    for (size_t slot = N; slot > 0; --slot)
        if (positions[slot - 1] > 0)
            return int(slot);
    return 0;
}

} // namespace

std::optional<ReportDefinitionRow> ReportDefinitionRow::read(Database &base, int64_t number)
{
    QStringList fields{QStringLiteral("Name"), QStringLiteral("Title"), QStringLiteral("List_Date"),
                       QStringLiteral("Report_Date"), QStringLiteral("IDNumber"), QStringLiteral("Employee_ID"),
                       QStringLiteral("Multi_Parts"), QStringLiteral("Multi_Sum_Column"), QStringLiteral("Title_Part1"),
                       QStringLiteral("Title_Part2"), QStringLiteral("Part_Sum1"), QStringLiteral("PArt_Sum2"),
                       QStringLiteral("Remained")};
    const auto numbered = [&](const char *prefix, int count) {
        for (int k = 1; k <= count; ++k)
            fields << QString::fromLatin1(prefix) + QString::number(k);
    };
    numbered("HF", 32);
    numbered("HS", 24);
    numbered("ENDT", 4);
    numbered("ENDN", 4);
    numbered("EndSumT", 4);
    numbered("EndSumV", 4);
    QStringList quoted;
    for (const QString &field : fields)
        quoted << quoteIdentifier(field);
    Statement query = base.prepare(
        QStringLiteral("SELECT %1 FROM REPORT WHERE AutoNumber = ?1 ORDER BY rowid LIMIT 1").arg(quoted.join(u',')));
    query.bind(1, number);
    if (!query.step())
        return std::nullopt;
    int column = 0;
    const auto text = [&] { return query.text(column++); };
    const auto flag = [&] { return query.boolean(column++); };
    const auto position = [&] { return int(query.int64(column++)); };   // NULL reads as 0
    ReportDefinitionRow row;
    row.name = text();
    row.title = text();
    row.listDate = flag();
    row.reportDate = flag();
    row.idNumber = flag();
    row.details = flag();
    row.twoParts = flag();
    row.wide132 = flag();
    row.titlePart1 = text();
    row.titlePart2 = text();
    row.partSum1 = position();
    row.partSum2 = position();
    row.remained = position();
    for (int &slot : row.hf)
        slot = position();
    for (int &slot : row.hs)
        slot = position();
    for (QString &post : row.signatoryPosts)
        post = text();
    for (QString &name : row.signatoryNames)
        name = text();
    for (QString &caption : row.endSumCaptions)
        caption = text();
    for (int &endColumn : row.endSumColumns)
        endColumn = position();
    return row;
}

ListLayouts::Shape ReportDefinitionRow::shape() const
{
    ListLayouts::Shape shape;
    shape.wide132 = wide132;
    shape.details = details;
    shape.twoParts = twoParts;
    shape.partOneWidth = widthOf(hf);
    shape.partTwoWidth = widthOf(hs);
    shape.sums = partSum1 > 0 || partSum2 > 0 || remained > 0;
    return shape;
}
