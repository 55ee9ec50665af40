#pragma once

#include "payroll/ListHistory.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/Transaction.h"

#include <QCryptographicHash>
#include <QFile>

// Small helpers shared by the backup tests: rows to make a database of some size, digests
// that say whether two databases hold the same rows, a monthly list on disk.
namespace BackupFixture {

// Adds count reference rows, each with a name of some length, starting at code first.
inline void addRows(Database &db, int first, int count, const QString &tag = QStringLiteral("نام"))
{
    Transaction transaction(db);
    Statement insert = db.prepare(QStringLiteral("INSERT INTO RefList(AutoCode, HandyCode, Name, Family_Name) VALUES(?1, ?1, ?2, ?3)"));
    for (int code = first; code < first + count; ++code) {
        insert.bind(1, code).bind(2, tag + QString::number(code)).bind(3, QString(300, QChar(u'ب'))).run();
        insert.reset();
    }
    transaction.commit();
}

// Every row of every table, in a fixed order.
inline QByteArray contentDigest(Database &db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Statement tables = db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (tables.step()) {
        const QString table = tables.text(0);
        hash.addData(table.toUtf8());
        Statement rows = db.prepare(QStringLiteral("SELECT * FROM ") + quoteIdentifier(table) + QStringLiteral(" ORDER BY rowid"));
        while (rows.step())
            for (int c = 0; c < rows.columnCount(); ++c)
                hash.addData(rows.value(c).toString().toUtf8() + '\x1f');
    }
    return hash.result();
}

inline QByteArray contentDigest(const QString &path)
{
    Database db(path, Database::Mode::ReadOnly);
    return contentDigest(db);
}

inline QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// A monthly list file made from the template, with its History row.
inline void addMonthList(Database &base, const DataPaths &paths, int year, int month, int rows = 3)
{
    QFile::copy(paths.monthTemplate(), paths.monthFile(year, month));
    Database list(paths.monthFile(year, month));
    addRows(list, 1, rows, QStringLiteral("ماه"));
    ListHistory::append(base, year, month, 1);
}

inline int64_t rowCount(Database &db, const QString &table = QStringLiteral("RefList"))
{
    Statement count = db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(table));
    count.step();
    return count.int64(0);
}

} // namespace BackupFixture
