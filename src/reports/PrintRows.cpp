/*
 * Builds a work table's rows in memory before writing them. The constructor fixes the identity
 * fields, the matching register fields and the figure slots for the table. start() makes one row
 * per chosen employee. Figures then come from one month (copyMonth), a sum of months (zeroFigures
 * and then addMonth), or nothing (blankFigures). write() replaces the table. m_sources ties each
 * slot fed by a column to its RefList ordinal. readMonth asks for the ordinals in that order, so
 * the k-th value read belongs to m_sources[k].
 */
#include "reports/PrintRows.h"

#include "storage/RefListLayout.h"
#include "storage/TableSchema.h"

PrintRows::PrintRows(Table table, const PrintColumns &columns)
    : m_table(table)
{
    const bool report = table == Table::ListPrint;
    // The two lists run in parallel: register field i fills identity field i. The first two, Name
    // and Family_Name, override the pick's name and family name whenever they are not blank.
    m_identityFields = {QStringLiteral("First_Name"), QStringLiteral("Last_Name"), QStringLiteral("SaveNumber")};
    m_registerFields = {QStringLiteral("Name"), QStringLiteral("Family_Name"), QStringLiteral("Flow_Number")};
    if (report) {
        // A report adds these 8 fields under the same names, while a payslip adds 3 fields whose
        // register names differ.
        for (const char *field : {"Flow_Number", "InsuranceNumber", "Birth_Date", "Birth_Place", "ID_Number", "Father_Name", "Entry_Date",
                                  "Job_Name"}) {
            m_identityFields << QString::fromLatin1(field);
            m_registerFields << QString::fromLatin1(field);
        }
    } else {
        m_identityFields << QStringLiteral("InsuranceNumber") << QStringLiteral("Place") << QStringLiteral("Job");
        m_registerFields << QStringLiteral("InsuranceNumber") << QStringLiteral("Place_Name") << QStringLiteral("Job_Name");
    }

    // the figures: a slot with a column prints it, an unused slot stays empty, a sum without
    // a column is 0
    auto addFigure = [this](const QString &field, int ordinal, bool zeroWhenUnused) {
        // A slot's index is its place in m_figureFields, which is also its place in each row's
        // figures.
        const int figure = int(m_figureFields.size());
        m_figureFields << field;
        // A slot fed by a column, or a sum slot, starts at 0; an unused part slot starts as NULL.
        m_startFigures.push_back(ordinal > 0 || zeroWhenUnused ? std::optional<Amount>(Amount()) : std::nullopt);
        if (ordinal > 0)
            m_sources.push_back({figure, ordinal});
    };
    // A position outside 1..ColumnCount, including 0 for none, gives ordinal 0, and that slot gets
    // no source.
    auto ordinalOf = [](int position) {
        return position >= 1 && position <= RefListLayout::ColumnCount ? RefListLayout::ordinalOfColumn(position) : 0;
    };
    // A report ends up with 32 + 24 + 3 + 4 = 63 slots; a payslip has 32 + 24 + 3 slots plus
    // LoanSlots remainders.
    const QStringList partOne = TableSchema::numberedNames(QStringLiteral("FT"), 1, 32);
    for (int j = 0; j < 32; ++j)
        addFigure(partOne[j], ordinalOf(columns.partOne[size_t(j)]), false);
    const QStringList partTwo = TableSchema::numberedNames(QStringLiteral("ST"), 1, 24);
    for (int j = 0; j < 24; ++j)
        addFigure(partTwo[j], ordinalOf(columns.partTwo[size_t(j)]), false);
    addFigure(QStringLiteral("FirstSum"), ordinalOf(columns.partSum1), true);
    addFigure(QStringLiteral("SecondSum"), ordinalOf(columns.partSum2), true);
    addFigure(QStringLiteral("Remained"), ordinalOf(columns.remained), true);
    if (report) {
        const QStringList ends = TableSchema::numberedNames(QStringLiteral("EndSumV"), 1, 4);
        for (int k = 0; k < 4; ++k)
            addFigure(ends[k], ordinalOf(columns.endSums[size_t(k)]), true);
    } else {
        const QStringList remainders = TableSchema::numberedNames(QStringLiteral("Rem"), 1, RefListLayout::LoanSlots);
        for (int k = 0; k < RefListLayout::LoanSlots; ++k)
            addFigure(remainders[k], RefListLayout::ordinalOfRemainder(k), true);
    }
}

