#include "payroll/MonthFile.h"

#include "payroll/ListHistory.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"

#include <QFile>

QString MonthFile::path(const DataPaths &paths, const ListEntry &list)
{
    return paths.monthFile(list.Year, list.Month);
}

Database MonthFile::open(const DataPaths &paths, const ListEntry &list, Database::Mode mode)
{
    const QString file = path(paths, list);
    if (!QFile::exists(file))
        throw StorageError(QStringLiteral("missing month file %1").arg(file));
    return Database(file, mode);
}

std::optional<MonthFile> MonthFile::openLast(DataLink &data, Database::Mode mode)
{
    const std::optional<ListEntry> last = ListHistory::last(data.base());
    if (!last)
        return std::nullopt;
    return MonthFile(*last, open(data.paths(), *last, mode));
}

int64_t MonthFile::rowCount(Database &file)
{
    Statement count = file.prepare(QStringLiteral("SELECT COUNT(*) FROM RefList"));
    count.step();
    return count.int64(0);
}

void MonthFile::forEachRow(Database &file, const std::function<void(const RefListRow &)> &visit)
{
    Statement rows = file.prepare(RefListRow::selectSql() + QStringLiteral(" ORDER BY rowid"));
    while (rows.step())
        visit(RefListRow::read(rows));
}
