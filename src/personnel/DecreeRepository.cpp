/*
 * Maps DecreeRecord to and from JobSetup rows in the field order that BaseSchema gives for the
 * table. Value fields, from ordinal 13 on, go to and from the record's values array. Every other
 * field is matched by name against the WholeFields and TextFields tables of member pointers.
 * bindAll and readAll walk that same list, so insert, update and load always agree on column
 * order. Each method prepares and runs its own statements and opens no transaction.
 */
#include "personnel/DecreeRepository.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/SharedTables.h"

#include <QStringList>

namespace {

// Value fields start at this ordinal: position p is at p + 12.
constexpr int FirstValue = 13;

// Pairs a JobSetup field name with the int32_t member it fills; bindAll and readAll widen it to
// int64_t.
struct WholeField
{
    const char *name;
    int32_t DecreeRecord::*member;
};
// Pairs a JobSetup field name with the QString member it fills.
struct TextField
{
    const char *name;
    QString DecreeRecord::*member;
};

const WholeField WholeFields[] = {
    {"HandyCode", &DecreeRecord::HandyCode},   {"AutoCode", &DecreeRecord::AutoCode},
    {"EmployeeCode", &DecreeRecord::EmployeeCode}, {"Staff_Code", &DecreeRecord::Staff_Code},
    {"Job_Code", &DecreeRecord::Job_Code},     {"Place_Code", &DecreeRecord::Place_Code},
    {"Educate_Code", &DecreeRecord::Educate_Code}, {"Childs", &DecreeRecord::Childs},
};
const TextField TextFields[] = {
    {"Date", &DecreeRecord::Date},           {"DoDate", &DecreeRecord::DoDate},
    {"Name", &DecreeRecord::Name},           {"Family_Name", &DecreeRecord::Family_Name},
    {"Staff_Name", &DecreeRecord::Staff_Name}, {"Job_Name", &DecreeRecord::Job_Name},
    {"Place_Name", &DecreeRecord::Place_Name}, {"Educate_Name", &DecreeRecord::Educate_Name},
    {"Married", &DecreeRecord::Married},     {"SetupType", &DecreeRecord::SetupType},
    {"SetupDiscribe", &DecreeRecord::SetupDiscribe},
};

// Read from the schema on the first call and kept for the process, so every statement built here
// uses one fixed order.
const QStringList &fieldNames()
{
    static const QStringList names = BaseSchema::table(QStringLiteral("JobSetup")).fieldNames();
    return names;
}

// Ordinals 13 through 202 hold the values: ordinal 13 is position 1 (values[0]) and ordinal 202 is
// position 190 (values[189]).
bool isValueField(int ordinal) { return ordinal >= FirstValue && ordinal < FirstValue + DecreeRecord::ValueCount; }

// The SELECT and INSERT column list, in the same order as fieldNames(), so a row's column i is
// field ordinal i.
QString quotedFields() { return TableSchema::fieldList(fieldNames()); }

// Binds every field in table order to ?first, ?first+1, …
void bindAll(Statement &statement, const DecreeRecord &decree, int first)
{
    const QStringList &names = fieldNames();
    for (int ordinal = 0; ordinal < names.size(); ++ordinal) {
        const int parameter = first + ordinal;
        if (isValueField(ordinal)) {
            statement.bind(parameter, decree.values[size_t(ordinal - FirstValue)]);
            continue;
        }
        // A field that is outside the value range and named in neither table gets no bind call.
        for (const WholeField &field : WholeFields)
            if (names[ordinal] == QLatin1String(field.name))
                statement.bind(parameter, int64_t(decree.*field.member));
        for (const TextField &field : TextFields)
            if (names[ordinal] == QLatin1String(field.name))
                statement.bind(parameter, decree.*field.member);
    }
}

// Reads columns by ordinal, which holds only for a row selected with quotedFields(). A field in
// neither table keeps the record's default.
DecreeRecord readAll(const Statement &row)
{
    DecreeRecord decree;
    const QStringList &names = fieldNames();
    for (int ordinal = 0; ordinal < names.size(); ++ordinal) {
        if (isValueField(ordinal)) {
            decree.values[size_t(ordinal - FirstValue)] = row.amount(ordinal);
            continue;
        }
        for (const WholeField &field : WholeFields)
            if (names[ordinal] == QLatin1String(field.name))
                decree.*field.member = int32_t(row.int64(ordinal));
        for (const TextField &field : TextFields)
            if (names[ordinal] == QLatin1String(field.name))
                decree.*field.member = row.text(ordinal);
    }
    return decree;
}

} // namespace

DecreeRepository::DecreeRepository(Database &base)
    : m_base(base)
{
}

int64_t DecreeRepository::count()
{
    Statement query = m_base.prepare(QStringLiteral("SELECT COUNT(*) FROM JobSetup"));
    query.step();
    return query.int64(0);
}

