#include "transfer/BankRows.h"

#include "transfer/TransferText.h"

namespace {

const QString NegativeText = QStringLiteral("مبلغ منفي است");
const QString NoAccountText = QStringLiteral("شماره حساب ندارد");
const QString BadAccountText = QStringLiteral("شماره حساب عدد نيست");
const QString LongAccountText = QStringLiteral("شماره حساب از %1 رقم بيشتر است");
const QString WideAmountText = QStringLiteral("مبلغ از %1 رقم بيشتر است");

} // namespace

BankRows BankRows::check(const std::vector<TransferEmployee> &employees, int amountPosition, int accountWidth, int amountWidth)
{
    BankRows result;
    result.rows.reserve(employees.size());
    for (const TransferEmployee &e : employees) {
        QStringList why;
        const Amount amount = e.column(amountPosition);
        const int64_t rounded = amount.roundedHalfAway();
        if (amount < Amount())
            why << NegativeText;
        else if (!TransferText::zeroFilled(rounded, amountWidth))
            why << WideAmountText.arg(amountWidth);
        const std::optional<QByteArray> account = TransferText::accountDigits(e.account);
        if (e.account.trimmed().isEmpty())
            why << NoAccountText;
        else if (!account)
            why << BadAccountText;
        else if (account->size() > accountWidth)
            why << LongAccountText.arg(accountWidth);
        if (!why.isEmpty())
            result.refusals << e.label() + QStringLiteral(": ") + why.join(QStringLiteral("، "));
        else
            result.rows.push_back({&e, *account, amount, rounded});
    }
    return result;
}
