/*
 * Loads every grant into memory, indexed by HandyCode, and works out the loan slots of
 * reference-list rows against it. settle fills a row's instalment columns and slot remainders
 * without touching the grants. carry and carryList add or take back each row's deductions in the
 * grants' RemainedValue and mark those grants changed. changes measures each grant against its
 * loaded remainder, and saveChanged writes the changed grants.
 */
#include "loans/LoanRegister.h"

#include "app/Messages.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanTexts.h"
#include "loans/MonthLoanStore.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"

#include <algorithm>
#include <utility>

namespace {

const QString LoanKind = QStringLiteral("وام");

bool hasColumn(int position)
{
    // a grant whose type never got a column (0) would otherwise write over the group code
    return position >= 1 && position <= RefListLayout::ColumnCount;
}

} // namespace

LoanRegister::LoanRegister(Database &base)
{
    for (const LoanGrant &stored : LoanGrantRepository(base).all()) {
        Grant grant;
        grant.HandyCode = stored.HandyCode;
        grant.ColumnCode = stored.ColumnCode;
        // Any kind other than the loan text counts as savings, whose remainder grows with each
        // deduction.
        grant.loan = stored.IncDecType == LoanKind;
        // An empty instalment counts as 0, and the share is kept in whole units.
        grant.share = stored.ShareValue.value_or(Amount()).roundedHalfEven();
        grant.RemainedValue = stored.RemainedValue;
        // The loaded remainder, which changes() measures deltas from.
        grant.stored = grant.RemainedValue;
        // emplace keeps the first grant when a HandyCode appears twice.
        m_byCode.emplace(grant.HandyCode, m_grants.size());
        m_grants.push_back(grant);
    }
}

const LoanRegister::Grant *LoanRegister::find(int32_t handyCode) const
{
    const auto found = m_byCode.find(handyCode);
    return found == m_byCode.end() ? nullptr : &m_grants[found->second];
}

LoanRegister::Grant *LoanRegister::find(int32_t handyCode)
{
    return const_cast<Grant *>(std::as_const(*this).find(handyCode));
}

std::optional<Amount> LoanRegister::remained(int32_t grant) const
{
    const Grant *found = find(grant);
    return found ? std::optional<Amount>(found->RemainedValue) : std::nullopt;
}

int64_t LoanRegister::deduction(const RefListRow &row, const Grant &grant)
{
    // The deduction is the value in the grant's column of the row, rounded half to even; a grant
    // without a column deducts 0.
    return hasColumn(grant.ColumnCode) ? row.column(grant.ColumnCode).roundedHalfEven() : 0;
}

void LoanRegister::settle(RefListRow &row, bool shareFromColumn, bool clamp, Messages &messages) const
{
    for (int slot = 0; slot < RefListLayout::LoanSlots; ++slot) {
        const int32_t number = row.grants[size_t(slot)];
        if (number == 0)
            continue;
        const Grant *grant = find(number);
        if (!grant) {
            messages.showTimedMessage(LoanTexts::LoanError());
            continue;
        }
        // Taken from a column, the instalment is what the row already holds; otherwise it is the
        // grant's fixed share.
        int64_t share = shareFromColumn ? deduction(row, *grant) : grant->share;
        const std::optional<Amount> sum = grant->loan ? grant->RemainedValue.minus(Amount::fromWhole(share))
                                                      : grant->RemainedValue.plus(Amount::fromWhole(share));
        // An unknown grant or an out-of-range sum shows the loan error and leaves that slot's
        // column and remainder as they were.
        if (!sum) {
            messages.showTimedMessage(LoanTexts::LoanError());
            continue;
        }
        int64_t rest = sum->roundedHalfEven();
        // Example: a loan with 300 remaining and a share of 500 gives −200, so the share becomes
        // 300 and the remainder 0.
        if (grant->loan && rest < 0) {
            share += rest; // the last instalment is cut to what is owed
            rest = 0;
        }
        // Clamping floors both values at 0, for example a negative deduction on a savings grant.
        if (clamp) {
            share = std::max<int64_t>(share, 0);
            rest = std::max<int64_t>(rest, 0);
        }
        if (hasColumn(grant->ColumnCode))
            row.setColumn(grant->ColumnCode, Amount::fromWhole(share));
        row.remainders[size_t(slot)] = Amount::fromWhole(rest);
    }
}

void LoanRegister::setInstalments(RefListRow &row, Messages &messages) const
{
    if (!isEmpty())
        settle(row, false, true, messages);
}

