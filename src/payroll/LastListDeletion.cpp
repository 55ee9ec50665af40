#include "payroll/LastListDeletion.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/KillPoint.h"
#include "payroll/ListHistory.h"
#include "payroll/LoanRegister.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListRecovery.h"
#include "payroll/PayrollTexts.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"

#include <QFile>

LastListDeletion::LastListDeletion(AppContext context)
    : m_context(context)
{
}

bool LastListDeletion::deleteLast(const ListProgress &progress)
{
    bool deleted = false;
    WriteBoundary(m_context.messages).run([&] { deleted = deleteChecked(progress); });
    return deleted;
}

bool LastListDeletion::askAndDelete(const ListProgress &progress)
{
    if (m_context.data.rowCount(QStringLiteral("History")) == 0) {
        m_context.messages.showMessage(PayrollTexts::NoListToDelete());
        return false;
    }
    if (!m_context.messages.askDestructive(PayrollTexts::DeleteQuestion()))
        return false;
    return deleteLast(progress);
}

bool LastListDeletion::deleteChecked(const ListProgress &progress)
{
    DataLink &data = m_context.data;
    Database &base = data.base();
    Messages &messages = m_context.messages;
    MonthListRecovery::run(data);

    const std::vector<ListEntry> lists = ListHistory::entries(base);
    if (lists.empty()) {
        messages.showMessage(PayrollTexts::NoListToDelete());
        return false;
    }

    // The register goes back to where it stood before the list that becomes the last.
    LoanRegister loans(base);
    if (lists.size() > 1) {
        const ListEntry &previous = lists[lists.size() - 2];
        try {
            Database file = MonthFile::open(data.paths(), previous, Database::Mode::ReadOnly);
            const int64_t total = MonthFile::rowCount(file);
            int64_t done = 0;
            loans.reverseList(file, [&] {
                if (progress)
                    progress(++done, total);
            });
        } catch (const StorageError &) {
            messages.showMessage(PayrollTexts::MonthFileMissing()
                                     .arg(previous.Year)
                                     .arg(previous.Month)
                                     .arg(MonthFile::path(data.paths(), previous)));
            return false;
        }
    }

    if (!WriteBoundary(messages).run(base, [&] {
            ListHistory::removeLast(base);
            loans.saveChanged(base);
        }))
        return false;

    KillPoint::reach("after-commit");
    // No History row names the file any more; if it cannot go now, the next start removes it.
    const QString path = MonthFile::path(data.paths(), lists.back());
    if (QFile::remove(path))
        AtomicFile::syncDirectory(data.paths().listsDir());
    messages.showTimedMessage(PayrollTexts::ListDeleted());
    return true;
}
