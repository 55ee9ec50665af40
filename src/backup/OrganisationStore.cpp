/*
 * Reads facts about the organisation from a base database: the trimmed name from DepartmentStore's
 * loaded row, and the number of enabled employees.
 */
#include "backup/OrganisationStore.h"

#include "codetables/DepartmentStore.h"
#include "storage/Database.h"

namespace OrganisationStore {

QString name(Database &base)
{
    return DepartmentStore::load(base)[DepartmentStore::Name].trimmed();
}

int enabledEmployees(Database &base)
{
    // Counts Employee rows whose Enabled is nonzero; the result is 0 when the query yields no row.
    Statement query = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Enabled <> 0"));
    return query.step() ? int(query.int64(0)) : 0;
}

} // namespace OrganisationStore
