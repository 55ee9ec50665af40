/*
 * Runs SQLite's integrity check on the connection and reports whether the file is sound.
 */
#include "storage/IntegrityCheck.h"

#include "storage/Database.h"

namespace IntegrityCheck {

bool passes(Database &db)
{
    // The argument 1 limits the report to its first problem; a sound file yields the single row
    // "ok".
    Statement check = db.prepare(QStringLiteral("PRAGMA integrity_check(1)"));
    return check.step() && check.text(0) == QStringLiteral("ok");
}

} // namespace IntegrityCheck
