/*
 * Lists the reasons a transfer structure cannot be run. A bank structure is judged only by its
 * amount position, which must be set and must name one of the list's columns. An insurance
 * structure needs every position within range, at least one position set, and a rate that reads as
 * a number.
 */
#include "transfer/StructureCheck.h"

#include "storage/RefListLayout.h"
#include "transfer/TransferText.h"

#include <QRegularExpression>

namespace {

const QString NotSetText = QStringLiteral("%1 تعيين نشده است");
const QString NoSuchColumnText = QStringLiteral("%1 %2 رديف سرستون نيست (1 تا 200)");
const QString NoColumnSetText = QStringLiteral("هيچ سرستوني براي دستمزد و حق بيمه تعيين نشده است");
const QString BadRateText = QStringLiteral("%1 عدد نيست");

// digits with at most one decimal point: what the workshop table's rate field can hold
bool readableNumber(const QString &typed)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.][0-9]+)?$"));
    // The rate is normalised and trimmed before the match, so "12.5" and "12" pass while "12." and
    // ".5" fail.
    return number.match(TransferText::normalised(typed).trimmed()).hasMatch();
}

} // namespace

namespace StructureCheck {

QStringList problems(const TransferStructure &structure)
{
    QStringList lines;
    if (TransferKinds::isBank(structure.kind)) {
        const int p = structure.bank.amountPosition;
        const QString label = QStringLiteral("رديف سرستون مبلغ:");
        // 0 is reported as not set, while a negative position or one above ColumnCount names no
        // column.
        if (p == 0)
            lines << NotSetText.arg(label);
        else if (p < 1 || p > RefListLayout::ColumnCount)
            lines << NoSuchColumnText.arg(label).arg(p);
        // A bank structure returns here, so any insurance settings it carries are never checked.
        return lines;
    }
    const InsuranceSettings &i = structure.insurance;
    const std::pair<QString, int> columns[] = {
        {QStringLiteral("تعداد روزهاي كاركرد:"), i.workedDays},      {QStringLiteral("دستمزد روزانه:"), i.dailyWage},
        {QStringLiteral("دستمزد ماهانه:"), i.monthlyWage},           {QStringLiteral("مشمول بيمه:"), i.includedBenefits},
        {QStringLiteral("جمع مشمول بيمه:"), i.sumIncluded},          {QStringLiteral("جمع كل دستمزد و مزايا:"), i.totalSum},
        {QStringLiteral("حق بيمه سهم كارمند:"), i.employeeShare},    {QStringLiteral("حق بيمه سهم كارفرما:"), i.employerShare},
        {QStringLiteral("حق بيمه بيكاري:"), i.unemployment}};
    bool anySet = false;
    for (const auto &[label, p] : columns) {
        // 0 is a column left unset, which the files write as 0
        if (p < 0 || p > RefListLayout::ColumnCount)
            lines << NoSuchColumnText.arg(label).arg(p);
        // A negative position is out of range but still counts as set, so it produces the range
        // line and not the none-set line.
        anySet = anySet || p != 0;
    }
    if (!anySet)
        lines << NoColumnSetText;
    const QString rateLabel = QStringLiteral("نرخ حق بيمه:");
    if (i.rate.trimmed().isEmpty())
        lines << NotSetText.arg(rateLabel);
    else if (!readableNumber(i.rate))
        lines << BadRateText.arg(rateLabel);
    return lines;
}

} // namespace StructureCheck
