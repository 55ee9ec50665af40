#pragma once

#include <QString>

// What libpq takes as a connection string: a URI (postgresql://…, postgres://…) or keywords
// (service=payroll, host=… dbname=…). Anything else is a file path.
namespace ConnectionString {

bool isServer(const QString &text);
// A password written into it (password=…, or user:secret@ in a URI). Ours never keep one:
// libpq reads it from ~/.pgpass or the service file.
bool holdsPassword(const QString &text);

} // namespace ConnectionString
