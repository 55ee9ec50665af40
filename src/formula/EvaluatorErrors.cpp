/*
 * Loads the evaluator's error texts by code from the base once, and shows them as timed messages.
 * A code with no text is reported by nothing at all.
 */
#include "formula/EvaluatorErrors.h"

#include "app/Messages.h"
#include "formula/FormulaStore.h"

EvaluatorErrors EvaluatorErrors::load(Database &base)
{
    EvaluatorErrors errors;
    for (const auto &[code, body] : FormulaStore::errorTexts(base))
        if (!errors.m_bodies.contains(code)) // the first row of a code is the one found
            errors.m_bodies.insert(code, body);
    return errors;
}

void EvaluatorErrors::report(int code, const QString &extra, Messages &messages) const
{
    const auto found = m_bodies.constFind(code);
    if (found == m_bodies.constEnd())
        return;
    // extra is joined directly before the text, with no separator.
    messages.showTimedMessage(extra + *found);
}
