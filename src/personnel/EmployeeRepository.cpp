/*
 * Reads and writes Employee rows and the matching RefList row, keyed by HandyCode. The column list
 * drives the SELECT, the INSERT and the UPDATE alike, and the read and bind helpers walk the same
 * order by position. Creating, saving and disabling each change both tables inside one Transaction
 * and commit at the end. The list queries fill EmployeeListRow values, caching sort keys and years
 * of service across rows.
 */
#include "personnel/EmployeeRepository.h"

#include "common/Calendar.h"
#include "common/PersianText.h"
#include "storage/SearchFilter.h"
#include "storage/BaseQueries.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"
#include "storage/Transaction.h"

#include <QHash>

namespace {

// The order here must match readRecord and bindRecord. save splits on ", " to get the column
// names, so every separator must be exactly a comma and one blank.
const QString Fields = QStringLiteral(
    "AutoCode, HandyCode, Name, Family_Name, Father_Name, ID_Number, Birth_Date, Birth_Place, Sex, Married, "
    "Children, Entry_Date, Exit_Date, Exit_Describe, Staff_Code, Staff_Name, Job_Code, Job_Name, Place_Code, "
    "Place_Name, Education_Degree, Education_Course, Store_Number, Flow_Number, InsuranceNumber, Phone_Number, "
    "Address, Picture, Activity, Enabled");

// A null text stays null, so an employment date never given is still "not given" after a save.
void bindText(Statement &statement, int index, const QString &value)
{
    if (value.isNull())
        statement.bindNull(index);
    else
        statement.bind(index, value);
}

// Reads columns by position in Fields order; integers arrive as 64-bit values and are narrowed to
// int32_t.
EmployeeRecord readRecord(const Statement &s)
{
    EmployeeRecord r;
    int c = 0;
    r.AutoCode = int32_t(s.int64(c++));
    r.HandyCode = int32_t(s.int64(c++));
    r.Name = s.text(c++);
    r.Family_Name = s.text(c++);
    r.Father_Name = s.text(c++);
    r.ID_Number = s.text(c++);
    r.Birth_Date = s.text(c++);
    r.Birth_Place = s.text(c++);
    r.Sex = s.text(c++);
    r.Married = s.text(c++);
    r.Children = int32_t(s.int64(c++));
    r.Entry_Date = s.text(c++);
    r.Exit_Date = s.text(c++);
    r.Exit_Describe = s.text(c++);
    r.Staff_Code = int32_t(s.int64(c++));
    r.Staff_Name = s.text(c++);
    r.Job_Code = int32_t(s.int64(c++));
    r.Job_Name = s.text(c++);
    r.Place_Code = int32_t(s.int64(c++));
    r.Place_Name = s.text(c++);
    r.Education_Degree = s.text(c++);
    r.Education_Course = s.text(c++);
    r.Store_Number = s.text(c++);
    r.Flow_Number = s.text(c++);
    r.InsuranceNumber = s.text(c++);
    r.Phone_Number = s.text(c++);
    r.Address = s.text(c++);
    r.Picture = s.boolean(c++);
    r.Activity = s.boolean(c++);
    r.Enabled = s.boolean(c++);
    return r;
}

// Parameters are numbered from 1 in Fields order, so ?1 is AutoCode and ?2 is HandyCode; save's
// WHERE clause depends on that.
void bindRecord(Statement &s, const EmployeeRecord &r)
{
    int i = 1;
    s.bind(i++, int64_t(r.AutoCode));
    s.bind(i++, int64_t(r.HandyCode));
    for (const QString *text : {&r.Name, &r.Family_Name, &r.Father_Name, &r.ID_Number, &r.Birth_Date, &r.Birth_Place,
                                &r.Sex, &r.Married})
        bindText(s, i++, *text);
    s.bind(i++, int64_t(r.Children));
    for (const QString *text : {&r.Entry_Date, &r.Exit_Date, &r.Exit_Describe})
        bindText(s, i++, *text);
    s.bind(i++, int64_t(r.Staff_Code));
    bindText(s, i++, r.Staff_Name);
    s.bind(i++, int64_t(r.Job_Code));
    bindText(s, i++, r.Job_Name);
    s.bind(i++, int64_t(r.Place_Code));
    for (const QString *text : {&r.Place_Name, &r.Education_Degree, &r.Education_Course, &r.Store_Number,
                                &r.Flow_Number, &r.InsuranceNumber, &r.Phone_Number, &r.Address})
        bindText(s, i++, *text);
    s.bind(i++, r.Picture);
    s.bind(i++, r.Activity);
    s.bind(i++, r.Enabled);
}

// For example, a count of 3 gives "?1,?2,?3".
QString parameterList(int count)
{
    QStringList marks;
    for (int i = 1; i <= count; ++i)
        marks << u'?' + QString::number(i);
    return marks.join(u',');
}

} // namespace

