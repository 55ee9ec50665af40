#include "transfer/BankMelliTable.h"

#include "common/TypedNumber.h"
#include "storage/DbfTable.h"
#include "transfer/DbfRowWriter.h"
#include "transfer/TransferText.h"

namespace {

int widthOf(const DbfTable &table, const char *field, int fallback)
{
    const int i = table.fieldIndex(field);
    if (i < 0)
        return fallback;
    const DbfField &f = table.fields()[size_t(i)];
    return f.decimals > 0 ? f.width - f.decimals - 1 : f.width;
}

} // namespace

namespace BankMelliTable {

int accountWidth(const DbfTable &table) { return widthOf(table, "ACCOUNT", 13); }
int amountDigits(const DbfTable &table) { return widthOf(table, "AMOUNT", 15); }

QByteArrayList fill(DbfTable &table, const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date)
{
    // the heading code as a whole number without leading zeros; an empty one as 0
    const QByteArray fasl = QByteArray::number(qlonglong(TypedNumber::rounded(TransferText::normalised(settings.fasl))));
    const QByteArray sarno = TransferText::normalised(settings.sarno).trimmed().toLatin1();
    const QByteArray brno = TransferText::normalised(settings.brno).trimmed().toLatin1();
    QByteArrayList failed;
    for (const BankRow &row : rows) {
        DbfRowWriter record(table, table.appendRecord());
        record.text("SARNO", sarno);
        record.text("BRNO", brno);
        record.text("FASL", fasl);
        record.text("CODAMAL", "1");
        record.text("ACCOUNT", row.account);
        record.number("AMOUNT", Amount::fromWhole(row.rounded));
        record.text("LDATE", date.sixDigits());
        for (const QByteArray &field : record.failedFields())
            if (!failed.contains(field))
                failed << field;
    }
    return failed;
}

} // namespace BankMelliTable
