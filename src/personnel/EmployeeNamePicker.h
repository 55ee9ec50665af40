#pragma once

#include "family/RegisterList.h"
#include "personnel/EmployeeListRow.h"
#include "app/AppContext.h"

#include <optional>
#include <vector>

// Choosing one employee by family name (SearchName): every employee, enabled or not,
// sorted by family name; the confirmed one's code is the result.
class EmployeeNamePicker
{
public:
    explicit EmployeeNamePicker(AppContext context);

    const std::vector<EmployeeListRow> &rows() const { return m_list.rows(); }
    // The rows with the picker's four columns: row number, code, family name, name.
    const RegisterTable &table() const { return m_list; }
    // The first row at or after the typed family name; -1 when none.
    int find(const QString &typed) const;

    void choose(int index);
    int chosen() const { return m_chosen; }
    QString chosenName() const;   // name, two blanks, family name
    QString chosenCode() const;

    // Confirms the choice; false when no employee is chosen.
    bool confirm();
    void cancel();
    // The confirmed employee's code; none until confirmed, or after a cancel.
    const std::optional<QString> &picked() const { return m_picked; }

private:
    AppContext m_context;
    RegisterList<EmployeeListRow> m_list;
    int m_chosen = -1;
    std::optional<QString> m_picked;
};
