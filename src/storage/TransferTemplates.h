#pragma once

#include "storage/DbfTable.h"

class DataPaths;

// The empty DBF tables the bank and the insurance organisation take, built in code so that no
// binary file can go missing: the Bank Melli payroll table, the insurance workers and workshop
// tables, and the insurance organisation's reference table bim_spec.
namespace TransferTemplates {

DbfTable bankMelli();
DbfTable insuranceWorkers();
DbfTable insuranceWorkshop();
DbfTable bimSpec();

// Writes each of the four files that is missing (an installed one, perhaps the organisation's
// own, is kept). Throws StorageError when one cannot be written.
void installMissing(const DataPaths &paths);

} // namespace TransferTemplates
