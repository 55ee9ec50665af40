#include "personnel/EmployeeDetailForm.h"

#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/TypedNumber.h"
#include "personnel/CodeTableNames.h"
#include "personnel/EmployeeRepository.h"
#include "family/PictureFile.h"
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "storage/DataLink.h"

#include <algorithm>

EmployeeDetailForm::EmployeeDetailForm(AppContext context, int32_t code)
    : m_context(context), m_code(code), m_record(EmployeeRepository(context.data.base()).load(code))
{
}

QStringList EmployeeDetailForm::staffGroupNames() const
{
    return CodeTableNames::sortedNames(m_context.data.base(), QStringLiteral("StaffGroup"));
}

QStringList EmployeeDetailForm::jobNames() const
{
    return CodeTableNames::sortedNames(m_context.data.base(), QStringLiteral("Job"));
}

QStringList EmployeeDetailForm::placeNames() const
{
    return CodeTableNames::sortedNames(m_context.data.base(), QStringLiteral("Place"));
}

QStringList EmployeeDetailForm::educationNames() const
{
    return CodeTableNames::names(m_context.data.base(), QStringLiteral("EducationDegree"));
}

QString EmployeeDetailForm::normalizedEntryDate(const QString &typed)
{
    return Calendar::NormalizeDate(typed);
}

int32_t EmployeeDetailForm::childrenCount(const QString &typed)
{
    return int32_t(std::clamp<qlonglong>(TypedNumber::rounded(typed), -999, 999));
}

bool EmployeeDetailForm::save(EmployeeRecord edited)
{
    Database &base = m_context.data.base();
    edited.HandyCode = m_code;
    bool inReferenceList = false;
    const bool saved = WriteBoundary(m_context.messages).run([&] {
        edited.Staff_Code = CodeTableNames::codeOfName(base, QStringLiteral("StaffGroup"), edited.Staff_Name);
        edited.Job_Code = CodeTableNames::codeOfName(base, QStringLiteral("Job"), edited.Job_Name);
        edited.Place_Code = CodeTableNames::codeOfName(base, QStringLiteral("Place"), edited.Place_Name);
        inReferenceList = EmployeeRepository(base).save(edited);
    });
    if (!saved)
        return false;
    if (!inReferenceList)
        m_context.messages.showTimedMessage(QStringLiteral(" كارمند مورد نظر در ليست مرجع وجود ندارد!!"));
    m_record = edited;
    m_context.state.DetailSaved = true;
    return true;
}

void EmployeeDetailForm::cancel()
{
    m_context.state.DetailSaved = false;
}

QString EmployeeDetailForm::photographPath() const
{
    return m_context.data.paths().employeePicture(uint32_t(std::max(m_code, 0)));
}

QImage EmployeeDetailForm::photograph() const
{
    return m_code > 0 ? PictureFile::load(photographPath()) : QImage();
}

bool EmployeeDetailForm::assignPhotograph(const QString &chosenPath)
{
    if (chosenPath.isEmpty() || m_code <= 0)
        return false;
    return PictureFile::install(chosenPath, photographPath());
}
