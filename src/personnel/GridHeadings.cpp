/*
 * Splits a format text at "|" and drops one leading "^" from each part: "^A|B" gives "A" and "B".
 */
#include "personnel/GridHeadings.h"

namespace GridHeadings {

QStringList fromFormat(const QString &format)
{
    QStringList result;
    for (const QString &part : format.split(u'|'))
        result << (part.startsWith(u'^') ? part.mid(1) : part);
    return result;
}

} // namespace GridHeadings
