#pragma once

#include "common/Amount.h"
#include "loans/LoanPostingStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class Database;
class Messages;
class RefListRow;

// The loan and savings grants (VamDeliver) of the base database, read once for a run over a
// list, and their settlement in month rows. RemainedValue holds the remainder as of before the
// last list; the last list holds in its rows the remainder after its own instalments. Posting
// and reversal change the grants here; saveChanged() writes them in the caller's transaction.
// Whole numbers are 64-bit: rial amounts pass 32 bits.
class LoanRegister
{
public:
    enum class Form { Creation, Correction };

    explicit LoanRegister(Database &base);

    bool isEmpty() const { return m_grants.empty(); }

    // A month row just copied from the reference list: each slot's deduction column gets the
    // grant's share and its remainder field what is left after it.
    void setInstalments(RefListRow &row, Messages &messages) const;
    // After calculation: the same, with the share read from the deduction column. The
    // correction form stores share and remainder as computed, negative ones too.
    void deriveRemainders(RefListRow &row, Form form, Messages &messages) const;
    // The last list's row carried into the grants before a newer list is made.
    void post(const RefListRow &row);
    // The posting of a row taken back, when the list after it is deleted.
    void reverse(const RefListRow &row);
    // post() or reverse() for every row of a month file in table order, reading only the
    // fields settlement needs; afterRow is called after each.
    void postList(Database &month, const std::function<void()> &afterRow = {});
    void reverseList(Database &month, const std::function<void()> &afterRow = {});
    // What post() changed each grant's RemainedValue by, for the grants it changed.
    std::vector<LoanPostingStore::Change> changes() const;
    // A recorded posting taken back exactly; grants no longer in the register are skipped.
    void reverseRecorded(const std::vector<LoanPostingStore::Change> &changes);
    // Writes the RemainedValue of every grant that post() or reverse() changed.
    void saveChanged(Database &base) const;

    std::optional<Amount> remained(int32_t grant) const;

private:
    struct Grant
    {
        int32_t HandyCode = 0;
        int ColumnCode = 0;
        bool loan = false;
        int64_t share = 0;        // ShareValue as a whole number; empty is 0
        Amount RemainedValue;
        Amount stored;            // RemainedValue as read
        bool changed = false;
    };

    const Grant *find(int32_t handyCode) const;
    Grant *find(int32_t handyCode);
    void settle(RefListRow &row, bool shareFromColumn, bool clamp, Messages &messages) const;
    // The instalment the row holds for a grant, as a whole number.
    static int64_t deduction(const RefListRow &row, const Grant &grant);
    void carry(const RefListRow &row, int sign, bool clamp);
    void carryList(Database &month, int sign, bool clamp, const std::function<void()> &afterRow);

    std::vector<Grant> m_grants;
    std::unordered_map<int32_t, size_t> m_byCode; // the first row of each number
};
