#pragma once

#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"
#include "app/AppContext.h"

#include <QString>

// What the new-employee-code dialog does with the typed code: the family's new-code checks,
// then the employee and its reference-list row, made together.
class NewEmployeeCode : public NewCodeLogic
{
public:
    // The dialog's texts, the highest code and the two refusals.
    static const CodeFamilyMember::NewCode &rule();

    // A new employee needs a staff group; tells the clerk when there is none.
    static bool staffGroupExists(AppContext context);

    explicit NewEmployeeCode(AppContext context);

    // Creates the employee and its reference-list row when the code is new and allowed;
    // otherwise tells the clerk why (or nothing, for a code of 0 or less) and leaves the
    // dialog open.
    Outcome accept(const QString &typed) override;
    // The accepted employee's code.
    int64_t acceptedKey() const override { return m_code; }

private:
    AppContext m_context;
    int64_t m_code = 0;
};
