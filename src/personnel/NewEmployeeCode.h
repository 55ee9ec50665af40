#pragma once

#include "shell/AppContext.h"

#include <QString>
#include <optional>

// What the new-employee-code dialog does with the typed code.
class NewEmployeeCode
{
public:
    static constexpr qlonglong Highest = 1000000000;

    explicit NewEmployeeCode(AppContext context);

    struct Outcome
    {
        bool accepted = false;        // the employee exists now; the dialog closes
        int32_t code = 0;             // the accepted code
        std::optional<QString> replacementText;   // the box's new text, when it must change
    };

    // Creates the employee and its reference-list row when the code is new and allowed;
    // otherwise tells the clerk why (or nothing, for a code of 0 or less) and leaves the
    // dialog open. Sets CodeAccepted.
    Outcome accept(const QString &typed);

private:
    AppContext m_context;
};
