/*
 * Makes sure the database holds the collation public.fa and the function public.dolvira_fold, and
 * builds ORDER BY expressions that apply the same letter fold before that collation. ensureOn
 * sends its creation script, one transaction, only when the check finds either of them missing.
 */
#include "storage/PgPersianOrder.h"

#include "storage/PgLink.h"
#include "storage/StorageError.h"

namespace PgPersianOrder {

namespace {

// Farsi yeh, alef maksura and keheh to Arabic yeh, yeh and kaf, as PersianText::foldLetters.
const char FoldFrom[] = "\u06CC\u0649\u06A9";
const char FoldTo[] = "\u064A\u064A\u0643";

bool present(PgLink &link)
{
    // Any statement still streaming rows keeps them first, because PQexec needs the connection to
    // itself.
    link.claim(nullptr);
    PGresult *result = PQexec(link.conn(), "SELECT to_regcollation('public.fa') IS NOT NULL"
                                           " AND to_regprocedure('public.dolvira_fold(text)') IS NOT NULL");
    // A failed query or an answer other than 't' counts as missing, which leads to an attempt to
    // create both.
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                    && PQgetvalue(result, 0, 0)[0] == 't';
    PQclear(result);
    return ok;
}

} // namespace

void ensureOn(PgLink &link)
{
    if (present(link))
        return;
    const QByteArray create = QByteArrayLiteral(
        "BEGIN;"
        "SELECT pg_advisory_xact_lock(7308604897068083558);"
        // level2: letter case ignored, as the program's comparison; not deterministic, so that
        // texts the collation finds equal compare equal
        "CREATE COLLATION IF NOT EXISTS public.fa (provider = icu, locale = 'fa-u-ks-level2', deterministic = false);"
        "CREATE OR REPLACE FUNCTION public.dolvira_fold(text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE"
        " AS $fold$SELECT lower(translate($1, '") + FoldFrom + "', '" + FoldTo + "') COLLATE \"und-x-icu\")$fold$;"
        "COMMIT;";
    try {
        link.run(create, QStringLiteral("the Persian collation fa and dolvira_fold"));
    } catch (const StorageError &error) {
        // A refused statement leaves the connection inside the BEGIN block; this ROLLBACK ends it,
        // which also frees the advisory lock that lasts until the transaction ends.
        PQclear(PQexec(link.conn(), "ROLLBACK"));
        throw StorageError(QStringLiteral("the database lacks the Persian order and cannot be given it: %1").arg(error.message()),
                           0, error.sqlState());
    }
}

QString orderOf(const QString &expression)
{
    return QStringLiteral("translate(%1, '%2', '%3') COLLATE public.fa")
        .arg(expression, QString::fromUtf8(FoldFrom), QString::fromUtf8(FoldTo));
}

} // namespace PgPersianOrder