EmployeeRepository::EmployeeRepository(Database &base)
    : m_base(base)
{
}

std::optional<EmployeeRecord> EmployeeRepository::load(int32_t code)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT %1 FROM Employee WHERE HandyCode = ?1").arg(Fields));
    query.bind(1, int64_t(code));
    // No employee with that code gives an empty result; a disabled employee still loads.
    if (!query.step())
        return std::nullopt;
    return readRecord(query);
}

bool EmployeeRepository::codeExists(int64_t code)
{
    return BaseQueries::RowExists(m_base, QStringLiteral("Employee"), QStringLiteral("HandyCode"), QVariant::fromValue<qlonglong>(code));
}

std::optional<EmployeeRecord> EmployeeRepository::create(int32_t code)
{
    Transaction transaction(m_base);
    // The new employee goes into the staff group with the lowest rowid. Without a group, the
    // return comes before anything is inserted or committed.
    Statement group = m_base.prepare(QStringLiteral("SELECT HandyCode, Name FROM StaffGroup ORDER BY rowid LIMIT 1"));
    if (!group.step())
        return std::nullopt;
    // AutoCode is the highest stored value plus one: with 41 stored, the new row gets 42.
    const EmployeeRecord record = EmployeeRecord::newEmployee(BaseQueries::MaxEmployeeAutoCode(m_base) + 1, code,
                                                              int32_t(group.int64(0)), group.text(1));
    // Thirty placeholders, one for each name in Fields.
    Statement insert = m_base.prepare(QStringLiteral("INSERT INTO Employee (%1) VALUES (%2)").arg(Fields, parameterList(30)));
    bindRecord(insert, record);
    insert.run();

    RefListRow reference;
    reference.AutoCode = BaseQueries::MaxRefListAutoCode(m_base) + 1;
    reference.HandyCode = code;
    reference.Name = QStringLiteral("-");
    reference.Family_Name = QStringLiteral("-");
    // The reference row starts with group code 0, while the employee gets the group's code.
    reference.Staff_Code = 0;
    reference.Enabled = true;
    Statement insertReference = m_base.prepare(RefListRow::insertSql());
    reference.bindAll(insertReference);
    insertReference.run();
    transaction.commit();
    return record;
}

bool EmployeeRepository::save(const EmployeeRecord &record)
{
    Transaction transaction(m_base);
    QStringList assignments;
    // This builds "AutoCode = ?1, HandyCode = ?2, …". The WHERE clause reuses ?2, so the row is
    // found by the record's own HandyCode and that column is rewritten with the same value.
    const QStringList names = Fields.split(QStringLiteral(", "));
    for (int i = 0; i < names.size(); ++i)
        assignments << names[i] + QStringLiteral(" = ?") + QString::number(i + 1);
    Statement update = m_base.prepare(QStringLiteral("UPDATE Employee SET %1 WHERE HandyCode = ?2").arg(assignments.join(QStringLiteral(", "))));
    bindRecord(update, record);
    update.run();

    Statement reference = m_base.prepare(QStringLiteral("UPDATE RefList SET Name = ?1, Family_Name = ?2, Staff_Code = ?3 WHERE HandyCode = ?4"));
    bindText(reference, 1, record.Name);
    bindText(reference, 2, record.Family_Name);
    reference.bind(3, int64_t(record.Staff_Code));
    reference.bind(4, int64_t(record.HandyCode));
    reference.run();
    // changes() reflects only the RefList update. 0 means no reference row matched, yet the
    // Employee update is still committed.
    const bool found = m_base.changes() > 0;
    transaction.commit();
    return found;
}

