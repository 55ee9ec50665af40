#pragma once

#include <QString>

// The caption that names the period of a printout: one month ("مهر ماه سال  1380") or a span
// of months ("گزارش جمعي از ... تا ...").
namespace PeriodCaption {

QString month(int year, int month);
QString span(int fromYear, int fromMonth, int toYear, int toMonth);

} // namespace PeriodCaption