bool DecreeRepository::exists(int64_t number)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT 1 FROM JobSetup WHERE HandyCode = ?1"));
    query.bind(1, number);
    return query.step();
}

int64_t DecreeRepository::proposedNumber()
{
    Statement query = m_base.prepare(QStringLiteral("SELECT MAX(HandyCode) FROM JobSetup"));
    // An empty table still yields one row whose MAX is NULL; that case proposes 1.
    if (!query.step() || query.isNull(0))
        return 1;
    // A greatest number of 57 gives 58; a greatest number of -3 is raised to 1 and gives 2.
    return std::max<int64_t>(query.int64(0), 1) + 1;
}

std::optional<DecreeRecord> DecreeRepository::load(int64_t number)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT %1 FROM JobSetup WHERE HandyCode = ?1").arg(quotedFields()));
    query.bind(1, number);
    if (!query.step())
        return std::nullopt;
    return readAll(query);
}

std::optional<int64_t> DecreeRepository::latestOf(int32_t employeeCode)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT MAX(HandyCode) FROM JobSetup WHERE EmployeeCode = ?1"));
    query.bind(1, int64_t(employeeCode));
    // With no decree for the employee, MAX yields NULL, not an empty result, so the NULL test is
    // what gives none.
    if (!query.step() || query.isNull(0))
        return std::nullopt;
    return query.int64(0);
}

std::optional<RefListRow> DecreeRepository::referenceRow(int32_t employeeCode)
{
    // RefList rows are keyed by the employee code in their HandyCode column, not by a decree
    // number.
    Statement query = m_base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1"));
    query.bind(1, int64_t(employeeCode));
    if (!query.step())
        return std::nullopt;
    return RefListRow::read(query);
}

void DecreeRepository::insert(const DecreeRecord &decree)
{
    QStringList parameters;
    // Placeholders ?1..?N line up with bindAll's first of 1, so field ordinal i takes ?(i+1).
    for (int i = 1; i <= fieldNames().size(); ++i)
        parameters << QStringLiteral("?%1").arg(i);
    Statement statement = m_base.prepare(
        QStringLiteral("INSERT INTO JobSetup (%1) VALUES (%2)").arg(quotedFields(), parameters.join(u',')));
    bindAll(statement, decree, 1);
    statement.run();
}

void DecreeRepository::update(const DecreeRecord &decree)
{
    QStringList assignments;
    for (int i = 0; i < fieldNames().size(); ++i)
        assignments << QStringLiteral("%1 = ?%2").arg(quoteIdentifier(fieldNames()[i])).arg(i + 2);
    Statement statement = m_base.prepare(
        QStringLiteral("UPDATE JobSetup SET %1 WHERE HandyCode = ?1").arg(assignments.join(QStringLiteral(", "))));
    statement.bind(1, int64_t(decree.HandyCode));
    bindAll(statement, decree, 2);
    statement.run();
}

void DecreeRepository::writeAssignment(const EmployeeRecord &a)
{
    Statement statement = m_base.prepare(QStringLiteral(
        "UPDATE Employee SET Staff_Code = ?1, Staff_Name = ?2, Job_Code = ?3, Job_Name = ?4, Place_Code = ?5, "
        "Place_Name = ?6, Education_Degree = ?7, Children = ?8, Married = ?9 WHERE HandyCode = ?10"));
    statement.bind(1, int64_t(a.Staff_Code)).bind(2, a.Staff_Name).bind(3, int64_t(a.Job_Code)).bind(4, a.Job_Name);
    statement.bind(5, int64_t(a.Place_Code)).bind(6, a.Place_Name).bind(7, a.Education_Degree);
    statement.bind(8, int64_t(a.Children)).bind(9, a.Married).bind(10, int64_t(a.HandyCode));
    statement.run();
}

void DecreeRepository::writeReferenceValues(int32_t employeeCode, int32_t staffCode,
                                            const std::vector<std::pair<int, Amount>> &values)
{
    static const QStringList names = SharedTables::refList().fieldNames();
    // ?1 is the employee key and ?2 the group, so the values start at ?3. With an empty values
    // list, only Staff_Code is written.
    QStringList assignments{QStringLiteral("Staff_Code = ?2")};
    for (size_t i = 0; i < values.size(); ++i)
        assignments << QStringLiteral("%1 = ?%2")
                           .arg(quoteIdentifier(names[RefListLayout::ordinalOfColumn(values[i].first)]))
                           .arg(i + 3);
    Statement statement = m_base.prepare(
        QStringLiteral("UPDATE RefList SET %1 WHERE HandyCode = ?1").arg(assignments.join(QStringLiteral(", "))));
    statement.bind(1, int64_t(employeeCode)).bind(2, int64_t(staffCode));
    for (size_t i = 0; i < values.size(); ++i)
        statement.bind(int(i + 3), values[i].second);
    statement.run();
}
