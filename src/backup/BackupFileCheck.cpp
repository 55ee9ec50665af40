#include "backup/BackupFileCheck.h"

#include "backup/BackupTexts.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/FileSchemas.h"
#include "storage/StorageError.h"
#include "storage/TableSchema.h"

#include <QFileInfo>

namespace BackupFileCheck {

Verdict examine(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {std::nullopt, BackupTexts::NoBackup + QStringLiteral(":\n") + path};
    try {
        Database db(path, Database::Mode::ReadOnly);
        Statement integrity = db.prepare(QStringLiteral("PRAGMA integrity_check(1)"));
        if (!integrity.step() || integrity.text(0) != QStringLiteral("ok"))
            return {std::nullopt, BackupTexts::Damaged.arg(path)};
        if (TableSchema::difference(db, BaseSchema::tables()).isEmpty())
            return {BackupItem::Kind::Base, {}};
        if (TableSchema::difference(db, MonthSchema::tables()).isEmpty())
            return {BackupItem::Kind::Month, {}};
        return {std::nullopt, BackupTexts::NotDatabase.arg(path)};
    } catch (const StorageError &error) {
        // SQLITE_CORRUPT and SQLITE_NOTADB: damaged pages or not a database at all
        if ((error.code() & 0xff) == 11)
            return {std::nullopt, BackupTexts::Damaged.arg(path)};
        return {std::nullopt, BackupTexts::NotDatabase.arg(path) + u'\n' + error.message()};
    }
}

QString problemFor(const QString &path, BackupItem::Kind kind)
{
    const Verdict verdict = examine(path);
    if (!verdict.problem.isEmpty())
        return verdict.problem;
    if (*verdict.kind != kind)
        return (kind == BackupItem::Kind::Base ? BackupTexts::NotBase : BackupTexts::NotMonth).arg(path);
    return {};
}

} // namespace BackupFileCheck
