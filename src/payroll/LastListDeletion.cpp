#include "payroll/LastListDeletion.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "common/KillPoint.h"
#include "payroll/HistoryStore.h"
#include "loans/LoanPostingStore.h"
#include "loans/LoanRegister.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "payroll/MonthListRecovery.h"
#include "payroll/PayrollTexts.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/FailureCause.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

LastListDeletion::LastListDeletion(AppContext context)
    : m_context(context)
{
}

bool LastListDeletion::deleteLast(const Progress &progress)
{
    bool deleted = false;
    WriteBoundary(m_context.messages).run([&] { deleted = deleteChecked(progress); });
    return deleted;
}

bool LastListDeletion::askAndDelete(const Progress &progress)
{
    const std::optional<ListEntry> last = HistoryStore::last(m_context.data.base());
    if (!last) {
        m_context.messages.showMessage(PayrollTexts::NoListToDelete());
        return false;
    }
    if (!m_context.messages.askDestructive(question(*last)))
        return false;
    return deleteLast(progress);
}

QString LastListDeletion::question(const ListEntry &list)
{
    // deleting lists one after another, the clerk sees which one goes
    return PayrollTexts::DeleteQuestion().arg(Calendar::MonthName(list.Month)).arg(list.Year);
}

bool LastListDeletion::deleteChecked(const Progress &progress)
{
    DataLink &data = m_context.data;
    Database &base = data.base();
    Messages &messages = m_context.messages;
    MonthListRecovery::runAndTell(data, messages);
    m_keptCopy.clear();

    const std::vector<ListEntry> lists = HistoryStore::entries(base);
    if (lists.empty()) {
        messages.showMessage(PayrollTexts::NoListToDelete());
        return false;
    }
    const QString path = MonthFile::path(data.paths(), lists.back());
    const bool fileThere = QFileInfo(path).isFile();
    // a lost file must not block every later deletion, but the clerk decides, knowing it
    if (!fileThere
        && !messages.askDestructive(PayrollTexts::DeletedFileMissing().arg(lists.back().Year).arg(lists.back().Month).arg(path))) {
        messages.showMessage(PayrollTexts::NothingDeleted());
        return false;
    }

    // The register goes back to where it stood before the list that becomes the last: exactly
    // what the list's creation recorded, or, for a list made before records were kept, the
    // deduction columns of the list before it.
    LoanRegister loans(base);
    const int listCode = lists.back().AutoCode;
    if (const std::optional<std::vector<LoanPostingStore::Change>> posting = LoanPostingStore::recorded(base, listCode)) {
        loans.reverseRecorded(*posting);
    } else if (lists.size() > 1) {
        const ListEntry &previous = lists[lists.size() - 2];
        try {
            Database file = MonthFile::open(data.paths(), previous, Database::Mode::ReadOnly);
            const int64_t total = MonthListStore(file).rowCount();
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

    // The file goes to a hidden name first: that proves the folder can be changed before
    // anything is committed, and tells recovery what a kill at any instant left.
    const QString listsDir = data.paths().listsDir();
    const QString hidden = MonthListRecovery::deletingName(path);
    if (fileThere) {
        const int error = QFileInfo::exists(hidden) ? EEXIST
                          : ::rename(QFile::encodeName(path).constData(), QFile::encodeName(hidden).constData()) == 0 ? 0
                                                                                                                     : errno;
        if (error) {
            messages.showMessage(PayrollTexts::CannotDeleteLast() + u'\n' + FailureCause::ofErrno(error, path));
            return false;
        }
        AtomicFile::syncDirectory(listsDir);
    }

    if (!WriteBoundary(messages).run(base, [&] {
            HistoryStore::removeLast(base);
            loans.saveChanged(base);
            LoanPostingStore::drop(base, listCode);
        })) {
        if (fileThere && ::rename(QFile::encodeName(hidden).constData(), QFile::encodeName(path).constData()) == 0)
            AtomicFile::syncDirectory(listsDir);
        return false; // a file not put back here is put back by recovery, as History still names it
    }

    KillPoint::reach("after-commit");
    // The clerk's corrections in the deleted list are kept; if the move fails now, recovery
    // makes it at the next start.
    if (fileThere) {
        const QString kept = MonthListRecovery::deletedCopyPath(data.paths(), path);
        m_keptCopy = MonthListRecovery::moveFile(hidden, kept) ? kept : hidden;
    }
    messages.showTimedMessage(fileThere ? PayrollTexts::ListDeleted() : PayrollTexts::DeletedWithoutFile());
    return true;
}
