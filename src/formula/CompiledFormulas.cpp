#include "formula/CompiledFormulas.h"

#include "formula/FormulaEvaluator.h"

#include <cstring>

CompiledFormulas::CompiledFormulas(FormulaEvaluator &evaluator, FormulaNames names)
    : m_evaluator(evaluator), m_names(std::move(names))
{
}

void CompiledFormulas::setNames(FormulaNames names)
{
    m_names = std::move(names);
    m_programs.clear();
    m_recent.fill(Recent{});
}

void CompiledFormulas::reload(Database &base)
{
    setNames(FormulaNames::load(base));
}

// The slot holds a counted reference to its text, so while it does, an owned text at the
// same address is the same text: that case costs no hashing and no comparison.
inline const FormulaProgram *CompiledFormulas::Recent::sameOwned(const QString &other) const
{
    return program && text.constData() == other.constData() && text.size() == other.size() && text.data_ptr().isMutable()
        ? program
        : nullptr;
}

const FormulaProgram &CompiledFormulas::program(const QString &text)
{
    Recent &slot = recent(text);
    // A text over foreign characters may sit where another text stood: it is compared.
    if (slot.program && slot.text.size() == text.size()
        && std::memcmp(slot.text.constData(), text.constData(), size_t(text.size()) * sizeof(QChar)) == 0)
        return *slot.program;

    auto found = m_programs.find(text);
    if (found == m_programs.end())
        found = m_programs.emplace(text, m_evaluator.compile(text, m_names)).first;
    slot.text = found->first;
    slot.program = &found->second;
    return found->second;
}

Amount CompiledFormulas::EvaluateFormula(const QString &text, const RefListRow &row, Messages &messages, int *errorCode)
{
    if (const FormulaProgram *known = recent(text).sameOwned(text))
        return known->run(row, m_evaluator.errors(), messages, errorCode);
    return evaluateOther(text, row, messages, errorCode);
}

Amount CompiledFormulas::evaluateOther(const QString &text, const RefListRow &row, Messages &messages, int *errorCode)
{
    return program(text).run(row, m_evaluator.errors(), messages, errorCode);
}
