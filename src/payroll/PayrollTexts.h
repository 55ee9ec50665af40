#pragma once

#include <QString>

// The texts of the monthly cycle, exactly as the clerks know them, and the few this program
// adds where the old one said nothing.
namespace PayrollTexts {

inline QString ListCreated() { return QStringLiteral("ليست جديد با موفقيت ايجاد شد "); } // the new list was created
inline QString ListDeleted() { return QStringLiteral("آخرين ليست با موفقيت حذف شد."); } // the last list was deleted
inline QString NoListToDelete() { return QStringLiteral("هيچ ليستي جهت حذف وجود ندارد!!"); } // no list to delete
inline QString DeleteQuestion() { return QStringLiteral("آيا آخرين ليست، ليست %1 ماه سال %2، حذف شود؟"); } // shall the last list, of month … of year …, be deleted?
inline QString CorrectionTitle() { return QStringLiteral("تصحيح ليست حقوق %1 ماه سال %2"); } // correcting the list of month … of year …
inline QString NoEmployeeInList() { return QStringLiteral("هيچ كارمندي در ليست وجود ندارد است"); } // no employee in the list
inline QString NoneSelected() { return QStringLiteral("هيچ كارمندي انتخاب نشده است"); } // no employee is selected
inline QString InformationSaved() { return QStringLiteral("اطلاعات با موفقيت ثبت گرديد"); } // the information was saved
inline QString FirstEmployee() { return QStringLiteral("كارمند فعلي اولين كارمند است"); } // the current employee is the first
inline QString LastEmployee() { return QStringLiteral("كارمند فعلي آخرين كارمند است"); } // the current employee is the last
inline QString TooManyMonthlyVariables() { return QStringLiteral("تعداد ستونها با تعريف متغير ماهانه از حداكثر 36 بيشتر است و تصحيح ليست ناقص خواهد بود"); } // more than 36 monthly variables

// Added: the old program went on with whatever it found.
inline QString TemplateNotCopied() { return QStringLiteral("فايل خالي ليست ماهانه كپي نشد و ليست جديد ايجاد نشد:\n%1"); } // the blank month file was not copied; no list was made
inline QString MonthFileMissing() { return QStringLiteral("فايل ليست %1 ماه %2 پيدا نشد يا باز نشد و هيچ تغييري داده نشد:\n%3"); } // the month file of a list is missing; nothing changed
inline QString NotAfterLastList() { return QStringLiteral("ليست سال %1 ماه %2 بايد بعد از آخرين ليست (سال %3 ماه %4) باشد؛ هيچ تغييري داده نشد"); } // the list must come after the last list
inline QString ListDateRefused() { return QStringLiteral("ليست جديد براي اين تاريخ ساخته نميشود: زودترين ماه مجاز %1 سال %2 است؛ سال از %2 تا %4 و ماه، در هر سال، از %3 تا 12. هيچ تغييري داده نشد"); } // the earliest month allowed is …; year from … to …, month from … to 12
inline QString NoYearLeft() { return QStringLiteral("پس از آخرين ليست، ليست ديگري ساخته نميشود: سال ليست نبايد از %1 بيشتر باشد. هيچ تغييري داده نشد"); } // no list can follow the last one: the year must not pass …
inline QString ListDayRefused() { return QStringLiteral("روز ليست بايد از 1 تا 30 باشد؛ هيچ تغييري داده نشد"); } // the day must be 1 to 30
inline QString InvalidListDate() { return QStringLiteral("سال يا ماه ليست معتبر نيست؛ هيچ تغييري داده نشد"); } // the year or month is not valid
inline QString EmployeesNotReady() { return QStringLiteral("ليست جديد ايجاد نشد؛ اين كارمندان را اصلاح كنيد:\n%1"); } // no list was made; correct these employees
inline QString GroupFileMissing() { return QStringLiteral("كارمند %1 %2 %3: فايل سر ستونهاي گروه %4 پيدا نشد"); } // employee …: the column file of group … is missing
inline QString EmployeeRowMissing() { return QStringLiteral("كارمند %1 %2 %3: در پرونده كارمندان وجود ندارد"); } // employee …: missing from the employee register
inline QString BaseRowMissing() { return QStringLiteral("كارمند %1 %2 %3: در ليست مرجع وجود ندارد"); } // employee …: missing from the reference list
inline QString EmployeesSkipped() { return QStringLiteral("اين كارمندان محاسبه نشدند:\n%1"); } // these employees were not calculated
inline QString EmployeeNotSaved() { return QStringLiteral("اطلاعات ثبت نشد:\n%1"); } // nothing was saved
inline QString MoreEmployees() { return QStringLiteral("و %1 كارمند ديگر"); } // and … more employees

// Creation and deletion of a list meet a file they cannot account for or cannot move.
inline QString MonthFileInTheWay() { return QStringLiteral("فايل %1 در تاريخچه ليستها ثبت نشده است و جابجا نشد؛ ليست جديد ايجاد نشد"); } // a file History does not name is in the way; no list was made
inline QString CannotDeleteLast() { return QStringLiteral("براي حذف آخرين ليست از برنامه خارج شويد و دوباره برنامه را اجرا نمائيد و بعد اقدام به حذف آن نمائيد"); } // to delete the last list, leave the program and run it again
inline QString DeletedFileMissing() { return QStringLiteral("فايل آخرين ليست (سال %1 ماه %2) پيدا نشد:\n%3\nآيا اين ليست بدون فايل آن از تاريخچه ليستها حذف شود؟"); } // the last list's file is missing; remove the list from History without it?
inline QString DeletedWithoutFile() { return QStringLiteral("آخرين ليست از تاريخچه ليستها حذف شد؛ فايل آن از قبل وجود نداشت."); } // the last list was removed from History; its file was already missing
inline QString NothingDeleted() { return QStringLiteral("هيچ ليستي حذف نشد."); } // no list was deleted
} // namespace PayrollTexts
