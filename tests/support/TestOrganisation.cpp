/*
 * Writes a test's fixtures through the program's stores. codeRow() appends to the table that
 * memberOf() picks, and employee() creates, fills and saves an EmployeeRecord, then writes column
 * values through referenceValues(). Failures are reported with QTest::qFail, and each builder
 * returns itself, so a chain of calls carries on.
 */
#include "support/TestOrganisation.h"

#include "codetables/CodeTableMembers.h"
#include "family/CodeTableStore.h"
#include "personnel/EmployeeRepository.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"

#include <QtTest>
#include <stdexcept>

namespace {

// Maps the four table names to their members, and throws std::invalid_argument naming any other.
const CodeFamilyMember &memberOf(const QString &table)
{
    if (table == QStringLiteral("StaffGroup"))
        return CodeTableMembers::staffGroups();
    if (table == QStringLiteral("Job"))
        return CodeTableMembers::jobs();
    if (table == QStringLiteral("Place"))
        return CodeTableMembers::places();
    if (table == QStringLiteral("EducationDegree"))
        return CodeTableMembers::educationDegrees();
    throw std::invalid_argument("not a code table: " + table.toStdString());
}

} // namespace

TestOrganisation::TestOrganisation(Database &base)
    : m_base(base)
{
}

TestOrganisation &TestOrganisation::codeRow(const QString &table, int32_t code, const QString &name)
{
    CodeTableStore rows(m_base, memberOf(table).table);
    // HandyCode is stored as a qlonglong variant, together with the row's name.
    rows.append({{QStringLiteral("HandyCode"), QVariant::fromValue<qlonglong>(code)}, {QStringLiteral("Name"), name}});
    return *this;
}

TestOrganisation &TestOrganisation::employee(const Person &person)
{
    // Checked before create(), since a new employee needs a staff group.
    if (CodeTableStore(m_base, CodeTableMembers::staffGroups().table).count() == 0)
        staffGroup(1, QStringLiteral("رسمي"));
    EmployeeRepository employees(m_base);
    std::optional<EmployeeRecord> record = employees.create(person.code);
    if (!record) {
        QTest::qFail("the employee could not be added", __FILE__, __LINE__);
        return *this;
    }
    record->Name = person.name;
    record->Family_Name = person.family;
    record->Job_Name = person.job;
    // An empty entryDate becomes a null QString rather than the empty one it was.
    record->Entry_Date = person.entryDate.isEmpty() ? QString() : person.entryDate;
    if (person.group)
        record->Staff_Code = *person.group;
    if (person.jobCode)
        record->Job_Code = *person.jobCode;
    const auto set = [](QString &field, const std::optional<QString> &value) {
        if (value)
            field = *value;
    };
    set(record->Father_Name, person.father);
    set(record->Birth_Date, person.birthDate);
    set(record->Place_Name, person.place);
    set(record->Flow_Number, person.flow);
    set(record->InsuranceNumber, person.insurance);
    set(record->ID_Number, person.idNumber);
    // A failed save is reported, yet the columns and the disabling below still run.
    if (!employees.save(*record))
        QTest::qFail("the employee's reference-list row is missing", __FILE__, __LINE__);
    if (!person.columns.isEmpty())
        referenceValues(person.code, person.columns);
    if (!person.enabled)
        employees.disable(person.code);
    return *this;
}

TestOrganisation &TestOrganisation::referenceValues(int32_t code, const QMap<int, qint64> &values)
{
    // Finds the employee's row by HandyCode, and reports a failure when there is none.
    Statement query = m_base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1"));
    query.bind(1, code);
    if (!query.step()) {
        QTest::qFail("the employee has no reference-list row", __FILE__, __LINE__);
        return *this;
    }
    RefListRow row = RefListRow::read(query);
    for (auto it = values.begin(); it != values.end(); ++it)
        row.setColumn(it.key(), Amount::fromWhole(it.value()));
    Statement update = m_base.prepare(RefListRow::updateSql());
    row.bindForUpdate(update);
    update.run();
    return *this;
}
