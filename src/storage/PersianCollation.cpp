/*
 * Registers a PERSIAN collation on an SQLite connection that orders texts by
 * PersianOrder::compare.
 */
#include "storage/PersianCollation.h"

#include "common/PersianOrder.h"

#include <QString>
#include <sqlite3.h>

namespace PersianCollation {

namespace {

int compareTexts(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    // SQLite passes lengths without a terminating NUL, so each text is decoded with its own
    // length.
    return PersianOrder::compare(QString::fromUtf8(static_cast<const char *>(a), lengthA),
                                 QString::fromUtf8(static_cast<const char *>(b), lengthB));
}

} // namespace

bool registerOn(sqlite3 *db)
{
    return sqlite3_create_collation_v2(db, Name, SQLITE_UTF8, nullptr, compareTexts, nullptr) == SQLITE_OK;
}

} // namespace PersianCollation
