#pragma once

#include "family/RegisterColumn.h"
#include "family/RegisterTable.h"

#include <optional>
#include <vector>

// The rows of a register list, read by one query, in the order the clerk chose, with the
// current one. Row has `code` (its number) and `sortKey` (its name as a PersianSortKey).
// Indexes are 0-based data rows.
template <typename Row>
class RegisterList : public RegisterTable
{
public:
    explicit RegisterList(std::vector<RegisterColumn<Row>> columns = {}) : m_columns(std::move(columns)) {}

    void setColumns(std::vector<RegisterColumn<Row>> columns) { m_columns = std::move(columns); }
    const std::vector<Row> &rows() const { return m_rows; }

    // New rows, sorted; the first is current.
    void replace(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        RegisterOrdering::sort(m_rows, m_order);
        m_current = m_rows.empty() ? -1 : 0;
    }
    // Sorts again, keeping the current row's record current.
    void resort()
    {
        const std::optional<Row> held = currentRow() ? std::optional<Row>(*currentRow()) : std::nullopt;
        RegisterOrdering::sort(m_rows, m_order);
        m_current = -1;
        if (held)
            for (size_t i = 0; i < m_rows.size() && m_current < 0; ++i)
                if (m_rows[i].code == held->code)
                    m_current = int(i);
    }
    const Row *currentRow() const { return m_current >= 0 ? &m_rows[size_t(m_current)] : nullptr; }
    // Added last and made current; sorted only by the next resort.
    void append(Row row)
    {
        m_rows.push_back(std::move(row));
        m_current = int(m_rows.size()) - 1;
    }
    void replaceCurrent(Row row)
    {
        if (m_current >= 0)
            m_rows[size_t(m_current)] = std::move(row);
    }
    // The row below (or the new last) becomes current.
    void removeCurrent()
    {
        if (m_current < 0)
            return;
        m_rows.erase(m_rows.begin() + m_current);
        m_current = m_rows.empty() ? -1 : std::min<int>(m_current, int(m_rows.size()) - 1);
    }

    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return int(m_columns.size()); }
    QString heading(int column) const override { return m_columns[size_t(column)].heading; }
    QString cell(int row, int column) const override { return m_columns[size_t(column)].text(m_rows[size_t(row)], row); }
    bool isNumber(int column) const override { return m_columns[size_t(column)].number; }
    int width(int column) const override { return m_columns[size_t(column)].width; }

    int current() const override { return m_current; }
    void setCurrent(int row) override { m_current = (row >= 0 && row < rowCount()) ? row : -1; }
    RegisterOrder order() const override { return m_order; }
    void setOrder(RegisterOrder order) override
    {
        m_order = order;
        resort();
    }
    int find(const QString &typed) const override { return RegisterOrdering::find(m_rows, m_order, typed); }

private:
    std::vector<RegisterColumn<Row>> m_columns;
    std::vector<Row> m_rows;
    RegisterOrder m_order = RegisterOrder::Text;
    int m_current = -1;
};
