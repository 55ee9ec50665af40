/*
 * Table-driven tests of FormulaEvaluator. evaluate runs each formula against the fixture's names
 * and row, then twice through CompiledFormulas, then once through CheckFormula, and compares
 * value, error code and message count. A single TestDataFolder, made in initTestCase, serves every
 * slot through evaluator(). lastError, position, nameLength and numberLength therefore read
 * whatever the latest call left. Further slots cover the error texts, the stop position after a
 * failed check, and a scanner built on damaged state tables.
 */
#include "EvaluatorFixture.h"
#include "formula/CompiledFormulas.h"
#include "formula/FormulaEvaluator.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QtTest>

namespace E = EvaluatorError;

namespace {

// Dereferences the parse result, so it is only given texts that are valid amounts.
Amount amount(const QString &text)
{
    return *Amount::parse(text);
}

// Returns an empty string when times is zero or less.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

class EvaluatorTest : public QObject
{
    Q_OBJECT

private:
    // Owned by this object: made in initTestCase and deleted in cleanupTestCase.
    TestDataFolder *m_folder = nullptr;
    FormulaEvaluator &evaluator() { return *m_folder->context().evaluator; }

private slots:
    void initTestCase()
    {
        m_folder = new TestDataFolder;
        QVERIFY(m_folder->ok());
        QVERIFY(m_folder->context().evaluator != nullptr);
    }
    void cleanupTestCase() { delete m_folder; }

    void evaluate_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("value");     // value stack cell 0 when the run ends
        QTest::addColumn<int>("error");         // evaluate mode, 0 for none
        QTest::addColumn<int>("checkError");    // check mode, 0 for none

