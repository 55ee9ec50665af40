/*
 * Gives SQLite a dolvira_fold SQL function that applies the same letter folding as fold(). Values
 * bound in C++ and column values folded in SQL therefore compare equal.
 */
#include "storage/FoldedText.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/StorageError.h"

#include <sqlite3.h>

namespace FoldedText {

namespace {

void foldFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // NULL passes through unchanged, so comparisons against a missing value stay NULL.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const int bytes = sqlite3_value_bytes(arguments[0]);
    const QByteArray folded = fold(QString::fromUtf8(text, bytes)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since the folded array is destroyed when the
    // function returns.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

QString fold(const QString &text)
{
    return PersianText::foldLetters(text).toLower();
}

void registerOn(Database &db)
{
    // on PostgreSQL the function is the server's own, made when the connection opened
    if (db.engine() != EngineKind::SQLite)
        return;
    // The function is registered as deterministic, which lets SQLite use it in index expressions
    // and reuse its results.
    const int rc = sqlite3_create_function_v2(db.handle(), FunctionName, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              foldFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw StorageError(QStringLiteral("cannot register %1").arg(QLatin1String(FunctionName)));
}

} // namespace FoldedText
