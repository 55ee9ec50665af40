/*
 * Runs one table-driven scan over a formula. At each step the character's class and the current
 * state give, from the scanner tables, the next state and an action. The actions fill the name and
 * number buffers, push values and operators, and apply operators by priority. Each open
 * parenthesis saves both stack depths as marks, so that closing it applies only what was pushed
 * inside. The first error stops the scan and is reported once: to the messages in check and
 * evaluate mode, or into the program in record mode.
 */
#include "formula/FormulaMachine.h"

#include "common/PersianText.h"
#include "formula/EvaluatorErrors.h"
#include "formula/FormulaNames.h"
#include "formula/FormulaProgram.h"
#include "formula/OperatorTable.h"
#include "formula/ScannerTables.h"
#include "storage/RefListRow.h"

namespace {

// Numbered from 1; classAt() maps each character to one of these, and every position past the
// trimmed text gets EndClass.
enum Class { OpenClass = 1, CloseClass, DigitClass, OtherClass, SignClass, OperatorClass, EndClass, PointClass };

int digitValue(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// The number buffer's value: its digits and point, rounded to four decimals, halves to
// even. Fourteen characters at most, so the value always fits.
int64_t numberTicks(const char *digits, int length)
{
    int64_t ticks = 0;
    // -1 means no point has been seen yet; from 0 on it counts the digits read after the point.
    int decimals = -1;
    int i = 0;
    for (; i < length; ++i) {
        if (digits[i] == '.') {
            decimals = 0;
            continue;
        }
        if (decimals == 4)
            break;
        ticks = ticks * 10 + digitValue(digits[i]);
        if (decimals >= 0)
            ++decimals;
    }
    // Scales to four decimals: "12" gives 120000 and "1.5" gives 15000.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        ticks *= 10;
    if (i < length) {
        // digits beyond the fourth decimal: round half to even
        const int first = digitValue(digits[i]);
        bool restNonZero = false;
        for (int j = i + 1; j < length; ++j)
            restNonZero |= digitValue(digits[j]) != 0;
        // "12.34565" stops at the last 5 with 123456 held, which is even, so it stays; "12.34575"
        // gives 123457, which is odd, so it becomes 123458.
        if (first > 5 || (first == 5 && (restNonZero || ticks % 2 != 0)))
            ++ticks;
    }
    return ticks;
}

} // namespace

FormulaMachine::FormulaMachine(const ScannerTables &tables, const EvaluatorErrors &errors)
    : m_tables(tables), m_errors(errors)
{
}

void FormulaMachine::reset(Mode mode)
{
    m_mode = mode;
    m_position = 1;
    m_state = ScannerTables::StartState;
    m_name.fill(QChar());
    m_nameLength = 0;
    m_number.fill(0);
    m_numberLength = 0;
    m_point = false;
    m_values.fill(0);
    m_valueCount = 0;
    m_operators.fill(0);
    m_operatorCount = 0;
    m_operatorMarks.fill(0);
    m_valueMarks.fill(0);
    m_open = 0;
    m_error = false;
    m_errorCode = 0;
}

void FormulaMachine::run(const QString &text, Mode mode, const FormulaNames &names, const RefListRow *row,
                         Messages *messages, FormulaProgram *program)
{
    reset(mode);
    m_names = &names;
    m_row = row;
    m_messages = messages;
    m_program = program;
    // Trailing blanks are dropped, so the end class comes right after the last visible character.
    // Positions are 1-based.
    m_text = PersianText::trimmedRight(text);
    const int length = int(m_text.size());

    while (m_state != ScannerTables::EndState && !m_error) {
        const int cls = classAt(m_position);
        const int next = m_tables.next(cls, m_state);
        // The next state is checked before the action runs, so a refused character changes no
        // stack.
        if (next == ScannerTables::ErrorState) {
            fail(EvaluatorError::UnexpectedCharacter);
            break;
        }
        // Past the end the action gets a null character.
        perform(m_tables.action(cls, m_state), m_position <= length ? m_text[m_position - 1] : QChar());
        ++m_position;
        m_state = next;
        // Tables that keep reading past the end would never stop.
        if (m_position > length + 2 && m_state != ScannerTables::EndState && !m_error)
            fail(EvaluatorError::UnexpectedCharacter);
    }
}

int FormulaMachine::classAt(int position) const
{
    if (position > m_text.size())
        return EndClass;
    // Only the characters listed here and the digits 0-9 have their own class; every other
    // character, letters and blanks included, is OtherClass.
    switch (m_text[position - 1].unicode()) {
    case u'(': return OpenClass;
    case u')': return CloseClass;
    case u'+': case u'-': return SignClass;
    case u'*': case u'/': case u'^': case u'%': return OperatorClass;
    case u'.': return PointClass;
    default: break;
    }
    const char16_t c = m_text[position - 1].unicode();
    return (c >= u'0' && c <= u'9') ? DigitClass : OtherClass;
}

void FormulaMachine::perform(int action, QChar c)
{
    // Actions 8, 11 and 15 end the formula: they refuse an open parenthesis left over, then push
    // the pending number or name and apply every operator. Action 5 pushes a sign and then a 0, so
    // a leading -3 computes as 0 - 3. Any action number not listed does nothing.
    switch (action) {
    case 1: openParenthesis(); break;
    case 2: case 12: closeParenthesis(); break;
    case 3: appendNumber(c); break;
    case 4: appendName(c); break;
    case 5: pushOperator(c); pushValue(0, 0); break;
    case 6: pushNumber(); closeParenthesis(); break;
    case 7: pushNumber(); pushOperator(c); break;
    case 8: if (!endWithOpenParenthesis()) { pushNumber(); applyAll(); } break;
    case 9: resolveName(); closeParenthesis(); break;
    case 10: resolveName(); pushOperator(c); break;
    case 11: if (!endWithOpenParenthesis()) { resolveName(); applyAll(); } break;
    case 13: case 14: pushOperator(c); break;
    case 15: if (!endWithOpenParenthesis()) applyAll(); break;
    default: break;
    }
}

// After the first error the rest of the step does nothing: one error, one message.
void FormulaMachine::fail(int code, const QString &extra)
{
    if (m_error)
        return;
    m_error = true;
    m_errorCode = code;
    // In record mode the error is kept in the program, which reports it each time it runs.
    if (m_mode == Mode::Record)
        m_program->fail(code, extra);
    else if (m_messages)
        m_errors.report(code, extra, *m_messages);
}

bool FormulaMachine::endWithOpenParenthesis()
{
    // True means the end step must not compute: either an earlier error or an unclosed
    // parenthesis.
    if (m_error)
        return true;
    if (m_open > 0) {
        fail(EvaluatorError::OpenAtEnd);
        return true;
    }
    return false;
}

void FormulaMachine::openParenthesis()
{
    if (m_error)
        return;
    // The marks hold 200 levels; a deeper nesting is refused like too many operators.
    if (m_open == MaxOpenParentheses) {
        fail(EvaluatorError::TooManyOperators);
        return;
    }
    ++m_open;
    // Marks are stored at the new level's index, so index 0 keeps the zero marks of the outermost
    // level.
    m_operatorMarks[m_open] = int16_t(m_operatorCount);
    m_valueMarks[m_open] = int16_t(m_valueCount);
}

void FormulaMachine::closeParenthesis()
{
    if (m_error)
        return;
    if (--m_open < 0) {
        m_open = 0;
        fail(EvaluatorError::UnmatchedClose);
        return;
    }
    // The level being closed is the one above the new m_open. Only operators pushed since its open
    // are applied.
    const int dropped = m_open + 1;
    const int operatorMark = m_operatorMarks[dropped];
    const int valueMark = m_valueMarks[dropped];
    while (m_operatorCount > operatorMark) {
        applyTop();
        if (m_error)
            return;
        // Each application in evaluate and record mode drops one value. Falling below the count at
        // the open means an operand came from outside the parenthesis.
        if (m_valueCount < valueMark) {
            fail(EvaluatorError::MissingOperand);
            return;
        }
    }
    // The freed level takes the outer level's marks.
    m_operatorMarks[dropped] = m_operatorMarks[dropped - 1];
    m_valueMarks[dropped] = m_valueMarks[dropped - 1];
}

void FormulaMachine::appendNumber(QChar c)
{
    if (m_error)
        return;
    if (c == u'.' && m_point) {
        fail(EvaluatorError::SecondPoint);
        return;
    }
    // Fourteen characters, the point included; the fifteenth fails.
    if (m_numberLength == NumberCapacity) {
        fail(EvaluatorError::NumberTooLong);
        return;
    }
    // Stored as its low byte. numberTicks counts any byte other than a digit as 0.
    m_number[size_t(m_numberLength++)] = char(c.unicode());
    if (c == u'.')
        m_point = true;
}

void FormulaMachine::appendName(QChar c)
{
    if (m_error)
        return;
    // Fifty characters; the fifty-first fails.
    if (m_nameLength == NameCapacity) {
        fail(EvaluatorError::NameTooLong);
        return;
    }
    m_name[size_t(m_nameLength++)] = c;
}

void FormulaMachine::pushNumber()
{
    if (m_error)
        return;
    pushValue(numberTicks(m_number.data(), m_numberLength), 0);
    // Only the length and the point flag are reset; old bytes beyond the length are never read.
    m_numberLength = 0;
    m_point = false;
}

void FormulaMachine::resolveName()
{
    if (m_error)
        return;
    // Trimming lets blanks between a name and the next operator be part of the buffer without
    // changing the name.
    const QString name = PersianText::trimmedRight(QString(m_name.data(), m_nameLength));
    const FormulaNames::Meaning *meaning = m_names->find(name);
    if (!meaning) {
        // the name on its own line above the error's text
        fail(EvaluatorError::UnknownName, QStringLiteral("متغير (") + name + QStringLiteral(")\n"));
        return;
    }
    // A variable's value is pushed in every mode. A column is read from the row only when
    // evaluating.
    if (meaning->kind == FormulaNames::Meaning::Kind::Variable)
        pushValue(meaning->value.ticks(), 0);
    else if (m_mode == Mode::Evaluate)
        pushValue(m_row->column(meaning->position).ticks(), 0);
    else
        pushValue(0, meaning->position); // check mode reads 0; record mode remembers the column
    // Reached only on success. After an unknown name the length stays, and nameLength() reports
    // it.
    m_nameLength = 0;
}

void FormulaMachine::pushValue(int64_t ticks, int column)
{
    if (m_error)
        return;
    // Two hundred values; the two-hundred-first fails.
    if (m_valueCount == MaxValues) {
        fail(EvaluatorError::TooManyValues);
        return;
    }
    m_values[size_t(m_valueCount++)] = ticks;
    if (m_mode == Mode::Record) {
        // A column is recorded as a column push, so each run reads it from its own row. m_values
        // still gets 0, which keeps the counts equal to evaluate mode.
        if (column > 0)
            m_program->pushColumn(column);
        else
            m_program->pushValue(Amount::fromTicks(ticks));
    }
}

void FormulaMachine::pushOperator(QChar c)
{
    if (m_error)
        return;
    const int index = OperatorTable::indexOf(c);
    // 0 means the operator table does not know the character.
    if (index == 0) {
        fail(EvaluatorError::UnknownOperator);
        return;
    }
    // Only operators pushed inside the innermost open parenthesis may be applied here.
    const int floor = m_open > 0 ? m_operatorMarks[m_open] : 0;
    // Equal priority applies first, so operators of one priority go left to right: "8-3-2" gives
    // (8-3)-2 = 3.
    while (m_operatorCount > floor && OperatorTable::priority(m_operators[size_t(m_operatorCount - 1)]) >= OperatorTable::priority(index)) {
        applyTop();
        if (m_error)
            return;
    }
    m_operators[size_t(m_operatorCount++)] = int8_t(index);
    // The push that brings the count to 200 fails at once.
    if (m_operatorCount == MaxOperators)
        fail(EvaluatorError::TooManyOperators);
}

void FormulaMachine::applyTop()
{
    if (m_error)
        return;
    // Popped before the mode test, so check mode empties the operator stack just as evaluate mode
    // does.
    const int index = m_operators[size_t(--m_operatorCount)];
    // The value count is never lowered in check mode, so check mode never reports a missing
    // operand from here.
    if (m_mode == Mode::Check)
        return; // popped, not computed
    if (m_valueCount < 2) {
        fail(EvaluatorError::MissingOperand);
        return;
    }
    if (m_mode == Mode::Record) {
        // The program computes later. The count drops by one just as a computed application drops
        // it.
        m_program->apply(index);
        --m_valueCount;
        return;
    }
    Amount result;
    // Left operand one cell below the top, right operand on top. On an error code from the table,
    // both stay on the stack.
    const int code = OperatorTable::apply(index, Amount::fromTicks(m_values[size_t(m_valueCount - 2)]),
                                          Amount::fromTicks(m_values[size_t(m_valueCount - 1)]), result);
    if (code != 0) {
        fail(code);
        return;
    }
    m_values[size_t(m_valueCount - 2)] = result.ticks();
    --m_valueCount;
}

void FormulaMachine::applyAll()
{
    // Ignores parenthesis marks; called only after endWithOpenParenthesis has found none open.
    while (m_operatorCount > 0 && !m_error)
        applyTop();
}