        // precedence and associativity
        QTest::newRow("product before sum") << "2+3*4" << "14" << 0 << 0;
        QTest::newRow("parentheses first") << "(2+3)*4" << "20" << 0 << 0;
        // The sign binds below the power, so this is -(5^2) = -25, not 25.
        QTest::newRow("sign is below power") << "-5^2" << "-25" << 0 << 0;
        // Powers group to the left: (2^3)^2 = 64, not 2^9 = 512.
        QTest::newRow("power left to right") << "2^3^2" << "64" << 0 << 0;
        QTest::newRow("division left to right") << "8/4/2" << "1" << 0 << 0;
        QTest::newRow("minus left to right") << "3-2-1" << "0" << 0 << 0;
        // a%b is b percent of a: 200*15/100 = 30. On the next row, 10%5 is 0.5, and then *2 gives
        // 1.
        QTest::newRow("percent of") << "200%15" << "30" << 0 << 0;
        QTest::newRow("percent above product") << "10%5*2" << "1" << 0 << 0;
        QTest::newRow("nested parentheses") << "((2))" << "2" << 0 << 0;
        // signs
        QTest::newRow("leading plus") << "+5" << "5" << 0 << 0;
        QTest::newRow("sign after open") << "(-3)*2" << "-6" << 0 << 0;
        QTest::newRow("sign before parentheses") << "-(2+3)" << "-5" << 0 << 0;
        QTest::newRow("minus of negative") << "1-(-2)" << "3" << 0 << 0;
        // A sign is accepted only at the start or after an open parenthesis. Here it stops the run
        // with 2 still in cell 0.
        QTest::newRow("sign after operator") << "2*-3" << "2" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        QTest::newRow("two operators") << "1++2" << "1" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        // numbers and currency rounding
        QTest::newRow("leading point") << ".5*2" << "1" << 0 << 0;
        QTest::newRow("lone point is zero") << "." << "0" << 0 << 0;
        // 0.00005 is exactly half a tick, so it rounds to the even 0.0000, while 0.00015 rounds up
        // to 0.0002. Products round the same way.
        QTest::newRow("fifth decimal half to even down") << "0.00005*1" << "0" << 0 << 0;
        QTest::newRow("fifth decimal half to even up") << "0.00015" << "0.0002" << 0 << 0;
        QTest::newRow("product rounded half to even") << "0.0001*0.5" << "0" << 0 << 0;
        QTest::newRow("product rounded half to even up") << "0.0003*0.5" << "0.0002" << 0 << 0;
        QTest::newRow("product with decimals") << "1.5*1.5" << "2.25" << 0 << 0;
        QTest::newRow("division rounded") << "10/3" << "3.3333" << 0 << 0;
        QTest::newRow("division rounded up") << "2/3" << "0.6667" << 0 << 0;
        QTest::newRow("square root") << "2^0.5" << "1.4142" << 0 << 0;
        QTest::newRow("fourteen digits") << "12345678901234" << "12345678901234" << 0 << 0;
        // Fourteen digits are the longest number the scanner reads. A fifteenth digit is an error
        // in both modes.
        QTest::newRow("fifteen digits") << "123456789012345" << "0" << int(E::NumberTooLong) << int(E::NumberTooLong);
        QTest::newRow("second point") << "1.2.3" << "0" << int(E::SecondPoint) << int(E::SecondPoint);
        // errors and what they leave in cell 0
        QTest::newRow("division by zero keeps first operand") << "7/0" << "7" << int(E::DivisionByZero) << 0;
        // The sum is never reduced, so cell 0 still holds the first operand, 1.
        QTest::newRow("open parenthesis at end") << "(1+2" << "1" << int(E::OpenAtEnd) << int(E::OpenAtEnd);
        QTest::newRow("close without open") << "1+2)" << "1" << int(E::UnmatchedClose) << int(E::UnmatchedClose);
        QTest::newRow("zero to the zero") << "0^0" << "0" << int(E::ZeroToTheZero) << 0;
        QTest::newRow("negative base odd power refused") << "(-8)^3" << "-8" << int(E::NegativeBase) << 0;
        QTest::newRow("negative base power one") << "(-8)^1" << "-8" << 0 << 0;
        QTest::newRow("negative base power minus one") << "(-2)^(0-1)" << "-0.5" << 0 << 0;
        QTest::newRow("negative base power zero") << "(-2)^0" << "1" << 0 << 0;
        QTest::newRow("negative fraction power zero") << "(-0.5)^0" << "1" << 0 << 0;
        QTest::newRow("negative column power zero") << "neg^0" << "1" << 0 << 0;
        QTest::newRow("empty formula") << "" << "0" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        QTest::newRow("empty parentheses") << "()" << "0" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        QTest::newRow("number before parenthesis") << "2(3)" << "0" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        QTest::newRow("operator at end") << "5%" << "5" << int(E::UnexpectedCharacter) << int(E::UnexpectedCharacter);
        // 99999999999999*10 would be about 1e15, which is past the 922337203685477.5807 limit. The
        // sum row works the same way: 899999999999991 fits, but adding 99999999999999 does not,
        // and the partial product stays in cell 0.
        QTest::newRow("product overflow") << "99999999999999*10" << "99999999999999" << int(E::Overflow) << 0;
        QTest::newRow("sum overflow keeps partial result") << "99999999999999*9+99999999999999" << "899999999999991" << int(E::Overflow) << 0;
        QTest::newRow("power overflow") << "2^100" << "2" << int(E::Overflow) << 0;
        // names
        QTest::newRow("variable before column") << "both" << "111" << 0 << 0;
        QTest::newRow("letter case ignored") << "BASE" << "1000" << 0 << 0;
        QTest::newRow("persian yeh matches arabic yeh") << QStringLiteral(u"\u062D\u0642\u0648\u0642 \u067E\u0627\u06CC\u0647*2") << "10000000" << 0 << 0;
        // 3000000*30/30 = 3000000; on the next row, -8*7.5 = -60.
        QTest::newRow("columns of the row") << "salary*days/30" << "3000000" << 0 << 0;
        QTest::newRow("column and variable") << "neg*rate" << "-60" << 0 << 0;
        QTest::newRow("trailing blanks of a name") << "base +1" << "1001" << 0 << 0;
        QTest::newRow("trailing blanks of the formula") << "base  " << "1000" << 0 << 0;
        // The blank after + becomes part of the name, so " base" is unknown and cell 0 keeps 1.
        QTest::newRow("blank after operator starts a name") << "1+ base" << "1" << int(E::UnknownName) << int(E::UnknownName);
        QTest::newRow("unknown name first") << "unknown+1" << "0" << int(E::UnknownName) << int(E::UnknownName);
        QTest::newRow("unknown name second") << "2*unknown" << "2" << int(E::UnknownName) << int(E::UnknownName);
        QTest::newRow("check does not divide") << "base/zero" << "1000" << int(E::DivisionByZero) << 0;
        // Evaluation gives 3000000/30 = 100000. The check reports no error even though it reads
        // the columns as zero, because it never divides.
        QTest::newRow("check reads columns as zero") << "salary/days" << "100000" << 0 << 0;
        QTest::newRow("fifty-letter name") << repeated("a", 50) << "0" << int(E::UnknownName) << int(E::UnknownName);
        // A name of 50 letters is still read as a name and only fails the lookup. At 51 letters
        // the scanner stops with its own error.
        QTest::newRow("fifty-one-letter name") << repeated("a", 51) << "0" << int(E::NameTooLong) << int(E::NameTooLong);
        // limits of the stacks
        QTest::newRow("200 values") << "1" + repeated("+1", 199) << "200" << 0 << 0;
        // Evaluation reduces as it goes and ends with 201. Check mode counts every value it meets,
        // so the 201st value is one too many.
        QTest::newRow("201 values: check counts every value") << "1" + repeated("+1", 200) << "201" << 0 << int(E::TooManyValues);
        QTest::newRow("200 open parentheses") << repeated("(", 200) + "1" + repeated(")", 200) << "1" << 0 << 0;
        QTest::newRow("201 open parentheses") << repeated("(", 201) + "1" + repeated(")", 201) << "0" << int(E::TooManyOperators) << int(E::TooManyOperators);
        // Each "+(1" leaves an operator and an open parenthesis pending. 198 of them pass, and one
        // more reaches the operator limit with 1 still in cell 0.
        QTest::newRow("199 pending operators") << "1" + repeated("+(1", 198) + "+1" + repeated(")", 198) << "200" << 0 << 0;
        QTest::newRow("200 pending operators") << "1" + repeated("+(1", 199) + "+1" + repeated(")", 199) << "1" << int(E::TooManyOperators) << int(E::TooManyOperators);
    }

