#pragma once

#include <QString>

class Database;

// What a backup of the whole folder says about the organisation it holds, read from the copy
// of the base database that goes into it.
namespace FolderSummaryStore {

QString organisationName(Database &base);
int enabledEmployees(Database &base);

} // namespace FolderSummaryStore
