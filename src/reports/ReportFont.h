#pragma once

#include <QFont>

// The one typeface every printout is set in, in the size and weight a part asks for.
namespace ReportFont {

QFont font(double points, bool bold = false);

} // namespace ReportFont
