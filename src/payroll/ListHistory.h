#pragma once

#include "payroll/HistoryStore.h"

// The lists that exist, in the order they were made: the History store under the name its
// callers know.
namespace ListHistory = HistoryStore;
