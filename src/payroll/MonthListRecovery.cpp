#include "payroll/MonthListRecovery.h"

#include "payroll/ListHistory.h"
#include "storage/DataLink.h"

#include <QDir>
#include <QRegularExpression>

namespace MonthListRecovery {

QStringList run(DataLink &data)
{
    const QDir lists(data.paths().listsDir());
    const std::optional<ListEntry> last = ListHistory::last(data.base());
    static const QRegularExpression monthName(QStringLiteral("^(\\d{1,9})_(\\d{1,2})\\.MDB$"));
    QStringList removed;
    for (const QString &name : lists.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        bool leftover = name.startsWith(u'.');
        if (!leftover) {
            const QRegularExpressionMatch match = monthName.match(name);
            leftover = match.hasMatch() && (!last || last->isBefore(match.captured(1).toInt(), match.captured(2).toInt()));
        }
        if (leftover && QFile::remove(lists.filePath(name)))
            removed << lists.filePath(name);
    }
    return removed;
}

} // namespace MonthListRecovery
