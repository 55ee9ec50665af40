#include "payroll/ReferenceListModel.h"

#include "app/Messages.h"
#include "common/Numbers.h"
#include "common/PersianText.h"
#include "storage/DataLink.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/SharedTables.h"
#include "storage/Statement.h"

#include <QHash>

namespace {

const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
constexpr int ValueWidth = 110;

std::vector<ReferenceListModel::ActiveColumn> readActiveColumns(Database &base)
{
    std::vector<ReferenceListModel::ActiveColumn> result;
    Statement query = base.prepare(QStringLiteral("SELECT AutoCode, Name FROM RefTitles WHERE Activity <> 0 ORDER BY AutoCode"));
    while (query.step())
        if (const int position = int(query.int64(0)); position >= 1 && position <= RefListLayout::ColumnCount)
            result.push_back({position, PersianText::trimmedRight(query.text(1))});
    return result;
}

std::vector<RegisterColumn<ReferenceListRow>> gridColumns(const std::vector<ReferenceListModel::ActiveColumn> &active)
{
    using Column = RegisterColumn<ReferenceListRow>;
    std::vector<Column> columns{
        Column::rowNumber(QStringLiteral("رديف"), 50),
        {QStringLiteral("كد كارمند"), [](const ReferenceListRow &row, int) { return QString::number(row.code); }, true, 90},
        {QStringLiteral("نام خانوادگي"), [](const ReferenceListRow &row, int) { return row.familyName; }, false, 150},
        {QStringLiteral("نام"), [](const ReferenceListRow &row, int) { return row.name; }, false, 110},
        {QStringLiteral("كد گروه"), [](const ReferenceListRow &row, int) { return QString::number(row.staffCode); }, true, ValueWidth},
    };
    for (size_t i = 0; i < active.size(); ++i)
        columns.push_back({active[i].name,
                           [i](const ReferenceListRow &row, int) { return Numbers::FormatAmount(row.values[i]); }, true, ValueWidth});
    return columns;
}

} // namespace

ReferenceListModel::ReferenceListModel(AppContext context)
    : m_context(context), m_active(readActiveColumns(context.data.base())), m_list(gridColumns(m_active))
{
}

std::vector<ReferenceListRow> ReferenceListModel::read(const QString &where, const SqlCondition &condition)
{
    // one query for the whole list: identity and the active value columns only
    const QStringList fields = SharedTables::refList().fieldNames();
    QStringList selected{QStringLiteral("HandyCode"), QStringLiteral("Family_Name"), QStringLiteral("Name"),
                         QStringLiteral("Staff_Code")};
    for (const ActiveColumn &column : m_active)
        selected << quoteIdentifier(fields[RefListLayout::ordinalOfColumn(column.position)]);
    QString sql = QStringLiteral("SELECT %1 FROM RefList WHERE %2").arg(selected.join(QStringLiteral(", ")), where);
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND (") + condition.sql + u')';
    Statement query = m_context.data.base().prepare(sql + QStringLiteral(" ORDER BY rowid"));
    condition.bindTo(query);

    std::vector<ReferenceListRow> rows;
    // family names repeat: the collator prepares each one once
    QHash<QString, PersianSortKey> keys;
    const int valueCount = int(m_active.size());
    while (query.step()) {
        ReferenceListRow row;
        row.code = int32_t(query.int64(0));
        row.familyName = PersianText::trimmedRight(query.text(1));
        row.name = PersianText::trimmedRight(query.text(2));
        row.staffCode = int32_t(query.int64(3));
        row.values.reserve(size_t(valueCount));
        for (int i = 0; i < valueCount; ++i)
            row.values.push_back(Amount::fromTicks(query.int64(4 + i)));
        auto known = keys.constFind(row.familyName);
        if (known == keys.constEnd())
            known = keys.insert(row.familyName, PersianSortKey(row.familyName));
        row.sortKey = *known;
        rows.push_back(std::move(row));
    }
    return rows;
}

void ReferenceListModel::load(const SearchFilter &filter)
{
    m_list.replace(read(QStringLiteral("Enabled <> 0"), filter.compile(m_context.data.base())));
    m_filter = filter;
}

std::optional<int32_t> ReferenceListModel::selectedCode()
{
    const ReferenceListRow *row = m_list.currentRow();
    if (!row) {
        m_context.messages.showTimedMessage(NoneSelected);
        return std::nullopt;
    }
    return row->code;
}

void ReferenceListModel::appendCreated(int32_t code)
{
    SqlCondition byCode{QStringLiteral("HandyCode = ?"), {qlonglong(code)}};
    std::vector<ReferenceListRow> found = read(QStringLiteral("1 = 1"), byCode);
    if (!found.empty())
        m_list.append(std::move(found.front()));
}

void ReferenceListModel::refreshCurrent()
{
    const ReferenceListRow *row = m_list.currentRow();
    if (!row)
        return;
    SqlCondition byCode{QStringLiteral("HandyCode = ?"), {qlonglong(row->code)}};
    std::vector<ReferenceListRow> found = read(QStringLiteral("1 = 1"), byCode);
    if (!found.empty())
        m_list.replaceCurrent(std::move(found.front()));
}
