/*
 * Supplies the new-code rule for loan and savings numbers and checks a typed number against that
 * rule and the grants already stored. The rule is built once in a function-local static and shared
 * by every dialog. accept stores the number only when the screen lets it through, so acceptedKey
 * stays 0 until then.
 */
#include "loans/NewLoanNumber.h"

#include "family/NewCodeScreen.h"
#include "loans/LoanGrantRepository.h"
#include "storage/DataLink.h"

const CodeFamilyMember::NewCode &NewLoanNumber::rule()
{
    static const CodeFamilyMember::NewCode loanNumber = [] {
        CodeFamilyMember::NewCode rule;
        rule.window = QStringLiteral("VamCode");
        rule.caption = QStringLiteral("تخصيص شماره وام يا پس انداز جديد");
        rule.label = QStringLiteral("شماره وام يا پس انداز:");
        rule.maxLength = 7;   // room for every allowed number, up to 1000000
        rule.limit = LoanGrantRepository::HighestNumber;
        rule.limitText = QStringLiteral("شماره وام يا پس انداز نبايد از عدد 1000000 تجاوز كند");
        rule.duplicateText = QStringLiteral("شماره تكراري ميباشد آنرا تصحيح كنيد");
        return rule;
    }();
    return loanNumber;
}

NewLoanNumber::NewLoanNumber(AppContext context)
    : m_context(context)
{
}

QString NewLoanNumber::proposedCode()
{
    // The highest number is converted to int64_t before 1 is added, so the sum is done in 64 bits.
    return QString::number(int64_t(LoanGrantRepository(m_context.data.base()).highestNumber()) + 1);
}

NewCodeLogic::Outcome NewLoanNumber::accept(const QString &typed)
{
    LoanGrantRepository grants(m_context.data.base());
    const NewCodeScreen::Result screened = NewCodeScreen::check(
        rule(), typed, [&grants](int64_t number) { return grants.numberExists(number); }, m_context.messages);
    if (screened.stop)
        return *screened.stop;
    m_number = screened.code;
    return Outcome::Accepted;
}