void LoanRegister::deriveRemainders(RefListRow &row, Form form, Messages &messages) const
{
    // The creation form clamps, and is skipped for an empty register; other forms take shares from
    // the columns unclamped, so a negative share or savings remainder shows as it is.
    if (form == Form::Creation) {
        if (!isEmpty())
            settle(row, true, true, messages);
    } else {
        settle(row, true, false, messages);
    }
}

void LoanRegister::carry(const RefListRow &row, int sign, bool clamp)
{
    for (int slot = 0; slot < RefListLayout::LoanSlots; ++slot) {
        const int32_t number = row.grants[size_t(slot)];
        Grant *grant = number == 0 ? nullptr : find(number);
        if (!grant)
            continue; // a grant no longer in the register is skipped without a word
        const Amount d = Amount::fromWhole(deduction(row, *grant));
        // savings grow by what was deducted, loans shrink; a reversal goes the other way
        const bool adds = (grant->loan ? -1 : 1) * sign > 0;
        const std::optional<Amount> next = adds ? grant->RemainedValue.plus(d) : grant->RemainedValue.minus(d);
        if (!next)
            continue;
        // Only posting clamps at zero, so a reversal adds back the whole deduction even after a
        // clamped post; a remainder that would leave Amount's range is left unchanged.
        grant->RemainedValue = clamp && *next < Amount() ? Amount() : *next;
        // A grant is marked even when its value ends where it was loaded; changes() filters those
        // out.
        grant->changed = true;
    }
}

void LoanRegister::post(const RefListRow &row)
{
    carry(row, 1, true);
}

void LoanRegister::reverse(const RefListRow &row)
{
    carry(row, -1, false);
}

void LoanRegister::carryList(Database &month, int sign, bool clamp, const std::function<void()> &afterRow)
{
    std::vector<int> positions; // each deduction column once
    for (const Grant &grant : m_grants)
        if (hasColumn(grant.ColumnCode) && std::find(positions.begin(), positions.end(), grant.ColumnCode) == positions.end())
            positions.push_back(grant.ColumnCode);
    // afterRow runs after each row of the month database has been carried.
    MonthLoanStore::forEachRow(month, positions, [&](const RefListRow &row) {
        carry(row, sign, clamp);
        if (afterRow)
            afterRow();
    });
}

void LoanRegister::postList(Database &month, const std::function<void()> &afterRow)
{
    carryList(month, 1, true, afterRow);
}

void LoanRegister::reverseList(Database &month, const std::function<void()> &afterRow)
{
    carryList(month, -1, false, afterRow);
}

std::vector<LoanPostingStore::Change> LoanRegister::changes() const
{
    std::vector<LoanPostingStore::Change> all;
    for (const Grant &grant : m_grants) {
        // Example: a grant loaded with 1000 and now at 800 gives a delta of −200.
        if (!grant.changed || grant.RemainedValue == grant.stored)
            continue;
        const std::optional<Amount> delta = grant.RemainedValue.minus(grant.stored);
        if (!delta) // a record that could not be taken back exactly is no record
            throw StorageError(QStringLiteral("grant %1: the change of its remainder is out of range").arg(grant.HandyCode));
        all.push_back({grant.HandyCode, *delta});
    }
    return all;
}

void LoanRegister::reverseRecorded(const std::vector<LoanPostingStore::Change> &changes)
{
    for (const LoanPostingStore::Change &change : changes) {
        Grant *grant = find(change.grant);
        if (!grant)
            continue; // deleted since: nothing to give back to
        // Subtracting the recorded delta restores the earlier value, 800 − (−200) = 1000, whatever
        // clamping happened when it was posted.
        const std::optional<Amount> before = grant->RemainedValue.minus(change.delta);
        if (!before)
            throw StorageError(QStringLiteral("grant %1: its remainder cannot be taken back, it is out of range").arg(grant->HandyCode));
        grant->RemainedValue = *before;
        grant->changed = true;
    }
}

void LoanRegister::saveChanged(Database &base) const
{
    std::vector<std::pair<int32_t, Amount>> remainders;
    // Every grant marked changed is written, including those that ended at their loaded value; the
    // caller holds the transaction.
    for (const Grant &grant : m_grants)
        if (grant.changed)
            remainders.emplace_back(grant.HandyCode, grant.RemainedValue);
    LoanGrantRepository(base).saveRemainders(remainders);
}
