#pragma once

#include <QStringList>

// Lines naming employees that could not be handled, cut to what one message can show.
namespace ProblemLines {

// The first lines and, when there are more, how many more.
QString summary(const QStringList &lines);

} // namespace ProblemLines
