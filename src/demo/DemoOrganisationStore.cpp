/*
 * Prepares the three insert statements once, in the constructor, and reuses them for every
 * employee and grant; each add only binds one row's values and runs its statement. The grant
 * insert fixes the date text, loan type 1 and a remaining value equal to the granted amount, and
 * uses the grant number as both codes.
 */
#include "demo/DemoOrganisationStore.h"

#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"

DemoOrganisationStore::DemoOrganisationStore(Database &base)
    : m_employee(base.prepare(QStringLiteral(
          "INSERT INTO Employee (AutoCode, HandyCode, Name, Family_Name, Father_Name, Sex, Entry_Date, Staff_Code, Enabled) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1)")))
    , m_reference(base.prepare(RefListRow::insertSql()))
    , m_grant(base.prepare(QStringLiteral(
          "INSERT INTO VamDeliver (AutoCode, HandyCode, Date, EmployeeCode, Name, Family_Name, VamTypeCode, ColumnCode, "
          "IncDecType, BaseValue, ShareValue, RemainedValue) VALUES (?1, ?1, ' 1400/01/01', ?2, ?3, ?4, 1, ?5, ?6, ?7, ?8, ?7)")))
{
}

void DemoOrganisationStore::addEmployee(const RefListRow &row, const Person &person)
{
    // The reference row is written first, through the row's own binder, then the employee row
    // takes its code, names and staff group from that same row so the two stay matched; Enabled is
    // always 1.
    row.bindAll(m_reference);
    m_reference.run();
    m_employee.bind(1, row.AutoCode).bind(2, row.HandyCode).bind(3, row.Name).bind(4, row.Family_Name)
        .bind(5, person.father).bind(6, person.sex).bind(7, person.entryDate).bind(8, row.Staff_Code).run();
}

void DemoOrganisationStore::addGrant(const RefListRow &row, const Grant &grant)
{
    m_grant.bind(1, grant.number).bind(2, row.HandyCode).bind(3, row.Name).bind(4, row.Family_Name).bind(5, grant.column)
        .bind(6, grant.type).bind(7, grant.granted).bind(8, grant.share).run();
}

void DemoOrganisationStore::setColumnOfEveryone(Database &base, int position, Amount value)
{
    // The position is turned into the layout's ordinal and then a quoted field name, spliced into
    // the text because a column name cannot be bound; the statement is prepared for this one call
    // and touches every row.
    base.prepare(QStringLiteral("UPDATE RefList SET %1 = ?1").arg(RefListRow::quotedField(RefListLayout::ordinalOfColumn(position))))
        .bind(1, value)
        .run();
}
