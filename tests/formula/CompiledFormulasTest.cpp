/*
 * Checks that CompiledFormulas, the parsed form of a formula, ends with the same cell 0 value, the
 * same error code and the same message texts as the FormulaEvaluator scanner. Both tests share one
 * check, agree, which runs the two paths on one formula and row. A table of hand-picked formulas
 * covers the steps where the parsed form folds constants or fuses pushes into their operator.
 * Thousands of random formulas then run over three rows. The names and rows are the evaluator
 * fixture's, widened with values at the 64-bit tick limits. A last test checks that setNames stops
 * a formula from using values from the earlier names.
 */
#include "EvaluatorFixture.h"
#include "formula/CompiledFormulas.h"
#include "formula/FormulaEvaluator.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QRandomGenerator>
#include <QtTest>

// The parsed form against the scanner, over many formulas and rows: same value, same
// error, same message, every time.
class CompiledFormulasTest : public QObject
{
    Q_OBJECT

    static QString randomFormula(QRandomGenerator &random)
    {
        // Parentheses appear twice in the list, so they come up twice as often as any other piece.
        // The list mixes known names, a name in capitals, the unknown name nobody, a blank, a lone
        // point and a 14-digit number, so that clean runs and many kinds of error both turn up.
        static const QStringList pieces = {
            "(", "(", ")", ")", "+", "-", "*", "/", "^", "%", "0", "1", "2", "7", "30", "0.5", "100", ".",
            "99999999999999", "base", "rate", "zero", "salary", "days", "neg", "both", "nobody", " ", "BASE",
            "1.4", "0.35", "12", "huge", "low", "cents",
        };
        QString text;
        // bounded(1, 14) leaves out its upper bound, so a formula has 1 to 13 pieces and is never
        // empty.
        const int length = int(random.bounded(1, 14));
        for (int i = 0; i < length; ++i)
            text += pieces[int(random.bounded(pieces.size()))];
        return text;
    }

    // The fixture's names, and values at the edges of the currency range: constants and
    // columns that overflow a product, and a column with a fraction.
    static FormulaNames extremeNames()
    {
        FormulaNames names = EvaluatorFixture::names();
        // Amounts keep four decimals (rate's 75000 ticks is 7.5), so INT64_MAX ticks is
        // 922337203685477.5807. Any product of huge with a factor above 1 overflows.
        names.addVariable(QStringLiteral("huge"), Amount::fromTicks(INT64_MAX));
        // low and cents read columns 9 and 10. extremeRow fills those columns with INT64_MIN ticks
        // and 1.2345.
        names.addColumn(QStringLiteral("low"), 9);
        names.addColumn(QStringLiteral("cents"), 10);
        return names;
    }

    static RefListRow extremeRow()
    {
        RefListRow row = EvaluatorFixture::row();
        row.setColumn(9, Amount::fromTicks(INT64_MIN));
        row.setColumn(10, Amount::fromTicks(12345));
        return row;
    }

    // Both paths give cell 0 and the error; returns false with a warning when they differ.
    static bool agree(FormulaEvaluator &evaluator, CompiledFormulas &compiled, const QString &formula,
                      const RefListRow &row, Amount *value, int *error)
    {
        RecordingMessages scannerMessages;
        RecordingMessages compiledMessages;
        // The scanner is given compiled.names(), so both paths resolve the same names.
        const Amount expected = evaluator.EvaluateFormula(formula, compiled.names(), row, scannerMessages);
        const int expectedError = evaluator.lastError();
        const Amount actual = compiled.EvaluateFormula(formula, row, compiledMessages, error);
        *value = expected;
        // Messages are compared by their texts only, not by their kind.
        if (actual == expected && *error == expectedError && compiledMessages.texts() == scannerMessages.texts())
            return true;
        qWarning() << formula << expected.toString() << actual.toString() << expectedError << *error;
        return false;
    }

private slots:
    // Formulas whose parsed form folds constants or fuses pushes into their operator,
    // with the errors that must still happen where the scanner meets them.
    void fusedAndFoldedSteps_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("error");

