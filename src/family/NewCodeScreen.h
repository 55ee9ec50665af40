#pragma once

#include "family/CodeFamilyMember.h"
#include "family/NewCodeLogic.h"

#include <QString>
#include <functional>
#include <optional>

class Messages;

// The checks a typed new code passes, in this order, before its row is made: above the limit
// gives the limit message and the box shows 0; 0 or less does nothing; a code already taken
// gives the duplicate message.
class NewCodeScreen
{
public:
    struct Result
    {
        int64_t code = 0;
        std::optional<NewCodeLogic::Outcome> stop;   // set when the code may not be used
    };

    static Result check(const CodeFamilyMember::NewCode &rule, const QString &typed,
                        const std::function<bool(int64_t)> &taken, Messages &messages);
};