    void evaluate()
    {
        QFETCH(QString, formula);
        QFETCH(QString, value);
        QFETCH(int, error);
        QFETCH(int, checkError);
        const FormulaNames names = EvaluatorFixture::names();
        const RefListRow row = EvaluatorFixture::row();

        RecordingMessages messages;
        // The scanner's run is the reference for the parsed form and for the check further down.
        const Amount result = evaluator().EvaluateFormula(formula, names, row, messages);
        QCOMPARE(result.toString(), amount(value).toString());
        QCOMPARE(evaluator().lastError(), error);
        // Each failed run reports exactly one message, and a clean run reports none.
        QCOMPARE(messages.entries.size(), error == 0 ? 0 : 1);
        if (error != 0) {
            QCOMPARE(messages.entries.first().kind, RecordingMessages::Kind::Timed);
            // The message ends with the body text that errors() keeps for the code.
            QVERIFY(messages.last().endsWith(evaluator().errors().body(error)));
        }

        // the parsed form gives the same value and the same message
        CompiledFormulas compiled(evaluator(), names);
        // The second pass runs the same text on the same CompiledFormulas, so the result must not
        // depend on whether the formula has run there before.
        for (int pass = 0; pass < 2; ++pass) {
            RecordingMessages compiledMessages;
            int compiledError = -1;
            QCOMPARE(compiled.EvaluateFormula(formula, row, compiledMessages, &compiledError).toString(), result.toString());
            QCOMPARE(compiledError, error);
            QCOMPARE(compiledMessages.texts(), messages.texts());
        }

        RecordingMessages checkMessages;
        // CheckFormula returns true exactly when it finds no error. Its lastError must then match
        // the check column.
        QCOMPARE(evaluator().CheckFormula(formula, names, checkMessages), checkError == 0);
        QCOMPARE(evaluator().lastError(), checkError);
        QCOMPARE(checkMessages.entries.size(), checkError == 0 ? 0 : 1);
    }

