#pragma once

#include "common/Amount.h"

#include <QString>
#include <array>
#include <cstdint>

class EvaluatorErrors;
class FormulaNames;
class FormulaProgram;
class Messages;
class RefListRow;
class ScannerTables;

// One pass of the table-driven scanner over a formula, driving the value and operator
// stacks. Check mode looks at syntax and names only; evaluate mode computes with a month
// row; record mode writes the pushes and applications into a FormulaProgram instead of
// computing, keeping the stack counts exactly as evaluate mode keeps them.
class FormulaMachine
{
public:
    enum class Mode { Check, Evaluate, Record };

    static constexpr int StackCells = 201;
    static constexpr int MaxValues = 200;
    static constexpr int MaxOperators = 200;
    static constexpr int MaxOpenParentheses = 200;
    static constexpr int NameCapacity = 50;
    static constexpr int NumberCapacity = 14;

    FormulaMachine(const ScannerTables &tables, const EvaluatorErrors &errors);

    // row is read in evaluate mode, program written in record mode, messages used
    // in check and evaluate mode.
    void run(const QString &text, Mode mode, const FormulaNames &names, const RefListRow *row, Messages *messages,
             FormulaProgram *program);

    Amount cellZero() const { return Amount::fromTicks(m_values[0]); }
    bool failed() const { return m_error; }
    int errorCode() const { return m_errorCode; }
    int position() const { return m_position; }
    int nameLength() const { return m_nameLength; }
    int numberLength() const { return m_numberLength; }

private:
    void reset(Mode mode);
    int classAt(int position) const;
    void perform(int action, QChar c);
    void fail(int code, const QString &extra = QString());

    void openParenthesis();
    void closeParenthesis();
    void appendNumber(QChar c);
    void appendName(QChar c);
    void pushNumber();
    void resolveName();
    void pushValue(int64_t ticks, int column);
    void pushOperator(QChar c);
    void applyTop();
    void applyAll();
    bool endWithOpenParenthesis();

    const ScannerTables &m_tables;
    const EvaluatorErrors &m_errors;
    const FormulaNames *m_names = nullptr;
    const RefListRow *m_row = nullptr;
    Messages *m_messages = nullptr;
    FormulaProgram *m_program = nullptr;
    Mode m_mode = Mode::Check;

    QString m_text;
    int m_position = 1;
    int m_state = 1;
    std::array<QChar, NameCapacity> m_name{};
    int m_nameLength = 0;
    std::array<char, NumberCapacity> m_number{};
    int m_numberLength = 0;
    bool m_point = false;
    std::array<int64_t, StackCells> m_values{};
    int m_valueCount = 0;
    std::array<int8_t, StackCells> m_operators{};
    int m_operatorCount = 0;
    std::array<int16_t, StackCells> m_operatorMarks{};
    std::array<int16_t, StackCells> m_valueMarks{};
    int m_open = 0;
    bool m_error = false;
    int m_errorCode = 0;
};
