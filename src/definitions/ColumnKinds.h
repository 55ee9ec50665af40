#pragma once

#include "definitions/ColumnKind.h"

// The three kinds of list columns that the clerk opens.
namespace ColumnKinds {

const ColumnKind &variables();
const ColumnKind &earnings();
const ColumnKind &deductions();

} // namespace ColumnKinds
