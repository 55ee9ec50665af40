/*
 * Drives correction of the last list. open must succeed first. It finds the last History row,
 * opens that month file, builds the row store on it, records the active columns, sets MonthDays
 * and makes a fresh EmployeeCalculation. save and calculateAll resolve each employee's group and
 * reference row through employee, recalculate the row with the kept calculation and loan register,
 * and write it inside WriteBoundary transactions on the month file. open and monthlyVariables
 * catch StorageError and show it to the clerk.
 */
#include "payroll/LastListCorrection.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"
#include "payroll/GroupColumnPlan.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthDays.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ProblemLines.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/ReadTransaction.h"
#include "storage/StorageError.h"

namespace {

QString employeeLine(const QString &form, const RefListRow &row)
{
    // Fills a problem form with the employee's number, name and family name, in that argument
    // order.
    return form.arg(QString::number(row.HandyCode), PersianText::trimmedRight(row.Name), PersianText::trimmedRight(row.Family_Name));
}

} // namespace

LastListCorrection::LastListCorrection(AppContext context)
    : m_context(context)
{
}

bool LastListCorrection::open()
{
    std::optional<ListEntry> last;
    try {
        last = HistoryStore::last(m_context.data.base());
        if (!last) {
            m_context.messages.showTimedMessage(QStringLiteral("هيچ ليستي جهت تصحيح وجود ندارد !!"));
            return false;
        }
        // The row store is built on the month file, so it is dropped before that file is replaced.
        m_rows.reset();
        m_last = MonthFile::openLast(m_context.data);
        m_rows.emplace(m_last->file());
        m_positions.clear();
        m_names.clear();
        for (const MonthListStore::ActiveColumn &column : m_rows->activeColumns()) {
            m_positions.push_back(column.position);
            m_names << column.name;
        }
    } catch (const StorageError &error) {
        m_rows.reset();
        m_last.reset();
        // last is set only when the History read succeeded. A failure after that read names the
        // missing month file; otherwise the storage error itself is shown.
        if (last)
            m_context.messages.showMessage(PayrollTexts::MonthFileMissing()
                                               .arg(last->Year)
                                               .arg(last->Month)
                                               .arg(MonthFile::path(m_context.data.paths(), *last)));
        else
            m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return false;
    }
    // decree constants of the list are divided by its month's days until the clerk chooses
    // otherwise; every way of opening the list for correction starts from this
    m_context.state.MonthDays = MonthDays::of(m_last->list().Month);
    // A new calculation for each open drops the group plans cached for an earlier list.
    m_calculation.emplace(m_context);
    return true;
}

QString LastListCorrection::title() const
{
    return PayrollTexts::CorrectionTitle().arg(Calendar::MonthName(list().Month)).arg(list().Year);
}

std::vector<MonthListRow> LastListCorrection::rows(const SearchFilter &filter)
{
    return m_rows->gridRows(m_positions, m_context.data.paths().baseDatabase(), filter);
}

std::optional<MonthListRow> LastListCorrection::row(int32_t code)
{
    return m_rows->gridRow(m_positions, code);
}

RefListRow LastListCorrection::monthRow(int32_t code)
{
    std::optional<RefListRow> row = m_rows->row(code);
    if (!row)
        throw StorageError(QStringLiteral("the month row of employee %1 is gone").arg(code));
    return std::move(*row);
}

LoanRegister &LastListCorrection::loans()
{
    // The register is built on first use and kept, so one register serves every recalculation.
    if (!m_loans)
        m_loans.emplace(m_context.data.base());
    return *m_loans;
}

