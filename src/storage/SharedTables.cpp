/*
 * Builds table definitions as plain data, giving field names and types in order, for tables that
 * several database files share. groupRefTitles extends refTitles, so both begin with the same four
 * fields.
 */
#include "storage/SharedTables.h"

#include "storage/RefListLayout.h"

namespace SharedTables {

using T = FieldDef::Type;

TableDef refList()
{
    TableDef table{QStringLiteral("RefList"),
                   {{QStringLiteral("AutoCode"), T::Integer},
                    {QStringLiteral("HandyCode"), T::Integer},
                    {QStringLiteral("Name"), T::Text},
                    {QStringLiteral("Family_Name"), T::Text},
                    {QStringLiteral("Staff_Code"), T::Integer}},
                   {{QStringLiteral("RefList_HandyCode"), {QStringLiteral("HandyCode")}, false}}};
    // Field counts come from RefListLayout. The C fields are numbered from 1 to ColumnCount.
    // Remain and Grant are each numbered from 0 to LoanSlots minus 1, so each group holds
    // LoanSlots fields.
    TableSchema::appendNumbered(table.fields, QStringLiteral("C"), 1, RefListLayout::ColumnCount, T::Amount);
    TableSchema::appendNumbered(table.fields, QStringLiteral("Remain"), 0, RefListLayout::LoanSlots - 1, T::Amount);
    TableSchema::appendNumbered(table.fields, QStringLiteral("Grant"), 0, RefListLayout::LoanSlots - 1, T::Integer);
    // Enabled is pushed after the numbered groups, so it is the last field.
    table.fields.push_back({QStringLiteral("Enabled"), T::Boolean});
    return table;
}

TableDef refTitles(const QString &tableName)
{
    return {tableName,
            {{QStringLiteral("AutoCode"), T::Integer},
             {QStringLiteral("HandyCode"), T::Integer},
             {QStringLiteral("Name"), T::Text},
             {QStringLiteral("Activity"), T::Boolean}},
            {}};
}

TableDef groupRefTitles(const QString &tableName)
{
    // Starts from the column list, so the group settings share its fields and its table name.
    TableDef table = refTitles(tableName);
    table.fields.push_back({QStringLiteral("State"), T::Text});
    table.fields.push_back({QStringLiteral("Formul"), T::Integer});
    table.fields.push_back({QStringLiteral("Table"), T::Integer});
    table.fields.push_back({QStringLiteral("CompareTable"), T::Real});
    return table;
}

TableDef bodyTable(const QString &tableName)
{
    return {tableName,
            {{QStringLiteral("AutoNumber"), T::Integer},
             {QStringLiteral("BaseValue"), T::Integer},
             {QStringLiteral("Depend"), T::Integer}},
            {}};
}

} // namespace SharedTables
