#pragma once

#include <QString>

class Database;

// The organisation's name as a base database holds it (the first DEPARTMENT row), read from
// any base file: the live one or a backup.
namespace OrganisationNameStore {

// Empty when the file has no such row.
QString name(Database &base);

} // namespace OrganisationNameStore
