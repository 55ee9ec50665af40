/*
 * Builds the names and the month row that the evaluator tests and the parsed-form tests evaluate
 * against. Each column position named here is filled in the row, so every fixture name has a
 * value.
 */
#include "EvaluatorFixture.h"

namespace EvaluatorFixture {

FormulaNames names()
{
    FormulaNames names;
    names.addColumn(QStringLiteral("salary"), 6);
    names.addColumn(QStringLiteral("both"), 7);
    names.addColumn(QStringLiteral("neg"), 8);
    names.addColumn(QStringLiteral("days"), 191);
    names.addVariable(QStringLiteral("base"), Amount::fromWhole(1000));
    // 75000 ticks is 7.5, which shows that an amount keeps four decimals.
    names.addVariable(QStringLiteral("rate"), Amount::fromTicks(75000));
    names.addVariable(QStringLiteral("zero"), Amount());
    // both is also column 7. EvaluatorTest expects a formula reading both to get this variable's
    // 111, not the row's 999.
    names.addVariable(QStringLiteral("both"), Amount::fromWhole(111));
    // written with the Arabic yeh, as stored texts are
    names.addVariable(QStringLiteral(u"\u062D\u0642\u0648\u0642 \u067E\u0627\u064A\u0647"), Amount::fromWhole(5000000));
    return names;
}

RefListRow row()
{
    RefListRow row;
    row.setColumn(6, Amount::fromWhole(3000000));
    row.setColumn(7, Amount::fromWhole(999));
    row.setColumn(8, Amount::fromWhole(-8));
    row.setColumn(191, Amount::fromWhole(30));
    return row;
}

} // namespace EvaluatorFixture
