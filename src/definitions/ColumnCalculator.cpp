/*
 * Computes column values for one row. The formula names, compiled formulas and numbered formula
 * list are loaded at construction, while each lookup table's points are loaded on first use and
 * cached by table code. refresh() rereads the formulas and empties the table cache, so tables are
 * read again when next asked for. A column that cannot be computed shows a timed message naming it
 * and gives 0.
 */
#include "definitions/ColumnCalculator.h"

#include "common/Numbers.h"
#include "common/PersianText.h"
#include "definitions/CalculationTexts.h"
#include "definitions/LookupTableStore.h"
#include "definitions/WholeNumber.h"
#include "formula/FormulaEvaluator.h"
#include "app/Messages.h"
#include "storage/DataLink.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"

#include <QFile>

ColumnCalculator::ColumnCalculator(AppContext context)
    : m_context(context),
      m_formulas(*context.evaluator, FormulaNames::load(context.data.base())),
      m_formulaList(FormulaList::load(context.data.base()))
{
}

void ColumnCalculator::refresh()
{
    m_formulas.reload(m_context.data.base());
    m_formulaList = FormulaList::load(m_context.data.base());
    m_tables.clear();
}

void ColumnCalculator::reportColumnError(const GroupColumn &column)
{
    m_context.messages.showTimedMessage(CalculationTexts::ColumnErrorStart() + column.Name + CalculationTexts::ColumnErrorEnd());
}

const ColumnCalculator::Points *ColumnCalculator::tablePoints(int code)
{
    auto found = m_tables.find(code);
    if (found == m_tables.end()) {
        std::optional<Points> points;
        const QString path = m_context.data.paths().tableFile(code);
        // A code of 0 or below, a missing file or a StorageError all cache an empty entry, so a
        // bad table is tried once until refresh(), not once per row.
        if (code > 0 && QFile::exists(path)) {
            try {
                Database table(path, Database::Mode::ReadOnly);
                points = LookupTableStore::points(table);
            } catch (const StorageError &) {
                points.reset();
            }
        }
        found = m_tables.emplace(code, std::move(points)).first;
    }
    // The pointer stays valid while m_tables only grows; refresh() clears the map.
    return found->second ? &*found->second : nullptr;
}

int64_t ColumnCalculator::TableColumnValue(const GroupColumn &column, const RefListRow &row)
{
    const Points *points = tablePoints(column.Table);
    if (!points) {
        // a lookup table without its file cannot be read: said like any failed column
        reportColumnError(column);
        return 0;
    }
    // Here CompareTable holds the position of the key column, rounded half to even; a position
    // outside 1 to ColumnCount keys on 0.
    const int keyPosition = column.CompareTable ? int(WholeNumber::halfEven(*column.CompareTable).value_or(0)) : 0;
    const int64_t key = keyPosition >= 1 && keyPosition <= RefListLayout::ColumnCount
                            ? row.column(keyPosition).roundedHalfEven()
                            : 0;

    int64_t previousBase = 0, previousValue = 0, currentBase = 0, currentValue = 0;
    for (const auto &[base, value] : *points) {
        if (base == key)
            return WholeNumber::toWhole(double(value), m_context);
        previousBase = currentBase;
        previousValue = currentValue;
        currentBase = base;
        currentValue = value;
        if (base > key)
            break;
    }
    // Otherwise the value lies on the line through the last two points seen, starting from (0, 0).
    // Points (0,100) and (10,200) with key 5 give 150. A key past the last point extends that
    // line, and an empty table gives 0.
    if (currentBase == previousBase)
        return WholeNumber::toWhole(double(previousValue), m_context);
    const double slope = double(currentValue - previousValue) / double(currentBase - previousBase);
    return WholeNumber::toWhole(slope * double(key - previousBase) + double(previousValue), m_context);
}

int64_t ColumnCalculator::FormulaColumnValue(const GroupColumn &column, const RefListRow &row)
{
    const FormulaList::Formula *formula = column.Formul ? m_formulaList.at(*column.Formul) : nullptr;
    if (!formula) {
        reportColumnError(column);
        return 0;
    }
    const Amount value = m_formulas.EvaluateFormula(PersianText::trimmedRight(formula->Body), row, m_context.messages);
    int64_t result = WholeNumber::toWhole(value, m_context);
    // For formula columns CompareTable is a lower limit: with a limit of 500000, a result of
    // 420000 becomes 500000; a negative limit is not applied.
    if (column.CompareTable && *column.CompareTable >= 0 && double(result) < *column.CompareTable)
        result = WholeNumber::toWhole(*column.CompareTable, m_context);
    return result;
}
