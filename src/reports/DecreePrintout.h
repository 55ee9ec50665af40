#pragma once

#include "reports/ReportDocument.h"

struct DecreePrintData;
struct PrintContext;

// The one-page printout of an employment decree: the organisation's heading and logos, the
// decree's number and dates, the employee's particulars and photograph, the assignment, the
// decree's type and text, its constants with their amounts and total, and the signatures.
namespace DecreePrintout {

// Pairs of decree constants the page has room for.
constexpr size_t PrintedConstants = 15;

ReportDocument build(const DecreePrintData &decree, const PrintContext &print);

} // namespace DecreePrintout
