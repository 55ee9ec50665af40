/*
 * Joins at most twenty lines with newlines, adding one count line for the rest: 23 lines show 20
 * plus "and 3 more".
 */
#include "payroll/ProblemLines.h"

#include "payroll/PayrollTexts.h"

namespace ProblemLines {

namespace {
constexpr int LinesShown = 20;
}

QString summary(const QStringList &lines)
{
    QStringList shown = lines.mid(0, LinesShown);
    if (lines.size() > LinesShown)
        shown << PayrollTexts::MoreEmployees().arg(lines.size() - LinesShown);
    return shown.join(u'\n');
}

} // namespace ProblemLines
