/*
 * Screens a typed new code against its rule's limit, its sign and the taken test. It shows the
 * rule's message itself and returns the code with the outcome that stops it.
 */
#include "family/NewCodeScreen.h"

#include "common/TypedNumber.h"
#include "app/Messages.h"

bool NewCodeScreen::lettersOnly(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.mid(1);
    // A lone sign counts as letters; blank text does not.
    if (text.isEmpty())
        return !typed.trimmed().isEmpty();
    // U+066B is the Arabic decimal separator, so a typed fraction that starts with it counts as a
    // number.
    return TypedNumber::digitValue(text.front()) < 0 && text.front() != u'.' && text.front() != QChar(0x066B);
}

NewCodeScreen::Result NewCodeScreen::check(const CodeFamilyMember::NewCode &rule, const QString &typed,
                                           const std::function<bool(int64_t)> &taken, Messages &messages)
{
    Result result;
    result.code = TypedNumber::rounded(typed);
    if (result.code > rule.limit || lettersOnly(typed)) {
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
