#include "payroll/MonthListCreation.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/KillPoint.h"
#include "payroll/EmployeeCalculation.h"
#include "payroll/HistoryStore.h"
#include "loans/LoanPostingStore.h"
#include "loans/LoanRegister.h"
#include "payroll/MonthDays.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListRecovery.h"
#include "payroll/MonthListStore.h"
#include "payroll/NewListDate.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ProblemLines.h"
#include "payroll/ReferenceListStore.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/FailureCause.h"
#include "storage/RefListRow.h"
#include "storage/RefListRowWriter.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TemplateNotCopied
{
    QString reason;
};

// The clerk's words for a failed file operation, with the file it was about.
QString fileProblem(int error, const QString &path)
{
    return FailureCause::ofErrno(error, path);
}

void copyTemplate(const QString &templatePath, const QString &target)
{
    QString error;
    if (!AtomicFile::copyContent(templatePath, target, {}, &error))
        throw TemplateNotCopied{error};
}

// Written and flushed before the month file is renamed into place, dropped once History names
// it: while it is there, and History still ends where it ended when the creation began, a
// month file that History does not name is this creation's own.
int writeMarker(const QString &marker, const QString &monthPath, const QString &lastList)
{
    const int fd = ::open(QFile::encodeName(marker).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const QByteArray content = MonthListRecovery::markerContent(monthPath, lastList);
    int error = 0;
    if (::write(fd, content.constData(), size_t(content.size())) != content.size() || ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    ::close(fd);
    if (error) {
        QFile::remove(marker);
        return error;
    }
    AtomicFile::syncDirectory(QFileInfo(marker).absolutePath());
    return 0;
}

// The names shown for an employee who keeps the list from being made, as stored.
QString employeeLine(const QString &form, const ReferenceListStore::Employee &employee)
{
    return form.arg(QString::number(employee.code), employee.name, employee.familyName);
}

} // namespace

MonthListCreation::MonthListCreation(AppContext context)
    : m_context(context)
{
}

bool MonthListCreation::create(int year, int month, int day, const Progress &progress)
{
    if (year < 1 || year > NewListDate::MaxYear || month < 1 || month > 12) {
        m_context.messages.showMessage(PayrollTexts::InvalidListDate());
        return false;
    }
    bool created = false;
    // a read that fails before anything is written is told like a refused write
    WriteBoundary(m_context.messages).run([&] { created = createChecked(year, month, day, progress); });
    return created;
}

QStringList MonthListCreation::employeeProblems(EmployeeCalculation &calculation)
{
    ReferenceListStore store(m_context.data.base());
    QStringList lines;
    for (const ReferenceListStore::Employee &employee : store.enabledWithoutEmployee())
        lines << employeeLine(PayrollTexts::EmployeeRowMissing(), employee);

    for (const int32_t group : store.enabledGroups()) {
        try {
            calculation.plan(group);
        } catch (const StorageError &) {
            for (const ReferenceListStore::Employee &member : store.enabledMembersOf(group))
                lines << employeeLine(PayrollTexts::GroupFileMissing(), member).arg(group);
        }
    }
    return lines;
}

bool MonthListCreation::createChecked(int year, int month, int day, const Progress &progress)
{
    DataLink &data = m_context.data;
    Database &base = data.base();
    Messages &messages = m_context.messages;
    MonthListRecovery::runAndTell(data, messages);

    // A month file that History names is never replaced.
    const std::vector<ListEntry> lists = HistoryStore::entries(base);
    const bool notLater = std::any_of(lists.begin(), lists.end(), [&](const ListEntry &list) { return !list.isBefore(year, month); });
    if (notLater) {
        messages.showMessage(PayrollTexts::NotAfterLastList().arg(year).arg(month).arg(lists.back().Year).arg(lists.back().Month));
        return false;
    }

    EmployeeCalculation calculation(m_context);
    const QStringList problems = employeeProblems(calculation);
    if (!problems.isEmpty()) {
        messages.showMessage(PayrollTexts::EmployeesNotReady().arg(ProblemLines::summary(problems)));
        return false;
    }

    ReferenceListStore reference(base);
    const int64_t employees = reference.enabledCount();

    // Posting of the last list, kept in memory until History commits.
    LoanRegister loans(base);
    int64_t done = 0;
    int64_t total = employees;
    if (!lists.empty()) {
        Database last;
        try {
            last = MonthFile::open(data.paths(), lists.back(), Database::Mode::ReadOnly);
            total += MonthListStore(last).rowCount();
            loans.postList(last, [&] {
                if (progress)
                    progress(++done, total);
            });
        } catch (const StorageError &) {
            messages.showMessage(PayrollTexts::MonthFileMissing()
                                     .arg(lists.back().Year)
                                     .arg(lists.back().Month)
                                     .arg(MonthFile::path(data.paths(), lists.back())));
            return false;
        }
    }

    const int16_t monthDays = MonthDays::of(month);
    const QString monthPath = data.paths().monthFile(year, month);
    // recovery moves aside a file History does not name; one it could not move stays untouched
    if (QFileInfo::exists(monthPath)) {
        messages.showMessage(PayrollTexts::MonthFileInTheWay().arg(monthPath));
        return false;
    }
    const QString marker = MonthListRecovery::creationMarker(monthPath);
    const QString lastList = lists.empty() ? QString() : MonthFile::path(data.paths(), lists.back());
    if (const int error = writeMarker(marker, monthPath, lastList)) {
        messages.showMessage(PayrollTexts::TemplateNotCopied().arg(fileProblem(error, marker)));
        return false;
    }
    auto dropMarker = [&] {
        QFile::remove(marker);
        AtomicFile::syncDirectory(data.paths().listsDir());
    };
    QString renameError;
    bool built = false;
    errno = 0; // what a failed rename or hidden file leaves here is told below
    try {
        built = AtomicFile::replace(monthPath, [&](const QString &hidden) {
            copyTemplate(data.paths().monthTemplate(), hidden);
            Database file(hidden);
            // No journal: a build that fails or is killed leaves only a hidden file, which is
            // thrown away; the file is flushed before it is renamed into place.
            MonthListStore(file).turnJournalOff();
            Transaction transaction(file);
            int32_t autoCode = 0;
            {
                // rows are calculated here (messages and progress stay on this thread) while
                // the writer inserts the ones before
                RefListRowWriter writer(file);
                reference.forEachEnabled([&](RefListRow &row) {
                    row.AutoCode = ++autoCode;
                    row.Enabled = false; // not copied
                    loans.setInstalments(row, messages);
                    calculation.calculateCreation(row, calculation.plan(row.Staff_Code), monthDays, loans);
                    writer.add(std::move(row));
                    if (progress)
                        progress(++done, total);
                });
                writer.finish();
            }
            // the column titles as they are today, kept with the month for its reports
            MonthListStore(file).setColumnTitles(reference.columnTitles());
            transaction.commit();
            file.close();
        }, &renameError);
    } catch (const TemplateNotCopied &failure) {
        dropMarker();
        messages.showMessage(PayrollTexts::TemplateNotCopied().arg(failure.reason));
        return false;
    } catch (...) {
        dropMarker();
        throw;
    }
    if (!built) {
        const int error = errno;
        dropMarker();
        messages.showMessage(PayrollTexts::TemplateNotCopied().arg(
            error ? FailureCause::ofErrno(error, data.paths().listsDir()) : renameError));
        return false;
    }

    KillPoint::reach("after-rename");
    // The list exists from this commit on; until then its file is a leftover, and the marker
    // tells recovery so.
    const bool committed = WriteBoundary(messages).run(base, [&] {
        loans.saveChanged(base);
        HistoryStore::append(base, year, month, day);
        LoanPostingStore::record(base, HistoryStore::last(base)->AutoCode, loans.changes());
    });
    if (!committed) {
        QFile::remove(monthPath);
        dropMarker();
        return false;
    }
    dropMarker();
    m_context.state.MonthDays = monthDays;
    messages.showTimedMessage(PayrollTexts::ListCreated());
    return true;
}
