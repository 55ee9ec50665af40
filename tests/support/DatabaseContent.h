#pragma once

#include "storage/Database.h"

#include <QCryptographicHash>
#include <QStringList>

// Every table's rows in rowid order, as text, NULL told from empty: equal for equal contents
// whatever the pages hold.
inline QByteArray databaseContentDigest(Database &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList tables;
    Statement names = file.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (names.step())
        tables << names.text(0);
    for (const QString &table : std::as_const(tables)) {
        hash.addData(table.toUtf8());
        Statement rows = file.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(table)));
        while (rows.step())
            for (int column = 0; column < rows.columnCount(); ++column)
                hash.addData((rows.isNull(column) ? QStringLiteral("\x01") : rows.text(column) + u'\x02').toUtf8());
    }
    return hash.result();
}
