#include "reports/PeriodCaption.h"

#include "common/Calendar.h"

namespace PeriodCaption {

QString month(int year, int month)
{
    // two blanks before the year, as every printout has always shown it
    return Calendar::MonthName(month) + QStringLiteral(" ماه سال ") + QLatin1Char(' ') + QString::number(year);
}

QString span(int fromYear, int fromMonth, int toYear, int toMonth)
{
    return QStringLiteral("گزارش جمعي از ") + month(fromYear, fromMonth) + QStringLiteral(" تا ") + month(toYear, toMonth);
}

} // namespace PeriodCaption
