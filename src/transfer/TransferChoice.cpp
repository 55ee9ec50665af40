#include "transfer/TransferChoice.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthFile.h"
#include "personnel/SelectedMonthRows.h"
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
    m_chosen.clear();
    return load({});
}

bool TransferChoice::select(const SearchFilter &filter)
{
    if (!m_month || filter.isEmpty())
        return false;
    m_chosen.clear();
    if (!load(filter))
        return false;
    chooseAll();
    return true;
}

bool TransferChoice::load(const SearchFilter &filter)
{
    m_available.clear();
    try {
        Database file = MonthFile::open(m_context.data.paths(), *m_month, Database::Mode::ReadOnly);
        SelectedMonthRows selected(file, m_context.data.paths().baseDatabase(),
                                   QStringLiteral("SELECT HandyCode, Family_Name, Name FROM RefList"), filter);
        Statement &select = selected.query();
        while (select.step()) {
            const QString family = PersianText::trimmedRight(select.text(1));
            m_available.push_back({uint32_t(select.int64(0)), family, PersianText::trimmedRight(select.text(2)), PersianSortKey(family)});
        }
    } catch (const StorageError &error) {
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return false;
    }
    sort(m_available);
    return true;
}

void TransferChoice::sort(std::vector<TransferPick> &rows) const
{
    if (m_order == Order::FamilyName)
        std::stable_sort(rows.begin(), rows.end(), [](const TransferPick &a, const TransferPick &b) { return a.sortKey < b.sortKey; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const TransferPick &a, const TransferPick &b) { return a.code < b.code; });
}

void TransferChoice::choose(int index)
{
    if (index < 0 || index >= int(m_available.size()))
        return;
    m_chosen.push_back(m_available[size_t(index)]);
    m_available.erase(m_available.begin() + index);
    sort(m_chosen);
}

void TransferChoice::unchoose(int index)
{
    if (index < 0 || index >= int(m_chosen.size()))
        return;
    m_available.push_back(m_chosen[size_t(index)]);
    m_chosen.erase(m_chosen.begin() + index);
    sort(m_available);
}

void TransferChoice::chooseAll()
{
    m_chosen.insert(m_chosen.end(), m_available.begin(), m_available.end());
    m_available.clear();
    sort(m_chosen);
}

void TransferChoice::unchooseAll()
{
    m_available.insert(m_available.end(), m_chosen.begin(), m_chosen.end());
    m_chosen.clear();
    sort(m_available);
}

void TransferChoice::setOrder(Order order)
{
    m_order = order;
    sort(m_available);
    sort(m_chosen);
}

std::optional<TransferSend> TransferChoice::prepare(int structureCode) const
{
    if (!m_month)
        return std::nullopt;
    std::vector<uint32_t> codes;
    codes.reserve(m_chosen.size());
    for (const TransferPick &pick : m_chosen)
        codes.push_back(pick.code);
    return TransferSend::prepare(m_context, *m_month, structureCode, std::move(codes));
}
