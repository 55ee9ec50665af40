/*
 * Fills a new base database with its fixed rows: the RefTitles columns, the formula scanner's
 * three state tables, the error texts and one DEPARTMENT row. It can also copy RefTitles into
 * another database. The scanner is built once as a 10×10 grid of Steps. That grid is then written
 * three times, each time as a different projection.
 */
#include "storage/BaseSeed.h"

#include "storage/Database.h"
#include "storage/RefListLayout.h"

#include <array>

namespace BaseSeed {

namespace {

// One cell of the scanner: the action to run and the state to go to next.
struct Step
{
    int action;
    int next;
};

// The formula scanner as a table: rows are states 1..10, columns character classes 1..10
// ("(", ")", digit, other, sign, operator, end, "."). Every cell not listed leads to state 9.
using Machine = std::array<std::array<Step, 10>, 10>;

Machine formulaMachine()
{
    Machine m;
    // Every cell starts as {0, 9}, so any pair left unset leads to state 9 with no action.
    for (auto &row : m)
        row.fill({0, 9});
    // States and classes are 1-based here, while the arrays are 0-based.
    auto set = [&m](int state, int cls, int action, int next) { m[state - 1][cls - 1] = {action, next}; };
    // 1: start, or right after "("
    set(1, 1, 1, 1); set(1, 3, 3, 3); set(1, 4, 4, 4); set(1, 5, 5, 2); set(1, 8, 3, 3);
    // 2: after an operator or a sign
    set(2, 1, 1, 1); set(2, 3, 3, 3); set(2, 4, 4, 4); set(2, 8, 3, 3);
    // 3: in a number
    set(3, 2, 6, 5); set(3, 3, 3, 3); set(3, 5, 7, 2); set(3, 6, 7, 2); set(3, 7, 8, 7); set(3, 8, 3, 3);
    // 4: in a name
    set(4, 2, 9, 5); set(4, 3, 4, 4); set(4, 4, 4, 4); set(4, 5, 10, 2); set(4, 6, 10, 2); set(4, 7, 11, 7); set(4, 8, 4, 4);
    // 5: after ")"
    set(5, 2, 12, 5); set(5, 5, 13, 2); set(5, 6, 14, 2); set(5, 7, 15, 7);
    return m;
}

// Writes one row per state: the state number, then ten values. member picks which half of each
// Step is written. With errorCodes set, a cell whose next state is 9 gets 13 and any other gets 0.
// For example, state 3, class 2 is {6,5}, giving NextState 5, CurJob 6 and ErrorCode 0. State 5,
// class 1 is unset, giving 9, 0 and 13.
void writeStateTable(Database &db, const QString &table, const Machine &machine, int Step::*member, bool errorCodes)
{
    Statement insert = db.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)").arg(quoteIdentifier(table)));
    for (int state = 1; state <= 10; ++state) {
        insert.bind(1, state);
        for (int cls = 1; cls <= 10; ++cls) {
            const Step &step = machine[state - 1][cls - 1];
            insert.bind(cls + 1, errorCodes ? (step.next == 9 ? 13 : 0) : step.*member);
        }
        insert.run();
    }
}

struct ErrorText
{
    int code;
    const char *body;
};

const ErrorText errorTexts[] = {
    {13, "اين كاراكتر در اين محل از فرمول مجاز نيست"},
    {20, "تقسيم بر صفر امكان پذير نيست"},
    {21, "صفر به توان صفر تعريف نشده است"},
    {22, "عدد منفي را نميتوان به اين توان رساند"},
    {23, "عملگر تعريف نشده است"},
    {24, "پرانتز بسته بدون پرانتز باز آمده است"},
    {25, "يك عملگر داخل پرانتز عملوند ندارد"},
    {26, "يك عدد بيش از يك مميز دارد"},
    {27, "طول عدد بيش از 14 رقم است"},
    {28, "طول نام بيش از 50 حرف است"},
    {29, "تعداد عملگرهاي فرمول بيش از حد مجاز است"},
    {30, "تعداد مقادير فرمول بيش از حد مجاز است"},
    {31, "پرانتز باز شده بسته نشده است"},
    {32, "در متغيرها و سر ستونها تعريف نشده است"},
    {33, "نتيجه محاسبه از بزرگترين مبلغ مجاز بيشتر است"},
};

// The base variables that come with the system; 191 is the worked days of the month.
const char *const baseVariableNames[10] = {
    "روزهاي كاركرد", "متغير پايه 2", "متغير پايه 3", "متغير پايه 4", "متغير پايه 5",
    "متغير پايه 6",  "متغير پايه 7", "متغير پايه 8", "متغير پايه 9", "متغير پايه 10",
};

} // namespace

void write(Database &db)
{
    Statement column = db.prepare(QStringLiteral("INSERT INTO RefTitles (AutoCode, HandyCode, Name, Activity) VALUES (?1, ?2, ?3, ?4)"));
    for (int position = 1; position <= RefListLayout::ColumnCount; ++position) {
        // Positions from DaysPosition on are base variables: HandyCode equals the position, the
        // name comes from baseVariableNames and the column is active. The indexing only holds
        // while ColumnCount − DaysPosition is below 10. Earlier positions get HandyCode 0, an
        // empty name and stay inactive.
        const bool baseVariable = position >= RefListLayout::DaysPosition;
        column.bind(1, position)
            .bind(2, baseVariable ? position : 0)
            .bind(3, baseVariable ? QString::fromUtf8(baseVariableNames[position - RefListLayout::DaysPosition]) : QString())
            .bind(4, baseVariable);
        column.run();
    }

    const Machine machine = formulaMachine();
    writeStateTable(db, QStringLiteral("NextState"), machine, &Step::next, false);
    writeStateTable(db, QStringLiteral("CurJob"), machine, &Step::action, false);
    // ErrorCode passes &Step::next, but in error mode only whether next equals 9 is used.
    writeStateTable(db, QStringLiteral("ErrorCode"), machine, &Step::next, true);

    Statement error = db.prepare(QStringLiteral("INSERT INTO Error_Body (AutoCode, Body) VALUES (?1, ?2)"));
    for (const ErrorText &text : errorTexts)
        error.bind(1, text.code).bind(2, QString::fromUtf8(text.body)).run();

    // The one organisation row: its name is bound, and every other column is set to "-".
    db.prepare(QStringLiteral("INSERT INTO DEPARTMENT (Name, Activity, Manager, Calculator, \"User\", Address, IdNumber) "
                              "VALUES (?1, '-', '-', '-', '-', '-', '-')"))
        .bind(1, QStringLiteral("نام مؤسسه"))
        .run();
}

// Copies every base RefTitles row, in AutoCode order, into the target's RefTitles. Only these four
// columns are carried over.
void copyColumnTitles(Database &base, Database &target)
{
    Statement read = base.prepare(QStringLiteral("SELECT AutoCode, HandyCode, Name, Activity FROM RefTitles ORDER BY AutoCode"));
    Statement insert = target.prepare(QStringLiteral("INSERT INTO RefTitles (AutoCode, HandyCode, Name, Activity) VALUES (?1, ?2, ?3, ?4)"));
    // a group template's calculation settings stay empty (NULL)
    while (read.step())
        insert.bind(1, read.int64(0)).bind(2, read.int64(1)).bind(3, read.text(2)).bind(4, read.boolean(3)).run();
}

} // namespace BaseSeed
