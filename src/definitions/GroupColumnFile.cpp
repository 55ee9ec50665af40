#include "definitions/GroupColumnFile.h"

#include "definitions/CalculationTexts.h"
#include "definitions/ColumnTitleStore.h"
#include "definitions/GroupColumnStore.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

#include <QFile>

GroupColumnFile::GroupColumnFile(const QString &path)
{
    // Opening a missing file would create an empty one.
    if (!QFile::exists(path))
        throw StorageError(QStringLiteral("missing group file %1").arg(path));
    m_db = Database(path);
}

std::vector<GroupColumn> GroupColumnFile::columns()
{
    return GroupColumnStore::columns(m_db);
}

std::optional<GroupColumn> GroupColumnFile::column(int position)
{
    return GroupColumnStore::column(m_db, position);
}

void GroupColumnFile::writeSettings(const GroupColumn &column)
{
    GroupColumnStore::writeSettings(m_db, column);
}

void GroupColumnFile::writeFormul(Database &db, const QString &schema, int position, int formul)
{
    GroupColumnStore::writeFormul(db, schema, position, formul);
}

void GroupColumnFile::syncWithBase(Database &base)
{
    Transaction transaction(m_db);
    std::vector<ColumnTitleStore::Title> active;
    for (ColumnTitleStore::Title &title : ColumnTitleStore::titles(base))
        if (title.active)
            active.push_back(std::move(title));
    GroupColumnStore::copyActiveTitles(m_db, active);
    // The window shows the first five and the last ten positions as monthly variables whether
    // or not a way was ever saved, and the variable boxes and the correction window look for
    // that way: store it, so what is shown is what the file holds. A way saved by other means
    // is left as it is.
    GroupColumnStore::keepFixedWay(m_db, LastFixedFirstPosition, FirstFixedLastPosition, CalculationTexts::WayMonthlyVariable());
    transaction.commit();
}
