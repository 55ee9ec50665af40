#include "family/NewCodeScreen.h"

#include "common/TypedNumber.h"
#include "app/Messages.h"

NewCodeScreen::Result NewCodeScreen::check(const CodeFamilyMember::NewCode &rule, const QString &typed,
                                           const std::function<bool(int64_t)> &taken, Messages &messages)
{
    Result result;
    result.code = TypedNumber::rounded(typed);
    if (result.code > rule.limit) {
        messages.showMessage(rule.limitText);
        result.stop = NewCodeLogic::Outcome::ResetToZero;
    } else if (result.code <= 0) {
        result.stop = NewCodeLogic::Outcome::Ignored;
    } else if (taken(result.code)) {
        messages.showMessage(rule.duplicateText);
        result.stop = NewCodeLogic::Outcome::Refused;
    }
    return result;
}
