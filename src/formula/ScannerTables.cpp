/*
 * Reads the scanner's next-state, action and error-code tables from the base database into 10×10
 * grids indexed by character class, then state, so each stored row (one state) becomes a column.
 * Missing rows or fields stay 0, and any next state outside 1..10, whether read or set, becomes
 * the error state.
 */
#include "formula/ScannerTables.h"

#include "formula/FormulaStore.h"

namespace {

using Grid = std::array<std::array<int16_t, ScannerTables::Size>, ScannerTables::Size>;

int16_t toCell(int64_t value)
{
    // A stored value outside int16 becomes 0, which the next-state grid then turns into the error
    // state.
    return (value < INT16_MIN || value > INT16_MAX) ? int16_t(0) : int16_t(value);
}

Grid loadGrid(Database &base, const char *table)
{
    Grid grid{};
    const auto rows = FormulaStore::stateRows(base, QString::fromLatin1(table), ScannerTables::Size, ScannerTables::Size);
    for (size_t state = 0; state < rows.size(); ++state)
        for (size_t field = 0; field < rows[state].size(); ++field)
            grid[field][state] = toCell(rows[state][field]);
    return grid;
}

} // namespace

ScannerTables ScannerTables::load(Database &base)
{
    ScannerTables tables;
    tables.m_next = loadGrid(base, "NextState");
    tables.m_action = loadGrid(base, "CurJob");
    tables.m_errorCode = loadGrid(base, "ErrorCode");
    for (auto &column : tables.m_next)
        for (int16_t &state : column)
            if (state < 1 || state > Size)
                state = ErrorState;
    return tables;
}

void ScannerTables::set(int cls, int state, int next, int action)
{
    m_next[cls - 1][state - 1] = int16_t(next >= 1 && next <= Size ? next : ErrorState);
    m_action[cls - 1][state - 1] = int16_t(action);
}
