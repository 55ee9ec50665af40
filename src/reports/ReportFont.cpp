/*
 * Builds every report font from one family, at the given point size and weight.
 */
#include "reports/ReportFont.h"

#include <QString>

namespace ReportFont {

QFont font(double points, bool bold)
{
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace ReportFont
