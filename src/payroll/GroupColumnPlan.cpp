/*
 * Turns a group settings file into the columns a calculation pass visits, each with a kind decoded
 * from its right-trimmed State text.
 */
#include "payroll/GroupColumnPlan.h"

#include "common/PersianText.h"
#include "definitions/CalculationTexts.h"
#include "definitions/GroupColumnFile.h"
#include "storage/RefListLayout.h"

GroupColumnPlan::Kind GroupColumnPlan::kindOf(const QString &state)
{
    const QString way = PersianText::trimmedRight(state);
    if (way == CalculationTexts::WayDecreeConstant())
        return Kind::DecreeConstant;
    if (way == CalculationTexts::WayTableComparison())
        return Kind::TableComparison;
    if (way == CalculationTexts::WayFormula())
        return Kind::Formula;
    // Any other text, including the monthly-variable way, leaves the column's value unchanged
    // during a pass.
    return Kind::Unchanged;
}

GroupColumnPlan GroupColumnPlan::load(const QString &groupFile)
{
    GroupColumnFile file(groupFile);
    GroupColumnPlan plan;
    int position = 0;
    for (GroupColumn &column : file.columns()) {
        // Inactive rows still advance the position, so every column keeps its row number; rows
        // past ColumnCount are ignored.
        if (++position > RefListLayout::ColumnCount)
            break;
        if (column.Activity)
            plan.m_columns.push_back({position, kindOf(column.State), std::move(column)});
    }
    return plan;
}
