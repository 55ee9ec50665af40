#pragma once

#include "family/CodeFamilyMember.h"

// The payroll definitions that are members of the list / new-code / detail family.
namespace DefinitionMembers {

// Global variables: VarList, VarCode, VarDtlInfo.
const CodeFamilyMember &variables();
// Lookup tables: TableList, TableCode, TableDtlInfo.
const CodeFamilyMember &lookupTables();
// The rows of one lookup table (its file's Body_Table), listed inside TableDtlInfo and edited
// in RowDtlInfo; new rows are added directly, without a code dialog.
const CodeFamilyMember &lookupRows();
// The list columns as renamed in TitleDtlInfo.
const CodeFamilyMember &columnTitles();

} // namespace DefinitionMembers
