/*
 * Joins the transfer window's month choice and its structure list, and builds a send from the open
 * month and the chosen employees.
 */
#include "transfer/TransferChoice.h"

#include "storage/DataLink.h"

TransferChoice::TransferChoice(AppContext context)
    : m_context(context)
    , m_months(context)
    , m_structures(TransferStructures::list(context.data.base()))
{
}

std::optional<TransferSend> TransferChoice::prepare(int structureCode) const
{
    const std::optional<ListEntry> &month = m_months.month();
    // Without an open month there is nothing to send; otherwise the chosen employees' codes are
    // passed on in their pick order.
    if (!month)
        return std::nullopt;
    std::vector<uint32_t> codes;
    codes.reserve(m_months.picks().chosen().size());
    for (const EmployeePick &pick : m_months.picks().chosen())
        codes.push_back(uint32_t(pick.code));
    return TransferSend::prepare(m_context, *month, structureCode, std::move(codes));
}
