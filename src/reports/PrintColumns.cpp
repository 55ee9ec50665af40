/*
 * Passes both lookups on to ReportDefinitionStore, which reads the definition rows and their
 * columns.
 */
#include "reports/PrintColumns.h"

#include "reports/ReportDefinitionStore.h"

std::vector<PrintColumns::Entry> PrintColumns::list(Database &base, const QString &table)
{
    return ReportDefinitionStore::list(base, table);
}

PrintColumns PrintColumns::read(Database &base, const QString &table, int64_t number)
{
    return ReportDefinitionStore::columns(base, table, number);
}