QString PrintRows::tableName(Table table)
{
    return table == Table::ListPrint ? QStringLiteral("ListPrint") : QStringLiteral("Fish_RPT");
}

void PrintRows::start(Database &base, const std::vector<EmployeePick> &chosen)
{
    QHash<int64_t, int> rowOf;
    m_rows.clear();
    m_rows.reserve(chosen.size());
    for (const EmployeePick &pick : chosen) {
        Row row;
        row.code = pick.code;
        row.identity = QVariantList(m_identityFields.size());
        // An empty name or family name is written as NULL unless the register supplies one.
        row.identity[0] = pick.name.isEmpty() ? QVariant() : QVariant(pick.name);
        row.identity[1] = pick.familyName.isEmpty() ? QVariant() : QVariant(pick.familyName);
        row.figures = m_startFigures;
        // When a code is chosen twice, rowOf keeps the later row, so only that row gets the
        // register fields.
        rowOf.insert(pick.code, int(m_rows.size()));
        m_rows.push_back(std::move(row));
    }
    const QHash<int64_t, QStringList> registered = PrintRowStore::registerFields(base, m_registerFields, chosenCodes());
    for (auto found = registered.cbegin(); found != registered.cend(); ++found) {
        Row &row = m_rows[size_t(rowOf.value(found.key()))];
        for (int field = 0; field < m_registerFields.size(); ++field) {
            const QString &text = found.value()[field];
            // Blank register text keeps the value taken from the pick.
            if (!text.trimmed().isEmpty())
                row.identity[field] = text;
        }
    }
}

QSet<int64_t> PrintRows::chosenCodes() const
{
    QSet<int64_t> codes;
    codes.reserve(qsizetype(m_rows.size()));
    for (const Row &row : m_rows)
        codes.insert(row.code);
    return codes;
}

// Every slot is set to 0 here, unused ones included, whereas the constructor starts unused slots
// as NULL.
void PrintRows::zeroFigures()
{
    for (Row &row : m_rows)
        std::fill(row.figures.begin(), row.figures.end(), Amount());
}

void PrintRows::blankFigures()
{
    for (Row &row : m_rows)
        std::fill(row.figures.begin(), row.figures.end(), std::nullopt);
}

PrintRows::MonthValues PrintRows::readMonth(Database &monthFile) const
{
    std::vector<int> ordinals;
    ordinals.reserve(m_sources.size());
    for (const Source &source : m_sources)
        ordinals.push_back(source.ordinal);
    return PrintRowStore::monthFigures(monthFile, ordinals, chosenCodes());
}

// An employee missing from the month keeps the start figures. Only slots with a source are
// overwritten, and they become NULL where the month's value is empty.
void PrintRows::copyMonth(Database &monthFile)
{
    const MonthValues values = readMonth(monthFile);
    for (Row &row : m_rows) {
        const auto found = values.constFind(row.code);
        if (found == values.cend())
            continue;
        for (size_t k = 0; k < m_sources.size(); ++k)
            row.figures[size_t(m_sources[k].figure)] = found.value()[k];
    }
}

void PrintRows::addMonth(Database &monthFile)
{
    const MonthValues values = readMonth(monthFile);
    for (Row &row : m_rows) {
        const auto found = values.constFind(row.code);
        if (found == values.cend())
            continue;
        for (size_t k = 0; k < m_sources.size(); ++k) {
            std::optional<Amount> &sum = row.figures[size_t(m_sources[k].figure)];
            // an empty month value adds nothing
            sum = Amount::fromTicks(sum.value_or(Amount()).ticks() + found.value()[k].value_or(Amount()).ticks());
        }
    }
}

void PrintRows::write(Database &base) const
{
    // Passes the table's name, both field lists and the rows to PrintRowStore::replace, which
    // swaps out the table's old rows.
    PrintRowStore::replace(base, tableName(m_table), m_identityFields, m_figureFields, m_rows);
}

void PrintRows::empty(Database &base, Table table)
{
    PrintRowStore::empty(base, tableName(table));
}
