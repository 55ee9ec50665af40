#pragma once

#include <QString>
#include <QStringList>

// A grid's headings from its format text: "|" separates them, a leading "^" centres one.
namespace GridHeadings {

QStringList fromFormat(const QString &format);

} // namespace GridHeadings
