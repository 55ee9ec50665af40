#pragma once

#include "app/AppContext.h"
#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"

// What the new loan or savings number dialog (VamCode) does with the typed number: the
// family's new-code checks against the numbers in use. It writes nothing: the grant is stored
// with its slot, in one transaction, when its detail window saves it.
class NewLoanNumber : public NewCodeLogic
{
public:
    static const CodeFamilyMember::NewCode &rule();

    explicit NewLoanNumber(AppContext context);

    // The highest number in use plus 1 (1 for none).
    QString proposedCode() override;
    // Accepts the number when it is allowed and free; otherwise tells the clerk why
    // (or nothing, for 0 or less) and the dialog stays open.
    Outcome accept(const QString &typed) override;
    int64_t acceptedKey() const override { return m_number; }

private:
    AppContext m_context;
    int64_t m_number = 0;
};
