/*
 * Writes an employee's loan slots in the base RefList table, where each slot is a remainder field
 * and a grant-number field whose quoted names come from the row schema by ordinal. Every write
 * first checks the slot index and does nothing outside 0..LoanSlots-1, so no SQL is built for an
 * unknown ordinal. updateRemainder and release also match on the grant number, so they change a
 * slot only while that grant still holds it; assign overwrites with no condition.
 */
#include "loans/LoanSlotStore.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"

namespace {

// The stored field name at an ordinal of the reference-list row (from the schema, never typed).
QString fieldAt(int ordinal)
{
    return RefListRow::quotedField(ordinal);
}

bool isSlot(int slot) { return slot >= 0 && slot < RefListLayout::LoanSlots; }

} // namespace

LoanSlotStore::LoanSlotStore(Database &base)
    : m_base(base)
{
}

std::optional<LoanSlotStore::Employee> LoanSlotStore::employee(int32_t code)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT Name, Family_Name FROM RefList WHERE HandyCode = ?1"));
    query.bind(1, code);
    if (!query.step())
        return std::nullopt;
    return Employee{code, PersianText::trimmedRight(query.text(0)), PersianText::trimmedRight(query.text(1))};
}

void LoanSlotStore::assign(int32_t employee, int slot, int32_t grantNumber, Amount remainder)
{
    if (!isSlot(slot))
        return;
    // Column names go in through arg() because SQL parameters cannot name columns, while the
    // values still go through the bound parameters ?1..?3. No condition is put on the slot's
    // previous grant, which is how an earlier holder loses the slot.
    Statement update = m_base.prepare(QStringLiteral("UPDATE RefList SET %1 = ?3, %2 = ?2 WHERE HandyCode = ?1")
                                          .arg(fieldAt(RefListLayout::ordinalOfRemainder(slot)),
                                               fieldAt(RefListLayout::ordinalOfGrant(slot))));
    update.bind(1, employee).bind(2, grantNumber).bind(3, remainder).run();
}

void LoanSlotStore::updateRemainder(int32_t employee, int slot, int32_t grantNumber, Amount remainder)
{
    if (!isSlot(slot))
        return;
    // The grant condition makes this a no-op when the slot now holds another grant, and the caller
    // is not told either way.
    Statement update = m_base.prepare(QStringLiteral("UPDATE RefList SET %1 = ?3 WHERE HandyCode = ?1 AND %2 = ?2")
                                          .arg(fieldAt(RefListLayout::ordinalOfRemainder(slot)),
                                               fieldAt(RefListLayout::ordinalOfGrant(slot))));
    update.bind(1, employee).bind(2, grantNumber).bind(3, remainder).run();
}

void LoanSlotStore::release(int32_t employee, int slot, int32_t grantNumber)
{
    if (!isSlot(slot))
        return;
    const QString grantField = fieldAt(RefListLayout::ordinalOfGrant(slot));
    // grantField fills %2 twice, once to zero it and once in WHERE. WHERE is tested against the
    // row's old value, so the old grant is matched before it is cleared.
    Statement update = m_base.prepare(QStringLiteral("UPDATE RefList SET %1 = 0, %2 = 0 WHERE HandyCode = ?1 AND %2 = ?2")
                                          .arg(fieldAt(RefListLayout::ordinalOfRemainder(slot)), grantField));
    update.bind(1, employee).bind(2, grantNumber).run();
}
