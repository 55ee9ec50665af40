#pragma once

#include "definitions/FormulaList.h"
#include "definitions/GroupColumn.h"
#include "formula/CompiledFormulas.h"
#include "app/AppContext.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class RefListRow;

// The values of table-comparison and formula columns for one employee's month row.
// Made once for a run over a list: names, formulas and lookup tables are read once and
// kept; refresh() reads them again.
class ColumnCalculator
{
public:
    explicit ColumnCalculator(AppContext context);

    // Whole numbers in 64 bits: a rial amount passes 32 bits.
    // Interpolated from the column's lookup table, keyed by another column of the row.
    int64_t TableColumnValue(const GroupColumn &column, const RefListRow &row);
    // The column's formula evaluated on the row, with the lower limit applied.
    int64_t FormulaColumnValue(const GroupColumn &column, const RefListRow &row);

    void refresh();

private:
    using Points = std::vector<std::pair<int64_t, int64_t>>; // (BaseValue, Depend) in stored order
    const Points *tablePoints(int code);
    void reportColumnError(const GroupColumn &column);

    AppContext m_context;
    CompiledFormulas m_formulas;
    FormulaList m_formulaList;
    std::unordered_map<int, std::optional<Points>> m_tables; // empty: the file is missing
};