    void errorTexts()
    {
        const FormulaNames names = EvaluatorFixture::names();
        RecordingMessages messages;
        evaluator().EvaluateFormula(QStringLiteral("2*unknown"), names, EvaluatorFixture::row(), messages);
        const QString body = evaluator().errors().body(E::UnknownName);
        QVERIFY(!body.isEmpty());
        // The message is a fixed prefix, the unknown name in parentheses, a newline, and then the
        // error's body.
        QCOMPARE(messages.last(), QStringLiteral(u"\u0645\u062A\u063A\u064A\u0631 (unknown)\n") + body);

        messages.clear();
        // An error code with no body reports nothing at all.
        evaluator().ReportEvaluatorError(99, QStringLiteral("x"), messages);
        QVERIFY(messages.entries.isEmpty());
        // Every code in this list must have a non-empty body.
        for (int code : {E::UnexpectedCharacter, E::DivisionByZero, E::ZeroToTheZero, E::NegativeBase, E::UnknownOperator,
                         E::UnmatchedClose, E::MissingOperand, E::SecondPoint, E::NumberTooLong, E::NameTooLong,
                         E::TooManyOperators, E::TooManyValues, E::OpenAtEnd, E::UnknownName, E::Overflow})
            QVERIFY2(!evaluator().errors().body(code).isEmpty(), qPrintable(QString::number(code)));
    }

    // Where a failed check stopped: the formula window selects from
    // position - name length - number length - 2, name length + number length characters.
    void stopPosition_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("selected");
        // For "base+abc", the name length is 3 and the number length is 0, so the start is
        // position - 5. The expected "abc" starts at index 5, so position must be 10.
        QTest::newRow("unknown name at end") << "base+abc" << "abc";
        QTest::newRow("unknown name before operator") << "abc*2" << "abc";
        QTest::newRow("unknown name in parentheses") << "2*(abc)" << "abc";
        QTest::newRow("second point") << "1.2.3" << "1.2";
        // The selection is the 14 digits read before the fifteenth stopped the scanner, so the
        // number length is 14.
        QTest::newRow("long number") << "1+123456789012345" << "12345678901234";
    }

    void stopPosition()
    {
        QFETCH(QString, formula);
        QFETCH(QString, selected);
        RecordingMessages messages;
        QVERIFY(!evaluator().CheckFormula(formula, EvaluatorFixture::names(), messages));
        const int length = evaluator().nameLength() + evaluator().numberLength();
        const int start = evaluator().position() - length - 2;
        QCOMPARE(formula.mid(start, length), selected);
    }

    // Damaged state tables must not make the scanner run away or leave its tables.
    void damagedTablesStop()
    {
        // Every class and state from 1 to 10 moves to state 2 and never reaches the end state.
        ScannerTables wandering;
        for (int cls = 1; cls <= 10; ++cls)
            for (int state = 1; state <= 10; ++state)
                wandering.set(cls, state, 2, 3); // never the end state, always "append a digit"
        FormulaEvaluator damaged(wandering, evaluator().errors());
        RecordingMessages messages;
        // The text holds every operator, a point, an odd character and a 17-digit number, so the
        // scan meets many classes before it must give up.
        const QString text = QStringLiteral("abc)(+*%^.") + QString(QChar(0xFFFF)) + QStringLiteral("99999999999999999");
        damaged.EvaluateFormula(text, EvaluatorFixture::names(), EvaluatorFixture::row(), messages);
        QVERIFY(damaged.lastError() != 0);
        // The scan must end with an error and with exactly one message, not keep looping.
        QCOMPARE(messages.entries.size(), 1);
    }
};

DOLVIRA_TEST_CLASS(EvaluatorTest)

#include "EvaluatorTest.moc"
