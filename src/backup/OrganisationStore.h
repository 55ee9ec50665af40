#pragma once

#include <QString>

class Database;

// What a base database says about the organisation it holds, read from any base file: the live
// one, a backup, or the copy that goes into a whole-folder backup.
namespace OrganisationStore {

// The organisation's name (DEPARTMENT's row), trimmed; empty when the file has no such row.
QString name(Database &base);
int enabledEmployees(Database &base);

} // namespace OrganisationStore
