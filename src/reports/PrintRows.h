#pragma once

#include "common/Amount.h"
#include "family/EmployeePick.h"
#include "reports/PrintColumns.h"
#include "reports/PrintRowStore.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class Database;

// The rows of a print work table (ListPrint for reports, Fish_RPT for payslips) built in
// memory from the register and month files, then written in one go: one query per file, one
// prepared insert, whatever the number of employees.
class PrintRows
{
public:
    enum class Table { ListPrint, Payslips };

    PrintRows(Table table, const PrintColumns &columns);

    // One row per chosen employee in print-list order with its register fields; figures empty,
    // the sums 0. An employee gone from the register keeps the list's name.
    void start(Database &base, const std::vector<EmployeePick> &chosen);
    // Every figure 0: the start of running sums.
    void zeroFigures();
    // Every figure empty: a report of names and numbers only.
    void blankFigures();
    // The figures of the month row of each employee.
    void copyMonth(Database &monthFile);
    // Adds the month's figures to the running sums; an employee missing from it gets nothing.
    void addMonth(Database &monthFile);

    // Replaces the table's rows by these; throws StorageError (run it inside a transaction).
    void write(Database &base) const;
    static void empty(Database &base, Table table);
    static QString tableName(Table table);

private:
    struct Source
    {
        int figure;    // index into Row::figures
        int ordinal;   // field of the month row
    };
    using Row = PrintRowStore::Row;
    using MonthValues = QHash<int64_t, std::vector<std::optional<Amount>>>;

    QSet<int64_t> chosenCodes() const;
    MonthValues readMonth(Database &monthFile) const;

    Table m_table;
    QStringList m_identityFields;   // the work table's register fields, in order
    QStringList m_registerFields;   // where each comes from in Employee
    QStringList m_figureFields;
    std::vector<std::optional<Amount>> m_startFigures;
    std::vector<Source> m_sources;
    std::vector<Row> m_rows;
};
