#include "personnel/NewEmployeeCode.h"

#include "personnel/EmployeeRepository.h"
#include "personnel/SearchTerms.h"
#include "shell/Messages.h"
#include "shell/WorkingState.h"
#include "storage/DataLink.h"

NewEmployeeCode::NewEmployeeCode(AppContext context)
    : m_context(context)
{
}

NewEmployeeCode::Outcome NewEmployeeCode::accept(const QString &typed)
{
    Outcome outcome;
    qlonglong code = SearchTerms::roundedNumber(typed);
    if (code > Highest) {
        m_context.messages.showMessage(QStringLiteral("كد كارمند نبايد از عدد 1000000000 تجاوز كند"));
        outcome.replacementText = QStringLiteral("0");
        code = 0;
    }
    if (code <= 0)
        return outcome;
    EmployeeRepository employees(m_context.data.base());
    if (employees.codeExists(code)) {
        m_context.messages.showMessage(QStringLiteral("كد كارمند تكراري ميباشد آنرا تصحيح كنيد"));
        return outcome;
    }
    if (!employees.create(int32_t(code)))
        return outcome;
    m_context.state.CodeAccepted = true;
    outcome.accepted = true;
    outcome.code = int32_t(code);
    return outcome;
}
