#pragma once

#include "transfer/TransferStructures.h"

#include <QStringList>

// The settings a run reads, checked before a byte is written: a structure whose amount column
// was never saved, or names a column the month list does not have, would otherwise give a file
// of zeros or of wrong shares that looks like any other.
namespace StructureCheck {

// One line per setting the run cannot use, each named by its label in the settings window;
// empty when the structure can be run.
QStringList problems(const TransferStructure &structure);

} // namespace StructureCheck
