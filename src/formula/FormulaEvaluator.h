#pragma once

#include "common/Amount.h"
#include "formula/EvaluatorErrors.h"
#include "formula/FormulaMachine.h"
#include "formula/ScannerTables.h"

#include <QString>
#include <memory>

class Database;
class FormulaNames;
class FormulaProgram;
class Messages;
class RefListRow;

// The formula evaluator of the program: the scanner tables and error texts read once at
// start-up, and the scanner that checks and evaluates formulas with them. Not re-entrant:
// one check or evaluation at a time; each starts afresh.
class FormulaEvaluator
{
public:
    FormulaEvaluator(ScannerTables tables, EvaluatorErrors errors);
    // Reads NextState, CurJob, ErrorCode and Error_Body (start-up).
    static std::unique_ptr<FormulaEvaluator> InitEvaluator(Database &base);

    // Syntax and names only. After a false result position(), nameLength() and
    // numberLength() tell where the scan stopped.
    bool CheckFormula(const QString &text, const FormulaNames &names, Messages &messages);
    // Value stack cell 0 when the scan ends, with or without an error.
    Amount EvaluateFormula(const QString &text, const FormulaNames &names, const RefListRow &row, Messages &messages);
    // The scan written down for repeated evaluation with other rows (see CompiledFormulas).
    FormulaProgram compile(const QString &text, const FormulaNames &names);

    void ReportEvaluatorError(int code, const QString &extra, Messages &messages) const;

    int position() const { return m_machine.position(); }
    int nameLength() const { return m_machine.nameLength(); }
    int numberLength() const { return m_machine.numberLength(); }
    // The error code of the last check or evaluation; 0 when it had none.
    int lastError() const { return m_machine.errorCode(); }

    const EvaluatorErrors &errors() const { return m_errors; }
    const ScannerTables &tables() const { return m_tables; }

private:
    ScannerTables m_tables;
    EvaluatorErrors m_errors;
    FormulaMachine m_machine;
};
