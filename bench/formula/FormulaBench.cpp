// Evaluations per second of EvaluateFormula over realistic payroll formulas and a
// synthetic organisation, beside muparser on the same formulas and the same rows.
// The formulas use only + - * / and parentheses, where both languages mean the same.
#include "formula/CompiledFormulas.h"
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaNames.h"
#include "app/Messages.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"

#include <muParser.h>

#include <QRandomGenerator>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts every message and timed message that evaluation raises, so the summary line can show it.
// Both questions answer yes, so nothing waits for input.
class CountingMessages : public Messages
{
public:
    void showMessage(const QString &) override { ++count; }
    void showTimedMessage(const QString &) override { ++count; }
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
    int count = 0;
};

// A list column of the month row: its name in formulas, its position in RefListRow, and the
// inclusive low..high range of its synthetic whole values. When low equals high, every row gets
// that same value.
struct Column
{
    const char *name;
    int position;
    int low;
    int high;
};

// Columns of the month row, with the range of their synthetic values.
const Column columns[] = {
    {"children", 1, 0, 4},         {"overtime_hours", 2, 0, 60},     {"night_shift_hours", 3, 0, 40},
    {"shift_days", 4, 0, 20},      {"base_salary", 6, 8000000, 40000000}, {"job_allowance", 7, 1000000, 9000000},
    {"housing", 8, 900000, 900000}, {"food_allowance", 9, 1100000, 1100000}, {"child_allowance", 10, 700000, 700000},
    {"gross_pay", 50, 12000000, 60000000}, {"insurance", 101, 800000, 4000000}, {"tax", 102, 0, 6000000},
    {"loan_instalment", 103, 0, 3000000}, {"savings", 104, 0, 500000}, {"cooperative_fee", 105, 50000, 50000},
    {"work_days", 191, 20, 30},    {"years_of_service", 192, 0, 30},
};

// A named constant that is bound in FormulaNames and also given to muparser with the same value.
struct Variable
{
    const char *name;
    double value;
};

const Variable variables[] = {
    {"month_days", 30}, {"insurance_rate", 7}, {"tax_rate", 10}, {"tax_exemption", 56000000},
    {"shift_rate", 85000}, {"bonus_base", 2500000},
};

// Ten formulas; the eighth is written as two adjacent literals that join into one string.
// formulas[i] and texts[i] stay in step, and the muparser setup relies on that.
const char *const formulas[] = {
    "base_salary*work_days/30",
    "(base_salary+job_allowance)*work_days/30",
    "(base_salary+job_allowance+housing+food_allowance)*work_days/month_days",
    "overtime_hours*(base_salary+job_allowance)/176*1.4",
    "(base_salary+job_allowance+housing+food_allowance+child_allowance*children)*insurance_rate/100",
    "gross_pay-insurance-tax-loan_instalment-savings-cooperative_fee",
    "(gross_pay-insurance-tax_exemption/12)*tax_rate/100",
    "((base_salary+job_allowance)*work_days/month_days+overtime_hours*(base_salary+job_allowance)/176*1.4"
    "+housing+food_allowance+child_allowance*children)-(insurance+tax+loan_instalment)",
    "night_shift_hours*base_salary/176*0.35+shift_days*shift_rate",
    "(base_salary*years_of_service/30+bonus_base)*work_days/month_days",
};

// Each timed run makes RowCount * Rounds * 10 evaluations: 2000 * 100 * 10 = 2,000,000.
constexpr int RowCount = 2000;
constexpr int Rounds = 100;