std::optional<LastListCorrection::Employee> LastListCorrection::employee(const RefListRow &row, QString *problem)
{
    if (!m_base)
        m_base.emplace(m_context.data.base());
    // Checks run in the order group, reference row, group file; only the first one missing is
    // named in problem.
    const std::optional<int32_t> group = m_base->groupOf(row.HandyCode);
    if (!group) {
        *problem = employeeLine(PayrollTexts::EmployeeRowMissing(), row);
        return std::nullopt;
    }
    std::optional<RefListRow> base = m_base->row(row.HandyCode);
    if (!base) {
        *problem = employeeLine(PayrollTexts::BaseRowMissing(), row);
        return std::nullopt;
    }
    Employee found{*group, std::move(*base)};
    try {
        // Loading the plan here proves the group file readable and caches it, so the later plan
        // calls in recalculate and monthlyVariables do not read the file.
        m_calculation->plan(found.group);
    } catch (const StorageError &) {
        *problem = employeeLine(PayrollTexts::GroupFileMissing(), row).arg(found.group);
        return std::nullopt;
    }
    return found;
}

std::vector<LastListCorrection::MonthlyVariable> LastListCorrection::monthlyVariables(int32_t code)
{
    std::vector<MonthlyVariable> variables;
    QString problem;
    std::optional<Employee> found;
    RefListRow row;
    try {
        row = monthRow(code);
        found = employee(row, &problem);
    } catch (const StorageError &error) {
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return variables;
    }
    if (!found) {
        m_context.messages.showMessage(problem);
        return variables;
    }
    for (const GroupColumnPlan::Column &column : m_calculation->plan(found->group).columns()) {
        if (PersianText::trimmedRight(column.settings.State) != CalculationTexts::WayMonthlyVariable())
            continue;
        // Every column past the 36th shows the message again, once for each extra column.
        if (variables.size() == MaxMonthlyVariables) {
            m_context.messages.showMessage(PayrollTexts::TooManyMonthlyVariables());
            continue;
        }
        variables.push_back({column.position, PersianText::trimmedRight(column.settings.Name), row.column(column.position)});
    }
    return variables;
}

void LastListCorrection::recalculate(RefListRow &row, const Employee &employee)
{
    // Uses the current MonthDays, which open set from the list's month and which may have changed
    // since.
    m_calculation->calculateCorrection(row, employee.base, m_calculation->plan(employee.group), m_context.state.MonthDays, loans());
}

bool LastListCorrection::save(int32_t code, const std::vector<std::pair<int, QString>> &typed)
{
    Database &file = m_last->file();
    QString problem;
    const bool saved = WriteBoundary(m_context.messages).run(file, [&] {
        RefListRow row = monthRow(code);
        const std::optional<Employee> found = employee(row, &problem);
        if (!found)
            return; // nothing written: the employee cannot be recalculated
        // Typed values go in before recalculate, so table and formula columns are computed from
        // them.
        for (const auto &[position, text] : typed)
            row.setColumn(position, TypedNumber::amount(text));
        recalculate(row, *found);
        m_rows->write(row);
    });
    if (!saved)
        return false;
    // An unresolved employee left the row unwritten; the clerk is told why, and false is returned
    // instead of the success message.
    if (!problem.isEmpty()) {
        m_context.messages.showMessage(PayrollTexts::EmployeeNotSaved().arg(problem));
        return false;
    }
    m_context.messages.showTimedMessage(PayrollTexts::InformationSaved());
    return true;
}

bool LastListCorrection::calculateAll(const std::vector<int32_t> &codes, const Progress &progress)
{
    if (codes.empty()) {
        m_context.messages.showMessage(PayrollTexts::NoEmployeeInList());
        return false;
    }
    Database &file = m_last->file();
    QStringList skipped;
    const bool saved = WriteBoundary(m_context.messages).run(file, [&] {
        skipped.clear();
        // two look-ups in the base database for every employee
        ReadTransaction lookups(m_context.data.base());
        // A false return from the callback records the reason and counts the employee as skipped;
        // the other codes are still processed in the same transaction.
        m_rows->rewriteRows(
            codes,
            [&](RefListRow &row) {
                QString problem;
                const std::optional<Employee> found = employee(row, &problem);
                if (!found) {
                    skipped << problem;
                    return false;
                }
                recalculate(row, *found);
                return true;
            },
            progress);
    });
    // Skipped employees are named only after a committed run, all together in one summary message.
    if (saved && !skipped.isEmpty())
        m_context.messages.showMessage(PayrollTexts::EmployeesSkipped().arg(ProblemLines::summary(skipped)));
    return saved;
}