bool EmployeeRepository::disable(int32_t code)
{
    Transaction transaction(m_base);
    Statement employee = m_base.prepare(QStringLiteral("UPDATE Employee SET Enabled = 0 WHERE HandyCode = ?1"));
    employee.bind(1, int64_t(code));
    employee.run();
    Statement reference = m_base.prepare(QStringLiteral("UPDATE RefList SET Enabled = 0 WHERE HandyCode = ?1"));
    reference.bind(1, int64_t(code));
    reference.run();
    // As in save, this counts only the RefList update, and the Employee change commits even when
    // it is 0.
    const bool found = m_base.changes() > 0;
    transaction.commit();
    return found;
}

std::vector<EmployeeListRow> EmployeeRepository::listed(const SearchFilter &filter, const QString &todayText)
{
    return rows(QStringLiteral(" WHERE Enabled <> 0"), &filter, todayText);
}

std::vector<EmployeeListRow> EmployeeRepository::everyone()
{
    // With no filter and no today text, nothing is filtered and every yearsOfService stays blank.
    return rows(QString(), nullptr, QString());
}

std::vector<EmployeeListRow> EmployeeRepository::rows(const QString &where, const SearchFilter *filter, const QString &todayText)
{
    SqlCondition condition;
    if (filter)
        condition = filter->compile(m_base);
    QString sql = QStringLiteral("SELECT HandyCode, Family_Name, Name, Job_Name, Entry_Date FROM Employee") + where;
    if (!condition.isEmpty()) {
        // The filter's condition joins an existing WHERE with AND, or starts one.
        sql += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition.sql;
    }
    // Rows come in table order; sorting by family name or code happens elsewhere.
    Statement query = m_base.prepare(sql + QStringLiteral(" ORDER BY rowid"));
    condition.bindTo(query);
    std::vector<EmployeeListRow> result;
    // Family names and employment dates repeat across an organisation: the collator prepares
    // each name once, and the years of service are worked out once per date.
    QHash<QString, PersianSortKey> keys;
    QHash<QString, QString> years;
    while (query.step()) {
        EmployeeListRow row = listRow(int32_t(query.int64(0)), query.text(1), query.text(2), query.text(3),
                                      query.text(4), todayText, &keys, &years);
        result.push_back(std::move(row));
    }
    return result;
}

EmployeeListRow EmployeeRepository::listRow(int32_t code, const QString &family, const QString &name, const QString &job,
                                            const QString &entryDate, const QString &todayText,
                                            QHash<QString, PersianSortKey> *keys, QHash<QString, QString> *years)
{
    EmployeeListRow row;
    row.code = code;
    row.familyName = PersianText::trimmedRight(family);
    row.name = PersianText::trimmedRight(name);
    row.jobName = PersianText::trimmedRight(job);
    // Years of service are the day count from Calendar::DaysBetween divided by 365 with integer
    // division: 800 days gives "2" and 364 gives "0". An empty date or an empty today leaves the
    // field blank.
    if (!entryDate.isEmpty() && !todayText.isEmpty()) {
        const auto yearsSince = [&] { return QString::number(Calendar::DaysBetween(todayText, entryDate) / 365); };
        // The cache is keyed by the stored date text, so each distinct date is worked out once per
        // query.
        if (!years)
            row.yearsOfService = yearsSince();
        else if (const auto known = years->constFind(entryDate); known != years->constEnd())
            row.yearsOfService = *known;
        else
            row.yearsOfService = *years->insert(entryDate, yearsSince());
    }
    // The sort-key cache is keyed by the trimmed family name, so names differing only in trailing
    // blanks share one key.
    if (!keys) {
        row.sortKey = PersianSortKey(row.familyName);
        return row;
    }
    auto known = keys->constFind(row.familyName);
    if (known == keys->constEnd())
        known = keys->insert(row.familyName, PersianSortKey(row.familyName));
    row.sortKey = *known;
    return row;
}
