#include "backup/OrganisationStore.h"

#include "storage/Database.h"

namespace OrganisationStore {

QString name(Database &base)
{
    if (!base.tableExists(QStringLiteral("DEPARTMENT")))
        return {};
    Statement query = base.prepare(QStringLiteral("SELECT Name FROM DEPARTMENT ORDER BY rowid LIMIT 1"));
    return query.step() ? query.text(0).trimmed() : QString();
}

int enabledEmployees(Database &base)
{
    Statement query = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Enabled <> 0"));
    return query.step() ? int(query.int64(0)) : 0;
}

} // namespace OrganisationStore
