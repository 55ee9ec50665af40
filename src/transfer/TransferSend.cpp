/*
 * Holds one send: a monthly list, a found structure and the chosen codes. It answers the window's
 * questions about that send and runs it through TransferRun. prepare is the only way to make one,
 * so a send always holds a structure that was found. total reads the amount column on its own,
 * while run builds a fresh TransferRun each time with the current date and text converter.
 */
#include "transfer/TransferSend.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/TAVIL_WINTODOS.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"
#include "transfer/TransferRun.h"
#include "transfer/TransferSource.h"

namespace {

const QString NoStructureText = QStringLiteral("امكان ارسال اطلاعات وجود ندارد");
const QString TotalTooLargeText = QStringLiteral("جمع مبالغ كارمندان انتخاب شده بيش از حد بزرگ است");

} // namespace

TransferSend::TransferSend(AppContext context, const ListEntry &list, TransferStructure structure, std::vector<uint32_t> chosen)
    : m_context(context), m_list(list), m_structure(std::move(structure)), m_chosen(std::move(chosen))
{
}

// Storage errors while looking up the structure are shown as a refusal. A code with no structure
// gets the timed NoStructureText instead.
std::optional<TransferSend> TransferSend::prepare(AppContext context, const ListEntry &list, int structureCode,
                                                  std::vector<uint32_t> chosen)
{
    std::optional<TransferStructure> structure;
    try {
        structure = TransferStructures::find(context.data.base(), structureCode);
    } catch (const StorageError &error) {
        context.messages.showMessage(WriteBoundary::refusedText(error));
        return std::nullopt;
    }
    if (!structure) {
        context.messages.showTimedMessage(NoStructureText);
        return std::nullopt;
    }
    return TransferSend(context, list, std::move(*structure), std::move(chosen));
}

// Reads only the structure's amount column. Employees skipped by read are left out of the sum
// rather than reported.
std::optional<Amount> TransferSend::total() const
{
    const int position = m_structure.bank.amountPosition;
    TransferSelection selection;
    try {
        selection = TransferSource::read(m_context.data.paths(), m_list, m_chosen, {position}, m_structure.bank.savingsAccount);
    } catch (const StorageError &error) {
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return std::nullopt;
    }
    Amount sum;
    for (const TransferEmployee &employee : selection.employees) {
        // plus gives no value on overflow, and the whole total is then refused rather than cut
        // short.
        const std::optional<Amount> next = sum.plus(employee.column(position));
        if (!next) {
            m_context.messages.showMessage(TotalTooLargeText);
            return std::nullopt;
        }
        sum = *next;
    }
    return sum;
}

// The run date is taken from the application state each time run is called.
bool TransferSend::run(const TransferDestination &destination, DiskRequests *requests, const Progress &progress, int *written) const
{
    const Calendar::SolarDate today = m_context.state.today();
    // Used only when the state has no converter. It lives until run returns, so the reference
    // TransferRun keeps stays valid.
    const TAVIL_WINTODOS ownConverter;
    TransferRun run(m_context.data.paths(), m_context.messages, m_context.state.TextConverter ? *m_context.state.TextConverter : ownConverter,
                    {today.year, today.month, today.day});
    const bool delivered = run.run(m_list, m_structure, m_chosen, destination, requests, progress);
    // Filled even when delivery failed, in which case TransferRun reports 0.
    if (written)
        *written = run.written();
    return delivered;
}
