#pragma once

#include "common/Amount.h"
#include "formula/FormulaNames.h"
#include "formula/FormulaProgram.h"

#include <QString>
#include <array>
#include <unordered_map>

class Database;
class FormulaEvaluator;
class Messages;
class RefListRow;

// Evaluation for a whole run (a monthly list): the names are read once, and each formula
// text is scanned once into a FormulaProgram, then run for every row. The results and the
// errors are those of FormulaEvaluator::EvaluateFormula with the same names.
class CompiledFormulas
{
public:
    CompiledFormulas(FormulaEvaluator &evaluator, FormulaNames names);

    Amount EvaluateFormula(const QString &text, const RefListRow &row, Messages &messages, int *errorCode = nullptr);

    const FormulaNames &names() const { return m_names; }
    // New names (variables or columns changed): every parsed formula is dropped.
    void setNames(FormulaNames names);
    void reload(Database &base);

private:
    // The last texts seen, found by the address of their characters before any hashing.
    struct Recent
    {
        QString text;
        const FormulaProgram *program = nullptr;

        const FormulaProgram *sameOwned(const QString &other) const;
    };

    Recent &recent(const QString &text)
    {
        return m_recent[(reinterpret_cast<uintptr_t>(text.constData()) >> 4) % m_recent.size()];
    }
    // Out of line, so that the known text needs no frame: the rare path that compares,
    // finds or parses.
    [[gnu::noinline]] Amount evaluateOther(const QString &text, const RefListRow &row, Messages &messages, int *errorCode);
    const FormulaProgram &program(const QString &text);

    FormulaEvaluator &m_evaluator;
    FormulaNames m_names;
    std::unordered_map<QString, FormulaProgram> m_programs; // nodes stay put: Recent points into it
    std::array<Recent, 64> m_recent{};
};
