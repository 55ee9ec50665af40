/*
 * Reads the Name of the first DEPARTMENT row by rowid, trimmed, and returns an empty string when
 * the table is missing or has no rows.
 */
#include "backup/OrganisationNameStore.h"

#include "storage/Database.h"

namespace OrganisationNameStore {

QString name(Database &base)
{
    if (!base.tableExists(QStringLiteral("DEPARTMENT")))
        return {};
    Statement query = base.prepare(QStringLiteral("SELECT Name FROM DEPARTMENT ORDER BY rowid LIMIT 1"));
    return query.step() ? query.text(0).trimmed() : QString();
}

} // namespace OrganisationNameStore
