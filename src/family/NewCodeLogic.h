#pragma once

#include <QString>
#include <cstdint>

// What OK of a new-code dialog does with the typed code. Each kind of new code (a row of a
// code table, a list column position) answers in its own way and speaks to the clerk itself.
class NewCodeLogic
{
public:
    enum class Outcome {
        Accepted,      // the row exists now; the dialog closes
        Refused,       // a message was shown; the dialog stays as it is
        ResetToZero,   // a message was shown; the box now shows "0"
        Ignored,       // nothing happens
    };

    virtual ~NewCodeLogic() = default;
    virtual Outcome accept(const QString &typed) = 0;
    // The row that the last accepted code made: its row number, or the code itself where the
    // code is the row's key (an employee).
    virtual int64_t acceptedKey() const = 0;
    // The code the box offers when the dialog opens; empty for none.
    virtual QString proposedCode() { return {}; }
};
