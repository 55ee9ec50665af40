#pragma once

#include "app/AppContext.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The defaults of an employee's base variables (BaseVarPerson): the base-variable columns
// (positions 191..200) that the employee's staff group calculates as monthly variables, at
// most five, with their values in the employee's reference-list row.
class BaseVariableDefaults
{
public:
    static constexpr int MaxBoxes = 5;

    struct Box
    {
        int position = 0;
        QString name;    // right-trimmed
        QString value;   // the stored value as plain text
    };

    // Reads the group's columns and the row; tells the clerk of a sixth and further column.
    BaseVariableDefaults(AppContext context, int32_t employeeCode);

    int32_t code() const { return m_code; }
    const QString &name() const { return m_name; }
    const QString &familyName() const { return m_familyName; }
    const std::vector<Box> &boxes() const { return m_boxes; }

    // Writes the typed values (one per box, in order) into the row, as one transaction.
    // False when the database refused (the clerk was told; nothing is written).
    bool save(const QStringList &typed);

private:
    AppContext m_context;
    int32_t m_code;
    QString m_name;
    QString m_familyName;
    std::vector<Box> m_boxes;
};