// Wall-clock seconds since start, as a double.
double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    // InitEvaluator is given a freshly created and seeded in-memory base, so no file is involved.
    Database base(QStringLiteral(":memory:"), Database::Mode::Create);
    BaseSchema::create(base);
    BaseSchema::seed(base);
    std::unique_ptr<FormulaEvaluator> evaluator = FormulaEvaluator::InitEvaluator(base);

    FormulaNames names;
    for (const Variable &v : variables)
        names.addVariable(QString::fromLatin1(v.name), *Amount::fromDouble(v.value));
    for (const Column &c : columns)
        names.addColumn(QString::fromLatin1(c.name), c.position);

    // The fixed seed makes the rows the same on every run, so the checksums can be compared
    // between runs.
    QRandomGenerator random(1405);
    std::vector<RefListRow> rows(RowCount);
    for (RefListRow &row : rows)
        for (const Column &c : columns)
            row.setColumn(c.position, Amount::fromWhole(c.low == c.high ? c.low : int64_t(random.bounded(c.low, c.high + 1))));

    std::vector<QString> texts;
    for (const char *f : formulas)
        texts.push_back(QString::fromLatin1(f));
    const long long evaluations = (long long)RowCount * Rounds * (long long)texts.size();

    // Ours: every formula of every row, as a monthly list computes them.
    CountingMessages messages;
    // The formulas are handed over as text, and the timing loop runs after this construction.
    CompiledFormulas compiled(*evaluator, names);
    int64_t ourSum = 0; // in ticks, wrapping: a check that both runs computed the same
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round)
        for (const RefListRow &row : rows)
            for (const QString &text : texts)
                ourSum = int64_t(uint64_t(ourSum) + uint64_t(compiled.EvaluateFormula(text, row, messages).ticks()));
    const double ourSeconds = seconds(start);

    // The scanner alone, reading the text every time (no parsed form), for reference.
    int64_t scanSum = 0;
    // Only 5 rounds here. Its rate uses scanEvaluations (2000 * 5 * 10 = 100,000), so it is still
    // per evaluation.
    const int scanRounds = 5;
    start = std::chrono::steady_clock::now();
    for (int round = 0; round < scanRounds; ++round)
        for (const RefListRow &row : rows)
            for (const QString &text : texts)
                scanSum = int64_t(uint64_t(scanSum) + uint64_t(evaluator->EvaluateFormula(text, names, row, messages).ticks()));
    const double scanSeconds = seconds(start);
    const long long scanEvaluations = (long long)RowCount * scanRounds * (long long)texts.size();

    // muparser: each formula parsed once, its variables bound to doubles filled from the row.
    std::map<std::string, double> values;
    // std::map nodes do not move on insert, so the addresses given to DefineVar stay valid while
    // values lives.
    for (const Variable &v : variables)
        values[v.name] = v.value;
    for (const Column &c : columns)
        values[c.name] = 0;
    std::vector<mu::Parser> parsers(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Every parser binds each name to the same double, so one write per column per row serves
        // all ten parsers.
        for (auto &[name, value] : values)
            parsers[i].DefineVar(name, &value);
        parsers[i].SetExpr(formulas[i]);
        // A first Eval outside the clock, so any parsing cost falls before timing starts.
        parsers[i].Eval();
    }
    // columnSlots[k] belongs to columns[k], which the fill loop below relies on.
    std::vector<double *> columnSlots;
    for (const Column &c : columns)
        columnSlots.push_back(&values[c.name]);
    double muSum = 0;
    start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round)
        for (const RefListRow &row : rows) {
            for (size_t k = 0; k < columnSlots.size(); ++k)
                *columnSlots[k] = row.column(columns[k].position).toDouble();
            for (mu::Parser &parser : parsers)
                muSum += parser.Eval();
        }
    const double muSeconds = seconds(start);

    const double ours = double(evaluations) / ourSeconds;
    const double scan = double(scanEvaluations) / scanSeconds;
    const double mu = double(evaluations) / muSeconds;
    std::printf("formulas: %zu, rows: %d, evaluations: %lld, messages: %d\n", texts.size(), RowCount, evaluations, messages.count);
    // Dividing by Rounds gives the sum over one pass of all rows, in muparser's doubles.
    std::printf("muparser sum of all results: %.0f\n", muSum / Rounds);
    std::printf("EvaluateFormula (parsed form): %.0f evaluations/s (checksum %lld)\n", ours, (long long)ourSum);
    std::printf("EvaluateFormula (scanner, text read every time): %.0f evaluations/s\n", scan);
    (void)scanSum;
    std::printf("muparser: %.0f evaluations/s\n", mu);
    // Above 1 means EvaluateFormula with the parsed form ran more evaluations per second than
    // muparser.
    std::printf("ratio: %.2f\n", ours / mu);
    return 0;
}
