/*
 * Keeps the loan list's rows in a RegisterList built from the columns below, and carries out its
 * commands against VamDeliver. load replaces every row from a filtered query and remembers the
 * filter for isNarrowed. appendNew adds an unsaved grant that settleNew later keeps or drops.
 * deleteSelected frees the slot and deletes the grant in one WriteBoundary run before the row
 * leaves the list.
 */
#include "loans/LoanGrantList.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/Numbers.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanSlotStore.h"
#include "loans/LoanTypeRepository.h"
#include "storage/DataLink.h"

namespace {

const QString NoType = QStringLiteral("هيچ نوع وام يا پس اندازي در سيستم تعريف نشده است");
const QString NoRowChosen = QStringLiteral("هيچ رديفي انتخاب نشده است");
const QString DeleteQuestion = QStringLiteral("آيا ميخواهيد وام مورد نظر حذف شود؟");

std::vector<RegisterColumn<LoanGrantRow>> columns()
{
    using Column = RegisterColumn<LoanGrantRow>;
    // Turns a pointer to one of LoanGrant's Amount members into a cell formatter, shared by the
    // initial-amount and remainder columns.
    auto amount = [](Amount LoanGrant::*field) {
        return [field](const LoanGrantRow &row, int) { return Numbers::FormatAmount(row.grant.*field); };
    };
    return {
        Column::rowNumber(QStringLiteral("رديف"), 50),
        {QStringLiteral("شماره و.پ."), [](const LoanGrantRow &row, int) { return QString::number(row.code); }, true, 80},
        {QStringLiteral("نام خانوادگي"), [](const LoanGrantRow &row, int) { return row.grant.Family_Name; }, false, 150},
        {QStringLiteral("نام"), [](const LoanGrantRow &row, int) { return row.grant.Name; }, false, 110},
        {QStringLiteral("نوع"), [](const LoanGrantRow &row, int) { return row.grant.IncDecType; }, false, 80},
        {QStringLiteral("مقدار اوليه"), amount(&LoanGrant::BaseValue), true, 130},
        {QStringLiteral("ميزان قسط"),
         [](const LoanGrantRow &row, int) { return row.grant.ShareValue ? Numbers::FormatAmount(*row.grant.ShareValue) : QString(); },
         true, 110},
        {QStringLiteral("باقيمانده"), amount(&LoanGrant::RemainedValue), true, 120},
    };
}

LoanGrantRow rowOf(const LoanGrant &grant)
{
    // The row's code is the grant's HandyCode, which settleNew and refreshCurrent use to read the
    // grant back.
    return {grant, grant.HandyCode, PersianSortKey(grant.Family_Name)};
}

} // namespace

LoanGrantList::LoanGrantList(AppContext context)
    : m_context(context)
    , m_list(columns())
{
}

void LoanGrantList::load(const SearchFilter &filter)
{
    std::vector<LoanGrantRow> rows;
    for (const LoanGrant &grant : LoanGrantRepository(m_context.data.base()).listed(filter))
        rows.push_back(rowOf(grant));
    m_list.replace(std::move(rows));
    // Stored after the rows are replaced; an empty filter makes isNarrowed false.
    m_filter = filter;
}

bool LoanGrantList::canCreate()
{
    if (LoanTypeRepository(m_context.data.base()).count() > 0)
        return true;
    m_context.messages.showTimedMessage(NoType);
    return false;
}

LoanGrant LoanGrantList::appendNew(int32_t number)
{
    LoanGrant grant;
    grant.HandyCode = number;
    grant.Date = m_context.state.TodayText;
    // The row holds a grant that is not yet in VamDeliver; settleNew must follow to store it or
    // drop it.
    m_list.append(rowOf(grant));
    return grant;
}

void LoanGrantList::settleNew(bool saved)
{
    const LoanGrantRow *row = m_list.currentRow();
    if (!row)
        return;
    // The grant is read back by number, so the row shows what the database holds, including its
    // AutoCode; when the save failed or the number is not found, the placeholder row is removed.
    const std::optional<LoanGrant> stored = saved ? LoanGrantRepository(m_context.data.base()).load(row->code) : std::nullopt;
    if (stored)
        m_list.replaceCurrent(rowOf(*stored));
    else
        m_list.removeCurrent();
}

std::optional<LoanGrant> LoanGrantList::selected()
{
    if (!m_list.currentRow()) {
        m_context.messages.showTimedMessage(NoRowChosen);
        return std::nullopt;
    }
    return m_list.currentRow()->grant;
}

void LoanGrantList::refreshCurrent()
{
    if (!m_list.currentRow())
        return;
    // When the grant is no longer stored, the row keeps its old values.
    if (const std::optional<LoanGrant> stored = LoanGrantRepository(m_context.data.base()).load(m_list.currentRow()->code))
        m_list.replaceCurrent(rowOf(*stored));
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
        // The slot is released with the stored employee, slot and number, so a grant whose
        // employee or type changed since it was listed frees the right slot.
        LoanSlotStore(base).release(stored->EmployeeCode, stored->slot(), stored->HandyCode);
        LoanGrantRepository(base).remove(*stored);
    });
    if (!deleted)
        return false;
    // The row is removed only after the write succeeded, so a refused delete keeps it.
    m_list.removeCurrent();
    return true;
}
