/*
 * Backs the new-decree-number dialog. rule builds, once, the texts and limits that NewCodeScreen
 * checks a typed number against, and proposedCode asks the decree repository for its proposal.
 * accept screens the typed number, loads the employee and writes one decree row inside a
 * WriteBoundary. That row copies the employee's names, assignment, education, children and marital
 * state, takes today's text as both dates, and takes its values from the employee's reference-list
 * row when one exists. acceptedKey returns the number only after a successful write.
 */
#include "personnel/DecreeAllotment.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "family/NewCodeScreen.h"
#include "personnel/CodeNameStore.h"
#include "personnel/DecreeRepository.h"
#include "personnel/EmployeeRepository.h"
#include "storage/DataLink.h"

const CodeFamilyMember::NewCode &DecreeAllotment::rule()
{
    // A function-local static: the lambda builds it on the first call, and every later call
    // returns the same object.
    static const CodeFamilyMember::NewCode decreeNumber = [] {
        CodeFamilyMember::NewCode rule;
        rule.window = QStringLiteral("JobRecordCode");
        rule.caption = QStringLiteral("تخصيص شماره حكم جديد");
        rule.label = QStringLiteral("شماره حكم جديد:");
        // room for every allowed number, so that a proposed one is never cut short
        rule.maxLength = 7;
        rule.limit = 1000000;
        rule.limitText = QStringLiteral("شماره حكم نبايد از عدد 1000000 تجاوز كند");
        rule.duplicateText = QStringLiteral("شماره حكم تكراري ميباشد آنرا تصحيح كنيد");
        return rule;
    }();
    return decreeNumber;
}

DecreeAllotment::DecreeAllotment(AppContext context, int32_t employeeCode)
    : m_context(context), m_employeeCode(employeeCode)
{
}

QString DecreeAllotment::proposedCode()
{
    return QString::number(DecreeRepository(m_context.data.base()).proposedNumber());
}

NewCodeLogic::Outcome DecreeAllotment::accept(const QString &typed)
{
    Database &base = m_context.data.base();
    DecreeRepository decrees(base);
    const NewCodeScreen::Result screened = NewCodeScreen::check(
        rule(), typed, [&decrees](int64_t number) { return decrees.exists(number); }, m_context.messages);
    // A stop from the screen is returned as it is; a passing number comes back in screened.code.
    if (screened.stop)
        return *screened.stop;
    const std::optional<EmployeeRecord> employee = EmployeeRepository(base).load(m_employeeCode);
    if (!employee) {
        m_context.messages.showMessage(QStringLiteral("هيچ كارمندي انتخاب نشده است"));
        return Outcome::Refused;
    }
    const bool made = WriteBoundary(m_context.messages).run(base, [&] {
        DecreeRecord decree;
        decree.HandyCode = int32_t(screened.code);
        // AutoCode follows the current count: with 41 decrees stored, the new row gets 42.
        decree.AutoCode = int32_t(decrees.count() + 1);
        decree.EmployeeCode = employee->HandyCode;
        decree.Date = m_context.state.TodayText;
        decree.DoDate = m_context.state.TodayText;
        decree.Name = employee->Name;
        decree.Family_Name = employee->Family_Name;
        decree.Staff_Code = employee->Staff_Code;
        decree.Staff_Name = employee->Staff_Name;
        decree.Job_Code = employee->Job_Code;
        decree.Job_Name = employee->Job_Name;
        decree.Place_Code = employee->Place_Code;
        decree.Place_Name = employee->Place_Name;
        decree.Educate_Name = employee->Education_Degree;
        // The employee keeps only the education name, so its code is looked up by the
        // right-trimmed name; an unknown name gives 0.
        decree.Educate_Code = CodeNameStore::codeOfName(base, QStringLiteral("EducationDegree"),
                                                         PersianText::trimmedRight(employee->Education_Degree));
        decree.Childs = employee->Children;
        decree.Married = employee->Married;
        decree.SetupType = QStringLiteral("نوع");
        decree.SetupDiscribe = QStringLiteral("شرح");
        // Without a reference row, the values stay as DecreeRecord starts them. With one,
        // positions 1 to ValueCount are copied position for position.
        if (const std::optional<RefListRow> reference = decrees.referenceRow(m_employeeCode))
            for (int position = 1; position <= DecreeRecord::ValueCount; ++position)
                decree.setValue(position, reference->column(position));
        decrees.insert(decree);
    });
    // A failed write leaves m_number unchanged and the dialog open.
    if (!made)
        return Outcome::Refused;
    m_number = screened.code;
    return Outcome::Accepted;
}
