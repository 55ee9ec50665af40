#pragma once

#include <QString>

class PgLink;

// Persian alphabetical order on the server, as PersianOrder gives it in the program: ICU's
// collation for Persian with letter case ignored (the collation `fa`), after the fold of the
// Persian yeh and kaf (and alef maksura) to the Arabic letters, which PostgreSQL 15 cannot
// tailor into a collation. The fold is also the function dolvira_fold(text), the same as the
// SQLite function of that name. Both live in the schema public.
namespace PgPersianOrder {

// Creates the collation and the function where the database lacks them (once, under a lock,
// so that two programs starting together do not trip over each other).
void ensureOn(PgLink &link);
// The expression in Persian order, for ORDER BY or a comparison.
QString orderOf(const QString &expression);

} // namespace PgPersianOrder
