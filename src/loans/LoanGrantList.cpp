#include "loans/LoanGrantList.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/Numbers.h"
#include "common/PersianOrder.h"
#include "common/TypedNumber.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanSlots.h"
#include "loans/LoanTypeRepository.h"
#include "storage/DataLink.h"

#include <algorithm>

namespace {

const QString NoType = QStringLiteral("هيچ نوع وام يا پس اندازي در سيستم تعريف نشده است");
const QString NoRowChosen = QStringLiteral("هيچ رديفي انتخاب نشده است");
const QString DeleteQuestion = QStringLiteral("آيا ميخواهيد وام مورد نظر حذف شود؟");

} // namespace

LoanGrantList::LoanGrantList(AppContext context)
    : m_context(context)
{
}

QStringList LoanGrantList::headings()
{
    return {QStringLiteral("رديف"),        QStringLiteral("شماره و.پ."), QStringLiteral("نام خانوادگي"),
            QStringLiteral("نام"),          QStringLiteral("نوع"),         QStringLiteral("مقدار اوليه"),
            QStringLiteral("ميزان قسط"),    QStringLiteral("باقيمانده")};
}

QString LoanGrantList::cell(int index, int column) const
{
    const LoanGrant &g = grant(index);
    switch (column) {
    case 0: return QString::number(index + 1);
    case 1: return QString::number(g.HandyCode);
    case 2: return g.Family_Name;
    case 3: return g.Name;
    case 4: return g.IncDecType;
    case 5: return Numbers::FormatAmount(g.BaseValue);
    case 6: return g.ShareValue ? Numbers::FormatAmount(*g.ShareValue) : QString();
    case 7: return Numbers::FormatAmount(g.RemainedValue);
    default: return {};
    }
}

LoanGrantRow LoanGrantList::rowOf(const LoanGrant &grant) const
{
    return {grant, PersianSortKey(grant.Family_Name)};
}

void LoanGrantList::load(const SearchFilter &filter)
{
    m_rows.clear();
    for (const LoanGrant &grant : LoanGrantRepository(m_context.data.base()).listed(filter))
        m_rows.push_back(rowOf(grant));
    m_filter = filter;
    sort();
    m_current = m_rows.empty() ? -1 : 0;
}

void LoanGrantList::sort()
{
    if (m_order == Order::FamilyName)
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const LoanGrantRow &a, const LoanGrantRow &b) { return a.sortKey < b.sortKey; });
    else
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const LoanGrantRow &a, const LoanGrantRow &b) { return a.grant.HandyCode < b.grant.HandyCode; });
}

void LoanGrantList::setOrder(Order order)
{
    const std::optional<int32_t> number =
        m_current >= 0 ? std::optional<int32_t>(grant(m_current).HandyCode) : std::nullopt;
    m_order = order;
    sort();
    m_current = -1;
    for (int i = 0; number && i < rowCount(); ++i)
        if (grant(i).HandyCode == *number)
            m_current = i;
}

void LoanGrantList::setCurrent(int index)
{
    m_current = index >= 0 && index < rowCount() ? index : -1;
}

int LoanGrantList::find(const QString &typed) const
{
    if (m_order == Order::FamilyName)
        return PersianOrder::firstAtOrAfter(m_rows, typed, [](const LoanGrantRow &row) -> const PersianSortKey & { return row.sortKey; });
    const int64_t number = std::max<int64_t>(0, TypedNumber::rounded(typed));
    for (int i = 0; i < rowCount(); ++i)
        if (grant(i).HandyCode >= number)
            return i;
    return -1;
}

bool LoanGrantList::canCreate()
{
    if (LoanTypeRepository(m_context.data.base()).count() > 0)
        return true;
    m_context.messages.showTimedMessage(NoType);
    return false;
}

const LoanGrant &LoanGrantList::appendNew(int32_t number)
{
    LoanGrant grant;
    grant.HandyCode = number;
    grant.Date = m_context.state.TodayText;
    m_rows.push_back(rowOf(grant));
    m_current = rowCount() - 1;
    return m_rows.back().grant;
}

void LoanGrantList::settleNew(bool saved)
{
    if (m_rows.empty())
        return;
    const std::optional<LoanGrant> stored =
        saved ? LoanGrantRepository(m_context.data.base()).load(m_rows.back().grant.HandyCode) : std::nullopt;
    if (stored) {
        m_rows.back() = rowOf(*stored);
        return;
    }
    m_rows.pop_back();
    m_current = m_rows.empty() ? -1 : std::min(m_current, rowCount() - 1);
}

std::optional<LoanGrant> LoanGrantList::selected()
{
    if (m_current < 0 || m_current >= rowCount()) {
        m_context.messages.showTimedMessage(NoRowChosen);
        return std::nullopt;
    }
    return grant(m_current);
}

void LoanGrantList::refreshCurrent()
{
    if (m_current < 0 || m_current >= rowCount())
        return;
    if (const std::optional<LoanGrant> stored = LoanGrantRepository(m_context.data.base()).load(grant(m_current).HandyCode))
        m_rows[size_t(m_current)] = rowOf(*stored);
}

bool LoanGrantList::deleteSelected()
{
    const std::optional<LoanGrant> chosen = selected();
    if (!chosen || !m_context.messages.askDestructive(DeleteQuestion))
        return false;
    Database &base = m_context.data.base();
    const bool deleted = WriteBoundary(m_context.messages).run(base, [&] {
        // read again: the listed row may be older than the stored one
        const std::optional<LoanGrant> stored = LoanGrantRepository(base).load(chosen->HandyCode);
        if (!stored)
            return;
        LoanSlots(base).release(stored->EmployeeCode, stored->slot(), stored->HandyCode);
        LoanGrantRepository(base).remove(*stored);
    });
    if (!deleted)
        return false;
    m_rows.erase(m_rows.begin() + m_current);
    // the rows behind the deleted one moved up one place in table order
    for (LoanGrantRow &row : m_rows)
        if (row.grant.AutoCode > chosen->AutoCode)
            --row.grant.AutoCode;
    m_current = m_rows.empty() ? -1 : std::min(m_current, rowCount() - 1);
    return true;
}
