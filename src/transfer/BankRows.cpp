/*
 * Checks each employee for a bank run and either builds a BankRow or records a refusal line in
 * Persian. The amount is checked in turn for an empty column, a negative value, and a rounded
 * width too wide. The account is checked for a blank value, non-digits, and a length too long even
 * without its leading zeros. Both checks always run, so one refusal line lists every reason for
 * that employee, joined by the Arabic comma.
 */
#include "transfer/BankRows.h"

#include "transfer/TransferText.h"

namespace {

const QString NegativeText = QStringLiteral("مبلغ منفي است");
const QString NoAccountText = QStringLiteral("شماره حساب ندارد");
const QString BadAccountText = QStringLiteral("شماره حساب عدد نيست");
const QString LongAccountText = QStringLiteral("شماره حساب از %1 رقم بيشتر است");
const QString WideAmountText = QStringLiteral("مبلغ از %1 رقم بيشتر است");
const QString EmptyAmountText = QStringLiteral("ستون %1 (مبلغ) خالي است");

// An account with leading zeros that fits as a number is zero-filled again by the file, so
// its digits without those zeros are the same account.
std::optional<QByteArray> fitted(const QByteArray &digits, int width)
{
    // Leading zeros are stripped only when the digits are too long, and the last digit is always
    // kept. So "0012345" at width 5 gives "12345", and "0000" at width 2 gives "0".
    if (digits.size() <= width)
        return digits;
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits[zeros] == '0')
        ++zeros;
    if (digits.size() - zeros > width)
        return std::nullopt;
    return digits.mid(zeros);
}

} // namespace

BankRows BankRows::check(const std::vector<TransferEmployee> &employees, int amountPosition, int accountWidth, int amountWidth)
{
    BankRows result;
    result.rows.reserve(employees.size());
    for (const TransferEmployee &e : employees) {
        QStringList why;
        const Amount amount = e.column(amountPosition);
        // Computed even for a refused row; an accepted row keeps it as the whole amount its file
        // writes.
        const int64_t rounded = amount.roundedHalfAway();
        if (e.emptyColumns.contains(amountPosition))
            why << EmptyAmountText.arg(amountPosition);
        else if (amount < Amount())
            why << NegativeText;
        else if (!TransferText::zeroFilled(rounded, amountWidth))
            why << WideAmountText.arg(amountWidth);
        std::optional<QByteArray> account = TransferText::accountDigits(e.account);
        // The blank test comes before the test of accountDigits' result, so a blank account is
        // reported as missing rather than as not a number.
        if (e.account.trimmed().isEmpty())
            why << NoAccountText;
        else if (!account)
            why << BadAccountText;
        else if (!(account = fitted(*account, accountWidth)))
            why << LongAccountText.arg(accountWidth);
        if (!why.isEmpty())
            result.refusals << e.label() + QStringLiteral(": ") + why.join(QStringLiteral("، "));
        else
            result.rows.push_back({&e, *account, amount, rounded});
    }
    return result;
}
