#pragma once

#include <QString>

// What settling the grants in a month's rows tells the clerk, exactly as the clerks know it.
namespace LoanTexts {

inline QString LoanError() { return QStringLiteral("در محاسبه وامها و پس اندازها خطا رخ داده است"); } // an error in calculating loans and savings

} // namespace LoanTexts
