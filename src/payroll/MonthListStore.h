#pragma once

#include "common/Progress.h"
#include "payroll/MonthListRow.h"
#include "storage/RefListRow.h"
#include "storage/Statement.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Database;
class SearchFilter;

// A month file's reference-list rows and column titles. A row is named by its employee's code
// (HandyCode: one row per employee, indexed in every month file); rows come in table order,
// the order the list was written in. Statements used row by row are prepared once per store.
class MonthListStore
{
public:
    struct ColumnTitle
    {
        int32_t code = 0;
        QString name;
        bool active = false;
    };
    struct ActiveColumn
    {
        int position = 0;   // 1..200
        QString name;       // right-trimmed
    };

    explicit MonthListStore(Database &file);

    // For a file being built under a hidden name, thrown away if the build fails.
    void turnJournalOff();

    int64_t rowCount();
    // Every row in table order.
    void forEachRow(const std::function<void(const RefListRow &)> &visit);
    // Every row by employee code ascending, an order every engine gives alike (rows of one
    // code, which only data from elsewhere has, come in no fixed order among themselves).
    void forEachRowByCode(const std::function<void(const RefListRow &)> &visit);

    // The list's own column titles that are active, by position.
    std::vector<ActiveColumn> activeColumns();
    // The titles of all 200 positions, active or not, right-trimmed (position p at p - 1;
    // empty where the file has fewer title rows).
    std::vector<QString> columnNames();
    // Writes the titles onto the file's title rows in position order; rows beyond stay as they are.
    void setColumnTitles(const std::vector<ColumnTitle> &titles);

    // The grid rows (identity and the values at these positions) of the employees a filter
    // selects (empty: all); the filter reads Employee in the base database at baseDatabase.
    std::vector<MonthListRow> gridRows(const std::vector<int> &positions, const QString &baseDatabase, const SearchFilter &filter);
    std::optional<MonthListRow> gridRow(const std::vector<int> &positions, int32_t code);

    // One employee's whole row; empty when the list has none.
    std::optional<RefListRow> row(int32_t code);
    // Writes every field of the row over the stored row of its employee.
    void write(const RefListRow &row);
    // Hands the row of each of these employees to change, in table order, a batch of rows read
    // at a time, and writes back each row change returns true for. An employee with no row is
    // passed over; progress counts the rows handed out against codes.size().
    void rewriteRows(const std::vector<int32_t> &codes, const std::function<bool(RefListRow &)> &change,
                     const Progress &progress = {});

private:
    Database &m_file;
    std::optional<Statement> m_select;
    std::optional<Statement> m_update;
};
