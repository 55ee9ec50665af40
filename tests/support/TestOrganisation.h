#pragma once

#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

class Database;
struct EmployeeRecord;

// The people and code tables of a test's organisation, written through the program's own
// repositories: code rows as the code-table windows add them, employees as the register adds
// and saves them (each with its reference-list row), reference values through the row's layout.
class TestOrganisation
{
public:
    explicit TestOrganisation(Database &base);

    // A row of StaffGroup, Job, Place or EducationDegree, numbered after the rows already there.
    TestOrganisation &codeRow(const QString &table, int32_t code, const QString &name);
    TestOrganisation &staffGroup(int32_t code, const QString &name) { return codeRow(QStringLiteral("StaffGroup"), code, name); }
    TestOrganisation &job(int32_t code, const QString &name) { return codeRow(QStringLiteral("Job"), code, name); }

    // What a test says about one employee; a field left unset keeps the value a new employee gets.
    struct Person
    {
        int32_t code = 0;
        QString name = QStringLiteral("-");
        QString family = QStringLiteral("-");
        QString job = QStringLiteral("-");
        QString entryDate = QStringLiteral("1360/01/01");   // empty: never given
        std::optional<int32_t> group;                       // unset: the first staff group
        std::optional<int32_t> jobCode;
        std::optional<QString> father;
        std::optional<QString> birthDate;
        std::optional<QString> place;
        std::optional<QString> flow;
        std::optional<QString> insurance;
        std::optional<QString> idNumber;
        QMap<int, qint64> columns;                          // reference-list position → whole rials
        bool enabled = true;
    };

    // Adds the employee and its reference-list row. When the organisation has no staff group yet,
    // group 1 "رسمي" is made first, as a new employee needs one.
    TestOrganisation &employee(const Person &person);
    // Whole-rial values into an employee's reference-list row, by column position.
    TestOrganisation &referenceValues(int32_t code, const QMap<int, qint64> &values);

private:
    Database &m_base;
};
