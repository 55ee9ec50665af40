#pragma once

#include <QString>

// The texts of the monthly cycle, exactly as the clerks know them, and the few this program
// adds where the old one said nothing.
namespace PayrollTexts {

inline QString ListCreated() { return QStringLiteral("ليست جديد با موفقيت ايجاد شد "); } // the new list was created
inline QString ListDeleted() { return QStringLiteral("آخرين ليست با موفقيت حذف شد."); } // the last list was deleted
inline QString NoListToDelete() { return QStringLiteral("هيچ ليستي جهت حذف وجود ندارد!!"); } // no list to delete
inline QString LoanError() { return QStringLiteral("در محاسبه وامها و پس اندازها خطا رخ داده است"); } // an error in calculating loans and savings

// Added: the old program went on with whatever it found.
inline QString TemplateNotCopied() { return QStringLiteral("فايل خالي ليست ماهانه كپي نشد و ليست جديد ايجاد نشد:\n%1"); } // the blank month file was not copied; no list was made
inline QString MonthFileMissing() { return QStringLiteral("فايل ليست %1 ماه %2 پيدا نشد يا باز نشد و هيچ تغييري داده نشد:\n%3"); } // the month file of a list is missing; nothing changed
inline QString NotAfterLastList() { return QStringLiteral("ليست سال %1 ماه %2 بايد بعد از آخرين ليست (سال %3 ماه %4) باشد؛ هيچ تغييري داده نشد"); } // the list must come after the last list
inline QString InvalidListDate() { return QStringLiteral("سال يا ماه ليست معتبر نيست؛ هيچ تغييري داده نشد"); } // the year or month is not valid
inline QString EmployeesNotReady() { return QStringLiteral("ليست جديد ايجاد نشد؛ اين كارمندان را اصلاح كنيد:\n%1"); } // no list was made; correct these employees
inline QString GroupFileMissing() { return QStringLiteral("كارمند %1 %2 %3: فايل سر ستونهاي گروه %4 پيدا نشد"); } // employee …: the column file of group … is missing
inline QString EmployeeRowMissing() { return QStringLiteral("كارمند %1 %2 %3: در پرونده كارمندان وجود ندارد"); } // employee …: missing from the employee register
inline QString MoreEmployees() { return QStringLiteral("و %1 كارمند ديگر"); } // and … more employees

} // namespace PayrollTexts
