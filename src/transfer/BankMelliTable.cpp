#include "transfer/BankMelliTable.h"

#include "common/TypedNumber.h"
#include "storage/DbfTable.h"
#include "transfer/DbfRowWriter.h"
#include "transfer/TransferText.h"

namespace {

int integerDigits(const DbfField &f)
{
    return f.type == 'N' && f.decimals > 0 ? f.width - f.decimals - 1 : f.width;
}

int widthOf(const DbfTable &table, const char *field, int fallback)
{
    const int i = table.fieldIndex(field);
    if (i < 0)
        return fallback;
    return integerDigits(table.fields()[size_t(i)]);
}

} // namespace

namespace BankMelliTable {

std::optional<QByteArray> dateText(const DbfTable &table, const RunDate &date)
{
    const int i = table.fieldIndex("LDATE");
    if (i < 0)
        return date.sixDigits();   // the missing field is reported with the others
    const DbfField &f = table.fields()[size_t(i)];
    if (f.type != 'C' && f.type != 'N')
        return std::nullopt;
    const int digits = integerDigits(f);
    if (digits >= 6)
        return date.sixDigits();
    // the last digit of the year, the month and the day, as the bank's five-digit form has it
    if (digits == 5)
        return date.sixDigits().right(5);
    return std::nullopt;
}

int accountWidth(const DbfTable &table) { return widthOf(table, "ACCOUNT", 13); }
int amountDigits(const DbfTable &table) { return widthOf(table, "AMOUNT", 15); }

QByteArrayList fill(DbfTable &table, const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date)
{
    // the heading code as a whole number without leading zeros; an empty one as 0
    const QByteArray fasl = QByteArray::number(qlonglong(TypedNumber::rounded(TransferText::normalised(settings.fasl))));
    const QByteArray sarno = TransferText::normalised(settings.sarno).trimmed().toLatin1();
    const QByteArray brno = TransferText::normalised(settings.brno).trimmed().toLatin1();
    QByteArrayList failed;
    const std::optional<QByteArray> date6 = dateText(table, date);
    if (!date6)
        return {"LDATE"};
    const QByteArray dateDigits = *date6;
    for (const BankRow &row : rows) {
        DbfRowWriter record(table, table.appendRecord());
        record.text("SARNO", sarno);
        record.text("BRNO", brno);
        record.text("FASL", fasl);
        record.text("CODAMAL", "1");
        record.text("ACCOUNT", row.account);
        // the exact amount: a field with decimals keeps them, one without rounds it whole
        record.number("AMOUNT", row.amount);
        const int ldate = table.fieldIndex("LDATE");
        if (ldate >= 0 && table.fields()[size_t(ldate)].type == 'N')
            record.number("LDATE", Amount::fromWhole(dateDigits.toLongLong()));
        else
            record.text("LDATE", dateDigits);
        for (const QByteArray &field : record.failedFields())
            if (!failed.contains(field))
                failed << field;
    }
    return failed;
}

} // namespace BankMelliTable
