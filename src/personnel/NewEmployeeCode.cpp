/*
 * Runs the new-employee-code dialog's check on a typed code. It applies the family's shared
 * new-code screen (length, highest code, duplicate), then creates the employee and its
 * reference-list row in one write, and remembers the code only after that succeeds.
 * staffGroupExists is meant to run before the dialog opens, since create needs a staff group.
 */
#include "personnel/NewEmployeeCode.h"

#include "app/WriteBoundary.h"
#include "family/NewCodeScreen.h"
#include "personnel/EmployeeRepository.h"
#include "app/Messages.h"
#include "storage/DataLink.h"

const CodeFamilyMember::NewCode &NewEmployeeCode::rule()
{
    // Built once, on the first call, and shared by every later call.
    static const CodeFamilyMember::NewCode employeeCode = [] {
        CodeFamilyMember::NewCode rule;
        rule.window = QStringLiteral("EmployeeCode");
        rule.caption = QStringLiteral("تخصيص كد كارمند جديد");
        rule.label = QStringLiteral("كد كارمند جديد:");
        // Nine digits at most; the limit text is shown for codes above 1000000000.
        rule.maxLength = 9;
        rule.limit = 1000000000;
        rule.limitText = QStringLiteral("كد كارمند نبايد از عدد 1000000000 تجاوز كند");
        rule.duplicateText = QStringLiteral("كد كارمند تكراري ميباشد آنرا تصحيح كنيد");
        return rule;
    }();
    return employeeCode;
}

bool NewEmployeeCode::staffGroupExists(AppContext context)
{
    // Any row in StaffGroup is enough; create takes the one with the lowest rowid.
    if (context.data.rowCount(QStringLiteral("StaffGroup")) > 0)
        return true;
    context.messages.showMessage(QStringLiteral(" هيچ گروه كارمندي وجود ندارد "));
    return false;
}

NewEmployeeCode::NewEmployeeCode(AppContext context)
    : m_context(context)
{
}

NewCodeLogic::Outcome NewEmployeeCode::accept(const QString &typed)
{
    EmployeeRepository employees(m_context.data.base());
    // deleted employees keep their codes, so the duplicate test covers them too
    const NewCodeScreen::Result screened = NewCodeScreen::check(
        rule(), typed, [&employees](int64_t code) { return employees.codeExists(code); }, m_context.messages);
    if (screened.stop)
        return *screened.stop;
    bool created = false;
    // A write the database refuses yields Refused, and the clerk has already been told by
    // WriteBoundary.
    if (!WriteBoundary(m_context.messages).run([&] { created = employees.create(int32_t(screened.code)).has_value(); }))
        return Outcome::Refused;
    if (!created)
        return Outcome::Ignored;   // no staff group: the list window does not get this far
    // Set only on acceptance; acceptedKey returns 0 until then.
    m_code = screened.code;
    return Outcome::Accepted;
}
