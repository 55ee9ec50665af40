/*
 * Converts between the raw StructList and settings rows of TransferStructureStore and
 * TransferStructure values. Reading trims trailing blanks from names and kind texts. find joins
 * the head row with the bank or insurance row its kind selects, and returns nothing if either row
 * is missing. create writes both rows of a new structure and returns the same defaults. save runs
 * keptInRange before writing the name and the one settings row the kind uses.
 */
#include "transfer/TransferStructures.h"

#include "common/PersianText.h"
#include "transfer/TransferStructureStore.h"

namespace {

// Positions 1 to 198 are kept and anything else, 0 and negatives included, becomes 0: 198 stays,
// 199 gives 0.
int insuranceColumn(int position)
{
    return position > 0 && position < 199 ? position : 0;
}

} // namespace

namespace TransferStructures {

QList<Entry> list(Database &base)
{
    QList<Entry> entries;
    for (const TransferStructureStore::Head &head : TransferStructureStore::heads(base))
        entries.append({head.code, PersianText::trimmedRight(head.name), PersianText::trimmedRight(head.kindText)});
    return entries;
}

bool exists(Database &base, int code)
{
    return TransferStructureStore::exists(base, code);
}

std::optional<TransferStructure> find(Database &base, int code)
{
    const std::optional<TransferStructureStore::Head> head = TransferStructureStore::head(base, code);
    if (!head)
        return std::nullopt;
    // A kind text that matches no kind makes the whole structure unreadable, even when both of its
    // rows exist.
    const std::optional<TransferKind> kind = TransferKinds::fromText(head->kindText);
    if (!kind)
        return std::nullopt;
    TransferStructure s;
    s.code = code;
    s.name = PersianText::trimmedRight(head->name);
    s.kind = *kind;
    if (TransferKinds::isBank(*kind)) {
        const std::optional<BankSettings> bank = TransferStructureStore::bank(base, code);
        if (!bank)
            return std::nullopt;
        s.bank = *bank;
    } else {
        const std::optional<TransferStructureStore::InsuranceRow> insurance = TransferStructureStore::insurance(base, code);
        if (!insurance)
            return std::nullopt;
        s.officeNumber = insurance->officeNumber;
        s.listNumber = insurance->listNumber;
        s.insurance = insurance->settings;
    }
    return s;
}

TransferStructure create(Database &base, int code, TransferKind kind)
{
    TransferStructure s;
    s.code = code;
    s.kind = kind;
    // The default name is the kind's text followed by the code, so code 12 gets the kind text then
    // "12".
    s.name = TransferKinds::text(kind) + QString::number(code);
    TransferStructureStore::addHead(base, {code, s.name, TransferKinds::text(kind)});
    if (TransferKinds::isBank(kind)) {
        s.bank.amountPosition = 0;   // a new structure names no amount column yet
        TransferStructureStore::addBank(base, code);
    } else {
        // This matches the "1" the store writes for a new insurance row, so the returned value
        // equals what was stored.
        s.officeNumber = s.listNumber = QStringLiteral("1");
        TransferStructureStore::addInsurance(base, code);
    }
    return s;
}

TransferStructure keptInRange(TransferStructure s)
{
    // Amount positions 6 to 189 are kept; 5 and 190 both become 6.
    if (!(s.bank.amountPosition > 5 && s.bank.amountPosition < 190))
        s.bank.amountPosition = 6;
    InsuranceSettings &i = s.insurance;
    // Only these seven columns are clamped; employerShare and unemployment pass through as given.
    for (int *column : {&i.workedDays, &i.dailyWage, &i.monthlyWage, &i.includedBenefits, &i.sumIncluded, &i.totalSum, &i.employeeShare})
        *column = insuranceColumn(*column);
    return s;
}

void save(Database &base, const TransferStructure &structure)
{
    const TransferStructure s = keptInRange(structure);
    TransferStructureStore::rename(base, s.code, s.name);
    if (TransferKinds::isBank(s.kind))
        TransferStructureStore::writeBank(base, s.code, s.bank);
    else
        TransferStructureStore::writeInsurance(base, s.code, {s.officeNumber, s.listNumber, s.insurance});
}

} // namespace TransferStructures
