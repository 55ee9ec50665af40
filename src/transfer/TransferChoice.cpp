#include "transfer/TransferChoice.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthFile.h"
#include "storage/SelectedMonthRows.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

TransferChoice::TransferChoice(AppContext context)
    : m_context(context)
    , m_lists(ListHistory::entries(context.data.base()))
    , m_structures(TransferStructures::list(context.data.base()))
{
    for (const ListEntry &list : m_lists)
        if (m_years.empty() || m_years.back() != list.Year)
            m_years.push_back(list.Year);
}

std::vector<ListEntry> TransferChoice::months(int year) const
{
    std::vector<ListEntry> of;
    for (const ListEntry &list : m_lists)
        if (list.Year == year)
            of.push_back(list);
    return of;
}

bool TransferChoice::openMonth(const ListEntry &list)
{
    m_month = list;
    m_context.state.PrintYear = int16_t(list.Year);
    m_context.state.PrintMonth = int16_t(list.Month);
    return load({});
}

bool TransferChoice::select(const SearchFilter &filter)
{
    if (!m_month || filter.isEmpty())
        return false;
    if (!load(filter))
        return false;
    m_picks.chooseAll();
    return true;
}

bool TransferChoice::load(const SearchFilter &filter)
{
    try {
        Database file = MonthFile::open(m_context.data.paths(), *m_month, Database::Mode::ReadOnly);
        SelectedMonthRows selected(file, m_context.data.paths().baseDatabase(),
                                   QStringLiteral("SELECT ") + EmployeePicks::Columns + QStringLiteral(" FROM RefList"), filter);
        m_picks.resetFrom(selected.query());
    } catch (const StorageError &error) {
        m_picks.reset({});
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return false;
    }
    return true;
}

std::optional<TransferSend> TransferChoice::prepare(int structureCode) const
{
    if (!m_month)
        return std::nullopt;
    std::vector<uint32_t> codes;
    codes.reserve(m_picks.chosen().size());
    for (const EmployeePick &pick : m_picks.chosen())
        codes.push_back(uint32_t(pick.code));
    return TransferSend::prepare(m_context, *m_month, structureCode, std::move(codes));
}
