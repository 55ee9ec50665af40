#pragma once

#include "backup/BackupAbout.h"
#include "backup/BackupTexts.h"
#include "backup/HardDiskCopy.h"
#include "common/Calendar.h"
#include "payroll/HistoryStore.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/SchemaVersion.h"
#include "storage/Transaction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <utility>

// Small helpers shared by the backup tests: rows to make a database of some size, digests
// that say whether two databases hold the same rows, a monthly list on disk.
namespace BackupFixture {

// The year and month n months after this one: the first list may not come sooner, and the
// month may not go below that in any later year either.
inline std::pair<int, int> monthAfterToday(int n)
{
    const Calendar::SolarDate today = Calendar::ComputeToday(QDate::currentDate());
    const int index = today.year * 12 + today.month - 1 + n;
    return {index / 12, index % 12 + 1};
}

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
    HistoryStore::append(base, year, month, 1);
}

inline int64_t rowCount(Database &db, const QString &table = QStringLiteral("RefList"))
{
    Statement count = db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(table));
    count.step();
    return count.int64(0);
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The digest beside a backup made to fit its bytes again, so that only what else was
// changed in it is at fault.
inline void reseal(const QString &backup)
{
    QString problem;
    std::optional<BackupAbout> about = BackupAbout::read(backup, &problem);
    QVERIFY(about && problem.isEmpty());
    about->digests = QStringList{QString::fromLatin1(BackupAbout::digestOf(backup))};
    QVERIFY(about->write(backup, &problem));
}

// The fixed part of a clerk's text: up to its first value or line break.
inline QString head(const QString &text)
{
    QString fixed = text.left(text.indexOf(u'%'));
    return fixed.left(fixed.indexOf(u'\n')).trimmed();
}

// A folder with 20 employees and the lists 1403/1 and 1403/2, and a backup in DATA/BACK made
// harmful in the way harm names; returns the item whose restore would do the harm.
inline BackupItem plantHarm(const QString &harm, Database &base, const DataPaths &paths)
{
    addRows(base, 1, 20);
    addMonthList(base, paths, 1403, 1);
    addMonthList(base, paths, 1403, 2, 5);
    const bool list = harm.startsWith(QStringLiteral("month")) || harm.endsWith(QStringLiteral("list"));
    const BackupItem item = list ? BackupItem::monthList(1403, 1) : BackupItem::base();
    const BackupItem backedUp = harm.startsWith(QStringLiteral("month")) ? BackupItem::monthList(1403, 2) : item;
    HardDiskCopy::backupFile(backedUp.livePath(paths), backedUp.hardDiskCopy(paths), BackupAbout::describing(backedUp, paths));
    const QString copy = item.hardDiskCopy(paths);
    if (harm == QStringLiteral("newer")) {
        Database(copy).execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion::base().current() + 1));
        reseal(copy);
    } else if (harm == QStringLiteral("flipped")) {
        QByteArray bytes = readBytes(copy);
        bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x04);
        writeBytes(copy, bytes);
    } else if (harm == QStringLiteral("bad digest file")) {
        writeBytes(BackupAbout::pathFor(copy), "# kind: base\n");
    } else if (harm.startsWith(QStringLiteral("organisation"))) {
        base.execute(QStringLiteral("UPDATE DEPARTMENT SET Name = 'مؤسسه ديگر'"));
    } else if (harm.startsWith(QStringLiteral("month"))) {
        QFile::copy(backedUp.hardDiskCopy(paths), copy);
        QFile::copy(BackupAbout::pathFor(backedUp.hardDiskCopy(paths)), BackupAbout::pathFor(copy));
    } else if (harm == QStringLiteral("older base")) {
        addMonthList(base, paths, 1403, 3);
    } else if (harm.startsWith(QStringLiteral("no digest"))) {
        QFile::remove(BackupAbout::pathFor(copy));
    }
    return item;
}

} // namespace BackupFixture
