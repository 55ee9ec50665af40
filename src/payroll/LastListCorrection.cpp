#include "payroll/LastListCorrection.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"
#include "payroll/GroupColumnPlan.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthDays.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ProblemLines.h"
#include "personnel/SelectedMonthRows.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/RefListLayout.h"
#include "storage/ReadTransaction.h"
#include "storage/RefListRow.h"
#include "storage/SearchFilter.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

namespace {

constexpr int GridIdentityColumns = 5; // rowid, code, family name, name, group

QString employeeLine(const QString &form, const RefListRow &row)
{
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
        last = ListHistory::last(m_context.data.base());
        if (!last) {
            m_context.messages.showTimedMessage(QStringLiteral("هيچ ليستي جهت تصحيح وجود ندارد !!"));
            return false;
        }
        m_last = MonthFile::openLast(m_context.data);
        m_positions.clear();
        m_names.clear();
        Statement titles = m_last->file().prepare(QStringLiteral("SELECT Name, Activity FROM RefTitles ORDER BY rowid"));
        for (int position = 1; position <= RefListLayout::ColumnCount && titles.step(); ++position)
            if (titles.boolean(1)) {
                m_positions.push_back(position);
                m_names << PersianText::trimmedRight(titles.text(0));
            }
    } catch (const StorageError &error) {
        m_last.reset();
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
    m_calculation.emplace(m_context);
    return true;
}

QString LastListCorrection::title() const
{
    return PayrollTexts::CorrectionTitle().arg(Calendar::MonthName(list().Month)).arg(list().Year);
}

QString LastListCorrection::gridSelect() const
{
    QString columns;
    for (int position : m_positions)
        columns += QStringLiteral(", ") + RefListRow::quotedField(RefListLayout::ordinalOfColumn(position));
    return QStringLiteral("SELECT rowid, HandyCode, Family_Name, Name, Staff_Code%1 FROM main.RefList").arg(columns);
}

MonthListRow LastListCorrection::gridRow(const Statement &statement) const
{
    MonthListRow row;
    row.rowId = statement.int64(0);
    row.code = int32_t(statement.int64(1));
    row.familyName = PersianText::trimmedRight(statement.text(2));
    row.name = PersianText::trimmedRight(statement.text(3));
    row.group = int32_t(statement.int64(4));
    row.values.reserve(m_positions.size());
    for (size_t i = 0; i < m_positions.size(); ++i)
        row.values.push_back(statement.amount(GridIdentityColumns + int(i)));
    row.sortKey = PersianSortKey(row.familyName);
    return row;
}

std::vector<MonthListRow> LastListCorrection::rows(const SearchFilter &filter)
{
    std::vector<MonthListRow> rows;
    SelectedMonthRows selected(m_last->file(), m_context.data.paths().baseDatabase(), gridSelect(), filter);
    Statement &select = selected.query();
    while (select.step())
        rows.push_back(gridRow(select));
    return rows;
}

std::optional<MonthListRow> LastListCorrection::row(int64_t rowId)
{
    Statement select = m_last->file().prepare(gridSelect() + QStringLiteral(" WHERE rowid = ?1"));
    select.bind(1, rowId);
    if (!select.step())
        return std::nullopt;
    return gridRow(select);
}

RefListRow LastListCorrection::monthRow(int64_t rowId)
{
    Statement select = m_last->file().prepare(RefListRow::selectSql() + QStringLiteral(" WHERE rowid = ?1"));
    select.bind(1, rowId);
    if (!select.step())
        throw StorageError(QStringLiteral("month row %1 is gone").arg(rowId));
    return RefListRow::read(select);
}

LoanRegister &LastListCorrection::loans()
{
    if (!m_loans)
        m_loans.emplace(m_context.data.base());
    return *m_loans;
}

std::optional<LastListCorrection::Employee> LastListCorrection::employee(const RefListRow &row, QString *problem)
{
    Database &base = m_context.data.base();
    if (!m_employeeGroup) {
        m_employeeGroup = base.prepare(QStringLiteral("SELECT Staff_Code FROM Employee WHERE HandyCode = ?1"));
        m_baseRow = base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1"));
    }
    Statement &group = *m_employeeGroup;
    Statement &baseRow = *m_baseRow;
    group.reset();
    baseRow.reset();
    group.bind(1, row.HandyCode);
    if (!group.step()) {
        *problem = employeeLine(PayrollTexts::EmployeeRowMissing(), row);
        return std::nullopt;
    }
    Employee found;
    found.group = int32_t(group.int64(0));
    group.reset();
    baseRow.bind(1, row.HandyCode);
    if (!baseRow.step()) {
        *problem = employeeLine(PayrollTexts::BaseRowMissing(), row);
        return std::nullopt;
    }
    found.base = RefListRow::read(baseRow);
    baseRow.reset();
    try {
        m_calculation->plan(found.group);
    } catch (const StorageError &) {
        *problem = employeeLine(PayrollTexts::GroupFileMissing(), row).arg(found.group);
        return std::nullopt;
    }
    return found;
}

std::vector<LastListCorrection::MonthlyVariable> LastListCorrection::monthlyVariables(int64_t rowId)
{
    std::vector<MonthlyVariable> variables;
    QString problem;
    std::optional<Employee> found;
    RefListRow row;
    try {
        row = monthRow(rowId);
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
    m_calculation->calculateCorrection(row, employee.base, m_calculation->plan(employee.group), m_context.state.MonthDays, loans());
}

void LastListCorrection::write(Statement &update, const RefListRow &row, int64_t rowId)
{
    row.bindForUpdate(update);
    update.bind(1, rowId);
    update.run();
}

bool LastListCorrection::save(int64_t rowId, const std::vector<std::pair<int, QString>> &typed)
{
    Database &file = m_last->file();
    QString problem;
    const bool saved = WriteBoundary(m_context.messages).run(file, [&] {
        RefListRow row = monthRow(rowId);
        const std::optional<Employee> found = employee(row, &problem);
        if (!found)
            return; // nothing written: the employee cannot be recalculated
        for (const auto &[position, text] : typed)
            row.setColumn(position, TypedNumber::amount(text));
        recalculate(row, *found);
        Statement update = file.prepare(RefListRow::updateSql(QStringLiteral("main"), QStringLiteral("rowid")));
        write(update, row, rowId);
    });
    if (!saved)
        return false;
    if (!problem.isEmpty()) {
        m_context.messages.showMessage(PayrollTexts::EmployeeNotSaved().arg(problem));
        return false;
    }
    m_context.messages.showTimedMessage(PayrollTexts::InformationSaved());
    return true;
}

bool LastListCorrection::calculateAll(const std::vector<int64_t> &rowIds, const Progress &progress)
{
    if (rowIds.empty()) {
        m_context.messages.showMessage(PayrollTexts::NoEmployeeInList());
        return false;
    }
    Database &file = m_last->file();
    QStringList skipped;
    const bool saved = WriteBoundary(m_context.messages).run(file, [&] {
        skipped.clear();
        // two look-ups in the base database for every employee
        ReadTransaction lookups(m_context.data.base());
        Statement select = file.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE rowid = ?1"));
        Statement update = file.prepare(RefListRow::updateSql(QStringLiteral("main"), QStringLiteral("rowid")));
        int64_t done = 0;
        const int64_t total = int64_t(rowIds.size());
        for (int64_t rowId : rowIds) {
            select.reset();
            select.bind(1, rowId);
            if (select.step()) {
                RefListRow row = RefListRow::read(select);
                select.reset();
                QString problem;
                if (const std::optional<Employee> found = employee(row, &problem)) {
                    recalculate(row, *found);
                    write(update, row, rowId);
                } else {
                    skipped << problem;
                }
            }
            if (progress)
                progress(++done, total);
        }
    });
    if (saved && !skipped.isEmpty())
        m_context.messages.showMessage(PayrollTexts::EmployeesSkipped().arg(ProblemLines::summary(skipped)));
    return saved;
}