        // Worked values: 1+2+3*4 folds to 15. cents*7 is 1.2345*7 = 8.6415. cents/3 rounds to
        // 0.4115. cents*cents is 1.52399025, rounded to 1.524. When huge*2, low*2 or low/0.0001
        // overflows, the first operand stays in cell 0.
        QTest::newRow("constants folded in a chain") << "1+2+3*4" << "15" << 0;
        QTest::newRow("folded, then division by zero") << "2*3/0" << "6" << int(EvaluatorError::DivisionByZero);
        QTest::newRow("constant division by zero") << "7/zero" << "7" << int(EvaluatorError::DivisionByZero);
        QTest::newRow("zero to the zero among constants") << "zero^zero" << "0" << int(EvaluatorError::ZeroToTheZero);
        QTest::newRow("constant product overflow") << "huge*2" << "922337203685477.5807" << int(EvaluatorError::Overflow);
        QTest::newRow("fraction times constant") << "rate*1.5" << "11.25" << 0;
        QTest::newRow("whole constant factor") << "cents*7" << "8.6415" << 0;
        QTest::newRow("whole factor overflow") << "low*2" << "-922337203685477.5808" << int(EvaluatorError::Overflow);
        // A sign after * is refused here just as the scanner refuses it, which leaves salary's
        // 3000000 in cell 0.
        QTest::newRow("whole factor, negative") << "salary*-1" << "3000000" << int(EvaluatorError::UnexpectedCharacter);
        QTest::newRow("constant divisor") << "cents/3" << "0.4115" << 0;
        QTest::newRow("constant divisor overflow") << "low/0.0001" << "-922337203685477.5808" << int(EvaluatorError::Overflow);
        QTest::newRow("two columns") << "salary*days" << "90000000" << 0;
        QTest::newRow("whole column factor") << "cents*salary" << "3703500" << 0;
        QTest::newRow("fraction column factor") << "salary*cents" << "3703500" << 0;
        QTest::newRow("fraction times fraction, rounded") << "cents*cents" << "1.524" << 0;
        QTest::newRow("whole column factor overflow") << "low*salary" << "-922337203685477.5808" << int(EvaluatorError::Overflow);
        // salary-salary is zero only once the row has been read. The division by zero therefore
        // comes after the two columns are combined, and cell 0 keeps days, which is 30.
        QTest::newRow("two columns, then division by zero") << "days/(salary-salary)" << "30" << int(EvaluatorError::DivisionByZero);
        QTest::newRow("two columns overflow first") << "low-salary+1" << "-922337203685477.5808" << int(EvaluatorError::Overflow);
        QTest::newRow("negative base, even root") << "neg^0.5" << "-8" << int(EvaluatorError::NegativeBase);
        // 1/3 is rounded to 0.3333 first. (-8)^0.3333 is allowed and gives -1.9999, while neg^0.5
        // is refused.
        QTest::newRow("negative base, odd root") << "neg^(1/3)" << "-1.9999" << 0;
        QTest::newRow("negative constant to the zero, folded") << "(0-3)^0" << "1" << 0;
        QTest::newRow("negative column to the zero") << "neg^zero" << "1" << 0;
    }

    void fusedAndFoldedSteps()
    {
        QFETCH(QString, formula);
        QFETCH(QString, value);
        QFETCH(int, error);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        FormulaEvaluator &evaluator = *folder.context().evaluator;
        // The parsed form uses the same evaluator and the same names, so only the evaluation path
        // differs.
        CompiledFormulas compiled(evaluator, extremeNames());
        Amount actual;
        // No row expects the code -1, so an error that was never written would show up.
        int actualError = -1;
        QVERIFY(agree(evaluator, compiled, formula, extremeRow(), &actual, &actualError));
        // Amount::parse is dereferenced, so each expected value must be valid amount text.
        QCOMPARE(actual, *Amount::parse(value));
        QCOMPARE(actualError, error);
    }

    void sameAsScanner()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        FormulaEvaluator &evaluator = *folder.context().evaluator;
        const FormulaNames names = extremeNames();
        CompiledFormulas compiled(evaluator, names);

        QList<RefListRow> rows;
        // Three rows: the extreme row, a default row, and a variant. The variant sets salary to
        // -12345.6789, days to an empty Amount and low to INT64_MAX, so one formula meets
        // overflows of both signs.
        rows << extremeRow() << RefListRow();
        RefListRow other = extremeRow();
        other.setColumn(6, Amount::fromTicks(-123456789));
        other.setColumn(191, Amount());
        other.setColumn(9, Amount::fromTicks(INT64_MAX));
        rows << other;

        // A fixed seed makes every run try the same formulas.
        QRandomGenerator random(20240601);
        int failures = 0;
        int errors = 0;
        // 4000 formulas over 3 rows make 12000 evaluations, which is the bound used below.
        for (int i = 0; i < 4000; ++i) {
            const QString formula = randomFormula(random);
            for (const RefListRow &row : rows) {
                Amount value;
                int error = -1;
                failures += !agree(evaluator, compiled, formula, row, &value, &error);
                // Counts the runs that ended in an error, whether or not the two paths agreed.
                errors += error != 0;
            }
        }
        QCOMPARE(failures, 0);
        QVERIFY(errors > 0 && errors < 12000); // both paths were exercised
    }

    void newNamesDropParsedFormulas()
    {
        TestDataFolder folder;
        FormulaEvaluator &evaluator = *folder.context().evaluator;
        CompiledFormulas compiled(evaluator, EvaluatorFixture::names());
        const QString formula = QStringLiteral("base*2");
        // With base at 1000 the formula gives 2000. After setNames base is 5, and the same text
        // must give 10. A form parsed under the old names must not keep their values.
        QCOMPARE(compiled.EvaluateFormula(formula, RefListRow(), folder.messages), Amount::fromWhole(2000));

        FormulaNames changed;
        changed.addVariable(QStringLiteral("base"), Amount::fromWhole(5));
        compiled.setNames(changed);
        QCOMPARE(compiled.EvaluateFormula(formula, RefListRow(), folder.messages), Amount::fromWhole(10));
        QVERIFY(folder.messages.entries.isEmpty());
    }
};

DOLVIRA_TEST_CLASS(CompiledFormulasTest)

#include "CompiledFormulasTest.moc"
