/*
 * Writes the three bank text formats from rows that BankRows has checked. Every line is ASCII
 * digits (or blanks) ending in CR LF. Accounts are zero-padded on the left, and amounts are
 * zero-filled whole numbers. Tejarat has a blank header line. Mellat and SIBA headers carry a
 * count and a total, and either function returns nothing when one of these does not fit its field.
 * sibaCode supplies the four-digit codes for both the SIBA header and its medium name.
 */
#include "transfer/BankTextFiles.h"

#include "common/TypedNumber.h"
#include "transfer/TransferText.h"

namespace {

const QByteArray LineEnd("\r\n");

QByteArray digits(int64_t value, int width)
{
    // callers pass values BankRows has checked or that they checked themselves
    return TransferText::zeroFilled(value, width).value_or(QByteArray(width, '9'));
}

QByteArray account(const BankRow &row, int width)
{
    // Pads on the left only: "12345" at width 10 gives "0000012345".
    return row.account.rightJustified(width, '0');
}

} // namespace

namespace BankTextFiles {

std::optional<Amount> total(const std::vector<BankRow> &rows)
{
    Amount sum;
    for (const BankRow &row : rows) {
        // Amount::plus gives nothing on overflow, and the whole total is then empty.
        const std::optional<Amount> next = sum.plus(row.amount);
        if (!next)
            return std::nullopt;
        sum = *next;
    }
    return sum;
}

QByteArray tejarat(const std::vector<BankRow> &rows, const RunDate &date)
{
    // The header is 29 blanks, the same length as each record (10 + 13 + 6).
    QByteArray file(29, ' ');
    file += LineEnd;
    for (const BankRow &row : rows)
        file += account(row, TejaratAccountWidth) + digits(row.rounded, TejaratAmountWidth) + date.sixDigits() + LineEnd;
    return file;
}

std::optional<QByteArray> mellat(const std::vector<BankRow> &rows)
{
    const std::optional<Amount> sum = total(rows);
    if (!sum)
        return std::nullopt;
    const std::optional<QByteArray> count = TransferText::zeroFilled(int64_t(rows.size()), 10);
    // The exact sum is rounded once, so it can differ from the rows' own roundings: two rows of
    // 0.5 are written as 1 each, yet the total is 1.
    const std::optional<QByteArray> totalText = TransferText::zeroFilled(sum->roundedHalfAway(), MellatAmountWidth);
    if (!count || !totalText)
        return std::nullopt;
    QByteArray file = *count + *totalText + LineEnd;
    for (const BankRow &row : rows)
        file += account(row, MellatAccountWidth) + digits(row.rounded, MellatAmountWidth) + LineEnd;
    return file;
}

std::optional<QByteArray> siba(const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date)
{
    QByteArray records;
    int64_t sum = 0;   // of the amounts as written, each below 10^15
    int sequence = 0;
    for (const BankRow &row : rows) {
        sum += row.rounded;
        // More than 99999 rows gives no file.
        const std::optional<QByteArray> number = TransferText::zeroFilled(++sequence, 5);
        if (!number)
            return std::nullopt;
        // Each record is 5 + 13 + 15 + 15 = 48 characters before CR LF.
        records += *number + account(row, SibaAccountWidth) + digits(row.rounded, SibaAmountWidth) + QByteArray(15, '0') + LineEnd;
    }
    const std::optional<QByteArray> totalText = TransferText::zeroFilled(sum, SibaAmountWidth);
    if (!totalText)
        return std::nullopt;
    // The header is 4 + 4 + 4 + 6 + 15 + 5 + 10 = 48 characters, the same as a record; its codes
    // run branch, supervision, heading.
    const QByteArray header = sibaCode(settings.brno) + sibaCode(settings.sarno) + sibaCode(settings.fasl) + date.sixDigits()
                              + *totalText + digits(int64_t(rows.size()), 5) + QByteArray(10, '0') + LineEnd;
    return header + records;
}

QByteArray sibaCode(const QString &setting)
{
    // Only the first four characters are read, and a negative value becomes 0: "0045" gives 45,
    // which is written as "0045".
    const int64_t value = TypedNumber::rounded(TransferText::normalised(setting.trimmed().left(4)));
    return digits(std::max<int64_t>(value, 0), 4);
}

QString mellatFileName(const RunDate &date)
{
    return QStringLiteral("MELLAT%1.PAY").arg(date.number());
}

QString mellatMediumName(int listYear, int listMonth)
{
    // Year 1402 and month 3 give "FL020330.Pay".
    return QStringLiteral("FL") + QString::number(listYear).mid(2, 2) + QStringLiteral("%1").arg(listMonth, 2, 10, QChar(u'0'))
           + QStringLiteral("30.Pay");
}

QString sibaMediumName(const BankSettings &settings, int listMonth)
{
    // The supervision code comes before the branch code here, the reverse of the header: sarno
    // "12", brno "45" and month 2 give "00120045.02".
    return QString::fromLatin1(sibaCode(settings.sarno) + sibaCode(settings.brno)) + u'.'
           + QStringLiteral("%1").arg(listMonth, 2, 10, QChar(u'0'));
}

} // namespace BankTextFiles
