#pragma once

#include "app/AppContext.h"
#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"

#include <cstdint>

// What the new-decree-number dialog does: proposes the next number, and on OK makes the
// decree row from the employee's current assignment and reference-list values.
class DecreeAllotment : public NewCodeLogic
{
public:
    // The dialog's texts, the highest number and the two refusals.
    static const CodeFamilyMember::NewCode &rule();

    DecreeAllotment(AppContext context, int32_t employeeCode);

    QString proposedCode() override;
    // Makes the decree row when the number is new and allowed; otherwise tells the clerk why
    // (or nothing, for 0 or less) and leaves the dialog open.
    Outcome accept(const QString &typed) override;
    // The allotted decree number.
    int64_t acceptedKey() const override { return m_number; }

private:
    AppContext m_context;
    int32_t m_employeeCode;
    int64_t m_number = 0;
};
