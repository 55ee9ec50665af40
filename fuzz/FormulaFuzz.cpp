// Any text up to the length of a stored formula: the scanner must stop, stay inside its
// stacks and buffers, and the parsed form must agree with it in value and error.
#include "formula/CompiledFormulas.h"
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaNames.h"
#include "app/Messages.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Records every text it is given and answers yes to every question, so a run never waits and the
// two evaluations' messages can be compared.
class CountingMessages : public Messages
{
public:
    void showMessage(const QString &text) override { texts << text; }
    void showTimedMessage(const QString &text) override { texts << text; }
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
    QStringList texts;
};

struct Setup
{
    std::unique_ptr<FormulaEvaluator> evaluator;
    FormulaNames names;
    RefListRow rows[2]; // the parsed form runs again with other values, zeros among them
};

Setup &setup()
{
    // Built once, on the first input, and reused by every later one.
    static Setup s = [] {
        Setup made;
        Database base(QStringLiteral(":memory:"), Database::Mode::Create);
        BaseSchema::create(base);
        BaseSchema::seed(base);
        made.evaluator = FormulaEvaluator::InitEvaluator(base);
        made.names.addVariable(QStringLiteral("a"), Amount::fromWhole(1000));
        made.names.addVariable(QStringLiteral("b"), Amount::fromTicks(-75000));
        // Extreme values, INT64_MAX and INT64_MIN ticks, bring arithmetic at the limits of Amount
        // within reach of short formulas.
        made.names.addVariable(QStringLiteral("big"), Amount::fromTicks(INT64_MAX));
        made.names.addColumn(QStringLiteral("c"), 6);
        made.names.addColumn(QStringLiteral("d"), 191);
        made.names.addColumn(QStringLiteral("m"), 200);
        made.names.addColumn(QStringLiteral("f"), 10);
        made.rows[0].setColumn(6, Amount::fromWhole(3000000));
        made.rows[0].setColumn(191, Amount::fromWhole(30));
        made.rows[0].setColumn(200, Amount::fromTicks(INT64_MIN));
        made.rows[0].setColumn(10, Amount::fromTicks(12345));
        made.rows[1].setColumn(6, Amount::fromTicks(-5000));
        made.rows[1].setColumn(200, Amount::fromTicks(INT64_MAX));
        return made;
    }();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Longer inputs are skipped; 3000 bytes read as UTF-16 already give the 1500 characters both
    // texts are cut to.
    if (size > 3000)
        return 0;
    Setup &s = setup();
    // Two readings of the bytes: one character per byte, and UTF-16 pairs.
    QString texts[2] = {QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)).left(1500),
                        QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2)).left(1500)};
    for (const QString &text : texts) {
        CountingMessages checkMessages;
        // Only that the check returns is tested; its messages are not compared.
        s.evaluator->CheckFormula(text, s.names, checkMessages);

        // A fresh compiled form for each text, shared by both rows, so the second row runs against
        // what the first left in it.
        CompiledFormulas compiled(*s.evaluator, s.names);
        for (const RefListRow &row : s.rows) {
            CountingMessages scannerMessages;
            const Amount expected = s.evaluator->EvaluateFormula(text, s.names, row, scannerMessages);
            // The scanner's error code is read straight after its evaluation, before the compiled
            // form runs.
            const int expectedError = s.evaluator->lastError();
            if (scannerMessages.texts.size() > 1)
                std::abort();

            CountingMessages compiledMessages;
            // Starting at -1, an error left unset by the compiled form differs from any other
            // expected code.
            int error = -1;
            const Amount actual = compiled.EvaluateFormula(text, row, compiledMessages, &error);
            // Any difference in value, error code or message texts aborts, which the fuzzer counts
            // as a crash.
            if (actual != expected || error != expectedError || compiledMessages.texts != scannerMessages.texts)
                std::abort();
        }
    }
    return 0;
}
