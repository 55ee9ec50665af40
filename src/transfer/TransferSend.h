#pragma once

#include "app/AppContext.h"
#include "common/Amount.h"
#include "common/Progress.h"
#include "payroll/ListEntry.h"
#include "transfer/TransferDestination.h"
#include "transfer/TransferStructures.h"

#include <functional>
#include <optional>
#include <vector>

class DiskRequests;

// One send as a format window or dolvira-admin runs it: a monthly list, a structure and the
// chosen employees in their order. Both run the same TransferRun, so they write the same bytes.
class TransferSend
{
public:
    // The structure of that code; empty, the clerk told why, when it cannot be found.
    static std::optional<TransferSend> prepare(AppContext context, const ListEntry &list, int structureCode,
                                               std::vector<uint32_t> chosen);

    const TransferStructure &structure() const { return m_structure; }
    const ListEntry &list() const { return m_list; }
    int count() const { return int(m_chosen.size()); }

    // The exact sum of the chosen employees' amounts in the month list; empty, the clerk
    // told why, when the month file cannot be read or the sum overflows.
    std::optional<Amount> total() const;

    // Writes and delivers the files; true when delivered. *written: the employees in the files
    // (fewer than count() when some were skipped).
    bool run(const TransferDestination &destination, DiskRequests *requests, const Progress &progress = {}, int *written = nullptr) const;

private:
    TransferSend(AppContext context, const ListEntry &list, TransferStructure structure, std::vector<uint32_t> chosen);

    AppContext m_context;
    ListEntry m_list;
    TransferStructure m_structure;
    std::vector<uint32_t> m_chosen;
};
