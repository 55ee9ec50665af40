/*
 * Builds the placeholder row a newly coded employee starts with.
 */
#include "personnel/EmployeeRecord.h"

#include "common/PersianText.h"

// No text field is left null: each gets "-" or a fixed default, so the null-keeping bind in the
// repository never writes NULL for a new employee. Only the two codes and the staff group come
// from the caller.
EmployeeRecord EmployeeRecord::newEmployee(int32_t autoCode, int32_t handyCode, int32_t staffCode, const QString &staffName)
{
    const QString dash = QStringLiteral("-");
    EmployeeRecord r;
    r.AutoCode = autoCode;
    r.HandyCode = handyCode;
    r.Name = dash;
    r.Family_Name = dash;
    r.Father_Name = dash;
    r.ID_Number = QStringLiteral("1");
    r.Birth_Date = QStringLiteral("1300/1/1");
    r.Birth_Place = dash;
    r.Sex = QStringLiteral("مرد");
    r.Married = QStringLiteral("مجرد");
    r.Children = 0;
    r.Entry_Date = QStringLiteral("1360/1/1");
    r.Exit_Date = dash;
    r.Exit_Describe = dash;
    r.Staff_Code = staffCode;
    // Trimmed like the names the list rows show.
    r.Staff_Name = PersianText::trimmedRight(staffName);
    r.Job_Code = 0;
    r.Job_Name = dash;
    r.Place_Code = 0;
    r.Place_Name = dash;
    r.Education_Degree = dash;
    r.Education_Course = dash;
    r.Store_Number = QStringLiteral("1");
    r.Flow_Number = QStringLiteral("1");
    r.InsuranceNumber = QStringLiteral("11");
    r.Phone_Number = dash;
    r.Address = dash;
    r.Picture = false;
    r.Activity = true;
    r.Enabled = true;
    return r;
}
