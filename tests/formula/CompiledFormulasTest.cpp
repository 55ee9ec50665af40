#include "EvaluatorFixture.h"
#include "formula/CompiledFormulas.h"
#include "formula/FormulaEvaluator.h"
#include "support/TestDataFolder.h"

#include <QRandomGenerator>
#include <QtTest>

// The parsed form against the scanner, over many formulas and rows: same value, same
// error, same message, every time.
class CompiledFormulasTest : public QObject
{
    Q_OBJECT

    static QString randomFormula(QRandomGenerator &random)
    {
        static const QStringList pieces = {
            "(", "(", ")", ")", "+", "-", "*", "/", "^", "%", "0", "1", "2", "7", "30", "0.5", "100", ".",
            "99999999999999", "base", "rate", "zero", "salary", "days", "neg", "both", "nobody", " ", "BASE",
        };
        QString text;
        const int length = int(random.bounded(1, 14));
        for (int i = 0; i < length; ++i)
            text += pieces[int(random.bounded(pieces.size()))];
        return text;
    }

private slots:
    void sameAsScanner()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        FormulaEvaluator &evaluator = *folder.context().evaluator;
        const FormulaNames names = EvaluatorFixture::names();
        CompiledFormulas compiled(evaluator, names);

        QList<RefListRow> rows;
        rows << EvaluatorFixture::row() << RefListRow();
        RefListRow other = EvaluatorFixture::row();
        other.setColumn(6, Amount::fromTicks(-123456789));
        other.setColumn(191, Amount());
        rows << other;

        QRandomGenerator random(20240601);
        int failures = 0;
        int errors = 0;
        for (int i = 0; i < 4000; ++i) {
            const QString formula = randomFormula(random);
            for (const RefListRow &row : rows) {
                RecordingMessages scannerMessages;
                RecordingMessages compiledMessages;
                const Amount expected = evaluator.EvaluateFormula(formula, names, row, scannerMessages);
                const int expectedError = evaluator.lastError();
                int error = -1;
                const Amount actual = compiled.EvaluateFormula(formula, row, compiledMessages, &error);
                if (actual != expected || error != expectedError || compiledMessages.texts() != scannerMessages.texts()) {
                    if (++failures < 5)
                        qWarning() << formula << expected.toString() << actual.toString() << expectedError << error;
                }
                errors += expectedError != 0;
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
        QCOMPARE(compiled.EvaluateFormula(formula, RefListRow(), folder.messages), Amount::fromWhole(2000));

        FormulaNames changed;
        changed.addVariable(QStringLiteral("base"), Amount::fromWhole(5));
        compiled.setNames(changed);
        QCOMPARE(compiled.EvaluateFormula(formula, RefListRow(), folder.messages), Amount::fromWhole(10));
        QVERIFY(folder.messages.entries.isEmpty());
    }
};

int runCompiledFormulasTest(int argc, char **argv)
{
    CompiledFormulasTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CompiledFormulasTest.moc"
