#pragma once

#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"

#include <QString>
#include <functional>
#include <optional>

class Messages;

// The checks a typed new code passes, in this order, before its row is made: above the limit,
// or letters where the number should be, gives the limit message and the box shows 0; 0 or
// less does nothing; a code already taken gives the duplicate message.
class NewCodeScreen
{
public:
    struct Result
    {
        int64_t code = 0;
        std::optional<NewCodeLogic::Outcome> stop;   // set when the code may not be used
    };

    // Text that holds something but no number where one should start ("abc", "-x"): the clerk
    // typed a code and would otherwise see nothing happen at all.
    static bool lettersOnly(const QString &typed);

    static Result check(const CodeFamilyMember::NewCode &rule, const QString &typed,
                        const std::function<bool(int64_t)> &taken, Messages &messages);
};
